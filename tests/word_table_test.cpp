#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "scripture_fixture.h"

namespace tolvane {
namespace {

// A word table, a text before and after.
struct TableCase {
  const char* name;
  std::string table;
  Text before, after;
};

// Both directions over one word table: the viewer text old to modern, the
// query modern to old.
class WordTableTest : public testing::ScriptureTest {
 protected:
  void SetUp() override { StartUp(); }

  Text Translate(std::string_view table, const Text& text) {
    folder.WriteFile("translate.txt", table);
    window.vboxText = text;
    scripture.TranslateTextClick();
    return window.vboxText;
  }
  Text Reverse(std::string_view table, const Text& query) {
    folder.WriteFile("translate.txt", table);
    window.sbox = query;
    scripture.RevTranslateClick();
    return window.sbox;
  }
  std::string TableError() const {
    return "MsgBox \"Error\" \"The word table could not be read:\\r" +
           folder.path().string() + "/translate.txt\"\n";
  }
};

// Seven passes; in each, every line replaces the first occurrence of its
// old word, exactly and anywhere, and sees what the lines before it wrote.
TEST_F(WordTableTest, TranslationPassesAndChains) {
  const TableCase cases[] = {
      {"inside a longer word", "shew=show\r\n", U"he shewed", U"he showed"},
      {"case counts", "shew=show\r\n", U"Shew", U"Shew"},
      {"one occurrence per pass", "shew=show\r\n", U"shew and shew", U"show and show"},
      {"eight occurrences are one too many", "a=b\r\n", U"aaaaaaaa", U"bbbbbbba"},
      {"a chain in table order, in one pass", "a=b\r\nb=c\r\n", U"a", U"c"},
      {"a chain against table order, one step a pass",
       "h=i\r\ng=h\r\nf=g\r\ne=f\r\nd=e\r\nc=d\r\nb=c\r\na=b\r\n", U"a", U"h"},
      {"a modern word holding its old word", "shew=shewn\r\n", U"shew", U"shewnnnnnnn"},
      {"lines without \"=\"", "shew show\r\n\r\n", U"shew", U"shew"},
      {"an empty old word goes in front", "=x\r\n", U"ab", U"xxxxxxxab"},
      {"nothing is found in the empty text", "=x\r\n", U"", U""},
      {"an empty modern word removes", "a=\r\n", U"aaaaaaaaa", U"aa"},
      {"\"=\" alone", "=\r\n", U"ab", U"ab"},
      {"blanks beside \"=\" belong to the words", "shew = show\r\n", U"to shew them",
       U"to  showthem"},
      {"the modern word may hold \"=\"", "a=b=c\r\n", U"a", U"b=c"},
      {"a lone-LF table is one line", "shew=show\nsay=tell\n", U"shew it say",
       U"show\nsay=tell\n it say"},
      {"CR line ends", "a=b\rc=d\r", U"ac", U"bd"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Translate(c.table, c.before), c.after) << c.name;
  }
}

TEST_F(WordTableTest, TranslationStatusBarAndOneProgressStepPerLineRead) {
  window.recordPanel1 = true;
  window.ClearCalls();
  Translate("a=b\r\n\r\nno pair\r\nc=d\r\n", U"ac");
  std::string progress;
  for (int pass = 0; pass < 7; ++pass) {
    // 5, 7, 16 and 21 of 147 bytes a pass.
    const int done[] = {5, 7, 16, 21};
    for (int bytes : done) {
      progress += "ProgressBar1.Value = " + std::to_string(100 * (pass * 21 + bytes) / 147) + "\n";
    }
  }
  EXPECT_EQ(window.Transcript(),
            "Panel1 = \"Translating\"\n"
            "ProgressBar1.Max = 100\n" +
                progress +
                "VBox.Text = \"bd\"\n"
                "Panel1 = \"Ready\"\n"
                "ProgressBar1.Max = 60\n"
                "ProgressBar1.Value = 0\n");
  EXPECT_NE(progress.find("ProgressBar1.Value = 100\n"), std::string::npos);
}

TEST_F(WordTableTest, TranslationEmptyTableWritesTheTextBackUnchanged) {
  window.ClearCalls();
  EXPECT_EQ(Translate("", U"text"), U"text");
  EXPECT_EQ(window.Transcript(),
            "Panel1 = \"Translating\"\n"
            "ProgressBar1.Max = 100\n"
            "VBox.Text = \"text\"\n"
            "Panel1 = \"Ready\"\n"
            "ProgressBar1.Max = 60\n"
            "ProgressBar1.Value = 0\n");
}

// The user must learn that the table is missing; the viewer keeps its text
// and selection, and the bar and panel 1 end as after any translation.
// A FIFO would block the program until a writer came.
TEST_F(WordTableTest, TranslationMissingOrUnreadableTableIsReportedByName) {
  const std::filesystem::path table = folder.path() / "translate.txt";
  const std::function<void()> inItsPlace[] = {
      [] {},
      [&] { std::filesystem::create_directory(table); },
      [&] { std::filesystem::remove(table); ASSERT_EQ(mkfifo(table.c_str(), 0600), 0); },
  };
  for (const auto& put : inItsPlace) {
    put();
    window.vboxText = U"shew";
    window.ClearCalls();
    scripture.DoTranslate();
    EXPECT_EQ(window.Transcript(),
              "Panel1 = \"Translating\"\n"
              "ProgressBar1.Max = 100\n" +
                  TableError() +
                  "Panel1 = \"Ready\"\n"
                  "ProgressBar1.Max = 60\n"
                  "ProgressBar1.Value = 0\n");
    EXPECT_EQ(window.vboxText, U"shew");
  }
}

// The old 16-bit limits do not hold: a table past 32,767 bytes and a
// replacement ending past character 32,767 work like any other. The
// viewer keeps its first 65,535 characters.
TEST_F(WordTableTest, TranslationLargeTablesAndLongTexts) {
  const std::string padding(40000, '#');
  EXPECT_EQ(Translate(padding + "\r\nshew=show\r\n", U"shew"), U"show");

  const Text longText = Text(40000, U'x') + U"shew";
  EXPECT_EQ(Translate("shew=show\r\n", longText), Text(40000, U'x') + U"show");

  const Text full = U"a" + Text(65534, U'z');
  const Text shown = Translate("a=bbbbbbbbbb\r\n", full);
  EXPECT_EQ(shown, U"bbbbbbbbbb" + Text(65525, U'z'));
}

// The table is opened under a handle of its own: a search that lets the
// translation run in its event pump reads on in its book.
TEST_F(WordTableTest, TranslationDuringASearch) {
  folder.WriteFile("translate.txt", "shew=show\r\n");
  folder.WriteBook("Genesis.txt", "1:1 shew\r\n1:2 shew\r\n1:3 shew\r\n");
  window.vboxText = U"shew";
  window.onDoEvents = [this](int call) {
    if (call == 2) scripture.TranslateTextClick();
  };
  Search(U"shew");
  EXPECT_EQ(window.vboxText, U"show");
  EXPECT_EQ(window.foundBox.size(), 3u);
  EXPECT_EQ(window.progressMax, 60);
}

// One pass; each line replaces the first occurrence of its modern word,
// and only the modern word: the character after it stays.
TEST_F(WordTableTest, ReverseReplacesTheModernWordAlone) {
  const TableCase cases[] = {
      {"before a blank", "shew=show\r\n", U"show me", U"shew me"},
      {"at the end", "shew=show\r\n", U"let me show", U"let me shew"},
      {"the whole query", "shew=show\r\n", U"show", U"shew"},
      {"inside a longer word", "shew=show\r\n", U"shows", U"shews"},
      {"inside a longer word, mid-way", "shew=show\r\n", U"showing", U"shewing"},
      {"the first occurrence only", "shew=show\r\n", U"show and show", U"shew and show"},
      {"case counts", "shew=show\r\n", U"Show", U"Show"},
      {"a chain against table order runs on", "b=c\r\na=b\r\n", U"c", U"a"},
      {"a chain in table order stops", "a=b\r\nb=c\r\n", U"c", U"b"},
      {"an empty modern word puts the old word in front", "shew=\r\n", U"me", U"shewme"},
      {"\"=\" alone", "=\r\n", U"me", U"me"},
      {"an empty old word removes the modern word", "=show\r\n", U"show me", U" me"},
      {"nothing is found in the empty query", "shew=\r\n", U"", U""},
      {"lines without \"=\"", "show shew\r\n\r\n", U"show", U"show"},
      {"blanks beside \"=\" belong to the words", "shew = show\r\n", U"to show them",
       U"toshew  them"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Reverse(c.table, c.before), c.after) << c.name;
  }
}

TEST_F(WordTableTest, ReverseWritesTheQueryOnceThenReady) {
  window.panel1 = U"Searching";
  window.ClearCalls();
  Reverse("shew=show\r\n", U"show");
  EXPECT_EQ(window.Transcript(),
            "SBox.Text = \"shew\"\n"
            "Panel1 = \"Ready\"\n"
            "ProgressBar1.Max = 60\n"
            "ProgressBar1.Value = 0\n");

  window.ClearCalls();
  Reverse("", U"show");  // an empty table writes the query back unchanged
  EXPECT_EQ(window.calls.front(), "SBox.Text = \"show\"");
}

TEST_F(WordTableTest, ReverseQueryKeepsItsFirst255Characters) {
  EXPECT_EQ(Reverse(std::string(300, 'o') + "=x\r\n", U"x"), Text(255, U'o'));
}

TEST_F(WordTableTest, ReverseMissingTableIsReportedByName) {
  window.sbox = U"show";
  window.ClearCalls();
  scripture.DoReverseTranslate();
  EXPECT_EQ(window.Transcript(),
            TableError() +
                "Panel1 = \"Ready\"\n"
                "ProgressBar1.Max = 60\n"
                "ProgressBar1.Value = 0\n");
  EXPECT_EQ(window.sbox, U"show");
}

}  // namespace
}  // namespace tolvane
