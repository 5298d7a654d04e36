/*
 * Drives the real window and reads its Qt widgets back. Each test calls Open first, then acts
 * through the window's setters, its menu actions or simulated keys and clicks. The program's side
 * counts places in twips and Qt's in pixels, 15 twips to the pixel, so the expected values are
 * converted before they are compared. Some effects come only with the event loop, from a timer or
 * a pending refresh, and those tests wait for them or pump events.
 */
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "main_window_layout.h"
#include "twips.h"
#include "window_fixture.h"

namespace tolvane {
namespace {

using MainWindowTest = testing::WindowTest;

TEST_F(MainWindowTest, StartUpState) {
  Open("1:1 In the beginning\r\n1:2 And the earth\r\n");
  EXPECT_EQ(window->windowTitle(), "Tolvane 1.0");
  ASSERT_EQ(window->BrowseBox()->count(), 66);
  EXPECT_EQ(window->BrowseBox()->itemText(0), "Genesis");
  EXPECT_EQ(window->BrowseBox()->itemText(65), "Revelation");
  EXPECT_EQ(window->BrowseBox()->currentIndex(), 0);
  // An entry is the book's name, a dot and the line's head up to and with its first blank, so "1:1
  // In the beginning" gives "Genesis.1:1 ". The first book is listed with no choice made yet.
  EXPECT_EQ(FoundItems(), (std::vector<Text>{U"Genesis.1:1 ", U"Genesis.1:2 "}));
  EXPECT_EQ(window->StatusBar1()->PanelText(1), U"Ready");
  EXPECT_EQ(window->StatusBar1()->PanelText(2), U"");
  EXPECT_EQ(window->ProgressBar1()->Minimum(), 0);
  EXPECT_EQ(window->ProgressBar1()->Maximum(), 66);
  EXPECT_EQ(window->ProgressBar1()->Value(), 0);
  EXPECT_FALSE(window->CaseSense()->isChecked());
  EXPECT_FALSE(window->ShowChapter()->isChecked());
  EXPECT_TRUE(window->Timer1().isActive());
  EXPECT_EQ(window->Timer1().interval(), 800);
  // Typing goes into the query box at once.
  EXPECT_EQ(window->focusWidget(), window->SBox());
  QTest::keyClicks(window->focusWidget(), "abc");
  EXPECT_EQ(window->SBox()->text(), "abc");
}

TEST_F(MainWindowTest, ControlsStandAtTheirDesignedPlaces) {
  Open();
  // Twips, divided by 15 for the pixels: the status bar's 0, 7,620, 10,485 and 375 become 0, 508,
  // 699 and 25. geometry() counts from the parent widget's corner, so a row is a place within the
  // control's container, not on the screen.
  const struct {
    QWidget* widget;
    TwipsRect place;
  } cases[] = {
      {window->CaseSense(), {7320, 1020, 3015, 315}},
      {window->ShowChapter(), {4500, 1680, 1875, 255}},
      {window->TranslateText(), {3360, 1680, 975, 255}},
      {window->Frame1(), {120, 60, 6915, 1215}},
      {window->Command1(), {4740, 780, 915, 315}},
      {window->SBox(), {120, 300, 6675, 375}},
      {window->RevTranslate(), {1980, 780, 2535, 315}},
      {window->StopS(), {5880, 780, 915, 315}},
      {window->STips(), {120, 780, 1635, 315}},
      {window->SSFrame1(), {7260, 60, 3075, 855}},
      {window->BrowseBox(), {120, 360, 2835, 345}},
      {window->StatusBar1(), {0, 7620, 10485, 375}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.widget->geometry(), PixelRect(c.place)) << c.widget->metaObject()->className();
  }
  // The status bar ends the client area: 7,620 + 375 = 7,995 twips, which is 533 pixels.
  EXPECT_EQ(window->ClientArea()->size(), QSize(699, 533));
  // Only the corners of the two frames are fixed (3,240 and 1,380 twips are 216 and 92 pixels).
  // Their sizes come from the layout and are checked with it.
  EXPECT_EQ(window->Vframe()->pos(), QPoint(216, 92));
  EXPECT_EQ(window->Rframe()->geometry().topLeft(), QPoint(12, 92));
  EXPECT_EQ(window->ProgressBar1()->size(), QSize(93, 21));

  const struct {
    QWidget* widget;
    const char* family;
    double points;
  } fonts[] = {
      {window->CaseSense(), "Arial", 9.75},  {window->ShowChapter(), "Arial", 9},
      {window->TranslateText(), "Arial", 8.25}, {window->VBox(), "Arial", 12},
      {window->FoundBox(), "MS Sans Serif", 9.75}, {window->Command1(), "Arial", 9},
      {window->SBox(), "Arial", 9.75},       {window->BrowseBox(), "Arial", 9},
      {window->SSFrame1(), "Arial", 9.75},   {window->Vframe(), "Arial", 9},
      {window->StatusBar1(), "Arial", 8.25},
  };
  for (const auto& f : fonts) {
    // family() gives the family asked for, not the one Qt found for it, so this holds on a machine
    // without these fonts.
    EXPECT_EQ(f.widget->font().family(), f.family) << f.widget->metaObject()->className();
    EXPECT_DOUBLE_EQ(f.widget->font().pointSizeF(), f.points) << f.widget->metaObject()->className();
  }
  EXPECT_EQ(window->VBox()->palette().color(QPalette::Base), QColor(255, 255, 192));
}

TEST_F(MainWindowTest, MenuBarEntriesAndHandlers) {
  Open();
  QStringList bar;
  for (QAction* action : window->menuBar()->actions()) {
    QStringList entries;
    if (action->menu()) {
      for (QAction* entry : action->menu()->actions()) entries << entry->text();
    }
    // Only an action with a submenu gets brackets, which is how Exit and About are seen to act
    // directly from the bar.
    bar << action->text() + (entries.isEmpty() ? "" : " [" + entries.join(", ") + "]");
  }
  EXPECT_EQ(bar, (QStringList{"&Exit", "&Viewer Options [&Background Color, &Text Color, &Font]",
                              "&Ten Commandments [&Old Version, &Translated]", "&About"}));

  // A menu array hands its handler the entry's index.
  std::vector<int> colorB, tc, about;
  // Assigning these replaces the window's own handlers, so a triggered entry just records the
  // index it passes.
  window->onColorBClick = [&](std::int16_t index) { colorB.push_back(index); };
  window->onTCClick = [&](std::int16_t index) { tc.push_back(index); };
  window->onHelpAboutClick = [&](std::int16_t index) { about.push_back(index); };
  const QList<QAction*> actions = window->menuBar()->actions();
  for (QAction* entry : actions[1]->menu()->actions()) entry->trigger();
  actions[2]->menu()->actions()[1]->trigger();
  // About has no submenu, yet its handler takes an index as well and gets 0.
  actions[3]->trigger();
  EXPECT_EQ(colorB, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(tc, std::vector<int>{1});
  EXPECT_EQ(about, std::vector<int>{0});
}

// The window's own handlers open the other windows, each once, beside it.
TEST_F(MainWindowTest, MenusAndTipsOpenTheOtherWindows) {
  // Only the translated text is put in the folder, so entry 1 of the menu finds its file and entry
  // 0 has to report an error.
  folder.WriteFile("tencommandmentsn.rtf", "{\\rtf1\\ansi {\\b Ten} words\\par}");
  Open();
  auto shown = [](const char* className) {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // inherits() compares the class name as a string, namespace included, so the window classes
      // need no header here. Hidden windows that still exist are not counted.
      if (w->isVisible() && w->inherits(className)) ++count;
    }
    return count;
  };
  const QList<QAction*> actions = window->menuBar()->actions();
  window->STips()->click();
  // The second click must find the window already open and add no other.
  window->STips()->click();
  EXPECT_EQ(shown("tolvane::TipWin"), 1);
  actions[3]->trigger();
  EXPECT_EQ(shown("tolvane::AboutBox"), 1);
  actions[2]->menu()->actions()[1]->trigger();
  EXPECT_EQ(shown("tolvane::TenCommandments"), 1);
  EXPECT_TRUE(window->messages.empty());
  // The old version is missing here: the window's own message box says so.
  actions[2]->menu()->actions()[0]->trigger();
  ASSERT_EQ(window->messages.size(), 1u);
  // rfind from position 0 can match only at the very start, so this asks whether the message
  // begins with "Error: ".
  EXPECT_EQ(window->messages[0].rfind("Error: ", 0), 0u) << window->messages[0];
  EXPECT_NE(window->messages[0].find("tencommandments.rtf"), std::string::npos);
}

TEST_F(MainWindowTest, TabOrderPassesOverFramesAndBars) {
  Open();
  const std::vector<QWidget*> expected = {
      window->SBox(),        window->Command1(),    window->FoundBox(),
      window->VBox(),        window->TranslateText(), window->ShowChapter(),
      window->STips(),       window->StopS(),       window->RevTranslate(),
      window->BrowseBox(),   window->CaseSense()};
  std::vector<QWidget*> order{window->SBox()};
  // The focus chain is a ring, so the walk ends when it comes back to the query box.
  for (QWidget* w = window->SBox()->nextInFocusChain(); w != window->SBox();
       w = w->nextInFocusChain()) {
    // The chain also holds widgets that Tab skips and the inner parts of compound controls. Only
    // expected widgets that Tab can reach are collected, so what is compared is their order.
    if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(window.get()) &&
        std::find(expected.begin(), expected.end(), w) != expected.end()) {
      order.push_back(w);
    }
  }
  EXPECT_EQ(order, expected);
  // The filter above drops these three, so each is asked directly whether it takes Tab. The casts
  // give the braced list a single element type.
  for (QWidget* w : {static_cast<QWidget*>(window->Frame1()), static_cast<QWidget*>(window->StatusBar1()),
                     static_cast<QWidget*>(window->ProgressBar1())}) {
    EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus) << w->metaObject()->className();
  }
}

// The window writes what the layout computes from its current places.
TEST_F(MainWindowTest, LayoutFollowsEveryResize) {
  Open();
  // From the designed size to a larger one, then to two that leave the frames no height: at 120
  // pixels the bar's top is at 95, which is 1,425 twips and less than the 1,620 the frames need
  // before they get any.
  for (const QSize client : {QSize(699, 533), QSize(900, 700), QSize(300, 120), QSize(50, 30)}) {
    // The menu bar takes its height out of the window, so it is added to leave the client area the
    // size wanted.
    window->resize(client.width(), client.height() + window->menuBar()->height());
    QTest::qWait(0);
    ASSERT_EQ(window->ClientArea()->size(), client);
    const QRect bar = window->StatusBar1()->geometry();
    EXPECT_EQ(bar, QRect(0, client.height() - 25, client.width(), 25));
    // The width handed in is that of the whole window with its frame, while the bar's place is
    // read from the client area, after the resize has moved it.
    const LayoutResult out = Layout({Twips(window->frameGeometry().width()), Twips(bar.x()),
                                     Twips(bar.y()), Twips(bar.width()), 3240, 1380});
    EXPECT_EQ(window->ProgressBar1()->pos(), QPoint(Pixels(out.progressBarLeft), Pixels(out.progressBarTop)));
    EXPECT_EQ(window->Vframe()->size(), QSize(Pixels(out.vframeWidth), Pixels(out.vframeHeight)));
    // The layout gives this frame and its list a height only; their widths stay at 197 and 177
    // pixels whatever the window's size.
    EXPECT_EQ(window->Rframe()->size(), QSize(197, Pixels(out.rframeHeight)));
    EXPECT_EQ(window->VBox()->size(), QSize(Pixels(out.vboxWidth), Pixels(out.vboxHeight)));
    EXPECT_EQ(window->FoundBox()->size(), QSize(177, Pixels(out.foundBoxHeight)));
    // Panel 3 stays at the right end, the progress bar over it.
    const QRect panel3 = window->StatusBar1()->PanelRect(3);
    EXPECT_EQ(panel3.width(), 96);
    // QRect::right() is the last pixel inside the rectangle, hence the 1. The size grip's width
    // stays free beyond the panel.
    EXPECT_EQ(panel3.right() + 1, client.width() - Pixels(kSizeGripWidth));
  }
}

// Every tick of Timer1 runs the layout: a place put out of it comes back.
TEST_F(MainWindowTest, Timer1RunsTheLayout) {
  Open();
  const QSize laidOut = window->VBox()->size();
  // Resizing the child alone does not resize the window, so no resize event brings it back and the
  // timer has to.
  window->VBox()->resize(10, 10);
  // The timer ticks every 800 milliseconds, so this allows for three ticks.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->VBox()->size() == laidOut; }, 3000));
}

TEST_F(MainWindowTest, StatusBarPanels) {
  Open();
  StatusBar* bar = window->StatusBar1();
  EXPECT_EQ(bar->PanelToolTip(1), "Messages");
  EXPECT_EQ(bar->PanelToolTip(2), "Shows verses matching search criteria");
  EXPECT_EQ(bar->PanelToolTip(3), "Progress ");
  // The cap's count fits panel 2 whole.
  const QString widest = QStringLiteral("Found in: 32,767 Verses");
  EXPECT_GT(bar->PanelRect(2).width(), bar->fontMetrics().horizontalAdvance(widest));
  EXPECT_GE(bar->PanelRect(1).width(), 96);
  // Panel rectangles count from the status bar's corner, so the progress bar's place is shifted to
  // the same origin before the two are compared.
  const QRect progress = window->ProgressBar1()->geometry().translated(-bar->pos());
  EXPECT_TRUE(progress.intersects(bar->PanelRect(3)));
}

TEST_F(MainWindowTest, ViewerKeepsItsTextAndMapsSelectionsOverCrLf) {
  Open();
  window->SetVBoxText(U"ab\r\ncd\r\nef");
  EXPECT_EQ(window->VBoxText(), U"ab\r\ncd\r\nef");
  EXPECT_EQ(window->VBox()->toPlainText(), "ab\ncd\nef");
  // Start and length count the kept text, 10 characters with each CR LF as two, while the widget
  // has 8 positions. From 5, three characters are d, CR and LF, which select d and one break;
  // selectedText() gives a break as a paragraph separator.
  const struct {
    std::int32_t start, length;
    QString selected;
  } cases[] = {
      {5, 3, QString("d") + QChar::ParagraphSeparator},  // the CR LF is two
      {5, 4, QString("d") + QChar::ParagraphSeparator + "e"},
      {0, 3, "ab"},  // ends between CR and LF: before the break
      {0, 5, QString("ab") + QChar::ParagraphSeparator + "c"},
      {8, 5, "ef"},  // cut at the end
      {20, 3, ""},   // past the end: caret after the last character
  };
  for (const auto& c : cases) {
    window->SetVBoxSelStart(c.start);
    // Setting the start drops the selection of the row before, so the start has to be written
    // before the length.
    EXPECT_FALSE(window->VBox()->textCursor().hasSelection());
    window->SetVBoxSelLength(c.length);
    EXPECT_EQ(window->VBox()->textCursor().selectedText(), c.selected) << c.start;
  }
  // Left by the last row: start 20 was cut to the end of the text, which is widget position 8 and
  // not character 10.
  EXPECT_EQ(window->VBox()->textCursor().position(), 8);

  // A new text puts the caret at 0 with nothing selected.
  window->SetVBoxText(U"abcdefghij");
  EXPECT_EQ(window->VBox()->textCursor().position(), 0);
  EXPECT_FALSE(window->VBox()->textCursor().hasSelection());
  window->SetVBoxSelStart(5);
  window->SetVBoxSelLength(3);
  EXPECT_EQ(window->VBox()->textCursor().selectedText(), "fgh");

  Text chapter;
  while (chapter.size() < 70000) chapter += Text(98, U'x') + U"\r\n";
  window->SetVBoxText(chapter);
  // The limit counts CR and LF each. With lines of 100 characters it falls 35 into the 656th, so
  // no line break is split here.
  EXPECT_EQ(window->VBoxText(), chapter.substr(0, 65535));
}

TEST_F(MainWindowTest, ViewerIsReadOnlyAndKeepsTheSelectionShownWithoutFocus) {
  Open();
  QPlainTextEdit* viewer = window->VBox();
  window->SetVBoxText(U"text");
  viewer->setFocus();
  QTest::keyClicks(viewer, "typed");
  EXPECT_EQ(window->VBoxText(), U"text");
  EXPECT_EQ(viewer->toPlainText(), "text");
  // Qt paints the selection in the inactive colours while the viewer has no focus. With both
  // highlights equal it stands out just as well then.
  EXPECT_EQ(viewer->palette().color(QPalette::Inactive, QPalette::Highlight),
            viewer->palette().color(QPalette::Active, QPalette::Highlight));
  EXPECT_EQ(viewer->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(viewer->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // Lines wrap at the widget's width, so nothing lies to the right for a horizontal bar to reach.
  EXPECT_EQ(viewer->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST_F(MainWindowTest, ResultListKeepsEntriesAsAddedAndSelection) {
  Open();
  window->FoundBoxClear();
  EXPECT_FALSE(window->FoundBoxSelected().has_value());
  // Trailing blanks, an empty entry, a repeated one and a character beyond 16 bits must all come
  // back unchanged and in this order.
  for (const char32_t* item : {U"b ", U"a", U"", U"b ", U"x\U0001F600"}) window->FoundBoxAddItem(item);
  EXPECT_EQ(FoundItems(), (std::vector<Text>{U"b ", U"a", U"", U"b ", U"x\U0001F600"}));
  EXPECT_FALSE(window->FoundBoxSelected().has_value());

  ResultList* list = window->FoundBox();
  // Added entries may still wait for a refresh, so the view is brought up to date before the click
  // is aimed at a row.
  list->Refresh();
  // Two pixels into the fourth row, which is entry 3, the second "b ".
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->RowHeight() * 3 + 2));
  EXPECT_EQ(window->FoundBoxSelected(), Text(U"b "));
  QTest::keyClick(list, Qt::Key_Down);
  // This shows the click took entry 3 and not the equal entry 0, from where Down would have
  // reached "a".
  EXPECT_EQ(window->FoundBoxSelected(), Text(U"x\U0001F600"));
  window->FoundBoxAddItem(U"c");  // keeps the selection
  EXPECT_EQ(list->ListIndex(), 4);
  window->FoundBoxClear();
  EXPECT_FALSE(window->FoundBoxSelected().has_value());
}

// The cap's worth of appends, as a search makes them, with the list shown.
TEST_F(MainWindowTest, ResultListTakes32767Entries) {
  Open();
  window->FoundBoxClear();
  for (int i = 0; i < 32767; ++i) {
    window->FoundBoxAddItem(U"Psalms.1:" + FromUtf8(std::to_string(i)) + U" ");
    // Gives the list its chance to repaint while it is still growing, 33 times from 0 to 32,000.
    if (i % 1000 == 0) window->DoEvents();
  }
  ResultList* list = window->FoundBox();
  ASSERT_EQ(list->Count(), 32767);
  EXPECT_EQ(list->Item(32766), U"Psalms.1:32766 ");
  // The key and the row numbers below depend on the view, so the last refresh must be over first.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !list->RefreshPending(); }));
  list->setFocus();
  QTest::keyClick(list, Qt::Key_End);
  EXPECT_EQ(list->ListIndex(), 32766);
  // The last entry stands on the last whole row, nothing below it.
  const int rows = list->viewport()->height() / list->RowHeight();
  EXPECT_EQ(list->RowAt((rows - 1) * list->RowHeight()), 32766);
  EXPECT_EQ(list->RowAt(rows * list->RowHeight()), -1);
  // The top entry's index plus the whole rows makes the count: with 10 rows the top would be entry
  // 32,757.
  EXPECT_EQ(list->TopRow() + list->viewport()->height() / list->RowHeight(), 32767);
}

TEST_F(MainWindowTest, QueryBoxTakes255Characters) {
  Open();
  window->SetSBoxText(Text(300, U'q'));
  EXPECT_EQ(window->SBoxText(), Text(255, U'q'));
  // The write has filled the box to its limit, so it is emptied to let typing meet the same limit
  // by itself.
  window->SBox()->clear();
  QTest::keyClicks(window->SBox(), QString(300, 'r'));
  EXPECT_EQ(window->SBox()->text().size(), 255);
}

TEST_F(MainWindowTest, BookListRaisesItsClickBeforeTheWriteReturns) {
  Open();
  folder.WriteBook("Ruth.txt", "1:1 Now it came to pass\r\nin the days\r\n");
  // Nothing waits for events before the results are read, so the book has to be listed by the time
  // this call returns. Its file was written after the window opened and is found all the same.
  window->SetBrowseBoxListIndex(7);
  EXPECT_EQ(window->BrowseBoxText(), U"Ruth");
  EXPECT_EQ(FoundItems(), (std::vector<Text>{U"Ruth.1:1 ", U"Ruth.in "}));

  // The user's choice lists the book too.
  folder.WriteBook("Exodus.txt", "1:1 Now these\r\n");
  window->BrowseBox()->setFocus();
  // The key must raise the same click as the write above, though the choice now comes from the
  // keyboard.
  QTest::keyClick(window->BrowseBox(), Qt::Key_Home);  // back to Genesis
  EXPECT_EQ(FoundItems(), std::vector<Text>{U"Genesis.1:1 "});
  QTest::keyClick(window->BrowseBox(), Qt::Key_Down);
  EXPECT_EQ(FoundItems(), std::vector<Text>{U"Exodus.1:1 "});
  EXPECT_FALSE(window->BrowseBox()->isEditable());
}

TEST_F(MainWindowTest, ProgressBarFollowsMaxAndValue) {
  Open();
  std::int16_t pval = 70;
  window->Progress(pval);
  EXPECT_EQ(pval, 66);
  EXPECT_EQ(window->ProgressBar1()->Value(), 66);
  // The lower Max binds the next call: 61 goes in and 60 is what the bar shows.
  window->SetProgressBar1Max(60);
  EXPECT_EQ(window->ProgressBar1Max(), 60);
  EXPECT_EQ(window->ProgressBar1()->Maximum(), 60);
  pval = 61;
  window->Progress(pval);
  EXPECT_EQ(window->ProgressBar1()->Value(), 60);
  window->SetProgressBar1Value(0);
  EXPECT_EQ(window->ProgressBar1()->Value(), 0);
}

// The real message box: no icon, one OK button, the title, and a lone CR
// starting a new line.
TEST_F(MainWindowTest, MessageBoxIsModalWithOneOkButton) {
  Open();
  QString text, title;
  // Starts as an icon the test does not expect, so the check below fails if the box was never
  // read.
  QMessageBox::Icon icon = QMessageBox::Warning;
  int buttons = 0;
  bool modal = false;
  // MsgBox returns only once the box is closed, so this is set up beforehand and runs in the box's
  // own event loop.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    buttons = box->buttons().size();
    modal = box->isModal();
    // Comes last because it ends the box's loop and lets MsgBox return.
    box->button(QMessageBox::Ok)->click();
  });
  // The qualified name turns virtual dispatch off, so the real box opens even where the fixture's
  // window overrides MsgBox.
  window->Tolvane::MsgBox(U"Search returned too many results to display...\rShowing first", U"Too Much Data");
  EXPECT_EQ(text, "Search returned too many results to display...\nShowing first");
  EXPECT_EQ(title, "Too Much Data");
  EXPECT_EQ(icon, QMessageBox::NoIcon);
  EXPECT_EQ(buttons, 1);
  EXPECT_TRUE(modal);
}

// The pump runs what is pending, at most once within its interval.
TEST_F(MainWindowTest, DoEventsRunsWhatIsPending) {
  Open();
  using Clock = std::chrono::steady_clock;
  int ran = 0;
  // A zero timer is due at the next turn of the event loop, so ran tells whether DoEvents let one
  // happen.
  auto post = [&] { QTimer::singleShot(0, [&] { ++ran; }); };
  post();
  // Taken before the first pump, so the time measured from it is never less than the time since
  // that pump. If it is still under the interval at the check, the second call surely came too
  // soon to run anything; on a slow machine the check is skipped.
  const auto first = Clock::now();
  window->DoEvents();
  EXPECT_EQ(ran, 1);
  post();
  window->DoEvents();
  if (Clock::now() - first < Tolvane::kPumpInterval) {
    EXPECT_EQ(ran, 1);  // too soon
  }
  // Only DoEvents pumps here: the timer runs once the interval is over.
  while (ran < 2 && Clock::now() - first < Tolvane::kPumpInterval * 1000) window->DoEvents();
  // The loop above also gives up after 1,000 intervals, so a timer that never runs fails here
  // instead of hanging the test.
  EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace tolvane
