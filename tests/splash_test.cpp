/*
 * Runs the real Program on a temporary folder and follows its splash window until the main window
 * replaces it. Constructing Program shows the splash at once; the main window appears only after
 * the event loop has run for the timer's interval, so the tests look at the splash first and then
 * wait. The current directory is shared by the whole process, so the fixture sets it before and
 * after each test.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>

#include "program.h"
#include "window_fixture.h"

namespace tolvane {
namespace {

class SplashTest : public ::testing::Test {
 protected:
  SplashTest() {
    folder.WriteBook("Genesis.txt", "1:1 In the beginning\r\n");
    // Starts outside the program folder, so that finding it as the current directory later proves
    // that Program changed to it.
    QDir::setCurrent(QDir::tempPath());
  }
  // This body runs before the folder member is destroyed, so the process has left the directory by
  // then.
  ~SplashTest() override { QDir::setCurrent(QDir::tempPath()); }

  void WritePicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(QString::fromStdString((folder.path() / "tolvane.bmp").string()), "BMP"));
  }

  static int MainWindows() {
    int count = 0;
    // The cast gives null for other top-level widgets, the splash among them; hidden main windows
    // count too.
    for (QWidget* w : QApplication::topLevelWidgets()) count += qobject_cast<Tolvane*>(w) != nullptr;
    return count;
  }

  testing::ProgramFolder folder;
};

// The splash window shows the picture for 4,500 ms, then hides, and the
// main window is loaded and shown exactly once.
TEST_F(SplashTest, ShowsThePictureThenTheMainWindowOnce) {
  WritePicture({375, 282});
  // Started before Program, so the measured time includes the whole timer interval; the check
  // below allows it to fire 5 ms early.
  QElapsedTimer clock;
  clock.start();
  Program program(QString::fromStdString(folder.path().string()));
  Splash1& splash = program.splash();

  EXPECT_TRUE(splash.isVisible());
  // The picture's 375 by 282 plus 4 pixels on each side gives 383 by 290.
  EXPECT_EQ(splash.geometry(), QRect(333, 404, 383, 290));
  EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(splash.windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);  // no task-bar button
  EXPECT_EQ(splash.palette().color(QPalette::Window), QColor(192, 192, 255));
  EXPECT_EQ(splash.Image1()->geometry(), QRect(4, 4, 375, 282));
  EXPECT_EQ(splash.Image1()->pixmap().size(), QSize(375, 282));
  // Canonical paths resolve symbolic links, so a temporary folder reached through one still
  // compares equal.
  EXPECT_EQ(QDir::current().canonicalPath(),
            QDir(QString::fromStdString(folder.path().string())).canonicalPath());
  EXPECT_EQ(program.mainWindow(), nullptr);
  EXPECT_EQ(MainWindows(), 0);

  ASSERT_TRUE(QTest::qWaitFor([&] { return program.mainWindow() != nullptr; }, 10000));
  EXPECT_GE(clock.elapsed(), Splash1::kTimer1IntervalMs - 5);
  EXPECT_FALSE(splash.isVisible());
  EXPECT_FALSE(splash.Timer1().isActive());
  EXPECT_TRUE(program.mainWindow()->isVisible());
  EXPECT_EQ(program.mainWindow()->BrowseBox()->count(), 66);
  // Lets further events run, so that a second load of the main window would show in the count.
  QTest::qWait(50);
  EXPECT_EQ(MainWindows(), 1);
}

TEST_F(SplashTest, PictureAtItsOwnSizeAndMissingPictureShowsNone) {
  WritePicture({500, 400});
  {
    Program program(QString::fromStdString(folder.path().string()));
    EXPECT_EQ(program.splash().Image1()->geometry(), QRect(4, 4, 500, 400));  // cut by the window
  }
  std::filesystem::remove(folder.path() / "tolvane.bmp");
  Program program(QString::fromStdString(folder.path().string()));
  EXPECT_TRUE(program.splash().isVisible());
  EXPECT_TRUE(program.splash().Image1()->pixmap().isNull());
}

TEST_F(SplashTest, RefusesToBeClosedBeforeItsTime) {
  Program program(QString::fromStdString(folder.path().string()));
  // close() returns false when the window refuses the close event; the timer must keep running,
  // since it brings up the main window.
  EXPECT_FALSE(program.splash().close());
  EXPECT_TRUE(program.splash().isVisible());
  EXPECT_TRUE(program.splash().Timer1().isActive());
}

}  // namespace
}  // namespace tolvane
