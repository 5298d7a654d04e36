/*
 * Pins down the RTF that RtfText and PassageRtf produce. RtfText runs through a table of UTF-8
 * inputs with the exact escaped output for each. PassageRtf is compared once with a complete
 * document, then given text full of RTF syntax and checked for structure, for which the two
 * helpers scan the output for its braces and for bytes outside ASCII.
 */
#include "rtf_writer.h"

#include <gtest/gtest.h>

namespace tolvane::import {
namespace {

// Whether every group closes, none closes early and the document is one
// group; escaped braces do not count.
bool IsOneBalancedGroup(std::string_view rtf) {
  int depth = 0;
  std::size_t lastClose = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      // Steps over the escaped character, so \{ leaves the depth alone, while in \\{ the pair is
      // used up and the brace counts.
      ++i;
    } else if (rtf[i] == '{') {
      // A group opening at depth 0 past the first character means a second group or stray text
      // before it: {a}{b} fails at i = 3.
      if (depth == 0 && i != 0) return false;
      ++depth;
    } else if (rtf[i] == '}') {
      if (--depth < 0) return false;
      lastClose = i;
    }
  }
  return depth == 0 && rtf.substr(lastClose + 1).find_first_not_of("\r\n") ==
                           std::string_view::npos;
}

bool IsAscii(std::string_view bytes) {
  for (const char c : bytes) {
    // Where char is signed, a byte from 0x80 up is negative and would pass the comparison without
    // the cast.
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

TEST(RtfText, EscapesSpecialsAndWritesUnicodeAsSigned16Bit) {
  const struct {
    const char* name;
    std::string text;
    std::string rtf;
  } cases[] = {
      {"plain", "Thou shalt not kill.", "Thou shalt not kill."},
      {"backslash", "a\\b", "a\\\\b"},
      {"braces", "{x}", "\\{x\\}"},
      {"apostrophe", "neighbour\xE2\x80\x99s", "neighbour\\u8217?s"},
      {"digit after a unicode character", "\xE2\x80\x99" "9", "\\u8217?9"},
      {"latin letter", "\xC3\xA6", "\\u230?"},
      {"above 32767 goes negative", "\xEF\xBB\xBF", "\\u-257?"},
      {"beyond the BMP as a surrogate pair", "\xF0\x9F\x93\x96",
       "\\u-10179?\\u-9002?"},
      {"tab and line feed", "a\tb\nc", "a\\tab b\\line c"},
      {"other control characters dropped", "a\x01\x7F" "b", "ab"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RtfText(c.text), c.rtf) << c.name;
  }
}

TEST(PassageRtf, TitleInBoldThenOneParagraphPerVerse) {
  const std::string rtf =
      PassageRtf("The Ten Commandments", "Exodus 20:1-17",
                 {{1, "And God spake all these words, saying,"},
                  {17, "thy neighbour\xE2\x80\x99s."}});
  EXPECT_EQ(rtf,
            "{\\rtf1\\ansi\\ansicpg1252\\deff0"
            "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"
            "{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}}\r\n"
            "\\viewkind4\\uc1 \r\n"
            "\\pard\\qc\\sa120\\f1\\fs32\\b The Ten Commandments\\par\r\n"
            "\\fs24 Exodus 20:1-17\\par\r\n"
            "\\pard\\sa120\\f0\\fs24\\b0 \r\n"
            "{\\b 1} And God spake all these words, saying,\\par\r\n"
            "{\\b 17} thy neighbour\\u8217?s.\\par\r\n"
            "}\r\n");
}

// Text that looks like RTF stays text: the document keeps its structure.
TEST(PassageRtf, IsPureAsciiAndOneBalancedGroupWhateverTheText) {
  const std::string rtf =
      PassageRtf("{Title} \\par", "\xC3\x86 }",
                 {{1, "}{ \\b0 \xE2\x80\x9Cyea\xE2\x80\x9D"}});
  EXPECT_TRUE(IsAscii(rtf));
  EXPECT_TRUE(IsOneBalancedGroup(rtf)) << rtf;
  EXPECT_NE(rtf.find("\\{Title\\} \\\\par"), std::string::npos);
}

}  // namespace
}  // namespace tolvane::import
