// The built-in catalogue of the 66 book file names, in canon order.
#pragma once

#include <array>

#include "text.h"

namespace tolvane {

inline constexpr int kBookCount = 66;

// Entries 1 to 66 hold the names; entry 0 is unused so that the index is
// the book number.
using BookFileTable = std::array<Text, kBookCount + 1>;

void FillBookFiles(BookFileTable& BookFiles);

// The characters of a file name before its first "." ("Genesis" of
// "Genesis.txt"); the whole name when it holds no ".".
Text BookStem(TextView fileName);

}  // namespace tolvane
