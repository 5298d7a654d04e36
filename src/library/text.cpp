/*
 * Turns file bytes into characters and back, and supplies the case, trimming and search helpers
 * the library uses on them. Decoding takes ASCII directly, then tries a whole UTF-8 sequence, and
 * falls back to a single Windows-1252 byte, so it has no failure result. Case changes handle ASCII
 * by arithmetic and look other characters up in sorted tables. FromUtf8, LCase and ProperCase
 * build a new text through the appending or in-place versions, so a change of rule belongs in
 * those.
 */
#include "text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace tolvane {
namespace {

// Lookup searches by halving, so a table of these pairs must be sorted by `from`. One character
// maps to one character, which keeps the length of a text unchanged.
struct CaseMapping {
  char32_t from;
  char32_t to;
};

#include "case_table.inc"

// Windows-1252 at 0x80..0x9F; the five unassigned bytes keep their C1 code.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// From 0xA0 up the byte equals its Unicode code, so 0xE9 gives U+00E9 without the table.
char32_t FromCp1252(unsigned char b) {
  return b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char32_t{b};
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence at `p`, or 0 when it is not one.
std::size_t SequenceLength(const unsigned char* p, std::size_t avail) {
  const unsigned char b = p[0];
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  // 0xC0 and 0xC1 could start only overlong forms of ASCII, and bytes above 0xF4 would pass
  // U+10FFFF, so they all end in the 0 below.
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3;
    if (b == 0xE0) lo = 0xA0;  // overlong
    if (b == 0xED) hi = 0x9F;  // surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4;
    if (b == 0xF0) lo = 0x90;  // overlong
    if (b == 0xF4) hi = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  // The length test must come first: it keeps p[1] and the later bytes from being read past the
  // end when a sequence is cut off.
  if (avail < len || p[1] < lo || p[1] > hi) return 0;
  for (std::size_t i = 2; i < len; ++i) {
    if (!IsContinuation(p[i])) return 0;
  }
  return len;
}

// A character without an entry comes back unchanged.
char32_t Lookup(const CaseMapping* begin, const CaseMapping* end, char32_t c) {
  const CaseMapping* it = std::lower_bound(
      begin, end, c, [](const CaseMapping& m, char32_t v) { return m.from < v; });
  return it != end && it->from == c ? it->to : c;
}

}  // namespace

void AppendUtf8(std::string_view bytes, Text& out) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  // Every byte gives at most one character: write into room made once.
  const std::size_t start = out.size();
  out.resize(start + n);
  char32_t* w = out.data() + start;
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      *w++ = b;
      ++i;
      continue;
    }
    const std::size_t len = SequenceLength(p + i, n - i);
    // One byte is consumed, not the length the lead byte promised, so the next character survives:
    // 0xC3 0x41 gives U+00C3 and then "A".
    if (len == 0) {
      *w++ = FromCp1252(b);
      ++i;
      continue;
    }
    // The mask strips the length marker from the lead byte, and each further byte adds six bits:
    // 0xE2 0x82 0xAC goes from 0x2 to 0x82 to 0x20AC.
    char32_t c = len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < len; ++k) c = (c << 6) | (p[i + k] & 0x3F);
    *w++ = c;
    i += len;
  }
  // Multi-byte sequences leave spare room at the end, which is cut off here.
  out.resize(static_cast<std::size_t>(w - out.data()));
}

Text FromUtf8(std::string_view bytes) {
  Text out;
  out.reserve(bytes.size());
  AppendUtf8(bytes, out);
  return out;
}

// The result is valid UTF-8 whatever the text holds, but a byte once read as Windows-1252 does not
// return as it was: 0xE9 comes back as 0xC3 0xA9.
std::string ToUtf8(TextView text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    // Surrogates have no UTF-8 form, so U+FFFD stands in, as it does for values past U+10FFFF.
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x110000) {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out += "\xEF\xBF\xBD";
    }
  }
  return out;
}

char32_t ToLower(char32_t c) {
  if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + 32 : c;
  return Lookup(std::begin(kToLower), std::end(kToLower), c);
}

char32_t ToUpper(char32_t c) {
  if (c < 0x80) return c >= U'a' && c <= U'z' ? c - 32 : c;
  return Lookup(std::begin(kToUpper), std::end(kToUpper), c);
}

void LowerInPlace(Text& text) {
  // ASCII first, in a loop the compiler can vectorise; the table only for
  // the rest, which the imported text hardly has.
  bool other = false;
  for (char32_t& c : text) {
    other |= c >= 0x80;
    // The subtraction is unsigned, so characters below "A" wrap to huge values and one comparison
    // covers both ends of the range.
    c += (c - U'A' < 26u) ? 32 : 0;
  }
  if (!other) return;
  for (char32_t& c : text) {
    if (c >= 0x80) c = Lookup(std::begin(kToLower), std::end(kToLower), c);
  }
}

Text LCase(TextView text) {
  Text out(text);
  LowerInPlace(out);
  return out;
}

void ProperCaseInPlace(Text& text, std::size_t from) {
  bool wordStart = true;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char32_t c = text[i];
    text[i] = wordStart ? ToUpper(c) : ToLower(c);
    // Only a blank starts a word; a digit or hyphen does not, so "1COR A-B" becomes "1cor A-b".
    wordStart = c == U' ';
  }
}

Text ProperCase(TextView text) {
  Text out(text);
  ProperCaseInPlace(out);
  return out;
}

Text Trim(TextView text) {
  const std::size_t first = text.find_first_not_of(U' ');
  // An empty or all-blank text must leave here, since substr throws when its start is npos.
  if (first == TextView::npos) return {};
  const std::size_t last = text.find_last_not_of(U' ');
  return Text(text.substr(first, last - first + 1));
}

std::size_t InStr(TextView text, TextView what) {
  // Without this test an empty `what` would be found at position 1 of the empty text.
  if (text.empty()) return 0;
  const std::size_t at = text.find(what);
  return at == TextView::npos ? 0 : at + 1;
}

Text Left(TextView text, std::size_t n) { return Text(text.substr(0, n)); }

}  // namespace tolvane
