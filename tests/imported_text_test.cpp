// Checks on the text that the build imported into its program folder: the
// whole scripture, so these are the few tests that need it.
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <set>

#include "book_files.h"
#include "folder_contents.h"
#include "program_folder.h"
#include "text.h"

namespace fs = std::filesystem;

namespace tolvane {
namespace {

// Reads "<digits>:<digits> <text>" with text that neither starts nor
// ends with a blank.
bool ParseVerseLine(std::string_view line, int& chapter, int& verse) {
  // Reads a number from the front of the line and removes its digits, so the next step starts at
  // what follows. It fails without touching the line when there is no number or it does not fit an
  // int.
  auto number = [&line](int& value) {
    const auto [end, ec] =
        std::from_chars(line.data(), line.data() + line.size(), value);
    if (ec != std::errc() || end == line.data()) return false;
    line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    return true;
  };
  // from_chars would accept a minus sign, so the first character must be a digit before it is
  // called; the verse number below gets the same check.
  if (line.empty() || line[0] < '0' || line[0] > '9' || !number(chapter)) {
    return false;
  }
  if (!line.starts_with(':')) return false;
  line.remove_prefix(1);
  if (line.empty() || line[0] < '0' || line[0] > '9' || !number(verse)) {
    return false;
  }
  // The rest must be one space and then text: "3:16 For" leaves " For" here. The size check comes
  // first, so that line[1] exists when it is read.
  return line.size() >= 2 && line[0] == ' ' && line[1] != ' ' &&
         line.back() != ' ';
}

// Reads the imported books once for the whole suite into static members, which the tests then
// share and only read. When there is no imported folder the map stays empty, and SetUp fails each
// test before its body runs.
class ImportedText : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = testing::ImportedProgramFolder();
    // Listing the text folder under an empty path would throw, so this leaves the failure to
    // SetUp, which reports it with a message.
    if (folder_.empty()) return;
    for (const auto& entry : fs::directory_iterator(folder_ / "text")) {
      books_[entry.path().filename().string()] =
          testing::FileBytes(entry.path());
    }
  }

  void SetUp() override {
    ASSERT_FALSE(folder_.empty())
        << "the build has imported no text into its program folder";
  }

  // The book's lines without their CR LF ends.
  static std::vector<std::string> Lines(const std::string& book) {
    std::vector<std::string> lines;
    // at() throws for a book that was not imported, where operator[] would add an empty one to the
    // shared map.
    const std::string& bytes = books_.at(book);
    std::size_t at = 0;
    while (at < bytes.size()) {
      std::size_t end = bytes.find("\r\n", at);
      // A last line without CR LF is still returned, and the step of 2 then passes the end and
      // stops the loop. A final CR LF adds no empty line: "a\r\nb\r\n" gives "a" and "b".
      if (end == std::string::npos) end = bytes.size();
      lines.push_back(bytes.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }

  // Returns the first line that starts with head. The head needs its trailing space, since "1:1"
  // alone would also match "1:10". When nothing matches, the text returned names the head, so a
  // failed comparison shows which verse was absent.
  static std::string Line(const std::string& book, std::string_view head) {
    for (const std::string& line : Lines(book)) {
      if (line.starts_with(head)) return line;
    }
    return "(no line " + std::string(head) + ")";
  }

  static inline fs::path folder_;
  static inline std::map<std::string, std::string> books_;
};

TEST_F(ImportedText, HoldsOneFilePerCatalogueEntry) {
  BookFileTable bookFiles;
  FillBookFiles(bookFiles);
  std::set<std::string> expected;
  // The catalogue is indexed from 1, so the loop includes kBookCount. Comparing whole sets catches
  // both a missing file and an extra one.
  for (int n = 1; n <= kBookCount; ++n) expected.insert(ToUtf8(bookFiles[n]));
  std::set<std::string> found;
  for (const auto& [name, bytes] : books_) found.insert(name);
  EXPECT_EQ(found, expected);
}

// Every line is a verse line of clean text ended by CR LF; chapters and
// verses run in order from 1; the King James text has 31,102 verses.
TEST_F(ImportedText, EveryLineIsACleanVerseLine) {
  // Lines() has already cut at each CR LF pair, so a CR or LF found in a line is one that stands
  // alone.
  const char* const forbidden[] = {
      "  ", "<", ">", "&", "\xC2\xB6", "\xE2\x80\x98", "\xE2\x80\x99",
      "\xE2\x80\x9C", "\xE2\x80\x9D", "\t", "\r", "\n"};
  int verses = 0;
  for (const auto& [name, bytes] : books_) {
    ASSERT_TRUE(bytes.ends_with("\r\n")) << name;
    EXPECT_EQ(ToUtf8(FromUtf8(bytes)), bytes) << name << " is not UTF-8";
    int chapter = 1;
    // Verse 0 makes 1:1 the expected next verse of the first chapter.
    int verse = 0;
    for (const std::string& line : Lines(name)) {
      ++verses;
      int c = 0;
      int v = 0;
      if (!ParseVerseLine(line, c, v)) {
        ADD_FAILURE() << name << ": " << line;
        // The line is already in the total but leaves chapter and verse as they were. After 1:3, a
        // malformed 1:4 therefore makes a good 1:5 fail the order check as well.
        continue;
      }
      for (const char* bad : forbidden) {
        EXPECT_EQ(line.find(bad), std::string::npos) << name << ": " << line;
      }
      // After 1:31, either 2:1 or 1:32 is in order; 2:2 is reported, because a new chapter must
      // open with verse 1.
      if (c == chapter + 1 && v == 1) {
        chapter = c;
      } else {
        EXPECT_TRUE(c == chapter && v == verse + 1) << name << ": " << line;
      }
      // Taken from the line even when it was out of order, so a gap in a chapter's verses is
      // reported once and not again for each verse after it.
      verse = v;
    }
  }
  EXPECT_EQ(verses, 31102);
}

TEST_F(ImportedText, KnownVersesReadAsPrinted) {
  const struct {
    const char* book;
    const char* line;
  } cases[] = {
      {"Genesis.txt",
       "1:1 In the beginning God created the heaven and the earth."},
      {"John.txt",
       "3:16 For God so loved the world, that he gave his only begotten Son, "
       "that whosoever believeth in him should not perish, but have "
       "everlasting life."},
      // A psalm's superscription opens its verse 1.
      {"Psalms.txt",
       "23:1 A Psalm of David. The LORD is my shepherd; I shall not want."},
      {"Exodus.txt", "20:13 Thou shalt not kill."},
      {"Exodus.txt",
       "20:17 Thou shalt not covet thy neighbour's house, thou shalt not "
       "covet thy neighbour's wife, nor his manservant, nor his maidservant, "
       "nor his ox, nor his ass, nor any thing that is thy neighbour's."},
      // Words of Christ and an added word, without their markup.
      {"Matthew.txt",
       "5:3 Blessed are the poor in spirit: for theirs is the kingdom of "
       "heaven."},
      // No section heading (the acrostic letter) and no subscription.
      {"Psalms.txt",
       "119:9 Wherewithal shall a young man cleanse his way? by taking heed "
       "thereto according to thy word."},
      {"Romans.txt",
       "16:27 To God only wise, be glory through Jesus Christ for ever. "
       "Amen."},
      {"Revelation.txt",
       "22:21 The grace of our Lord Jesus Christ be with you all. Amen."},
  };
  for (const auto& c : cases) {
    const std::string line(c.line);
    // The head is the reference with its space, such as "3:16 ", and the whole line found under it
    // must equal the expected one.
    EXPECT_EQ(Line(c.book, line.substr(0, line.find(' ') + 1)), line);
  }
  // The book must also end with this verse, with no line after it.
  EXPECT_EQ(Lines("Revelation.txt").back().substr(0, 6), "22:21 ");
}

// A case-sensitive search for "LORD" must find the divine name as the
// printed text has it, some 6,500 times.
TEST_F(ImportedText, DivineNameInCapitals) {
  std::size_t count = 0;
  for (const auto& [name, bytes] : books_) {
    // Counts occurrences, not verses: a verse that has the word twice adds 2. The search is
    // case-sensitive, so "Lord" does not count.
    for (std::size_t at = bytes.find("LORD"); at != std::string::npos;
         at = bytes.find("LORD", at + 1)) {
      ++count;
    }
  }
  EXPECT_GT(count, 6000u);
  EXPECT_NE(Line("Genesis.txt", "2:4 ").find("the LORD God made"),
            std::string::npos);
}

TEST_F(ImportedText, TenCommandmentsDocument) {
  const std::string rtf = testing::FileBytes(folder_ / "tencommandments.rtf");
  EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1252")) << rtf;
  EXPECT_TRUE(rtf.ends_with("}\r\n"));
  for (const char c : rtf) {
    // Without the cast, a byte from 0x80 up would be negative where char is signed, and would pass
    // the comparison.
    ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "not pure ASCII";
  }
  EXPECT_NE(rtf.find("\\b The Ten Commandments\\par"), std::string::npos);
  EXPECT_NE(rtf.find("{\\b 1} And God spake all these words, saying,\\par"),
            std::string::npos);
  EXPECT_NE(rtf.find("{\\b 13} Thou shalt not kill.\\par"), std::string::npos);
  EXPECT_NE(rtf.find("thy neighbour\\u8217?s.\\par"), std::string::npos);
  // The passage ends with verse 17, so no verse 18 may follow.
  EXPECT_EQ(rtf.find("{\\b 18}"), std::string::npos);
}

}  // namespace
}  // namespace tolvane
