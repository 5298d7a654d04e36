// The fixed-width line buffer shared by the verse list and the search: a
// line is left-aligned into it, padded with blanks to kWidth characters and
// cut there. Only the line's own characters are stored; the padding is
// implied, and every test below answers as if it were written out.
#pragma once

#include "text.h"

namespace tolvane {

class LineBuf {
 public:
  static constexpr std::size_t kWidth = 2048;

  void LeftAlign(TextView line);
  void LowerCase();
  // Leftmost characters up to and including the first blank; the empty
  // text when the buffer holds no blank at all (a line that filled it).
  Text LineHead() const;
  // Whether `what` occurs anywhere in the kWidth characters, padding
  // included.
  bool Contains(TextView what) const;
  // The buffer as written out, padding included.
  Text Padded() const;

 private:
  Text chars_;  // the line, cut at kWidth
};

}  // namespace tolvane
