// Our own RTF reader: the bytes of a file in, a plain document out, with
// the formatting ordinary RTF writers produce (character and paragraph
// formats, font and colour tables, code pages, Unicode). Pictures, headers,
// footnotes, objects and the other side destinations are passed over.
//
// Any input at all reads without a crash in time linear in its size: groups
// nest at most kMaxDepth deep (deeper ones take the state of the deepest),
// parameters are clamped to 32 bits and then to the range they make sense
// in, and broken RTF (unbalanced braces, a cut-off end) shows what it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "text.h"

namespace tolvane::rtf {

inline constexpr std::size_t kMaxDepth = 1000;
inline constexpr int kDefaultFontSize = 24;  // half-points: RTF's 12 pt
inline constexpr int kMinFontSize = 2;
inline constexpr int kMaxFontSize = 3276;    // 1638 pt
inline constexpr int kMaxIndent = 31680;     // twips: 22 inches either way
inline constexpr int kMaxSpacing = 31680;    // twips, and the same in 240ths of a line

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Color&) const = default;
};

// A colour that is absent is the automatic one: the viewer's own.
struct CharFormat {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int fontSize = kDefaultFontSize;  // half-points
  Text fontName;                    // empty: the viewer's own font
  std::optional<Color> foreground;
  std::optional<Color> background;  // \highlight or \cb
  bool operator==(const CharFormat&) const = default;
};

struct Run {
  CharFormat format;
  Text text;  // '\n' is a line break inside the paragraph, '\t' a tab
};

enum class Alignment { kLeft, kCenter, kRight, kJustify };

// The formats a paragraph takes from the state at its mark; \pard resets
// them all. Lengths in twips.
struct ParagraphFormat {
  Alignment alignment = Alignment::kLeft;
  int leftIndent = 0;
  int rightIndent = 0;
  int firstLineIndent = 0;  // from leftIndent; negative hangs
  int spaceBefore = 0;      // 0 to kMaxSpacing
  int spaceAfter = 0;
  // 0 is single spacing; over 0 at least, under 0 exactly that many twips.
  // With lineSpacingMultiple its size counts 240ths of a single line.
  int lineSpacing = 0;
  bool lineSpacingMultiple = false;
  bool operator==(const ParagraphFormat&) const = default;
};

struct Paragraph {
  ParagraphFormat format;
  // No run is empty and no two neighbours share a format.
  std::vector<Run> runs;
  // The format at the paragraph mark: what an empty paragraph is drawn in.
  CharFormat markFormat;
};

enum class InputKind {
  kRtf,
  kPlainText,  // no "{\rtf" at the start: the bytes read as text
  kBinary,     // neither RTF nor text (it holds NUL bytes): nothing to show
};

struct Document {
  InputKind input = InputKind::kRtf;
  std::vector<Paragraph> paragraphs;
};

// Reads a whole file. Input that does not open with "{\rtf" (after an
// optional UTF-8 byte order mark and white space) reads as plain text, one
// paragraph per line, in UTF-8 where it is valid and Windows-1252 where it
// is not, unless it holds a NUL byte, which marks it as binary.
Document ReadRtf(std::string_view bytes);

}  // namespace tolvane::rtf
