// Line reading of a text file: a line ends at a carriage return, with or
// without a line feed after it; the end is not part of the line; the last
// line may lack an end; a lone line feed belongs to the line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "text.h"

namespace tolvane {

class LineReader {
 public:
  LineReader() = default;
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // False when the file is missing or unreadable, or is no regular file (a
  // folder, a FIFO, a device).
  bool Open(const Text& path);
  // Whether a further line can be read. A read failure counts as the end
  // of the file: what was read before it stands, the rest is passed over.
  bool HasLine();
  // Reads the next line into `line` (emptied first); false at the end.
  bool ReadLine(Text& line);
  // The undecoded bytes of the next line, valid until the next read; false
  // at the end.
  bool ReadLineBytes(std::string_view& bytes);
  // Bytes of the file taken by the lines read so far, their ends included.
  std::uint64_t Offset() const { return consumed_ - (end_ - pos_); }
  void Close();

 private:
  bool Fill();

  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::uint64_t consumed_ = 0;  // bytes read from the file into buffer_
  std::string bytes_;  // the raw bytes of the line being read
};

}  // namespace tolvane
