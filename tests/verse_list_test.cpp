/*
 * Checks how ListChapters turns a book file into the verse list: one record in Hits and one row in
 * foundBox for a line, both under the same index. Tests write books into a temporary folder, call
 * StartUp and read the outcome from the fake window, whose transcript also shows the order of its
 * calls. HitCount bounds the valid records, since the table itself is not emptied between lists.
 * Missing books and overlong ones end in a message box.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "scripture_fixture.h"

namespace tolvane {
namespace {

using VerseListTest = testing::ScriptureTest;

// Every line gives one entry: its line head taken from the padded buffer,
// in the letter case of the file.
TEST_F(VerseListTest, ListsOneReferenceForEveryLine) {
  // A line this long leaves no padding blank to end its head, so the head is empty and the entry
  // is "Ruth." alone. The empty line does get a padding blank and gives "Ruth. ".
  const std::string noBlank(2048, 'x');
  folder.WriteBook("Ruth.txt",
                   "1:1 Now it came to pass,\r\n"
                   "And there was a famine\r\n"
                   "\r\n"
                   "Selah.\r\n" +
                       noBlank + "\r\n"
                       "And again\r\n"
                       "1:2 last line without an end");
  StartUp();
  window.vboxText = U"old text";
  scripture.ListChapters(U"  Ruth  ");

  EXPECT_EQ(window.foundBox, (std::vector<Text>{
                                 U"Ruth.1:1 ", U"Ruth.And ", U"Ruth. ",
                                 U"Ruth.Selah. ", U"Ruth.", U"Ruth.And ",
                                 U"Ruth.1:2 "}));
  EXPECT_EQ(window.vboxText, U"");
  // ASSERT stops the test here on a wrong count, before the loop indexes foundBox.
  ASSERT_EQ(scripture.HitCount(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(scripture.Hits(i).Ref, window.foundBox[i]);
    EXPECT_EQ(scripture.Hits(i).File, U"Ruth.txt");
  }
  // Listing leaves the panels alone and does not pump events, so no click can come in halfway.
  EXPECT_EQ(window.Transcript().find("Panel"), std::string::npos);
  EXPECT_EQ(window.doEventsCount, 0);
}

TEST_F(VerseListTest, EmptyBookEmptiesTheListAndTheViewer) {
  folder.WriteBook("Jude.txt", "");
  StartUp();
  window.vboxText = U"old";
  scripture.ListChapters(U"Jude");
  // A file of no bytes has no line at all, unlike an empty line, which does give an entry.
  EXPECT_TRUE(window.foundBox.empty());
  EXPECT_EQ(window.vboxText, U"");
  EXPECT_EQ(scripture.HitCount(), 0);
}

// A shorter list overwrites the table from 0 and leaves later records.
TEST_F(VerseListTest, LeavesEarlierRecordsAfterItsOwnLast) {
  folder.WriteBook("Ruth.txt", "1:1 a\r\n1:2 b\r\n1:3 c\r\n");
  folder.WriteBook("Jude.txt", "1:9 z\r\n");
  StartUp();
  scripture.ListChapters(U"Ruth");
  scripture.ListChapters(U"Jude");
  EXPECT_EQ(window.foundBox, std::vector<Text>{U"Jude.1:9 "});
  EXPECT_EQ(scripture.HitCount(), 1);
  // Jude's one record replaced index 0; indexes 1 and 2 lie outside HitCount and still hold
  // Ruth's.
  EXPECT_EQ(scripture.Hits(1).Ref, U"Ruth.1:2 ");
  EXPECT_EQ(scripture.Hits(2).Ref, U"Ruth.1:3 ");
}

// A FIFO in the book's place is no book: opening it would wait for a writer.
TEST_F(VerseListTest, MissingBookEmptiesAndTellsWhichFile) {
  StartUp();
  const std::filesystem::path book = folder.path() / "text/Ruth.txt";
  // The first pass has no file, the second a FIFO of that name; both must give the same
  // transcript.
  for (bool fifo : {false, true}) {
    if (fifo) {
      // Without a FIFO the second pass would merely repeat the first.
      ASSERT_EQ(mkfifo(book.c_str(), 0600), 0);
    }
    window.vboxText = U"old";
    window.ClearCalls();
    scripture.ListChapters(U"Ruth");
    EXPECT_EQ(window.Transcript(),
              "FoundBox.Clear\n"
              "VBox.Text = \"\"\n"
              "MsgBox \"Error\" \"The book file could not be read:\\r" +
                  book.string() + "\"\n");
    EXPECT_EQ(scripture.HitCount(), 0);
  }
}

TEST_F(VerseListTest, StopsAt32767EntriesWithTheTooMuchDataBox) {
  std::string lines;
  // Three lines more than the table takes, yet the box is expected once.
  for (int i = 0; i < 32770; ++i) lines += "1:1 x\r\n";
  folder.WriteBook("Psalms.txt", lines);
  StartUp();
  scripture.ListChapters(U"Psalms");
  EXPECT_EQ(window.foundBox.size(), 32767u);
  EXPECT_EQ(scripture.HitCount(), 32767);
  EXPECT_EQ(window.CallsStartingWith("MsgBox"),
            std::vector<std::string>{
                "MsgBox \"Too Much Data\" \"Search returned too many results to "
                "display...\\rShowing first 32767...\""});
}

// The box depends on a further line being there, not on the count reaching 32767.
TEST_F(VerseListTest, ExactlyFullTableShowsNoBox) {
  std::string lines;
  for (int i = 0; i < 32767; ++i) lines += "1:1 x\r\n";
  folder.WriteBook("Psalms.txt", lines);
  StartUp();
  scripture.ListChapters(U"Psalms");
  EXPECT_EQ(scripture.HitCount(), 32767);
  EXPECT_TRUE(window.CallsStartingWith("MsgBox").empty());
}

}  // namespace
}  // namespace tolvane
