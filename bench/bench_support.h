// What the search benchmarks share: the queries and the median of a run of
// timings. The window that does no work is in null_window.h.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdint>
#include <vector>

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

}  // namespace tolvane::bench
