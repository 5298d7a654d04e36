// What the search benchmarks share: the queries, the median of a run of
// timings, and a main window that does no work per call.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "main_window_ops.h"

namespace tolvane::bench {

struct Query {
  const char32_t* text;
  const char* label;
  std::int16_t caseSense;
};

inline constexpr Query kQueries[] = {
    {U"the", "the", 0},
    {U"jehoshaphat", "jehoshaphat", 0},
    {U" war ", "' war '", 0},
    {U"LORD", "LORD (case-sensitive)", 1},
};

// The median of `runs` timings of `run`, in milliseconds.
inline double MedianMs(int runs, const std::function<void()>& run) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const auto stop = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
  }
  std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
  return times[static_cast<std::size_t>(runs / 2)];
}

// Keeps only what the search reads back, the case box and the bar's Max,
// and counts the results.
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

}  // namespace tolvane::bench
