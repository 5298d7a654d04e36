#include "viewer_offsets.h"

#include <algorithm>

namespace tolvane {

int ViewerPosition(TextView text, std::size_t offset) {
  offset = std::min(offset, text.size());
  int position = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    const char32_t c = text[i];
    if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') {
      ++i;  // the LF belongs to the same break
      if (i == offset) break;  // between CR and LF: at the break
    }
    position += c > 0xFFFF ? 2 : 1;
  }
  return position;
}

std::size_t TextOffset(TextView text, int position) {
  std::size_t i = 0;
  for (int at = 0; i < text.size() && at < position; ++i) {
    const char32_t c = text[i];
    if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
    at += c > 0xFFFF ? 2 : 1;
  }
  return i;
}

}  // namespace tolvane
