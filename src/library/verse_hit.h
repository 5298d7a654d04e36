// The result table: one record per entry of the result list, in the same
// order, filled by the verse list of one book and by the search.
#pragma once

#include <cstdint>

#include "text.h"

namespace tolvane {

struct VerseHit {
  Text Ref;   // the reference the result list shows, e.g. "John.3:16 "
  Text File;  // the book file's name, e.g. "John.txt"
};

// The part of a reference after its first ".", the line head it was made
// from ("3:16 " of "John.3:16 "); the stem holds no ".".
inline TextView RefLineHead(TextView Ref) {
  const std::size_t point = Ref.find(U'.');
  return point == TextView::npos ? Ref : Ref.substr(point + 1);
}

// HitCount is a signed 16-bit count: the table takes at most this many
// results, and the record at index HitCount always exists.
inline constexpr std::int16_t kMaxHits = 32767;
inline constexpr std::size_t kHitsSize = 32769;  // indices 0 to 32,768

}  // namespace tolvane
