/*
 * Turns rendered verse text into clean single-line text and formats it as book file lines.
 * CleanVerseText decodes the UTF-8, strips tags, then makes one pass that resolves entities, drops
 * invisible characters, folds white space and optionally converts quotes. AsciiQuotes applies the
 * same quote mapping to text cleaned earlier with its typographic quotes kept. The work is done on
 * code points, and UTF-8 returns only at the end.
 */
#include "verse_text.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "text.h"

namespace tolvane::import {
namespace {

bool IsSpace(char32_t c) {
  return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

// Characters that carry nothing a reader sees: the pilcrow (a paragraph
// mark of the edition), zero-width space and byte order mark.
bool IsDropped(char32_t c) { return c == 0xB6 || c == 0x200B || c == 0xFEFF; }

char32_t AsciiQuote(char32_t c) {
  switch (c) {
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032:
      return U'\'';
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033:
      return U'"';
    default:
      return c;
  }
}

// The character of the entity that starts at `text[at]` ("&amp;",
// "&#8217;", "&#x2019;") and its length; length 0 when it is none.
std::pair<char32_t, std::size_t> Entity(TextView text, std::size_t at) {
  const std::size_t semi = text.find(U';', at);
  // At most nine characters may stand between "&" and ";", enough for "&#x10FFFF;". A bare "&" far
  // from any semicolon is thus left as text.
  if (semi == TextView::npos || semi - at > 10) return {0, 0};
  const std::string name = ToUtf8(text.substr(at + 1, semi - at - 1));
  const std::size_t length = semi - at + 1;
  static constexpr std::pair<std::string_view, char32_t> kNamed[] = {
      {"amp", U'&'}, {"lt", U'<'},    {"gt", U'>'},
      {"quot", U'"'}, {"apos", U'\''}, {"nbsp", 0xA0},
  };
  for (const auto& [entity, c] : kNamed) {
    if (name == entity) return {c, length};
  }
  if (name.size() < 2 || name[0] != '#') return {0, 0};
  const bool hex = name[1] == 'x' || name[1] == 'X';
  const char* first = name.data() + (hex ? 2 : 1);
  const char* last = name.data() + name.size();
  std::uint32_t code = 0;
  const auto [end, ec] = std::from_chars(first, last, code, hex ? 16 : 10);
  // Requiring end to equal last rejects trailing characters, as in "&#12a;". Zero, surrogates and
  // values beyond Unicode are refused too, and the caller then keeps the "&" as text.
  if (ec != std::errc() || end != last || first == last || code == 0 ||
      code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return {0, 0};
  }
  return {static_cast<char32_t>(code), length};
}

// Removes every "<...>" tag; a "<" that no ">" closes is text and stays.
Text WithoutTags(TextView text) {
  Text out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == U'<') {
      const std::size_t close = text.find(U'>', i);
      if (close != TextView::npos) {
        i = close + 1;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

}  // namespace

std::string CleanVerseText(std::string_view text, Quotes quotes) {
  // Tags go before entities are decoded, so "&lt;i&gt;" survives as the visible text "<i>".
  const Text plain = WithoutTags(FromUtf8(text));
  Text out;
  out.reserve(plain.size());
  bool pendingBlank = false;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    char32_t c = plain[i];
    if (c == U'&') {
      const auto [decoded, length] = Entity(plain, i);
      if (length != 0) {
        c = decoded;
        // The loop's own ++i supplies the last step: "&amp;" has length 5, so i moves 4 here.
        // Decoded output is not scanned again, so "&amp;lt;" becomes "&lt;".
        i += length - 1;
      }
    }
    if (IsDropped(c)) continue;
    if (IsSpace(c)) {
      // A blank is only remembered here and written before the next visible character, so leading
      // and trailing space vanish. Dropped characters leave it pending: "In ¶ the" becomes "In
      // the".
      pendingBlank = !out.empty();
      continue;
    }
    if (pendingBlank) out.push_back(U' ');
    pendingBlank = false;
    out.push_back(quotes == Quotes::kAscii ? AsciiQuote(c) : c);
  }
  return ToUtf8(out);
}

std::string AsciiQuotes(std::string_view text) {
  Text decoded = FromUtf8(text);
  for (char32_t& c : decoded) c = AsciiQuote(c);
  return ToUtf8(decoded);
}

// The text goes in unchecked, so it must hold no line end; CleanVerseText ensures that by folding
// line ends to blanks.
std::string VerseLine(int chapter, int verse, std::string_view text) {
  std::string line = std::to_string(chapter) + ":" + std::to_string(verse);
  line += ' ';
  line += text;
  line += "\r\n";
  return line;
}

}  // namespace tolvane::import
