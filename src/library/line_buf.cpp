#include "line_buf.h"

#include <algorithm>

namespace tolvane {

void LineBuf::LeftAlign(TextView line) {
  chars_.assign(line.substr(0, kWidth));
}

void LineBuf::LowerCase() { LowerInPlace(chars_); }

Text LineBuf::LineHead() const {
  const std::size_t blank = chars_.find(U' ');
  if (blank != Text::npos) return chars_.substr(0, blank + 1);
  if (chars_.size() < kWidth) return chars_ + U' ';  // the first padding blank
  return {};
}

bool LineBuf::Contains(TextView what) const {
  if (what.size() > kWidth) return false;
  const TextView line(chars_);
  if (line.find(what) != TextView::npos) return true;
  // A match that runs into the padding: `what` is a suffix of the line
  // followed by b blanks, with room for them before kWidth.
  const std::size_t room = kWidth - line.size();
  const std::size_t blanks = what.size() - std::min(what.size(), what.find_last_not_of(U' ') + 1);
  for (std::size_t b = 1; b <= std::min(blanks, room); ++b) {
    if (line.ends_with(what.substr(0, what.size() - b))) return true;
  }
  return false;
}

Text LineBuf::Padded() const {
  Text out = chars_;
  out.resize(kWidth, U' ');
  return out;
}

}  // namespace tolvane
