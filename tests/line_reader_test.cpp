#include "line_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include "program_folder.h"

namespace tolvane {
namespace {

using testing::ProgramFolder;

std::vector<Text> ReadAll(const ProgramFolder& folder, std::string_view bytes) {
  folder.WriteFile("f.txt", bytes);
  LineReader reader;
  EXPECT_TRUE(reader.Open(folder.text() + U"/f.txt"));
  std::vector<Text> lines;
  Text line;
  while (reader.HasLine()) {
    EXPECT_TRUE(reader.ReadLine(line));
    lines.push_back(line);
  }
  EXPECT_FALSE(reader.ReadLine(line));
  return lines;
}

// A line ends at CR with or without LF after it; a lone LF is part of the
// line; the last line may lack an end and a final end adds no empty line.
TEST(LineReader, EndsLinesAtCarriageReturn) {
  ProgramFolder folder;
  struct {
    const char* name;
    std::string bytes;
    std::vector<Text> lines;
  } const cases[] = {
      {"CR LF", "1:1 a\r\n1:2 b\r\n", {U"1:1 a", U"1:2 b"}},
      {"CR", "1:1 a\r1:2 b\r", {U"1:1 a", U"1:2 b"}},
      {"lone LF", "1:1 a\n1:2 b\n", {U"1:1 a\n1:2 b\n"}},
      {"no final end", "1:1 a\r\n1:2 b", {U"1:1 a", U"1:2 b"}},
      {"empty lines", "\r\n\r\nx", {U"", U"", U"x"}},
      {"CR CR LF", "a\r\r\nb", {U"a", U"", U"b"}},
      {"LF CR", "a\n\rb", {U"a\n", U"b"}},
      {"empty file", "", {}},
      {"just CR LF", "\r\n", {U""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadAll(folder, c.bytes), c.lines) << c.name;
  }
}

// Lines and line ends that straddle the reader's buffer still read whole,
// a multi-byte character split between two reads included.
TEST(LineReader, LongLinesAcrossBufferBoundaries) {
  ProgramFolder folder;
  const std::string longLine(70000, 'x');
  std::string bytes = std::string(65535, 'a') + "\r\n" + longLine + "\xC3\xA9\r\n";
  const auto lines = ReadAll(folder, bytes);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 65535u);
  EXPECT_EQ(lines[1], FromUtf8(longLine) + U"\u00E9");

  // CR as the last byte of one read and LF as the first of the next.
  bytes = std::string(65535, 'b') + "\r\nnext";
  EXPECT_EQ(ReadAll(folder, bytes).back(), U"next");
}

TEST(LineReader, DecodesEachLineAsUtf8WithWindows1252Fallback) {
  ProgramFolder folder;
  EXPECT_EQ(ReadAll(folder, "caf\xC3\xA9\r\ncaf\xE9\r\n"),
            (std::vector<Text>{U"caf\u00E9", U"caf\u00E9"}));
}

// The offset counts bytes, line ends included, also across buffer reads.
TEST(LineReader, OffsetCountsTheBytesOfTheLinesRead) {
  ProgramFolder folder;
  const std::string first(70000, 'a');
  folder.WriteFile("f.txt", first + "\r\ncaf\xC3\xA9\rlast");
  LineReader reader;
  ASSERT_TRUE(reader.Open(folder.text() + U"/f.txt"));
  EXPECT_EQ(reader.Offset(), 0u);
  Text line;
  const std::uint64_t offsets[] = {70002, 70008, 70012};
  for (std::uint64_t offset : offsets) {
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(reader.Offset(), offset);
  }
  ASSERT_TRUE(reader.Open(folder.text() + U"/f.txt"));  // again from the start
  EXPECT_EQ(reader.Offset(), 0u);
}

// Only a regular file opens, and a FIFO is refused at once, not after a
// writer came.
TEST(LineReader, MissingFileFolderAndFifoDoNotOpen) {
  ProgramFolder folder;
  ASSERT_EQ(mkfifo((folder.path() / "fifo.txt").c_str(), 0600), 0);
  LineReader reader;
  EXPECT_FALSE(reader.Open(folder.text() + U"/missing.txt"));
  EXPECT_FALSE(reader.Open(folder.text() + U"/text"));
  EXPECT_FALSE(reader.Open(folder.text() + U"/fifo.txt"));
  EXPECT_FALSE(reader.HasLine());
}

// The check is made on what was opened: with a FIFO and a regular file
// swapped over one name again and again, no open waits for a writer and
// every open that succeeds reads the regular file.
TEST(LineReader, FifoSwappedInBehindTheNameIsRefused) {
  ProgramFolder folder;
  const std::filesystem::path file = folder.path() / "f.txt";
  const std::filesystem::path fifo = folder.path() / "fifo.txt";
  folder.WriteFile("f.txt", "a\r\n");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, fifo.c_str(), RENAME_EXCHANGE) != 0) {
    GTEST_SKIP() << "no RENAME_EXCHANGE here: " << std::strerror(errno);
  }

  // Stopped and joined when the test ends, also on a failed assertion.
  std::jthread swapper([&](std::stop_token stop) {
    while (!stop.stop_requested()) {
      (void)renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, fifo.c_str(), RENAME_EXCHANGE);
      // A reader stuck in open waits for a writer: be one, so that a
      // failing reader fails this test instead of hanging it.
      for (const auto* name : {file.c_str(), fifo.c_str()}) {
        if (const int fd = ::open(name, O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
      }
    }
  });
  int opened = 0;
  for (int i = 0; i < 20000; ++i) {
    LineReader reader;
    if (!reader.Open(folder.text() + U"/f.txt")) continue;
    ++opened;
    Text line;
    ASSERT_TRUE(reader.ReadLine(line)) << "open " << i << " read a FIFO";
    EXPECT_EQ(line, U"a");
  }
  EXPECT_GT(opened, 0);
}

TEST(LineReader, ClosedReaderHasNoFurtherLine) {
  ProgramFolder folder;
  folder.WriteFile("f.txt", "a\r\nb\r\n");
  LineReader reader;
  ASSERT_TRUE(reader.Open(folder.text() + U"/f.txt"));
  Text line;
  ASSERT_TRUE(reader.ReadLine(line));
  reader.Close();
  EXPECT_FALSE(reader.HasLine());
  EXPECT_FALSE(reader.ReadLine(line));
}

}  // namespace
}  // namespace tolvane
