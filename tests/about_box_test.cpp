#include "about_box.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "dialog_fixture.h"

namespace tolvane::testing {
namespace {

class AboutBoxTest : public DialogTest {
 protected:
  void WritePicture(int width, int height) const {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(40, 80, 160));
    ASSERT_TRUE(picture.save(AppDir() + QStringLiteral("/tolvane.bmp"), "BMP"));
  }

  // The size of the picture shown; empty when there is none.
  static QSize PictureSize(const AboutBox* window) {
    const QPixmap picture = window->Image1()->pixmap();
    return picture.isNull() ? QSize() : picture.size();
  }
};

// The designed picture of 375 x 282 pixels fills the image box, border
// and all.
TEST_F(AboutBoxTest, HasItsDesignedSettingsAndControls) {
  WritePicture(375, 282);
  const AboutBox window(AppDir(), &mainWindow);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("About"));
  ExpectDialogWindow(window, mainWindow, QRect(427, 432, 414, 352));

  EXPECT_EQ(window.Frame1()->geometry(), QRect(4, 0, 405, 313));
  EXPECT_TRUE(window.Frame1()->title().isEmpty());
  const QLabel* image = window.Image1();
  EXPECT_EQ(image->parentWidget(), window.Frame1());
  EXPECT_EQ(image->geometry(), QRect(12, 16, 379, 286));
  EXPECT_EQ(image->frameWidth(), 2);
  EXPECT_EQ(PictureSize(&window), QSize(375, 282));
  EXPECT_FALSE(image->hasScaledContents());

  const QPushButton* close = window.Command1();
  EXPECT_EQ(close->text(), QStringLiteral("&Close"));
  EXPECT_EQ(close->geometry(), QRect(164, 324, 81, 21));
  EXPECT_FALSE(close->isDefault());
}

// Another size shows at its own size from the image box's place, a larger
// one cut at the frame's edge. A missing or unreadable picture leaves the
// image box empty at its designed size.
TEST_F(AboutBoxTest, ShowsThePictureAtItsOwnSizeOrAnEmptyBox) {
  struct Case {
    const char* what;
    std::function<void()> make;
    QSize picture;  // empty: none
    QSize box;
  };
  const std::vector<Case> cases = {
      {"small", [&] { WritePicture(40, 30); }, QSize(40, 30), QSize(44, 34)},
      {"large", [&] { WritePicture(600, 500); }, QSize(600, 500), QSize(604, 504)},
      {"missing", [] {}, QSize(), QSize(379, 286)},
      {"not a picture", [&] { folder.WriteFile("tolvane.bmp", "BM not really"); }, QSize(),
       QSize(379, 286)},
      {"a folder", [&] { std::filesystem::create_directory(folder.path() / "tolvane.bmp"); },
       QSize(), QSize(379, 286)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder.path() / "tolvane.bmp");
    c.make();
    AboutMenu menu(&mainWindow, AppDir());
    menu.HelpAboutClick(0);
    ASSERT_NE(menu.Loaded(), nullptr);
    EXPECT_TRUE(menu.Loaded()->isVisible());
    EXPECT_EQ(PictureSize(menu.Loaded()), c.picture);
    EXPECT_EQ(menu.Loaded()->Image1()->size(), c.box);
    EXPECT_EQ(menu.Loaded()->Image1()->pos(), QPoint(12, 16));
  }
}

// The state table: the picture is read at the load only; "&Close" keeps
// it even when the file changes; the close box unloads, and the next
// "&About" reads the file again at the designed place.
TEST_F(AboutBoxTest, ReadsThePictureAtEachLoadOnly) {
  mainWindow.show();
  WritePicture(375, 282);
  AboutMenu menu(&mainWindow, AppDir());
  menu.HelpAboutClick(0);
  QPointer<AboutBox> first = menu.Loaded();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(first));
  EXPECT_TRUE(first->Command1()->hasFocus());
  QTest::keyClick(first, Qt::Key_Escape);
  EXPECT_TRUE(first->isVisible());

  // "&About" while open only brings it to the front.
  mainWindow.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  menu.HelpAboutClick(0);
  EXPECT_EQ(menu.Loaded(), first);
  EXPECT_TRUE(QTest::qWaitForWindowActive(first));

  first->move(first->pos() + QPoint(30, 20));
  const QRect moved = first->geometry();
  first->Command1()->click();
  EXPECT_FALSE(first->isVisible());
  WritePicture(100, 50);
  menu.HelpAboutClick(0);
  EXPECT_EQ(menu.Loaded(), first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->geometry(), moved);
  EXPECT_EQ(PictureSize(first), QSize(375, 282));

  CloseBox(*first);
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(menu.Loaded(), nullptr);
  EXPECT_TRUE(WaitUntilGone(first));
  EXPECT_TRUE(mainWindow.isVisible());

  menu.HelpAboutClick(0);
  ASSERT_NE(menu.Loaded(), nullptr);
  EXPECT_EQ(menu.Loaded()->geometry(), QRect(427, 432, 414, 352));
  EXPECT_EQ(PictureSize(menu.Loaded()), QSize(100, 50));
}

}  // namespace
}  // namespace tolvane::testing
