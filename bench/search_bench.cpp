// Times DoSearch headless over the imported text, with a window that does
// no work per call, and prints the median of each query in milliseconds and
// the process's peak resident size.
//
//   search_bench [program folder] [runs]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "main_window_ops.h"
#include "scripture.h"

namespace {

using tolvane::Text;

// Keeps only what the search reads back: the case box and the bar's Max.
class NullWindow : public tolvane::MainWindowOps {
 public:
  std::int16_t caseSense = 0;
  int results = 0;

  void FoundBoxClear() override { results = 0; }
  void FoundBoxAddItem(const Text&) override { ++results; }
  std::optional<Text> FoundBoxSelected() const override { return std::nullopt; }
  Text VBoxText() const override { return {}; }
  void SetVBoxText(const Text&) override {}
  void SetVBoxSelStart(std::int32_t) override {}
  void SetVBoxSelLength(std::int32_t) override {}
  Text SBoxText() const override { return {}; }
  void SetSBoxText(const Text&) override {}
  void SetStatusBar1Panel1Text(const Text&) override {}
  void SetStatusBar1Panel2Text(const Text&) override {}
  float ProgressBar1Max() const override { return max_; }
  void SetProgressBar1Max(float max) override { max_ = max; }
  void SetProgressBar1Value(float) override {}
  std::int16_t CaseSenseValue() const override { return caseSense; }
  std::int16_t ShowChapterValue() const override { return 0; }
  void BrowseBoxClear() override {}
  void BrowseBoxAddItem(const Text&, std::int16_t) override {}
  void SetBrowseBoxListIndex(std::int16_t) override {}
  Text BrowseBoxText() const override { return {}; }
  void DoEvents() override {}
  void Beep() override {}
  void MsgBox(const Text&, const Text&) override {}

 private:
  float max_ = 66;
};

struct Query {
  const char32_t* text;
  const char* label;
  std::int16_t caseSense;
};

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : TOLVANE_PROGRAM_DIR;
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
  if (!std::filesystem::exists(folder / "text" / "Genesis.txt")) {
    std::fprintf(stderr, "search_bench: no imported text in %s/text\n", folder.c_str());
    return 1;
  }

  NullWindow window;
  tolvane::Scripture scripture(window);
  scripture.StartUp(tolvane::FromUtf8(folder.string()), U"");

  const Query queries[] = {
      {U"the", "the", 0},
      {U"jehoshaphat", "jehoshaphat", 0},
      {U" war ", "' war '", 0},
      {U"LORD", "LORD (case-sensitive)", 1},
  };
  std::printf("%-24s %10s %8s\n", "query", "median ms", "results");
  for (const Query& q : queries) {
    window.caseSense = q.caseSense;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
      const auto start = std::chrono::steady_clock::now();
      scripture.DoSearch(q.text);
      const auto stop = std::chrono::steady_clock::now();
      times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    std::printf("%-24s %10.2f %8d\n", q.label, times[runs / 2], window.results);
  }

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident size: %.1f MB\n", usage.ru_maxrss / 1024.0);
  return 0;
}
