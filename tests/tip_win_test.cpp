#include "tip_win.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialog_fixture.h"

namespace tolvane::testing {
namespace {

// The tips as the box holds them after a load: three paragraphs, the
// second and third apart by one empty line.
const QString kTips = QStringLiteral(
    "When searching, remember the text is in an older language. Some searches may not return "
    "results, such as 'show',  which would be in the old language as 'shew'. You may need to do "
    "reverse translation of your query to get adequate results.\r\n"
    "Also note, that the search will also show partial words which contain a word. For example, "
    "'war' would appear in words such as 'forward', 'backward', 'toward', 'upward', etc. To "
    "ensure you get the actual word 'war' place a space in front of it, ' war' and maybe after "
    "it also, ' war '.\r\n\r\n"
    "You can also add other characters like a period or comma, semi-colon or colon, because "
    "sometimes sentences may end like ' war;'  which would not be returned in a search for the "
    "word ' war ', but would for 'war' and 'war;' and ' war;'.");

using TipWinTest = DialogTest;

TEST(TipWinText, IsTheSixPiecesWithTheirLineEnds) {
  ASSERT_EQ(kTips.size(), 762);
  TipWin window;
  EXPECT_EQ(window.Text1Text(), kTips);
  // The widget breaks its lines at each CR LF: the empty line shows.
  const QStringList shown = window.Text1()->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(shown.size(), 4);
  EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Also note,")));
  EXPECT_TRUE(shown[2].isEmpty());
  EXPECT_TRUE(shown[3].startsWith(QStringLiteral("You can also")));
}

TEST_F(TipWinTest, HasItsDesignedSettingsAndControls) {
  const TipWin window(&mainWindow);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Search Tips"));
  ExpectDialogWindow(window, mainWindow, QRect(580, 246, 374, 460));

  EXPECT_EQ(window.SSPanel1()->geometry(), QRect(12, 8, 349, 417));
  EXPECT_EQ(window.SSPanel1()->palette().color(QPalette::Window), QColor(192, 192, 192));
  const QPlainTextEdit* text = window.Text1();
  EXPECT_EQ(text->parentWidget(), window.SSPanel1());
  EXPECT_EQ(text->geometry(), QRect(4, 4, 337, 405));
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(text->font().family(), QStringLiteral("Arial"));
  EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 11.25);
  EXPECT_FALSE(text->font().bold());

  const QPushButton* close = window.Command1();
  EXPECT_EQ(close->text(), QStringLiteral("&Close"));
  EXPECT_EQ(close->geometry(), QRect(156, 432, 65, 21));
  EXPECT_FALSE(close->isDefault());
}

// The state table: load, show again, "&Close", show after it, close box,
// and the load after that.
TEST_F(TipWinTest, LoadsOnceHidesOnCloseAndLoadsAnewAfterTheCloseBox) {
  mainWindow.show();
  SearchTips tips(&mainWindow);
  EXPECT_EQ(tips.Loaded(), nullptr);

  tips.STipsClick();
  QPointer<TipWin> first = tips.Loaded();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
  ASSERT_TRUE(QTest::qWaitForWindowActive(first));
  EXPECT_TRUE(first->Command1()->hasFocus());
  EXPECT_EQ(first->Text1Text(), kTips);
  // Tab order: the button, then the box, the panel passed over.
  QTest::keyClick(first, Qt::Key_Tab);
  EXPECT_TRUE(first->Text1()->hasFocus());
  QTest::keyClick(first, Qt::Key_Tab);
  EXPECT_TRUE(first->Command1()->hasFocus());

  // Pressed again while open: the same window, in front, the text once.
  mainWindow.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  tips.STipsClick();
  EXPECT_EQ(tips.Loaded(), first);
  EXPECT_TRUE(QTest::qWaitForWindowActive(first));
  EXPECT_EQ(first->Text1Text(), kTips);

  // Esc is no cancel button here.
  QTest::keyClick(first, Qt::Key_Escape);
  EXPECT_TRUE(first->isVisible());

  // "&Close" hides and keeps it, where the user left it.
  first->move(first->pos() + QPoint(40, 30));
  const QRect moved = first->geometry();
  first->Command1()->click();
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(tips.Loaded(), first);
  tips.STipsClick();
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->geometry(), moved);
  EXPECT_EQ(first->Text1Text(), kTips);

  // The close box empties and unloads it.
  CloseBox(*first);
  ASSERT_FALSE(first.isNull());  // goes once the event loop runs
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(first->Text1Text().isEmpty());
  EXPECT_TRUE(first->Text1()->toPlainText().isEmpty());
  EXPECT_EQ(tips.Loaded(), nullptr);
  EXPECT_TRUE(WaitUntilGone(first));

  // The next one loads anew at the designed place, the text once.
  tips.STipsClick();
  TipWin* second = tips.Loaded();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ(second->geometry(), QRect(580, 246, 374, 460));
  EXPECT_EQ(second->Text1Text(), kTips);
}

// Closed by its close box and shown again before the event loop ran: a new
// window, never the one on its way out.
TEST_F(TipWinTest, ShowingRightAfterTheCloseBoxLoadsANewWindow) {
  SearchTips tips(&mainWindow);
  tips.STipsClick();
  QPointer<TipWin> first = tips.Loaded();
  CloseBox(*first);
  tips.STipsClick();
  EXPECT_NE(tips.Loaded(), first.data());
  EXPECT_EQ(tips.Loaded()->Text1Text(), kTips);
  EXPECT_TRUE(WaitUntilGone(first));
  EXPECT_TRUE(tips.Loaded()->isVisible());
}

}  // namespace
}  // namespace tolvane::testing
