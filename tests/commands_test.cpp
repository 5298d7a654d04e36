#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "window_fixture.h"

namespace tolvane {
namespace {

class CommandsTest : public testing::WindowTest {
 protected:
  // A book long enough that a search is still running when a test acts:
  // the window runs its pending events at most once a millisecond.
  static constexpr int kLongBook = 30000;
  static std::string Lines(int count, const std::string& text) {
    std::string out;
    for (int i = 1; i <= count; ++i) out += "1:" + std::to_string(i) + " " + text + "\r\n";
    return out;
  }

  // Runs `action` once, from inside the search's event pump, as soon as
  // the list shows `results` entries of it.
  void WhenListed(int results, std::function<void()> action) {
    watcher_.setInterval(0);
    QObject::connect(&watcher_, &QTimer::timeout, [this, results, action] {
      if (window->scripture().Searching() && window->FoundBox()->Count() >= results) {
        watcher_.stop();
        action();
      }
    });
    watcher_.start();
  }

  QTimer watcher_;
};

TEST_F(CommandsTest, QueriesShorterThanTwoCharactersAreRefusedWithAMessage) {
  Open("1:1 In the beginning\r\n");
  for (const char* query : {"a", "  a  ", "   ", ""}) {
    window->messages.clear();
    Search(query);
    EXPECT_EQ(window->messages,
              std::vector<std::string>{"Error: You should make your query at least 2 characters. "
                                       "Single letters will return too many references."})
        << query;
    EXPECT_EQ(window->SBox()->text(), query);
  }
  EXPECT_EQ(window->beeps, 0);
  EXPECT_EQ(FoundItems(), std::vector<Text>{U"Genesis.1:1 "});  // the book's list stays
}

TEST_F(CommandsTest, OneEnterInTheQueryBoxRunsOneSearch) {
  Open("1:1 In the beginning\r\n1:2 And the earth\r\n");
  window->SBox()->setText("the ");
  QTest::keyClick(window->SBox(), Qt::Key_Return);
  EXPECT_EQ(window->beeps, 1);
  EXPECT_EQ(window->SBox()->text(), "the ");
  EXPECT_EQ(FoundItems(), (std::vector<Text>{U"Genesis.1:1 ", U"Genesis.1:2 "}));
  EXPECT_EQ(window->StatusBar1()->PanelText(2), U"Found in: 2 Verses");
  QTest::keyClick(window->SBox(), Qt::Key_Enter);  // the keypad's Enter
  EXPECT_EQ(window->beeps, 2);

  // Enter that no control takes runs the default button, Search; Enter on
  // a button with the focus clicks that button.
  QTest::keyClick(window->CaseSense(), Qt::Key_Return);
  EXPECT_EQ(window->beeps, 3);
  QTest::keyClick(window->StopS(), Qt::Key_Return);
  EXPECT_EQ(window->beeps, 3);
  EXPECT_EQ(window->StatusBar1()->PanelText(1), U"Ready");
}

TEST_F(CommandsTest, SearchButtonSearchesTheQueryAsTyped) {
  Open("1:1 In the beginning\r\n1:2 within\r\n");
  Search(" in ");
  EXPECT_EQ(FoundItems(), std::vector<Text>{U"Genesis.1:1 "});
  EXPECT_EQ(window->SBox()->text(), " in ");
  window->CaseSense()->setChecked(true);
  Search("IN");
  EXPECT_EQ(FoundItems(), std::vector<Text>{});
  EXPECT_EQ(window->ProgressBar1()->Value(), 0);
}

// Stop runs inside the search's event pump and ends it within one line:
// the line read just before it still counts.
TEST_F(CommandsTest, StopDuringASearch) {
  folder.WriteBook("Exodus.txt", Lines(kLongBook, "aa"));
  Open();
  int listedAtStop = 0;
  WhenListed(3, [&] {
    listedAtStop = window->FoundBox()->Count();
    window->StopS()->click();
  });
  Search("aa");
  ASSERT_GE(listedAtStop, 3);
  EXPECT_EQ(window->FoundBox()->Count(), listedAtStop + 1);
  EXPECT_EQ(window->scripture().SearchState(), 0);
  EXPECT_EQ(window->beeps, 1);
  EXPECT_EQ(window->StatusBar1()->PanelText(1), U"Ready");
  EXPECT_EQ(window->StatusBar1()->PanelText(2),
            U"Found in: " + FormatCount(listedAtStop + 1) + U" Verses");
}

// While a search runs the window stays live: the list grows as results
// come, and a resize lays the window out at once.
TEST_F(CommandsTest, WindowStaysLiveDuringASearch) {
  folder.WriteBook("Exodus.txt", Lines(kLongBook, "aa"));
  Open();
  std::vector<int> counts;
  QTimer sampler;
  sampler.setInterval(0);
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    if (window->scripture().Searching()) counts.push_back(window->FoundBox()->Count());
  });
  sampler.start();
  const int widthBefore = window->VBox()->width();
  int widthDuring = 0;
  WhenListed(100, [&] {
    window->resize(window->width() + 150, window->height());
    widthDuring = window->VBox()->width();
  });
  Search("aa");
  ASSERT_GE(counts.size(), 3u);
  EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
  EXPECT_LT(counts.front(), counts.back());
  EXPECT_LT(counts.back(), kLongBook);
  EXPECT_EQ(window->FoundBox()->Count(), kLongBook);
  EXPECT_EQ(widthDuring, widthBefore + 150);
}

// A second search asked for during a search stops the running one and
// runs once it has returned: never nested.
TEST_F(CommandsTest, SecondSearchDuringASearchFollowsIt) {
  folder.WriteBook("Exodus.txt", Lines(kLongBook, "aa"));
  folder.WriteBook("Ruth.txt", "1:1 bb\r\n");
  Open();
  WhenListed(5, [this] { Search("bb"); });
  Search("aa");
  EXPECT_EQ(window->beeps, 2);
  EXPECT_EQ(FoundItems(), std::vector<Text>{U"Ruth.1:1 "});
  EXPECT_EQ(window->StatusBar1()->PanelText(2), U"Found in: 1 Verses");
  EXPECT_FALSE(window->scripture().Searching());
}

TEST_F(CommandsTest, BookChosenDuringASearchIsListedAfterIt) {
  folder.WriteBook("Exodus.txt", Lines(kLongBook, "aa"));
  folder.WriteBook("Ruth.txt", "1:1 r\r\n1:2 r\r\n");
  Open();
  WhenListed(5, [this] { window->SetBrowseBoxListIndex(7); });
  Search("aa");
  EXPECT_EQ(FoundItems(), (std::vector<Text>{U"Ruth.1:1 ", U"Ruth.1:2 "}));
  EXPECT_EQ(window->beeps, 1);
}

// A click on a result shows its verse under the book's stem, with the
// query selected in the viewer; the CR LF line breaks count as two.
TEST_F(CommandsTest, ResultClickShowsTheVerseWithTheQuerySelected) {
  Open("1:1 In the beginning\r\n1:2 And the earth was without form,\r\nand void\r\n");
  Search("earth");
  ClickResult(0);
  EXPECT_EQ(window->VBoxText(), U"\r\nGenesis\r\n 1:2 And the earth was without form,\r\nand void");
  EXPECT_EQ(window->VBox()->textCursor().selectedText(), "earth");
  EXPECT_EQ(window->panel1.back(), "'" + folder.path().string() + "/text/Genesis.txt'");
}

// Two entries with one reference: a click on either loads both records in
// index order, and the viewer ends with the later one.
TEST_F(CommandsTest, ResultClickOnDuplicateReferencesLoadsEachRecord) {
  folder.WriteBook("Job.txt", "1:1 There was a man\r\nAnd one sea\r\n1:2 And\r\nAnd two sea\r\n");
  Open();
  Search("sea");
  ASSERT_EQ(FoundItems(), (std::vector<Text>{U"Job.And ", U"Job.And "}));
  window->panel1.clear();
  ClickResult(1);
  const std::string loaded = "'" + folder.path().string() + "/text/Job.txt'";
  EXPECT_EQ(window->panel1, (std::vector<std::string>{loaded, loaded}));
  EXPECT_EQ(window->VBoxText(), U"\r\nJob\r\n And one sea");
}

TEST_F(CommandsTest, ShowFullChapterWithAndWithoutASelectedResult) {
  Open("1:1 In the beginning\r\n1:2 And the earth\r\n2:1 Thus the heavens\r\n");
  Search("the");
  // No entry selected: ticking changes nothing.
  QTest::mouseClick(window->ShowChapter(), Qt::LeftButton);
  ASSERT_TRUE(window->ShowChapter()->isChecked());
  EXPECT_EQ(window->VBoxText(), U"");
  ClickResult(1);
  const Text chapter = window->VBoxText();
  EXPECT_EQ(chapter.rfind(U"\r\nGenesis Chapter 1\r\n", 0), 0u) << ToUtf8(chapter);
  EXPECT_NE(chapter.find(U"1:1 In the beginning"), Text::npos);
  EXPECT_EQ(chapter.find(U"2:1"), Text::npos);
  // Unticked, the selected result shows as its verse again.
  QTest::mouseClick(window->ShowChapter(), Qt::LeftButton);
  EXPECT_EQ(window->VBoxText(), U"\r\nGenesis\r\n 1:2 And the earth");
}

TEST_F(CommandsTest, TranslateAndReverseTranslateButtons) {
  folder.WriteFile("translate.txt", "shew=show\r\n");
  Open("1:1 And God did shew it\r\n");
  Search("shew");
  ClickResult(0);
  window->TranslateText()->click();
  EXPECT_NE(window->VBoxText().find(U"did show it"), Text::npos) << ToUtf8(window->VBoxText());
  window->SBox()->setText("show");
  window->RevTranslate()->click();
  EXPECT_EQ(window->SBox()->text(), "shew");
}

// Records what each paint of the status bar and the progress bar showed.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(Tolvane& window)
      : status_(window.StatusBar1()), bar_(window.ProgressBar1()) {
    status_->installEventFilter(this);
    bar_->installEventFilter(this);
  }
  bool Painted(const std::string& state) const {
    return std::find(painted.begin(), painted.end(), state) != painted.end();
  }
  // A bar painted part-way, neither empty nor full.
  bool PaintedPartBar(int max) const {
    const std::string ofMax = " of " + std::to_string(max);
    return std::any_of(painted.begin(), painted.end(), [&](const std::string& state) {
      return state.starts_with("bar ") && state.ends_with(ofMax) && state != "bar 0" + ofMax &&
             state != "bar " + std::to_string(max) + ofMax;
    });
  }

  std::vector<std::string> painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      if (watched == status_) {
        painted.push_back("panel 1 " + ToUtf8(status_->PanelText(1)));
      } else {
        painted.push_back("bar " + std::to_string(bar_->Value()) + " of " +
                          std::to_string(bar_->Maximum()));
      }
    }
    return false;
  }

 private:
  StatusBar* status_;
  ProgressBar* bar_;
};

// A table of many lines, so that the translation's bar goes through many
// values.
std::string ManyLineTable() {
  std::string table;
  for (int i = 0; i < 50; ++i) table += "old" + std::to_string(i) + "=new\r\n";
  return table;
}

// The translation runs no events, so what it writes must be painted before
// it goes on, or the user sees nothing but its end.
TEST_F(CommandsTest, TranslationPaintsItsStatusAsItGoes) {
  folder.WriteFile("translate.txt", ManyLineTable());
  Open();
  PaintRecorder recorder(*window);
  window->TranslateText()->click();  // returns once the translation has
  EXPECT_TRUE(recorder.Painted("panel 1 Translating"));
  EXPECT_TRUE(recorder.PaintedPartBar(100));
  EXPECT_TRUE(recorder.Painted("panel 1 Ready"));
  EXPECT_EQ(recorder.painted.back(), "bar 0 of 60");

  // After a search the bar counts 66 books; the reverse translation's 60
  // shows at once too.
  Search("beginning");
  recorder.painted.clear();
  window->RevTranslate()->click();
  ASSERT_FALSE(recorder.painted.empty());
  EXPECT_EQ(recorder.painted.back(), "bar 0 of 60");
}

// Inside a search's event pump too, and the search's own writes, on every
// line, are painted only now and then.
TEST_F(CommandsTest, TranslationDuringASearchPaintsItsStatusToo) {
  folder.WriteFile("translate.txt", ManyLineTable());
  folder.WriteBook("Exodus.txt", Lines(kLongBook, "aa"));
  Open();
  PaintRecorder recorder(*window);
  std::vector<std::string> paintedByTranslation;
  WhenListed(3, [&] {
    recorder.painted.clear();
    window->TranslateText()->click();
    paintedByTranslation = std::exchange(recorder.painted, {});
  });
  Search("aa");
  EXPECT_EQ(window->FoundBox()->Count(), kLongBook);
  ASSERT_FALSE(paintedByTranslation.empty());
  recorder.painted = paintedByTranslation;
  EXPECT_TRUE(recorder.Painted("panel 1 Translating"));
  EXPECT_TRUE(recorder.PaintedPartBar(100));
  EXPECT_EQ(paintedByTranslation.back(), "bar 0 of 60");
  // The search wrote the count once a result, some 30,000 times.
  EXPECT_LT(recorder.painted.size(), 1000u);
}

// Closing the window inside the search's event pump ends the program: the
// search goes no further (no beep, no "Ready"), and the event loop returns
// only once the search's handler has unwound.
TEST_F(CommandsTest, ClosingTheWindowDuringASearchEndsTheProgram) {
  folder.WriteBook("Exodus.txt", Lines(kLongBook, "aa"));
  Open();
  bool unwound = false;
  int listedAtClose = 0;
  WhenListed(3, [&] {
    listedAtClose = window->FoundBox()->Count();
    window->close();
  });
  QTimer::singleShot(0, [&] {
    Search("aa");
    unwound = true;
  });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(unwound);
  EXPECT_FALSE(window->isVisible());
  ASSERT_GE(listedAtClose, 3);
  EXPECT_EQ(window->FoundBox()->Count(), listedAtClose);  // not even the line read
  EXPECT_EQ(window->beeps, 0);
  EXPECT_NE(window->StatusBar1()->PanelText(1), U"Ready");
  EXPECT_FALSE(window->scripture().Searching());
  // Nothing the window is asked after that runs a handler any more.
  window->Command1()->click();
  EXPECT_EQ(window->beeps, 0);
}

TEST_F(CommandsTest, ExitHidesTheWindowAndEndsTheProgram) {
  Open();
  QTimer::singleShot(0, [this] { window->ExitAction()->trigger(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace tolvane
