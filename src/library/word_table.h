// The word table "translate.txt" beside the program: one pair a line, the
// old word, "=" and the modern word. The translation of the viewer text
// reads it old to modern, the reverse translation of the query modern to
// old; both read the file line by line and keep nothing of it.
#pragma once

#include <optional>

#include "text.h"

namespace tolvane {

Text WordTablePath(TextView appDir);

// Views into the line the pair was split from.
struct WordPair {
  TextView Old;
  TextView Modern;
};

// A line that holds "=" is a pair: the old word is everything before the
// first "=", the modern word everything after it. Nothing is trimmed, so
// blanks belong to the words, a word may be a phrase and either may be
// empty. Any other line, the empty line included, is no pair.
std::optional<WordPair> SplitPair(TextView line);

// One step of either direction: the first occurrence of `from` in `text`
// gives way to `to`. Found as InStr finds, with no word boundary: the
// empty `from` at the start of a text that is not empty, nothing at all in
// the empty text. False when nothing was found.
bool ReplaceFirst(Text& text, TextView from, TextView to);

}  // namespace tolvane
