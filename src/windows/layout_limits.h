// How much of a document Qt's text box lays out in about a second. Past
// these limits its layout would freeze the window: the time it takes grows
// with every line and paragraph and every change of format, script or
// direction, with the square of a word that no line break divides, of the
// marks stacked on a letter and of Thai letters in a row, and with every
// font it has to find; and a document taller than 2^23 pixels never
// finishes laying out at all (Qt 6.4).
#pragma once

#include <cstddef>

#include "rtf_reader.h"

namespace tolvane {

// Characters between two places where a line may break.
inline constexpr std::size_t kMaxWordLength = 500;
// Accents and other combining marks on one character.
inline constexpr std::size_t kMaxMarks = 16;
// Thai letters in a row, between which Qt finds the places to break a line
// in a dictionary: past a few thousand, the time grows with their square.
inline constexpr std::size_t kMaxThaiLetters = 4096;
// Paragraphs and the runs Qt lays them out in, together: a run for each
// change of format, script or direction (see layout_limits.cpp).
inline constexpr std::size_t kMaxPieces = 32768;
// Fonts of their own name, size, weight and slant, each script drawn in
// one counting as a font of its own: Qt finds the fonts for each script
// anew, and for a letter that none of them has it searches every font on
// the system.
inline constexpr std::size_t kMaxFonts = 64;
// Lines and height as estimated below: more than the box lays out for any
// ordinary text. Glyphs wider than their font's size, or fonts taller than
// the estimate, could make them fall short; the height leaves room for that.
inline constexpr double kMaxLines = 65536;
inline constexpr double kMaxHeight = 1 << 21;  // pixels: a quarter of where Qt hangs

enum class LayoutLimit {
  kNone,
  kTooLong,       // pieces, lines or height
  kWordTooLong,   // or a letter under too many marks, or too much Thai in a row
  kTooManyFonts,
};

// The box a document goes into: the width of its lines, the same at every
// dpi, and the size of a point at the screen's, in pixels. The document
// must be filled in at the same size of a point.
struct LayoutBox {
  double lineWidth;
  double pixelsPerPoint;
};

struct LayoutExtent {
  double lines = 0;
  double height = 0;  // pixels

  LayoutExtent& operator+=(const LayoutExtent& e) {
    lines += e.lines;
    height += e.height;
    return *this;
  }
};

// The limit that `doc` goes past in `box`, or kNone. Lines are estimated
// with every character a full font size wide, a tab at least a tab stop,
// wrapping that leaves up to half of each line empty, and every line as
// tall as the largest font of its paragraph, at one and a half times its
// size before the paragraph's line spacing.
LayoutLimit PastLayoutLimit(const rtf::Document& doc, const LayoutBox& box);

// The lines and the height that PastLayoutLimit estimates `doc` at: never
// fewer than the box lays it out in.
LayoutExtent EstimateLayout(const rtf::Document& doc, const LayoutBox& box);

}  // namespace tolvane
