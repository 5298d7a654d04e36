#include <filesystem>

#include "scripture.h"
#include "word_table.h"

namespace tolvane {
namespace {

// Each table line replaces one occurrence per pass, so seven passes
// replace up to seven, and a chain of pairs is followed that far.
constexpr int kPasses = 7;

// The bar runs from 0 to 100 over all passes: the bytes read so far
// against seven times the table's size.
std::int16_t Percent(std::uint64_t done, std::uint64_t total) {
  if (total == 0) return 0;
  return static_cast<std::int16_t>(100 * std::min(done, total) / total);
}

}  // namespace

void Scripture::DoTranslate() {
  Text working = ops_.VBoxText();
  ops_.SetStatusBar1Panel1Text(U"Translating");
  ops_.SetProgressBar1Max(100);

  const Text path = WordTablePath(AppDir_);
  LineReader table;
  if (!OpenWordTable(table, path)) return;
  std::error_code error;
  std::uint64_t size = std::filesystem::file_size(ToUtf8(path), error);
  if (error) size = 0;  // no size, no progress: the translation still runs
  const std::uint64_t total = kPasses * size;

  Text line;
  for (int pass = 0; pass < kPasses; ++pass) {
    // Gone between two passes: the viewer keeps its text.
    if (pass > 0 && !OpenWordTable(table, path)) return;
    while (table.ReadLine(line)) {
      std::int16_t percent = Percent(pass * size + table.Offset(), total);
      ops_.Progress(percent);
      if (const auto pair = SplitPair(line)) ReplaceFirst(working, pair->Old, pair->Modern);
    }
    table.Close();
  }
  ops_.SetVBoxText(working);
  EndTranslation();
}

}  // namespace tolvane
