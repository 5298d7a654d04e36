// Plain verse text for the book files, from what the SWORD library renders.
//
// The book files that the import writes: UTF-8, one verse per line, every
// line "<chapter>:<verse> <text>" ended with CR LF, no continuation lines.
#pragma once

#include <string>
#include <string_view>

namespace tolvane::import {

enum class Quotes {
  kAscii,        // ' and ", so that a typed query finds them
  kTypographic,  // as the module has them, for documents that are only read
};

// Cleans rendered verse text (UTF-8): markup left over is dropped (tags
// removed, the XML entities decoded), pilcrows dropped, every run of white
// space folded to one blank, no blank at either end.
std::string CleanVerseText(std::string_view text,
                           Quotes quotes = Quotes::kAscii);

// Typographic apostrophes and quotes written as ASCII ' and ".
std::string AsciiQuotes(std::string_view text);

// One line of a book file: "3:16 For God so loved ...\r\n".
std::string VerseLine(int chapter, int verse, std::string_view text);

}  // namespace tolvane::import
