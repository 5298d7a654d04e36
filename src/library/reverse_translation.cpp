#include "scripture.h"
#include "word_table.h"

namespace tolvane {

// One pass: each line sees what the lines before it wrote, so a chain of
// pairs runs forward only. Only the modern word gives way, never the
// character after it, so "show me" becomes "shew me".
void Scripture::DoReverseTranslate() {
  Text working = ops_.SBoxText();
  LineReader table;
  if (!OpenWordTable(table, WordTablePath(AppDir_))) return;
  Text line;
  while (table.ReadLine(line)) {
    if (const auto pair = SplitPair(line)) ReplaceFirst(working, pair->Modern, pair->Old);
  }
  table.Close();
  ops_.SetSBoxText(working);
  EndTranslation();
}

}  // namespace tolvane
