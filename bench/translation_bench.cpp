// Times the translation of the viewer text and the reverse translation of a
// query headless, with the program's word table over chapters of the
// imported text, and prints the median of each in milliseconds.
//
//   translation_bench [program folder] [runs]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench_support.h"
#include "null_window.h"
#include "scripture.h"

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : TOLVANE_PROGRAM_DIR;
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
  if (!std::filesystem::exists(folder / "text" / "Psalms.txt") ||
      !std::filesystem::exists(folder / "translate.txt")) {
    std::fprintf(stderr, "translation_bench: no imported text or word table in %s\n",
                 folder.c_str());
    return 1;
  }

  tolvane::bench::NullWindow window;
  tolvane::Scripture scripture(window);
  scripture.StartUp(tolvane::FromUtf8(folder.string()), U"");

  const struct {
    const char32_t* file;
    const char32_t* ref;
    const char* label;
  } chapters[] = {
      {U"Psalms.txt", U"Psalms.23:1 ", "Psalm 23"},
      {U"Exodus.txt", U"Exodus.20:1 ", "Exodus 20"},
      {U"Psalms.txt", U"Psalms.119:1 ", "Psalm 119 (longest)"},
  };
  std::printf("%-28s %10s %10s\n", "translate", "median ms", "chars");
  for (const auto& c : chapters) {
    scripture.DoChapter(c.file, c.ref);
    const tolvane::Text chapter = window.vbox;
    const double ms = tolvane::bench::MedianMs(runs, [&] {
      window.vbox = chapter;
      scripture.DoTranslate();
    });
    std::printf("%-28s %10.2f %10zu\n", c.label, ms, chapter.size());
  }

  const double ms = tolvane::bench::MedianMs(runs, [&] {
    window.sbox = U"you shall show what he says";
    scripture.DoReverseTranslate();
  });
  std::printf("%-28s %10.2f\n", "reverse translate a query", ms);
  return 0;
}
