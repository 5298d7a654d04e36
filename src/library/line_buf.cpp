#include "line_buf.h"

#include <algorithm>

#include "ascii_bytes.h"

namespace tolvane {
namespace {

template <typename Char>
using View = std::basic_string_view<Char>;

template <typename Char>
void AppendHeadOf(View<Char> line, Text& out) {
  const std::size_t blank = line.find(Char{' '});
  if (blank != View<Char>::npos) {
    out.append(line.begin(), line.begin() + blank + 1);
  } else if (line.size() < LineBuf::kWidth) {
    out.append(line.begin(), line.end());
    out.push_back(U' ');  // the first padding blank
  }
}

// `inLine` finds `what` within the line itself.
template <typename Char, typename InLine>
bool PaddedContains(View<Char> line, View<Char> what, InLine inLine) {
  if (what.size() > LineBuf::kWidth) return false;
  if (inLine()) return true;
  // A match that runs into the padding: `what` is a suffix of the line
  // followed by b blanks, with room for them before kWidth.
  const std::size_t room = LineBuf::kWidth - line.size();
  const std::size_t kept = what.find_last_not_of(Char{' '});
  const std::size_t blanks = kept == View<Char>::npos ? what.size() : what.size() - kept - 1;
  for (std::size_t b = 1; b <= std::min(blanks, room); ++b) {
    if (line.ends_with(what.substr(0, what.size() - b))) return true;
  }
  return false;
}

}  // namespace

void LineBuf::LeftAlign(TextView line) {
  ascii_ = false;
  chars_.assign(line.substr(0, kWidth));
}

void LineBuf::LeftAlignUtf8(std::string_view bytes) {
  // ASCII bytes up to kWidth are the line's first kWidth characters too.
  ascii_ = CopyIfAscii(bytes.substr(0, kWidth), bytes_);
  if (ascii_) return;
  chars_.clear();
  AppendUtf8(bytes, chars_);
  if (chars_.size() > kWidth) chars_.resize(kWidth);
}

void LineBuf::LowerCase() {
  if (!ascii_) {
    LowerInPlace(chars_);
    return;
  }
  LowerAscii(bytes_.data(), bytes_.size());
}

void LineBuf::AppendLineHead(Text& out) const {
  if (ascii_) {
    AppendHeadOf<char>(bytes_, out);
  } else {
    AppendHeadOf<char32_t>(chars_, out);
  }
}

Text LineBuf::LineHead() const {
  Text head;
  AppendLineHead(head);
  return head;
}

void LineBuf::PrepareNeedle(TextView what) const {
  if (queryReady_ && what == query_) return;
  queryReady_ = true;
  query_.assign(what);
  queryAscii_ = std::all_of(what.begin(), what.end(), [](char32_t c) { return c < 0x80; });
  if (queryAscii_) needle_.assign(what.begin(), what.end());
}

bool LineBuf::Contains(TextView what) const {
  if (!ascii_) {
    const TextView line(chars_);
    return PaddedContains(line, what, [&] { return line.find(what) != TextView::npos; });
  }
  // An ASCII line holds no other character, so such a query is not in it.
  PrepareNeedle(what);
  if (!queryAscii_) return false;
  return PaddedContains(std::string_view(bytes_), std::string_view(needle_), [&] {
    return ContainsBytes(bytes_, needle_);
  });
}

Text LineBuf::Padded() const {
  Text out = ascii_ ? Text(bytes_.begin(), bytes_.end()) : chars_;
  out.resize(kWidth, U' ');
  return out;
}

}  // namespace tolvane
