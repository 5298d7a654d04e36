// The fixed-width line buffer shared by the verse list and the search: a
// line is left-aligned into it, padded with blanks to kWidth characters and
// cut there. Only the line's own characters are stored; the padding is
// implied, and every test below answers as if it were written out.
//
// A line of ASCII alone, nearly every line of the text, is kept as bytes,
// so the search's per-line work runs on bytes; other lines as characters.
#pragma once

#include <string>
#include <string_view>

#include "text.h"

namespace tolvane {

class LineBuf {
 public:
  static constexpr std::size_t kWidth = 2048;

  void LeftAlign(TextView line);
  // The same for a line's UTF-8 bytes, as line reading gives them.
  void LeftAlignUtf8(std::string_view bytes);
  void LowerCase();
  // Leftmost characters up to and including the first blank; the empty
  // text when the buffer holds no blank at all (a line that filled it).
  Text LineHead() const;
  void AppendLineHead(Text& out) const;
  // Whether `what` occurs anywhere in the kWidth characters, padding
  // included.
  bool Contains(TextView what) const;
  // The buffer as written out, padding included.
  Text Padded() const;

 private:
  bool ascii_ = true;
  std::string bytes_;  // the line, cut at kWidth, when it is ASCII
  Text chars_;         // the line, cut at kWidth, otherwise

  // The last query asked for and, when it is ASCII, its bytes: the search
  // asks for the same query on every line.
  void PrepareNeedle(TextView what) const;
  mutable Text query_;
  mutable bool queryReady_ = false;
  mutable bool queryAscii_ = true;
  mutable std::string needle_;
};

}  // namespace tolvane
