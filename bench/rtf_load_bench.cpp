// Times the Ten Commandments window loading generated RTF documents on the
// offscreen platform: reading the file, filling the box and laying the whole
// document out, and prints the median of each in milliseconds. First a
// document of a few thousand paragraphs like the program's own; then the
// shapes that cost Qt's layout the most, each grown to the largest the
// window still shows, and three it refuses. The screen is `dpi` dots an
// inch (QT_FONT_DPI), 96 unless given.
//
//   rtf_load_bench [runs [dpi]]
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "bench_support.h"
#include "layout_limits.h"
#include "rtf_reader.h"
#include "ten_commandments.h"

namespace {

using Generator = std::function<std::string(int)>;

constexpr const char* kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\r\n"
    "\\pard\\sa120\\f0\\fs24 ";
// Greek in its own code page, a byte a letter, in a font that has the
// letters of all three scripts.
constexpr const char* kScriptsHeader =
    "{\\rtf1\\ansi\\ansicpg1253\\deff0{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}\r\n"
    "\\pard\\f0\\fs36 ";

// `count` paragraphs in the layout of the program's own two documents.
std::string Verses(int count) {
  std::string rtf = kHeader;
  for (int i = 1; i <= count; ++i) {
    rtf += "{\\b " + std::to_string(i) + "} Thou shalt not bear false witness against thy "
           "neighbour, nor covet his house, nor any thing that is thy neighbour's.\\par\r\n";
  }
  return rtf + "}";
}

// `start`, then `piece` `count` times.
Generator Repeated(std::string start, std::string piece, const char* header = kHeader) {
  return [start = std::move(start), piece = std::move(piece), header](int count) {
    std::string rtf = header + start;
    rtf.reserve(rtf.size() + piece.size() * static_cast<std::size_t>(count) + 1);
    for (int i = 0; i < count; ++i) rtf += piece;
    return rtf + "}";
  };
}

// A word of `letters` letters, `a` and `b` in turn, and a space.
std::string InTurn(const std::string& a, const std::string& b, int letters) {
  std::string word;
  for (int i = 0; i < letters; ++i) word += i % 2 == 0 ? a : b;
  return word + " ";
}

// A plain text file: `piece` `count` times.
Generator PlainText(std::string piece) {
  return [piece = std::move(piece)](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
  };
}

// Runs in as many fonts as the window takes, over and over: `count` runs,
// then a space each in the document's font.
std::string Fonts(int count) {
  const int fonts = static_cast<int>(tolvane::kMaxFonts) - 1;
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl";
  for (int i = 0; i < fonts; ++i) rtf += "{\\f" + std::to_string(i) + " Font " + std::to_string(i) + ";}";
  rtf += "}";
  for (int i = 0; i < count; ++i) rtf += "{\\f" + std::to_string(i % fonts) + " a} ";
  return rtf + "}";
}

// The same in sizes: from the smallest up, over and over.
std::string Sizes(int count) {
  const int sizes = static_cast<int>(tolvane::kMaxFonts) - 1;
  std::string rtf = kHeader;
  for (int i = 0; i < count; ++i) {
    rtf += "{\\fs" + std::to_string(tolvane::rtf::kMinFontSize + i % sizes) + " a} ";
  }
  return rtf + "}";
}

class Bench {
 public:
  explicit Bench(int runs) : runs_(runs) {}

  bool Start() {
    window_.show();
    return QTest::qWaitForWindowExposed(&window_);
  }

  // Whether the window shows `rtf` rather than refusing it.
  bool Shows(const std::string& rtf) const {
    return static_cast<qint64>(rtf.size()) <= tolvane::TenCommandments::kMaxFileBytes &&
           tolvane::PastLayoutLimit(tolvane::rtf::ReadRtf(rtf), window_.RTBox1Lines()) ==
               tolvane::LayoutLimit::kNone;
  }

  // The largest count that `make` is shown at, to within a percent.
  int Largest(const Generator& make) const {
    int shown = 0;
    int refused = 1;
    while (Shows(make(refused))) {
      shown = refused;
      refused *= 2;
    }
    while (refused - shown > std::max(1, shown / 100)) {
      const int middle = shown + (refused - shown) / 2;
      (Shows(make(middle)) ? shown : refused) = middle;
    }
    return shown;
  }

  void Time(const std::string& label, const std::string& rtf) {
    std::ofstream(path_.toStdString(), std::ios::binary | std::ios::trunc) << rtf;
    std::optional<QString> error;
    double height = 0;
    const double ms = tolvane::bench::MedianMs(runs_, [&] {
      error = window_.LoadFile(path_);
      height = window_.RTBox1()->document()->documentLayout()->documentSize().height();
      QCoreApplication::processEvents();  // and the painting
    });
    std::printf("%-48s %9zu %10.1f %10.0f  %s\n", label.c_str(), rtf.size(), ms, height,
                error ? "refused" : "shown");
    std::fflush(stdout);
  }

  void TimeLargest(const std::string& label, const Generator& make) {
    Time(label, make(Largest(make)));
  }

  const tolvane::TenCommandments& window() const { return window_; }

 private:
  int runs_;
  QTemporaryDir folder_;
  QString path_ = folder_.filePath(QStringLiteral("tencommandments.rtf"));
  tolvane::TenCommandments window_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const int dpi = argc > 2 ? std::max(1, std::atoi(argv[2])) : 96;
  qputenv("QT_FONT_DPI", QByteArray::number(dpi));
  QApplication app(argc, argv);
  Bench bench(runs);
  if (!bench.Start()) {
    std::fprintf(stderr, "rtf_load_bench: the window did not show\n");
    return 1;
  }

  // Indents that leave a line one 12-point letter wide: the indents keep to
  // the box at every dpi, the letter grows with it.
  const tolvane::LayoutBox box = bench.window().RTBox1Lines();
  const std::string narrow =
      "\\li" + std::to_string(static_cast<int>((box.lineWidth - 12 * box.pixelsPerPoint) * 15)) + " ";
  const std::string longest(tolvane::kMaxWordLength - 1, 'M');
  const std::string greek = "\xE1";  // alpha in 1253
  const std::string hebrew = "\\u1488?";
  const std::string arabic = "\\u1575?";

  std::printf("%-48s %9s %10s %10s   (%d dpi)\n", "document", "bytes", "median ms", "height px", dpi);
  bench.Time("3000 verse paragraphs", Verses(3000));
  bench.TimeLargest("words", Repeated("", "word "));
  bench.TimeLargest("words of the longest length", Repeated("", longest + " "));
  bench.TimeLargest("the longest words in lines a letter wide", Repeated(narrow, longest + " "));
  bench.TimeLargest("one letter a line", Repeated(narrow, "M "));
  bench.TimeLargest("line breaks", Repeated("", "\\line "));
  bench.TimeLargest("empty paragraphs", Repeated("", "\\par "));
  bench.TimeLargest("one-letter runs", Repeated("", "{\\b a} "));
  bench.TimeLargest("runs in turn in the most fonts", Fonts);
  bench.TimeLargest("runs in turn in the most sizes", Sizes);
  bench.TimeLargest("Latin and Greek in turn, the longest words",
                    Repeated("", InTurn("a", greek, tolvane::kMaxWordLength - 1), kScriptsHeader));
  bench.TimeLargest("Latin and Hebrew in turn, 480-letter words",
                    Repeated("", InTurn("a", hebrew, 480), kScriptsHeader));
  bench.TimeLargest("Latin and Arabic in turn, 3-letter words",
                    Repeated("", InTurn("a", arabic, 3), kScriptsHeader));
  bench.TimeLargest("Latin and Greek words in turn",
                    Repeated("", "a " + greek + " ", kScriptsHeader));
  bench.TimeLargest("Latin and Greek in turn in lines a letter wide",
                    Repeated(narrow, InTurn("a", greek, 20), kScriptsHeader));
  bench.TimeLargest("Arabic words, plain text", PlainText("\u0627\u0644\u0633\u0644\u0627\u0645 "));
  // Thai in rows of the most letters: 7 a word, 3 bytes a letter.
  const std::string thai = "\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22";
  std::string thaiRow;
  for (std::size_t i = 0; i < tolvane::kMaxThaiLetters / 7; ++i) thaiRow += thai;
  thaiRow += thai.substr(0, 3 * (tolvane::kMaxThaiLetters % 7)) + " ";
  bench.TimeLargest("Thai in rows of the most letters, plain text", PlainText(thaiRow));
  bench.TimeLargest("Chinese, plain text", PlainText("\u4e2d\u6587\u3002"));
  bench.TimeLargest("emoji, plain text", PlainText("\U0001F600\U0001F64F "));
  std::string accented = "a";
  for (std::size_t i = 0; i < tolvane::kMaxMarks; ++i) accented += "\u0301";
  bench.TimeLargest("letters under the most accents, plain text", PlainText(accented + " "));
  bench.TimeLargest("1638-point paragraphs", Repeated("\\fs3276 ", "\\par "));
  bench.Time("one unbroken word", Repeated("", "x")(tolvane::TenCommandments::kMaxFileBytes - 200));
  bench.Time("empty paragraphs past the limit", Repeated("", "\\par ")(static_cast<int>(tolvane::kMaxPieces) + 1));
  bench.Time("1-point letters a line, 4 inches apart",
             Repeated("\\fs2\\li8655\\sl-5760 ", "M ")((tolvane::TenCommandments::kMaxFileBytes - 200) / 2));
  return 0;
}
