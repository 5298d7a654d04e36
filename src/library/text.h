// Text as the library sees it: a sequence of Unicode characters, so that
// lengths, positions and buffer widths count characters, not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane {

using Text = std::u32string;
using TextView = std::u32string_view;

// Reads UTF-8. A byte that does not start a valid UTF-8 sequence is read
// as Windows-1252, so files saved by old editors still read right.
Text FromUtf8(std::string_view bytes);
// Appends the decoded bytes to `out`; lets a hot loop reuse one buffer.
void AppendUtf8(std::string_view bytes, Text& out);
std::string ToUtf8(TextView text);

char32_t ToLower(char32_t c);
char32_t ToUpper(char32_t c);
void LowerInPlace(Text& text);
Text LCase(TextView text);
// The first character of each blank-separated word upper-case, every other
// character lower-case.
Text ProperCase(TextView text);
// The same, in place, from `from` on; `from` starts a word.
void ProperCaseInPlace(Text& text, std::size_t from = 0);

// Removes blanks (U+0020) only, at both ends.
Text Trim(TextView text);

// 1-based position of the first occurrence of `what` in `text`, 0 when
// absent. The empty text is found at position 1 of any text that is not
// empty; nothing at all is found in the empty text.
std::size_t InStr(TextView text, TextView what);

// The leftmost `n` characters (all of them when there are fewer).
Text Left(TextView text, std::size_t n);

}  // namespace tolvane
