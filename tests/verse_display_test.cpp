#include <gtest/gtest.h>

#include <filesystem>

#include "scripture_fixture.h"

namespace tolvane {
namespace {

class VerseDisplayTest : public testing::ScriptureTest {
 protected:
  void SetUp() override { StartUp(); }

  // The viewer text of one verse: an empty row, the stem, then the lines.
  static Text Verse(const Text& stem, const Text& lines) {
    return U"\r\n" + stem + U"\r\n " + lines;
  }
  // The transcript of a click up to the scan: both empty the viewer, then
  // panel 1 shows the book's path.
  std::string ClickOpening(const char* file) const {
    return "VBox.Text = \"\"\nVBox.Text = \"\"\nPanel1 = \"'" + folder.path().string() +
           "/text/" + file + "'\"\n";
  }
};

TEST_F(VerseDisplayTest, ShowsTheVerseUnderItsStemAndSelectsTheQuery) {
  folder.WriteBook("Ruth.txt", "1:1 Now it came to pass\r\n1:2 And Elimelech died\r\n");
  scripture.ListChapters(U"Ruth");
  window.sbox = U"came";
  window.ClearCalls();
  ClickResult(U"Ruth.1:1 ");

  EXPECT_EQ(window.Transcript(),
            ClickOpening("Ruth.txt") +
                "VBox.Text = \"\\r\\nRuth\\r\\n 1:1 Now it came to pass\"\n"
                "VBox.SelStart = 20\n"
                "VBox.SelLength = 4\n");
  EXPECT_EQ(window.selStart, 20);
  EXPECT_EQ(window.selLength, 4);
  EXPECT_EQ(window.panel1, U"'" + folder.text() + U"/text/Ruth.txt'");
}

// A verse runs on while the line shown last holds ",", ";" or ":" among
// its last three characters, whatever kind of line comes next.
TEST_F(VerseDisplayTest, ContinuationRule) {
  const std::string longLine = "1:1 " + std::string(3000, 'x');
  const struct {
    const char* name;
    std::string book;
    Text ref;
    Text lines;
  } cases[] = {
      {"semicolon, then a line ending in a full stop",
       "1:1 a b;\r\nand so.\r\n1:2 next\r\n", U"Job.1:1 ", U"1:1 a b;\r\nand so."},
      {"comma on the last line of the file", "1:1 first\r\n1:2 last,", U"Job.1:2 ",
       U"1:2 last,"},
      {"colon runs on into the next verse lines",
       "1:1 one:\r\n1:2 two,\r\n1:3 three.\r\n1:4 four\r\n", U"Job.1:1 ",
       U"1:1 one:\r\n1:2 two,\r\n1:3 three."},
      {"a bare one-digit verse ends in its colon", "1:5 \r\n1:6 text.\r\n1:7 no\r\n",
       U"Job.1:5 ", U"1:5 \r\n1:6 text."},
      {"a mark before the last three characters", "1:1 a, b. c\r\n1:2 x\r\n", U"Job.1:1 ",
       U"1:1 a, b. c"},
      {"a line longer than the line buffer", longLine + "\r\n1:2 x\r\n", U"Job.1:1 ",
       FromUtf8(longLine)},
  };
  for (const auto& c : cases) {
    folder.WriteBook("Job.txt", c.book);
    scripture.ListChapters(U"Job");
    ClickResult(c.ref);
    EXPECT_EQ(window.vboxText, Verse(U"Job", c.lines)) << c.name;
  }
}

// The target text is the part of the reference after the stem; a line
// matches when its line head, as read and trimmed, equals it exactly.
TEST_F(VerseDisplayTest, TargetTextsFromContinuationLinesAndLinesWithoutABlank) {
  const struct {
    const char* name;
    std::string book;
    Text query;  // a search makes the reference; none: the verse list does
    Text ref;
    Text shown;  // the viewer text, empty when nothing matched
  } cases[] = {
      {"verse line, from the verse list", "1:1 x\r\n1:2 y\r\n", U"", U"Job.1:2 ",
       Verse(U"Job", U"1:2 y")},
      {"verse line, from the search", "1:1 x\r\n1:2 y\r\n", U"2 y", U"Job.1:2 ",
       Verse(U"Job", U"1:2 y")},
      {"continuation line, from the verse list: the first line opening so",
       "1:1 x\r\nand a\r\nand b\r\n", U"", U"Job.and ", Verse(U"Job", U"and a")},
      {"continuation line in small letters, from the search: proper case",
       "1:1 x\r\nAnd a\r\nand b\r\n", U"and b", U"Job.And ", Verse(U"Job", U"And a")},
      {"proper case that no line opens with", "1:1 x\r\nand b\r\n", U"and b", U"Job.And ",
       U""},
      {"line without a blank", "1:1 x\r\nSelah.\r\n", U"", U"Job.Selah. ", U""},
      {"another line opens with that word and a blank",
       "1:1 x\r\nSelah.\r\nSelah. again\r\n", U"", U"Job.Selah. ",
       Verse(U"Job", U"Selah. again")},
  };
  for (const auto& c : cases) {
    folder.WriteBook("Job.txt", c.book);
    if (c.query.empty()) {
      scripture.ListChapters(U"Job");
    } else {
      Search(c.query);
    }
    window.sbox.clear();
    ClickResult(c.ref);
    EXPECT_EQ(window.vboxText, c.shown) << c.name;
  }
}

// The query as typed, else its proper case, else nothing is found and the
// caret stays at 0; the length is the query's in every case.
TEST_F(VerseDisplayTest, SelectsTheQuery) {
  folder.WriteBook("Job.txt", "1:1 Then Job arose\r\n");
  scripture.ListChapters(U"Job");  // shown: "\r\nJob\r\n 1:1 Then Job arose"
  const struct {
    Text query;
    std::vector<std::string> calls;
    std::int32_t selStart, selLength;
  } cases[] = {
      {U"arose", {"VBox.SelStart = 21", "VBox.SelLength = 5"}, 21, 5},
      {U"then job", {"VBox.SelStart = 12", "VBox.SelLength = 8"}, 12, 8},
      {U"job", {"VBox.SelStart = 2", "VBox.SelLength = 3"}, 2, 3},  // the stem row
      {U"AROSE", {"VBox.SelLength = 5"}, 0, 5},  // neither: the opening characters
      {U"", {"VBox.SelLength = 0"}, 0, 0},
  };
  for (const auto& c : cases) {
    window.sbox = c.query;
    window.ClearCalls();
    ClickResult(U"Job.1:1 ");
    EXPECT_EQ(window.CallsStartingWith("VBox.Sel"), c.calls) << ToUtf8(c.query);
    EXPECT_EQ(window.selStart, c.selStart) << ToUtf8(c.query);
    EXPECT_EQ(window.selLength, c.selLength) << ToUtf8(c.query);
  }
}

// The offset has always been a 16-bit number: a query further in counts
// as not found.
TEST_F(VerseDisplayTest, QueryBeyondOffset32767IsNotFound) {
  const struct {
    std::size_t filler;
    std::vector<std::string> calls;
  } cases[] = {
      {32754, {"VBox.SelStart = 32767", "VBox.SelLength = 6"}},
      {32755, {"VBox.SelLength = 6"}},
  };
  for (const auto& c : cases) {
    // 8 characters before the line, then "1:1 ", the filler and a blank.
    folder.WriteBook("Job.txt", "1:1 " + std::string(c.filler, 'x') + " needle\r\n");
    scripture.ListChapters(U"Job");
    window.sbox = U"needle";
    window.ClearCalls();
    ClickResult(U"Job.1:1 ");
    EXPECT_EQ(window.CallsStartingWith("VBox.Sel"), c.calls) << c.filler;
  }
}

TEST_F(VerseDisplayTest, MissingBookLeavesTheViewerEmpty) {
  folder.WriteBook("Job.txt", "1:1 x\r\n");
  scripture.ListChapters(U"Job");
  std::filesystem::remove(folder.path() / "text" / "Job.txt");
  window.sbox = U"x";
  window.ClearCalls();
  ClickResult(U"Job.1:1 ");
  EXPECT_EQ(window.Transcript(),
            ClickOpening("Job.txt") + "VBox.SelLength = 1\n");

  window.showChapter = 1;  // the chapter display shows its heading alone
  ClickResult(U"Job.1:1 ");
  EXPECT_EQ(window.vboxText, U"\r\nJob Chapter 1\r\n");
}

// With "Show full chapter" ticked the verse is built, then the chapter
// replaces it; nothing is selected and panel 1 keeps the path.
TEST_F(VerseDisplayTest, ShowFullChapterReplacesTheVerse) {
  folder.WriteBook("Job.txt", "1:1 one\r\n1:2 two\r\n2:1 three\r\n");
  scripture.ListChapters(U"Job");
  window.sbox = U"two";
  window.showChapter = 1;
  window.ClearCalls();
  ClickResult(U"Job.1:2 ");
  EXPECT_EQ(window.Transcript(),
            ClickOpening("Job.txt") +
                "VBox.Text = \"\\r\\nJob\\r\\n 1:2 two\"\n"
                "VBox.Text = \"\\r\\nJob Chapter 1\\r\\n\"\n"
                "VBox.Text = \"\\r\\nJob Chapter 1\\r\\n\\r\\n1:1 one\\r\\n1:2 two\"\n");

  // Unticked again: the same result as a verse.
  window.showChapter = 0;
  scripture.ShowChapterClick();
  EXPECT_EQ(window.vboxText, Verse(U"Job", U"1:2 two"));
  EXPECT_EQ(window.selStart, 12);
}

TEST_F(VerseDisplayTest, ShowChapterClickWithoutASelectedResultDoesNothing) {
  folder.WriteBook("Job.txt", "1:1 one\r\n");
  scripture.ListChapters(U"Job");
  window.vboxText = U"kept";
  window.ClearCalls();
  window.showChapter = 1;
  scripture.ShowChapterClick();
  scripture.FoundBoxClick();
  EXPECT_EQ(window.Transcript(), "");
  EXPECT_EQ(window.vboxText, U"kept");
}

// Every record from 0 through HitCount whose reference equals the entry is
// loaded in turn, the record at HitCount included.
TEST_F(VerseDisplayTest, ResultClickLoadsEveryRecordWithThatReference) {
  folder.WriteBook("Job.txt", "And one\r\n1:1 x\r\nAnd two\r\n");
  scripture.ListChapters(U"Job");
  window.ClearCalls();
  ClickResult(U"Job.And ");
  EXPECT_EQ(window.CallsStartingWith("Panel1").size(), 2u);
  EXPECT_EQ(window.vboxText, Verse(U"Job", U"And one"));

  // A shorter list leaves the earlier record at index HitCount behind.
  folder.WriteBook("Job.txt", "1:1 a\r\n1:1 b\r\n");
  scripture.ListChapters(U"Job");
  folder.WriteBook("Job.txt", "1:1 c\r\n");
  scripture.ListChapters(U"Job");
  ASSERT_EQ(scripture.HitCount(), 1);
  window.ClearCalls();
  ClickResult(U"Job.1:1 ");
  EXPECT_EQ(window.CallsStartingWith("Panel1").size(), 2u);
}

// A click inside the search's event pump reads the table as filled so far
// and leaves the search's open book, its line and its list alone.
TEST_F(VerseDisplayTest, ResultClickDuringASearch) {
  folder.WriteBook("Genesis.txt", "1:1 aa\r\n1:2 bb aa\r\n1:3 aa\r\n");
  folder.WriteBook("Exodus.txt", "1:1 aa\r\n");
  std::size_t listedAtClick = 0;
  window.onDoEvents = [&](int call) {
    if (call != 3) return;
    listedAtClick = window.foundBox.size();
    window.SelectFoundBox(1);
    scripture.FoundBoxClick();
  };
  Search(U"aa");
  EXPECT_EQ(listedAtClick, 2u);
  EXPECT_EQ(window.vboxText, Verse(U"Genesis", U"1:2 bb aa"));
  EXPECT_EQ(window.selStart, 19);
  EXPECT_EQ(window.foundBox, (std::vector<Text>{U"Genesis.1:1 ", U"Genesis.1:2 ",
                                                U"Genesis.1:3 ", U"Exodus.1:1 "}));
  EXPECT_EQ(window.beeps, 1);
  EXPECT_EQ(window.panel1, U"Ready");
}

}  // namespace
}  // namespace tolvane
