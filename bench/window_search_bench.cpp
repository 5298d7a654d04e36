// Times the search through the real main window on the offscreen platform
// (its event pump, status texts, list appends and progress included) beside
// the same search headless, and prints the median of each query.
//
//   window_search_bench [program folder] [runs]
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench_support.h"
#include "null_window.h"
#include "main_window.h"
#include "qt_text.h"
#include "result_list.h"
#include "scripture.h"

namespace {

// The real window; only the cap's message box is passed over, so that no
// run waits for a click.
class BenchWindow : public tolvane::Tolvane {
 public:
  using Tolvane::Tolvane;
  void MsgBox(const tolvane::Text&, const tolvane::Text&) override {}
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::filesystem::path folder = argc > 1 ? argv[1] : TOLVANE_PROGRAM_DIR;
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  if (!std::filesystem::exists(folder / "text" / "Genesis.txt")) {
    std::fprintf(stderr, "window_search_bench: no imported text in %s/text\n", folder.c_str());
    return 1;
  }
  const tolvane::Text programFolder = tolvane::FromUtf8(folder.string());

  tolvane::bench::NullWindow headless;
  tolvane::Scripture scripture(headless);
  scripture.StartUp(programFolder, U"");

  BenchWindow window(programFolder);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    std::fprintf(stderr, "window_search_bench: the window did not show\n");
    return 1;
  }

  std::printf("%-24s %12s %12s %7s %8s\n", "query", "headless ms", "window ms", "ratio",
              "results");
  for (const tolvane::bench::Query& q : tolvane::bench::kQueries) {
    headless.caseSense = q.caseSense;
    const double bare = tolvane::bench::MedianMs(runs, [&] { scripture.DoSearch(q.text); });
    window.CaseSense()->setChecked(q.caseSense != 0);
    window.SBox()->setText(tolvane::ToQString(q.text));
    const double shown = tolvane::bench::MedianMs(runs, [&] {
      window.Command1()->click();
      QCoreApplication::processEvents();  // what the search left to paint
    });
    std::printf("%-24s %12.2f %12.2f %6.2fx %8d\n", q.label, bare, shown, shown / bare,
                window.FoundBox()->Count());
  }
  return 0;
}
