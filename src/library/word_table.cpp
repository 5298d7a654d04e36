/*
 * Locates the word table, splits its lines and makes single replacements in a text.
 */
#include "word_table.h"

namespace tolvane {

Text WordTablePath(TextView appDir) { return Text(appDir) + U"/translate.txt"; }

std::optional<WordPair> SplitPair(TextView line) {
  const std::size_t equals = line.find(U'=');
  if (equals == TextView::npos) return std::nullopt;
  return WordPair{line.substr(0, equals), line.substr(equals + 1)};
}

bool ReplaceFirst(Text& text, TextView from, TextView to) {
  // InStr counts from 1, so 0 is free to mean not found.
  const std::size_t position = InStr(text, from);
  if (position == 0) return false;
  text.replace(position - 1, from.size(), to);
  return true;
}

}  // namespace tolvane
