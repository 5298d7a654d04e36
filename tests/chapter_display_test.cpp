#include <gtest/gtest.h>

#include "scripture_fixture.h"

namespace tolvane {
namespace {

class ChapterDisplayTest : public testing::ScriptureTest {
 protected:
  void SetUp() override {
    StartUp();
    folder.WriteBook("Psalms.txt",
                     "1:1 Blessed is the man\r\n"
                     "that walketh not: in the counsel\r\n"  // a ":" after words
                     "1:2 But his delight\r\n"
                     "and his leaf\r\n"  // no ":" at all
                     "10:1 Why standest thou\r\n"
                     "11:1 In the LORD\r\n"
                     "19:1 The heavens\r\n"
                     "100:1 Make a joyful noise\r\n"
                     "1:9\r\n"  // exactly 3 characters
                     "1:\r\n"   // 2 characters: passed over
                     "ab\r\n"
                     " 1 :3 blanks around the chapter\r\n"
                     ":4 nothing before the colon\r\n");
  }
};

// The trimmed chapter part of each line is compared with the reference's
// as a whole text, every line of the file, continuation lines left out.
TEST_F(ChapterDisplayTest, ShowsEveryVerseLineOfTheChapter) {
  const struct {
    Text sverse;
    Text shown;
  } cases[] = {
      {U"Psalms.1:1 ",
       U"\r\nPsalms Chapter 1\r\n"
       U"\r\n1:1 Blessed is the man\r\n1:2 But his delight\r\n1:9"
       U"\r\n 1 :3 blanks around the chapter"},
      {U"Psalms.10:3 ", U"\r\nPsalms Chapter 10\r\n\r\n10:1 Why standest thou"},
      {U"Psalms.100:1 ", U"\r\nPsalms Chapter 100\r\n\r\n100:1 Make a joyful noise"},
      {U"Psalms.7:1 ", U"\r\nPsalms Chapter 7\r\n"},
      // From a continuation line: no chapter, so every line of 3 or more
      // characters without ":" and every line with nothing before its ":".
      {U"Psalms.And ",
       U"\r\nPsalms Chapter \r\n\r\nand his leaf\r\n:4 nothing before the colon"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(scripture.DoChapter(U"Psalms.txt", c.sverse), ChapterResult::kShown);
    EXPECT_EQ(window.vboxText, c.shown) << ToUtf8(c.sverse);
  }
}

TEST_F(ChapterDisplayTest, TheHeadingIsWrittenFirstAndTheLinesOnce) {
  window.ClearCalls();
  scripture.DoChapter(U"Psalms.txt", U"Psalms.10:1 ");
  EXPECT_EQ(window.Transcript(),
            "VBox.Text = \"\\r\\nPsalms Chapter 10\\r\\n\"\n"
            "VBox.Text = \"\\r\\nPsalms Chapter 10\\r\\n\\r\\n10:1 Why standest thou\"\n");
}

TEST_F(ChapterDisplayTest, FailuresAreReportedAndLeaveWhatWasWritten) {
  window.vboxText = U"old";
  window.ClearCalls();
  EXPECT_EQ(scripture.DoChapter(U"Psalms", U"Psalms.1:1 "), ChapterResult::kNoBookStem);
  EXPECT_EQ(window.Transcript(), "");
  EXPECT_EQ(window.vboxText, U"old");

  EXPECT_EQ(scripture.DoChapter(U"Job.txt", U"Job.1:1 "), ChapterResult::kBookNotOpened);
  EXPECT_EQ(window.vboxText, U"\r\nJob Chapter 1\r\n");
}

// The verse list's and the search's references to a verse line are equal
// and show the same chapter.
TEST_F(ChapterDisplayTest, ThroughTheResultClick) {
  window.showChapter = 1;
  Search(U"why standest");
  ClickResult(U"Psalms.10:1 ");
  const Text fromSearch = window.vboxText;
  scripture.ListChapters(U"Psalms");
  ClickResult(U"Psalms.10:1 ");
  EXPECT_EQ(window.vboxText, fromSearch);
  EXPECT_EQ(fromSearch, U"\r\nPsalms Chapter 10\r\n\r\n10:1 Why standest thou");
}

}  // namespace
}  // namespace tolvane
