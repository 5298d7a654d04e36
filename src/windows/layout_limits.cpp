#include "layout_limits.h"

#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

#include "qt_text.h"
#include "rtf_document.h"

namespace tolvane {
namespace {

constexpr double kTabStop = 80;          // pixels: Qt's default
constexpr double kLineHeightPerEm = 1.5;

bool IsLineBreak(char32_t c) { return c == '\n' || c == 0x2028 || c == 0x2029; }

// The most characters between two places where Qt may break a line, the
// start and end of the paragraph counted as such places.
qsizetype LongestWord(const rtf::Paragraph& p) {
  QString text;
  for (const rtf::Run& run : p.runs) text += ToQString(run.text);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
  qsizetype longest = 0;
  qsizetype last = 0;
  for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
    longest = std::max(longest, at - last);
    last = at;
  }
  return std::max(longest, text.size() - last);
}

// The pitch of lines that are `single` high at single spacing.
double LineHeight(const rtf::ParagraphFormat& f, const ParagraphPixels& px, double single) {
  if (f.lineSpacing == 0) return single;
  if (f.lineSpacingMultiple) return single * std::abs(f.lineSpacing) / 240;
  return f.lineSpacing > 0 ? std::max(single, px.lineSpacing) : px.lineSpacing;
}

// The most combining marks in a row.
std::size_t MostMarks(const rtf::Paragraph& p) {
  std::size_t most = 0;
  std::size_t marks = 0;
  for (const rtf::Run& run : p.runs) {
    for (char32_t c : run.text) {
      marks = QChar::isMark(c) ? marks + 1 : 0;
      most = std::max(most, marks);
    }
  }
  return most;
}

// An estimate that errs on the large side; see PastLayoutLimit.
LayoutExtent EstimateExtent(const rtf::Paragraph& p, const LayoutBox& box) {
  const auto em = [&box](const rtf::CharFormat& f) { return f.fontSize / 2.0 * box.pixelsPerPoint; };
  double tallest = em(p.markFormat);
  double width = 0;
  double breaks = 0;
  for (const rtf::Run& run : p.runs) {
    const double size = em(run.format);
    tallest = std::max(tallest, size);
    for (char32_t c : run.text) {
      if (IsLineBreak(c)) {
        ++breaks;
      } else {
        width += c == '\t' ? std::max(size, kTabStop) : size;
      }
    }
  }
  const rtf::ParagraphFormat& f = p.format;
  const ParagraphPixels px = ToPixels(f, box.pixelsPerPoint);
  const double indents = px.leftIndent + px.rightIndent + std::max(px.firstLineIndent, 0.0);
  // Indents that leave no room still leave a line a character wide; taken
  // as a pixel, the estimate stays large.
  const double lineWidth = std::max(box.lineWidth - indents, 1.0);

  LayoutExtent extent;
  extent.lines = 1 + breaks + 2 * width / lineWidth;
  const double lineHeight = LineHeight(f, px, kLineHeightPerEm * tallest);
  extent.height = px.spaceBefore + px.spaceAfter + extent.lines * lineHeight;
  return extent;
}

}  // namespace

LayoutLimit PastLayoutLimit(const rtf::Document& doc, const LayoutBox& box) {
  std::size_t pieces = 0;
  LayoutExtent total;
  std::set<std::tuple<Text, int, bool, bool>> fonts;
  const auto addFont = [&fonts](const rtf::CharFormat& f) {
    fonts.emplace(f.fontName, f.fontSize, f.bold, f.italic);
  };
  for (const rtf::Paragraph& p : doc.paragraphs) {
    pieces += 1 + p.runs.size();
    total += EstimateExtent(p, box);
    if (pieces > kMaxPieces || total.lines > kMaxLines || total.height > kMaxHeight) {
      return LayoutLimit::kTooLong;
    }
    addFont(p.markFormat);
    for (const rtf::Run& run : p.runs) addFont(run.format);
    if (fonts.size() > kMaxFonts) return LayoutLimit::kTooManyFonts;
    if (static_cast<std::size_t>(LongestWord(p)) > kMaxWordLength || MostMarks(p) > kMaxMarks) {
      return LayoutLimit::kWordTooLong;
    }
  }
  return LayoutLimit::kNone;
}

LayoutExtent EstimateLayout(const rtf::Document& doc, const LayoutBox& box) {
  LayoutExtent total;
  for (const rtf::Paragraph& p : doc.paragraphs) total += EstimateExtent(p, box);
  return total;
}

}  // namespace tolvane
