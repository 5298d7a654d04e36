#include <QDir>
#include <QPixmap>

#include "window_fixture.h"

namespace tolvane {
namespace {

using ScreenshotTest = testing::WindowTest;

// A picture of the real window after a search and a click on its first
// result, for a person to look at (the README shows it). The imported text
// when the build has it.
TEST_F(ScreenshotTest, MainWindowAfterASearch) {
  const auto imported = testing::ImportedProgramFolder();
  if (!imported.empty()) {
    window = std::make_unique<testing::RecordingTolvane>(FromUtf8(imported.string()));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  } else {
    Open("1:1 In the beginning God created the heaven and the earth.\r\n");
    folder.WriteBook("2Chronicles.txt",
                     "17:1 And Jehoshaphat his son reigned in his stead, and strengthened "
                     "himself against Israel.\r\n"
                     "17:3 And the LORD was with Jehoshaphat, because he walked in the first "
                     "ways of his father David, and sought not unto Baalim;\r\n");
  }
  Search(QStringLiteral("jehoshaphat"));
  ASSERT_GT(window->FoundBox()->Count(), 0);
  ClickResult(0);
  ASSERT_NE(window->VBoxText(), U"");
  QTest::qWait(100);

  const QDir dir(QStringLiteral(TOLVANE_SCREENSHOT_DIR));
  ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
  const QString file = dir.filePath(QStringLiteral("main-window.png"));
  ASSERT_TRUE(window->grab().save(file)) << file.toStdString();
}

}  // namespace
}  // namespace tolvane
