#include "layout_limits.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTextBoundaryFinder>
#include <string>

namespace tolvane {
namespace {

// About the Ten Commandments box: lines of 570 pixels at 96 dots an inch.
constexpr LayoutBox kBox{570, 96.0 / 72};

std::string Times(int count, const std::string& piece) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

// Each limit: a document at it still shows, one a step past it does not.
TEST(PastLayoutLimit, HoldsEachDocumentToItsLimits) {
  const int word = static_cast<int>(kMaxWordLength);
  const int marks = static_cast<int>(kMaxMarks);
  const int pieces = static_cast<int>(kMaxPieces);
  // A font table of `count` fonts, and a run of `letters` in each; the
  // paragraph's mark is in the document's own font, one more.
  const auto fonts = [](int count, const std::string& letters = "a") {
    std::string rtf = R"({\rtf1{\fonttbl)";
    for (int i = 1; i <= count; ++i) rtf += "{\\f" + std::to_string(i) + " F" + std::to_string(i) + ";}";
    rtf += "}";
    for (int i = 1; i <= count; ++i) rtf += "{\\f" + std::to_string(i) + " " + letters + "}";
    return rtf + " }";
  };
  // `count` sizes, each plain and bold, and the mark in the default size.
  const auto sizes = [](int count) {
    std::string rtf = R"({\rtf1 )";
    for (int i = 1; i <= count; ++i) {
      const std::string size = "\\fs" + std::to_string(100 + i);
      rtf += "{" + size + " a}{\\b" + size + " a}";
    }
    return rtf + "}";
  };
  const struct {
    const char* name;
    std::string rtf;
    LayoutLimit limit;
  } cases[] = {
      {"a document like the program's own",
       R"({\rtf1\pard\qc\sa120\fs32\b Title\par\pard\sa120\fs24\b0 {\b 1} Words.\par})",
       LayoutLimit::kNone},
      {"a long book of them",
       "{\\rtf1\\sa120 " +
           Times(3000, R"({\b 12} And God spake all these words, saying, I am the LORD thy God.\par )") +
           "}",
       LayoutLimit::kNone},
      {"the longest word", "{\\rtf1 " + std::string(word, 'x') + "}", LayoutLimit::kNone},
      {"a longer word", "{\\rtf1 " + std::string(word + 1, 'x') + "}", LayoutLimit::kWordTooLong},
      {"a word is one across runs", "{\\rtf1 " + Times(word / 2 + 1, R"({\b a}{\i b})") + "}",
       LayoutLimit::kWordTooLong},
      {"the spaces after a word are part of it", "{\\rtf1 a" + std::string(word, ' ') + "b}",
       LayoutLimit::kWordTooLong},
      {"a line may break after each hyphen", "{\\rtf1 " + Times(word, "a-") + "}",
       LayoutLimit::kNone},
      {"and between Chinese characters", "{\\rtf1 " + Times(word * 2, R"(\u20013?)") + "}",
       LayoutLimit::kNone},
      {"the most marks on a letter", "{\\rtf1 a" + Times(marks, R"(\u769?)") + "}",
       LayoutLimit::kNone},
      {"one more", "{\\rtf1 a" + Times(marks + 1, R"(\u769?)") + "}", LayoutLimit::kWordTooLong},
      {"the most paragraphs", "{\\rtf1 " + Times(pieces, R"(\par )") + "}", LayoutLimit::kNone},
      {"one more paragraph", "{\\rtf1 " + Times(pieces + 1, R"(\par )") + "}",
       LayoutLimit::kTooLong},
      {"paragraphs and runs count together", "{\\rtf1 " + Times(pieces / 2 + 1, R"(a\par )") + "}",
       LayoutLimit::kTooLong},
      {"a run in each font", fonts(static_cast<int>(kMaxFonts) - 1), LayoutLimit::kNone},
      {"one font more", fonts(static_cast<int>(kMaxFonts)), LayoutLimit::kTooManyFonts},
      {"sizes and weights make fonts of their own", sizes(static_cast<int>(kMaxFonts) / 2),
       LayoutLimit::kTooManyFonts},
      {"so does each script in a font", fonts(static_cast<int>(kMaxFonts) / 2, R"(a\u945?)"),
       LayoutLimit::kTooManyFonts},
      {"one font fewer", fonts(static_cast<int>(kMaxFonts) / 2 - 1, R"(a\u945?)"), LayoutLimit::kNone},
      {"digits and stops are Latin's", fonts(static_cast<int>(kMaxFonts) - 1, "a 1."),
       LayoutLimit::kNone},
      // Qt's layout would never end on these, a few kilobytes each.
      {"paragraphs in the largest font", "{\\rtf1\\fs3276 " + Times(4000, R"(\par )") + "}",
       LayoutLimit::kTooLong},
      {"paragraphs far apart", "{\\rtf1\\sa31680 " + Times(4000, R"(\par )") + "}",
       LayoutLimit::kTooLong},
      {"lines far apart", "{\\rtf1\\sl31680\\slmult1 " + Times(1000, R"(\line )") + "}",
       LayoutLimit::kTooLong},
      // Indented past the box's width, every letter is a line of its own.
      {"lines a letter wide", "{\\rtf1\\li9000 " + Times(20000, "a ") + "}", LayoutLimit::kTooLong},
      {"a plain text file of empty lines", std::string(pieces + 1, '\n'), LayoutLimit::kTooLong},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PastLayoutLimit(rtf::ReadRtf(c.rtf), kBox), c.limit);
  }
}

// Where the system has Qt's Thai dictionary, the places to break Thai come
// from it, in a time that grows with the square of the letters in a row.
TEST(PastLayoutLimit, HoldsThaiToItsLettersInARow) {
  const std::string word = "\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22";  // 7 letters
  const QString two = QString::fromStdString(word + word);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, two);
  if (finder.toNextBoundary() == two.size()) GTEST_SKIP() << "no Thai dictionary";
  const int words = static_cast<int>(kMaxThaiLetters) / 7;
  const std::string most = Times(words, word) + std::string(word, 0, 3 * (kMaxThaiLetters % 7));
  const struct {
    const char* name;
    std::string text;
    LayoutLimit limit;
  } cases[] = {
      {"the most in a row", most, LayoutLimit::kNone},
      {"one more", most + "\u0e20", LayoutLimit::kWordTooLong},
      {"a space ends the row", most + " " + most, LayoutLimit::kNone},
      {"so does a Thai digit", most + "\u0e51" + most, LayoutLimit::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PastLayoutLimit(rtf::ReadRtf(c.text), kBox), c.limit);
  }
}

// Qt lays text out in runs of one format, script and direction, each shaped
// and measured on its own; the runs count with the paragraphs. A run that
// starts inside a long word costs more, since Qt measures the word again
// for every line it wraps over.
TEST(PastLayoutLimit, CountsTheRunsQtLaysTextOutIn) {
  const int pieces = static_cast<int>(kMaxPieces);
  const auto alternating = [](int letters) {
    std::string word;
    for (int i = 0; i < letters; ++i) word += i % 2 ? R"(\u945?)" : "a";
    return word;
  };
  const struct {
    const char* name;
    std::string text;  // one paragraph
    LayoutLimit limit;
  } cases[] = {
      {"Latin with its spaces, digits and stops is one run", Times(pieces, "Thou, 12. "),
       LayoutLimit::kNone},
      {"a Greek word after each Latin one", Times(pieces / 2, R"(a \u945? )"), LayoutLimit::kTooLong},
      {"one Greek word fewer", Times(pieces / 2 - 1, R"(a \u945? )") + "a ", LayoutLimit::kNone},
      {"a Hebrew word after each Latin one", Times(pieces / 2, R"(a \u1488? )"),
       LayoutLimit::kTooLong},
      {"digits run on their own after Hebrew", Times(pieces / 2, R"(\u1488? 1 )"),
       LayoutLimit::kTooLong},
      {"but not after Latin", Times(pieces / 2, "a 1 "), LayoutLimit::kNone},
      {"each tab is a run", Times(pieces, R"(\tab )"), LayoutLimit::kTooLong},
      {"and each mark of direction", Times(pieces / 2, R"(\u8235?a )"), LayoutLimit::kTooLong},
      {"scripts in turn in two-letter words", Times(4980, alternating(2) + " "), LayoutLimit::kNone},
      {"as many turns inside long words", Times(20, alternating(499) + " "), LayoutLimit::kTooLong},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PastLayoutLimit(rtf::ReadRtf("{\\rtf1 " + c.text + "}"), kBox), c.limit);
  }
}

// The box is the same width at every dpi; only the point changes size. A
// document that Qt's layout would never finish is refused at each, and the
// program's own kind of document shows at each.
TEST(PastLayoutLimit, HoldsAtEveryDpi) {
  // A letter a line, each line 4 inches apart: at 72 dpi it once passed,
  // and the window froze.
  const std::string apart = R"({\rtf1\pard\f0\fs2\li8655\sl-5760 )" + Times(200000, "M ") + "}";
  const std::string verses =
      R"({\rtf1\pard\sa120\fs24 )" + Times(3000, R"({\b 12} And God spake all these words.\par )") + "}";
  for (const int dpi : {72, 96, 144}) {
    SCOPED_TRACE(dpi);
    const LayoutBox box{kBox.lineWidth, dpi / 72.0};
    EXPECT_EQ(PastLayoutLimit(rtf::ReadRtf(apart), box), LayoutLimit::kTooLong);
    EXPECT_EQ(PastLayoutLimit(rtf::ReadRtf(verses), box), LayoutLimit::kNone);
  }
}

}  // namespace
}  // namespace tolvane
