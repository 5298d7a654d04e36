#include "line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace tolvane {
namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

LineReader::~LineReader() { Close(); }

bool LineReader::Open(const Text& path) {
  Close();
  // Only a regular file: a folder cannot be read, and a FIFO or a device
  // could wait forever for a writer or never reach an end. The check is
  // made on what was opened, so nothing swapped in behind the name gets
  // past it; the open itself must not wait, hence O_NONBLOCK.
  const int fd = ::open(ToUtf8(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  // A regular file never waits; the flag goes anyway, so that reads are
  // the plain blocking reads the rest of the reader expects.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  file_ = ::fdopen(fd, "rb");
  if (file_ == nullptr) {
    ::close(fd);
    return false;
  }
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
