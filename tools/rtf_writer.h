// A small RTF 1.x writer for the passage documents beside the program
// (the Ten Commandments): pure ASCII, Windows-1252 as the declared code
// page, every other character as \uN with a "?" for readers without Unicode.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvane::import {

struct NumberedVerse {
  int verse;
  std::string text;  // UTF-8
};

// UTF-8 text as RTF body text: \, { and } escaped, a tab as \tab, a line
// feed as \line, other control characters dropped, and every character
// beyond ASCII as \uN? with N its UTF-16 unit as a signed 16-bit number
// (one \uN? for each half of a surrogate pair).
std::string RtfText(std::string_view utf8);

// A whole document: the title and the reference in bold, centred, then one
// paragraph per verse that opens with its verse number in bold.
std::string PassageRtf(std::string_view title, std::string_view reference,
                       const std::vector<NumberedVerse>& verses);

}  // namespace tolvane::import
