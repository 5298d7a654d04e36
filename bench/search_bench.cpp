// Times DoSearch headless over the imported text, with a window that does
// no work per call, and prints the median of each query in milliseconds and
// the process's peak resident size.
//
//   search_bench [program folder] [runs]
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench_support.h"
#include "null_window.h"
#include "scripture.h"

using tolvane::bench::NullWindow;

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

  std::printf("%-24s %10s %8s\n", "query", "median ms", "results");
  for (const tolvane::bench::Query& q : tolvane::bench::kQueries) {
    window.caseSense = q.caseSense;
    const double ms = tolvane::bench::MedianMs(runs, [&] { scripture.DoSearch(q.text); });
    std::printf("%-24s %10.2f %8d\n", q.label, ms, window.results);
  }

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident size: %.1f MB\n", usage.ru_maxrss / 1024.0);
  return 0;
}
