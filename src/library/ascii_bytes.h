// Word-at-a-time routines over ASCII bytes, for the search's per-line work:
// eight bytes per step where a byte loop would take one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane {

// Copies `bytes` into `out` and says whether they are all ASCII, in one pass.
bool CopyIfAscii(std::string_view bytes, std::string& out);
// Lower-cases A to Z in place; `bytes` must be ASCII.
void LowerAscii(char* bytes, std::size_t size);
// Whether `needle` occurs in `haystack` (an empty needle always does).
bool ContainsBytes(std::string_view haystack, std::string_view needle);

}  // namespace tolvane
