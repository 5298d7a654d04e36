#include "layout_limits.h"

#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>
#include <vector>

#include "qt_text.h"
#include "rtf_document.h"

namespace tolvane {
namespace {

constexpr double kTabStop = 80;          // pixels: Qt's default
constexpr double kLineHeightPerEm = 1.5;
// Qt measures a word again from its start for every line that it wraps
// over, and each run inside the word again with it: such a run counts once
// more for every so many lines of its word.
constexpr double kLinesPerRun = 8;

bool IsLineBreak(char32_t c) { return c == '\n' || c == 0x2028 || c == 0x2029; }

double Em(const rtf::CharFormat& f, const LayoutBox& box) { return f.fontSize / 2.0 * box.pixelsPerPoint; }

// A character's share of a line, a full font size wide.
double Width(char32_t c, double em) { return c == '\t' ? std::max(em, kTabStop) : em; }

// The width of a paragraph's lines, all of them as narrow as the first.
double LineWidth(const ParagraphPixels& px, const LayoutBox& box) {
  const double indents = px.leftIndent + px.rightIndent + std::max(px.firstLineIndent, 0.0);
  // Indents that leave no room still leave a line a character wide; taken
  // as a pixel, the estimate stays large.
  return std::max(box.lineWidth - indents, 1.0);
}

// A paragraph's text and where each of its words ends: at each place where
// Qt may break a line, and at the end.
struct Words {
  QString text;
  std::vector<qsizetype> ends;
};

Words FindWords(const rtf::Paragraph& p) {
  Words words;
  for (const rtf::Run& run : p.runs) words.text += ToQString(run.text);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, words.text);
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
    words.ends.push_back(at);
  }
  if (words.ends.empty() || words.ends.back() != words.text.size()) words.ends.push_back(words.text.size());
  return words;
}

// The most characters between two places where Qt may break a line.
qsizetype LongestWord(const Words& words) {
  qsizetype longest = 0;
  qsizetype last = 0;
  for (const qsizetype end : words.ends) {
    longest = std::max(longest, end - last);
    last = end;
  }
  return longest;
}

// Which way a character runs, as far as it splits Qt's layout runs.
enum class Flow { kAny, kLeftToRight, kRightToLeft, kNumber };

Flow FlowOf(char32_t c, Flow before) {
  switch (QChar::direction(c)) {
    case QChar::DirL: return Flow::kLeftToRight;
    case QChar::DirR:
    case QChar::DirAL: return Flow::kRightToLeft;
    // Digits after right-to-left text, and Arabic ones anywhere, take a
    // level of their own.
    case QChar::DirEN: return before == Flow::kRightToLeft ? Flow::kNumber : before;
    case QChar::DirAN: return Flow::kNumber;
    default: return before;  // neutrals and marks go with their neighbours
  }
}

// Characters that Qt lays out as a run of their own: tabs, line breaks,
// objects and the explicit marks of direction.
bool IsRunOfItsOwn(char32_t c) {
  if (c == '\t' || IsLineBreak(c) || c == 0xFFFC) return true;
  switch (QChar::direction(c)) {
    case QChar::DirLRE: case QChar::DirLRO: case QChar::DirRLE: case QChar::DirRLO:
    case QChar::DirPDF: case QChar::DirLRI: case QChar::DirRLI: case QChar::DirFSI:
    case QChar::DirPDI: return true;
    default: return false;
  }
}

// The fonts that Qt finds for a document: one for each name, size, weight
// and slant and each script drawn in it, Latin and the characters common
// to all scripts together.
using Fonts = std::set<std::tuple<Text, int, bool, bool, QChar::Script>>;

void AddFont(Fonts& fonts, const rtf::CharFormat& f, QChar::Script script) {
  if (script == QChar::Script_Common) script = QChar::Script_Latin;
  fonts.emplace(f.fontName, f.fontSize, f.bold, f.italic, script);
}

// The runs that Qt's layout splits a paragraph into, each shaped and
// measured on its own: one at every change of format, of script and of
// direction, and one for each character that is a run of its own. Spaces,
// digits, punctuation and marks (Common and Inherited) go with the script
// before them. Counted on the large side: Qt takes Latin and Han together.
// A run that starts inside a word weighs more the more lines the word
// takes, a character a line at the most (see kLinesPerRun). The font of
// each run goes into `fonts`.
double LayoutRuns(const rtf::Paragraph& p, const Words& words, const LayoutBox& box, Fonts& fonts) {
  const double lineWidth = LineWidth(ToPixels(p.format, box.pixelsPerPoint), box);
  double runs = 0;
  // The word so far: its characters, its width and the runs begun in it
  // after its first character.
  double letters = 0;
  double width = 0;
  double inside = 0;
  const auto endWord = [&] {
    const double lines = std::min(letters, 2 * width / lineWidth);
    runs += inside * (1 + lines / kLinesPerRun);
    letters = width = inside = 0;
  };
  auto end = words.ends.begin();
  qsizetype at = 0;  // in the paragraph's UTF-16 text, as the word ends are
  QChar::Script script = QChar::Script_Common;
  Flow flow = Flow::kAny;
  bool alone = false;  // the character before was a run of its own
  for (const rtf::Run& run : p.runs) {
    const double em = Em(run.format, box);
    bool first = true;
    for (const char32_t c : run.text) {
      if (at >= *end) {
        endWord();
        ++end;
      }
      QChar::Script s = QChar::script(c);
      if (s == QChar::Script_Common || s == QChar::Script_Inherited || s == QChar::Script_Unknown) {
        s = script;
      }
      const Flow f = FlowOf(c, flow);
      const bool own = IsRunOfItsOwn(c);
      // Until the first letter, script and flow are open.
      const bool turns = (script != QChar::Script_Common && s != script) ||
                         (flow != Flow::kAny && f != flow);
      if (first || alone || own || turns) {
        (letters == 0 ? runs : inside) += 1;
        AddFont(fonts, run.format, s);
      }
      first = false;
      alone = own;
      script = s;
      flow = f;
      ++letters;
      width += Width(c, em);
      at += QChar::requiresSurrogates(c) ? 2 : 1;
    }
  }
  endWord();
  return runs;
}

// The pitch of lines that are `single` high at single spacing.
double LineHeight(const rtf::ParagraphFormat& f, const ParagraphPixels& px, double single) {
  if (f.lineSpacing == 0) return single;
  if (f.lineSpacingMultiple) return single * std::abs(f.lineSpacing) / 240;
  return f.lineSpacing > 0 ? std::max(single, px.lineSpacing) : px.lineSpacing;
}

// The most characters in a row for which `counts` holds.
template <typename Counts>
std::size_t MostInARow(const rtf::Paragraph& p, Counts counts) {
  std::size_t most = 0;
  std::size_t row = 0;
  for (const rtf::Run& run : p.runs) {
    for (char32_t c : run.text) {
      row = counts(c) ? row + 1 : 0;
      most = std::max(most, row);
    }
  }
  return most;
}

bool IsMark(char32_t c) { return QChar::isMark(c); }

// Letters and marks: a space or a digit, Thai ones too, ends the run that
// the dictionary is searched with.
bool IsThaiLetter(char32_t c) { return QChar::script(c) == QChar::Script_Thai && !QChar::isDigit(c); }

// An estimate that errs on the large side; see PastLayoutLimit.
LayoutExtent EstimateExtent(const rtf::Paragraph& p, const LayoutBox& box) {
  double tallest = Em(p.markFormat, box);
  double width = 0;
  double breaks = 0;
  for (const rtf::Run& run : p.runs) {
    const double em = Em(run.format, box);
    tallest = std::max(tallest, em);
    for (char32_t c : run.text) {
      if (IsLineBreak(c)) {
        ++breaks;
      } else {
        width += Width(c, em);
      }
    }
  }
  const ParagraphPixels px = ToPixels(p.format, box.pixelsPerPoint);
  LayoutExtent extent;
  extent.lines = 1 + breaks + 2 * width / LineWidth(px, box);
  const double lineHeight = LineHeight(p.format, px, kLineHeightPerEm * tallest);
  extent.height = px.spaceBefore + px.spaceAfter + extent.lines * lineHeight;
  return extent;
}

}  // namespace

LayoutLimit PastLayoutLimit(const rtf::Document& doc, const LayoutBox& box) {
  double pieces = 0;
  LayoutExtent total;
  Fonts fonts;
  for (const rtf::Paragraph& p : doc.paragraphs) {
    // Before finding the words, which searches the dictionary.
    if (MostInARow(p, IsThaiLetter) > kMaxThaiLetters) return LayoutLimit::kWordTooLong;
    const Words words = FindWords(p);
    pieces += 1 + LayoutRuns(p, words, box, fonts);
    total += EstimateExtent(p, box);
    if (pieces > kMaxPieces || total.lines > kMaxLines || total.height > kMaxHeight) {
      return LayoutLimit::kTooLong;
    }
    AddFont(fonts, p.markFormat, QChar::Script_Common);
    if (fonts.size() > kMaxFonts) return LayoutLimit::kTooManyFonts;
    if (static_cast<std::size_t>(LongestWord(words)) > kMaxWordLength || MostInARow(p, IsMark) > kMaxMarks) {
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
