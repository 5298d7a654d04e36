#include "line_reader.h"

#include <cstring>
#include <filesystem>

namespace tolvane {
namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

LineReader::~LineReader() { Close(); }

bool LineReader::Open(const Text& path) {
  Close();
  const std::filesystem::path fsPath(ToUtf8(path));
  // Only a regular file: a folder cannot be read, and opening a FIFO or a
  // device could wait forever for a writer or never reach an end.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fsPath, ec)) return false;
  file_ = std::fopen(fsPath.c_str(), "rb");
  if (file_ == nullptr) return false;
  buffer_.resize(kBufferSize);
  pos_ = end_ = 0;
  consumed_ = 0;
  return true;
}

void LineReader::Close() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  pos_ = end_ = 0;
  consumed_ = 0;
}

bool LineReader::Fill() {
  if (file_ == nullptr) return false;
  pos_ = 0;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  consumed_ += end_;
  return end_ > 0;
}

bool LineReader::HasLine() { return pos_ < end_ || Fill(); }

bool LineReader::ReadLineBytes(std::string_view& bytes) {
  if (!HasLine()) return false;
  bytes_.clear();
  for (;;) {
    const char* start = buffer_.data() + pos_;
    const auto* cr =
        static_cast<const char*>(std::memchr(start, '\r', end_ - pos_));
    if (cr == nullptr) {
      bytes_.append(start, end_ - pos_);
      pos_ = end_;
      if (Fill()) continue;
      bytes = bytes_;  // the last line lacks an end
      return true;
    }
    const auto length = static_cast<std::size_t>(cr - start);
    pos_ += length + 1;
    if (pos_ == end_) {
      // The LF after this CR may come with the next read, which overwrites
      // the buffer: keep the line's bytes first.
      bytes_.append(start, length);
      if (Fill() && buffer_[0] == '\n') pos_ = 1;
      bytes = bytes_;
      return true;
    }
    if (buffer_[pos_] == '\n') ++pos_;
    if (bytes_.empty()) {
      bytes = std::string_view(start, length);
    } else {
      bytes_.append(start, length);
      bytes = bytes_;
    }
    return true;
  }
}

bool LineReader::ReadLine(Text& line) {
  line.clear();
  std::string_view bytes;
  if (!ReadLineBytes(bytes)) return false;
  AppendUtf8(bytes, line);
  return true;
}

}  // namespace tolvane
