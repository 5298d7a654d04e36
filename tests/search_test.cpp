#include <gtest/gtest.h>
#include <sys/stat.h>

#include "scripture_fixture.h"

namespace tolvane {
namespace {

class SearchTest : public testing::ScriptureTest {
 protected:
  // The transcript without the 66 progress steps, which one test checks.
  std::string Story() const {
    std::string out;
    for (const auto& call : window.calls) {
      if (call.rfind("ProgressBar1.Value = ", 0) == 0 && call != "ProgressBar1.Value = 0") {
        continue;
      }
      out += call + "\n";
    }
    return out;
  }
  std::string Searching(const char* file) const {
    return "Panel1 = \"Searching: " + folder.path().string() + "/text/" + file + "\"\n";
  }
};

TEST_F(SearchTest, ListsMatchesInBookAndLineOrderWithTheRunningCount) {
  folder.WriteBook("Genesis.txt", "1:1 In the beginning God\r\n1:2 And the earth\r\n");
  folder.WriteBook("John.txt", "3:16 For God so loved\r\n");
  StartUp();
  Search(U"god");

  EXPECT_EQ(Story(),
            "ProgressBar1.Max = 66\n"
            "Panel2 = \"\"\n"
            "FoundBox.Clear\n" +
                Searching("Genesis.txt") +
                "FoundBox.AddItem \"Genesis.1:1 \"\n"
                "Panel2 = \"Found in: 1 Verses\"\n" +
                Searching("Genesis.txt") + Searching("John.txt") +
                "FoundBox.AddItem \"John.3:16 \"\n"
                "Panel2 = \"Found in: 2 Verses\"\n"
                "Beep\n"
                "Panel1 = \"Ready\"\n"
                "ProgressBar1.Value = 0\n");
  EXPECT_EQ(scripture.HitCount(), 2);
  EXPECT_EQ(scripture.VerseCount(), 2);
  EXPECT_EQ(scripture.Hits(1).Ref, U"John.3:16 ");
  EXPECT_EQ(scripture.Hits(1).File, U"John.txt");
  EXPECT_EQ(window.sbox, U"god");  // the query box keeps the query as typed
}

TEST_F(SearchTest, ProgressStepsOncePerBookAndEndsAtZero) {
  StartUp();
  Search(U"anything");
  std::vector<std::string> expected;
  for (int n = 1; n <= 66; ++n) expected.push_back("ProgressBar1.Value = " + std::to_string(n));
  expected.push_back("ProgressBar1.Value = 0");
  EXPECT_EQ(window.CallsStartingWith("ProgressBar1.Value"), expected);
}

// A translation leaves Max at 60; the search sets 66 again so that the bar
// shows its true progress.
TEST_F(SearchTest, SetsTheBarMaximumBackTo66) {
  StartUp();
  window.progressMax = 60;
  Search(U"anything");
  EXPECT_EQ(window.progressMax, 66);
  EXPECT_EQ(window.CallsStartingWith("ProgressBar1.Value")[64], "ProgressBar1.Value = 65");
}

TEST_F(SearchTest, NoResultLeavesListAndCountEmptyButStillBeeps) {
  folder.WriteBook("Genesis.txt", "1:1 In the beginning\r\n");
  StartUp();
  Search(U"zebra");
  EXPECT_TRUE(window.foundBox.empty());
  EXPECT_EQ(window.panel2, U"");
  EXPECT_EQ(window.beeps, 1);
  EXPECT_EQ(window.panel1, U"Ready");
  EXPECT_EQ(window.progressValue, 0);
}

TEST(FormatCount, GroupsDigitsByThreeWithCommas) {
  const std::pair<int, Text> cases[] = {
      {1, U"1"}, {999, U"999"}, {1000, U"1,000"}, {12345, U"12,345"}, {32767, U"32,767"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(FormatCount(count), text) << count;
}

// What the padded buffer, the line head and the case folding let a query
// find, one line each.
TEST_F(SearchTest, WhatAQueryFinds) {
  folder.WriteBook("Amos.txt",
                   "1:1 There was war\r\n"       // word at the very end
                   "1:2 the war, and\r\n"        // followed by a mark
                   "1:3 toward the sea\r\n"      // inside a longer word
                   "War came upon them\r\n"      // first word of a continuation line
                   "13:16 numbered\r\n"
                   "3:16 also numbered\r\n");
  StartUp();
  const struct {
    Text query;
    std::vector<Text> refs;
  } cases[] = {
      {U"war ", {U"Amos.1:1 ", U"Amos.War "}},  // not "war,"
      {U"war", {U"Amos.1:1 ", U"Amos.1:2 ", U"Amos.1:3 ", U"Amos.War "}},
      {U" war", {U"Amos.1:1 ", U"Amos.1:2 "}},
      {U" there", {U"Amos.1:1 "}},  // a verse's first word, after the head's blank
      {U"WAR CAME", {U"Amos.War "}},
      {U"3:16", {U"Amos.13:16 ", U"Amos.3:16 "}},
  };
  for (const auto& c : cases) {
    Search(c.query);
    EXPECT_EQ(window.foundBox, c.refs) << ToUtf8(c.query);
  }
}

TEST_F(SearchTest, CaseSensitiveFindsExactLettersWithTheSameReferences) {
  folder.WriteBook("Psalms.txt", "23:1 The LORD is my shepherd\r\n23:2 the lord\r\n");
  StartUp();
  Search(U"LORD");
  EXPECT_EQ(window.foundBox, (std::vector<Text>{U"Psalms.23:1 ", U"Psalms.23:2 "}));
  window.caseSense = 1;
  Search(U"LORD");
  EXPECT_EQ(window.foundBox, std::vector<Text>{U"Psalms.23:1 "});
  Search(U"lord");
  EXPECT_EQ(window.foundBox, std::vector<Text>{U"Psalms.23:2 "});
}

// The box is read for every line; the query, once lower-cased, stays so.
TEST_F(SearchTest, CaseBoxTickedDuringASearchTakesEffectAtTheNextLine) {
  folder.WriteBook("Psalms.txt",
                   "1:1 LORD\r\n1:2 LORD\r\n1:3 lord\r\n1:4 LORD\r\n");
  StartUp();
  window.onDoEvents = [this](int call) {
    if (call == 2) window.caseSense = 1;
  };
  Search(U"LORD");
  EXPECT_EQ(window.foundBox, (std::vector<Text>{U"Psalms.1:1 ", U"Psalms.1:3 "}));
}

TEST_F(SearchTest, ReferencesOfContinuationLinesAreProperCased) {
  folder.WriteBook("Job.txt",
                   "and THE sea\r\n" + std::string(2100, 'x') + " sea\r\n");
  StartUp();
  Search(U"sea");
  EXPECT_EQ(window.foundBox, (std::vector<Text>{U"Job.And "}));
  Search(U"xxxx");
  EXPECT_EQ(window.foundBox, (std::vector<Text>{U"Job."}));  // no blank in 2,048
}

// A match would need the characters after the 2,048th: not found.
TEST_F(SearchTest, LinesAreCutAt2048Characters) {
  folder.WriteBook("Job.txt", "1:1 " + std::string(2040, 'a') + " needle here\r\n");
  StartUp();
  Search(U"needle");
  EXPECT_TRUE(window.foundBox.empty());
  Search(U"aaaa n");  // ends at character 2,046
  EXPECT_EQ(window.foundBox.size(), 1u);
}

TEST_F(SearchTest, ReadsCrOnlyLoneLfAndWindows1252Books) {
  folder.WriteBook("Genesis.txt", "1:1 light\r1:2 dark\r");
  folder.WriteBook("Exodus.txt", "1:1 light\n1:2 light\n");   // one line
  folder.WriteBook("Ruth.txt", "1:1 Na\xEFve light\r\n");   // Windows-1252
  StartUp();
  Search(U"light");
  EXPECT_EQ(window.foundBox, (std::vector<Text>{U"Genesis.1:1 ", U"Exodus.1:1 ", U"Ruth.1:1 "}));
  Search(U"na\u00EFve");
  EXPECT_EQ(window.foundBox, std::vector<Text>{U"Ruth.1:1 "});
}

// A FIFO among them neither blocks the search nor shows a box.
TEST_F(SearchTest, MissingEmptyAndSpecialBooksArePassedOverSilently) {
  folder.WriteBook("Genesis.txt", "");
  folder.WriteBook("Exodus.txt", "1:1 names\r\n");
  ASSERT_EQ(mkfifo((folder.path() / "text/Leviticus.txt").c_str(), 0600), 0);
  StartUp();
  Search(U"names");
  EXPECT_EQ(Story(),
            "ProgressBar1.Max = 66\n"
            "Panel2 = \"\"\n"
            "FoundBox.Clear\n" +
                Searching("Exodus.txt") +
                "FoundBox.AddItem \"Exodus.1:1 \"\n"
                "Panel2 = \"Found in: 1 Verses\"\n"
                "Beep\n"
                "Panel1 = \"Ready\"\n"
                "ProgressBar1.Value = 0\n");
}

// The line read just before Stop still counts; no later line is read, the
// bar steps through the rest, then the normal end.
TEST_F(SearchTest, StopInTheMiddleOfABook) {
  folder.WriteBook("Genesis.txt", "1:1 aa\r\n1:2 aa\r\n1:3 aa\r\n1:4 aa\r\n");
  folder.WriteBook("Exodus.txt", "1:1 aa\r\n");
  StartUp();
  window.onDoEvents = [this](int call) {
    if (call == 2) scripture.StopSClick();
  };
  Search(U"aa ");
  EXPECT_EQ(window.foundBox, (std::vector<Text>{U"Genesis.1:1 ", U"Genesis.1:2 "}));
  EXPECT_EQ(window.doEventsCount, 2);
  EXPECT_EQ(Story(),
            "ProgressBar1.Max = 66\n"
            "Panel2 = \"\"\n"
            "FoundBox.Clear\n" +
                Searching("Genesis.txt") +
                "FoundBox.AddItem \"Genesis.1:1 \"\n"
                "Panel2 = \"Found in: 1 Verses\"\n"
                "Panel1 = \"Ready\"\n" +  // Stop
                Searching("Genesis.txt") +
                "FoundBox.AddItem \"Genesis.1:2 \"\n"
                "Panel2 = \"Found in: 2 Verses\"\n"
                "Beep\n"
                "Panel1 = \"Ready\"\n"
                "ProgressBar1.Value = 0\n");
  EXPECT_EQ(window.CallsStartingWith("ProgressBar1.Value").size(), 67u);
  EXPECT_EQ(scripture.SearchState(), 0);
}

TEST_F(SearchTest, StopWhileNoSearchRunsOnlyShowsReady) {
  StartUp();
  window.panel1 = U"something";
  scripture.StopSClick();
  EXPECT_EQ(window.Transcript(), "Panel1 = \"Ready\"\n");
}

class SearchCapTest : public SearchTest {
 protected:
  void SetUp() override {
    std::string lines;
    for (int i = 0; i < 40000; ++i) lines += "1:1 hit\r\n";
    folder.WriteBook("Psalms.txt", lines);
    folder.WriteBook("Proverbs.txt", "1:1 hit\r\n");
    window.recordPanel1 = false;
  }
};

// The 32,767th result ends the search: the box, "Ready", the bar at 0, no
// beep and no later line or book.
TEST_F(SearchCapTest, The32767thResultEndsTheSearch) {
  StartUp();
  Search(U"hit");
  EXPECT_EQ(window.foundBox.size(), 32767u);
  EXPECT_EQ(scripture.HitCount(), 32767);
  EXPECT_EQ(window.panel2, U"Found in: 32,767 Verses");
  EXPECT_EQ(window.doEventsCount, 32767);
  EXPECT_EQ(window.beeps, 0);
  const auto& calls = window.calls;
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
            (std::vector<std::string>{
                "Panel2 = \"Found in: 32,767 Verses\"",
                "MsgBox \"Too Much Data\" \"Search returned too many results to "
                "display...\\rShowing first 32767...\"",
                "ProgressBar1.Value = 0"}));
  EXPECT_EQ(window.panel1, U"Ready");
  EXPECT_EQ(window.CallsStartingWith("ProgressBar1.Value").size(), 20u);  // 19 books, then 0

  // The next search empties the records the capped one filled.
  window.ClearCalls();
  Search(U"nothing");
  EXPECT_EQ(scripture.HitCount(), 0);
  EXPECT_EQ(scripture.Hits(32766).Ref, U"");
}

TEST_F(SearchCapTest, StopOnThe32767thResultStillShowsTheCap) {
  StartUp();
  window.onDoEvents = [this](int call) {
    if (call == 32767) scripture.StopSClick();
  };
  Search(U"hit");
  EXPECT_EQ(window.foundBox.size(), 32767u);
  EXPECT_EQ(window.CallsStartingWith("MsgBox").size(), 1u);
  EXPECT_EQ(window.beeps, 0);
}

// A second search started inside the event pump stops the running one as
// Stop does and runs once it has returned.
TEST_F(SearchTest, SecondSearchDuringASearchRunsAfterIt) {
  folder.WriteBook("Genesis.txt", "1:1 aa bb\r\n1:2 aa\r\n1:3 bb\r\n");
  folder.WriteBook("Exodus.txt", "1:1 bb\r\n");
  StartUp();
  window.onDoEvents = [this](int call) {
    if (call == 1) Search(U"bb ");
  };
  Search(U"aa ");
  EXPECT_EQ(window.beeps, 2);
  EXPECT_EQ(window.foundBox, (std::vector<Text>{U"Genesis.1:1 ", U"Genesis.1:3 ", U"Exodus.1:1 "}));
  EXPECT_EQ(scripture.HitCount(), 3);
  EXPECT_EQ(scripture.Hits(0).Ref, U"Genesis.1:1 ");
  EXPECT_EQ(window.panel2, U"Found in: 3 Verses");
  EXPECT_FALSE(scripture.Searching());
}

TEST_F(SearchTest, BookChosenDuringASearchIsListedAfterIt) {
  folder.WriteBook("Genesis.txt", "1:1 aa\r\n1:2 aa\r\n");
  folder.WriteBook("Ruth.txt", "1:1 r\r\n1:2 r\r\n1:3 r\r\n");
  StartUp();
  window.onDoEvents = [this](int call) {
    if (call == 1) window.SetBrowseBoxListIndex(7);  // the user picks Ruth
  };
  Search(U"aa ");
  EXPECT_EQ(window.foundBox, (std::vector<Text>{U"Ruth.1:1 ", U"Ruth.1:2 ", U"Ruth.1:3 "}));
  EXPECT_EQ(scripture.HitCount(), 3);
  EXPECT_EQ(window.beeps, 1);
  EXPECT_EQ(window.doEventsCount, 1);
}

// Closing the window inside the pump ends the search there: no beep, no
// "Ready", no further result.
TEST_F(SearchTest, EndingTheProgramDuringASearchEndsItAtOnce) {
  folder.WriteBook("Genesis.txt", "1:1 aa\r\n1:2 aa\r\n");
  StartUp();
  window.onDoEvents = [this](int) { scripture.EndProgram(); };
  Search(U"aa ");
  EXPECT_EQ(Story(),
            "ProgressBar1.Max = 66\n"
            "Panel2 = \"\"\n"
            "FoundBox.Clear\n");
  EXPECT_EQ(window.doEventsCount, 1);
}

TEST_F(SearchTest, QueriesShorterThanTwoCharactersAreRefused) {
  folder.WriteBook("Genesis.txt", "1:1 a\tb\r\n1:2 to it\r\n");
  StartUp();
  for (const Text& query : {Text(U"a"), Text(U"  a  "), Text(U"   "), Text(U"")}) {
    window.ClearCalls();
    Search(query);
    EXPECT_EQ(window.Transcript(),
              "MsgBox \"Error\" \"You should make your query at least 2 "
              "characters. Single letters will return too many references.\"\n")
        << ToUtf8(query);
  }
  Search(U" to ");  // searched with both blanks
  EXPECT_EQ(window.foundBox, std::vector<Text>{U"Genesis.1:2 "});
  Search(U"\tb");  // a tab is no blank for the rule
  EXPECT_EQ(window.foundBox, std::vector<Text>{U"Genesis.1:1 "});
}

TEST_F(SearchTest, EnterInTheQueryBoxSearchesOnce) {
  folder.WriteBook("Genesis.txt", "1:1 light\r\n");
  StartUp();
  window.sbox = U"light";
  scripture.SBoxKeyPress(65);
  EXPECT_TRUE(window.calls.empty());
  scripture.SBoxKeyPress(13);
  EXPECT_EQ(window.beeps, 1);
  EXPECT_EQ(window.foundBox, std::vector<Text>{U"Genesis.1:1 "});
}

}  // namespace
}  // namespace tolvane
