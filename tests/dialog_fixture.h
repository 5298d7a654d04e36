// The windows beside the main window, in a test: a plain widget stands in
// for the main window, and a program folder of the test's own holds the
// data files.
#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <QRect>
#include <QTest>
#include <QWidget>

#include "program_folder.h"

namespace tolvane::testing {

class DialogTest : public ::testing::Test {
 protected:
  QString AppDir() const { return QString::fromStdString(folder.path().string()); }

  ProgramFolder folder;
  QWidget mainWindow;
};

// The kind every such window has: a fixed dialog border, the close box and
// the window menu, no minimise or maximise button, owned by the main window
// (no task-bar button), its client area at `client` (pixels).
inline void ExpectDialogWindow(const QWidget& window, const QWidget& mainWindow,
                               const QRect& client) {
  EXPECT_TRUE(window.isWindow());
  EXPECT_EQ(window.parentWidget(), &mainWindow);
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window.minimumSize(), client.size());
  EXPECT_EQ(window.maximumSize(), client.size());
  EXPECT_EQ(window.geometry(), client);
}

// A window that its close box unloaded goes once the event loop runs.
template <typename Window>
bool WaitUntilGone(const QPointer<Window>& window) {
  return QTest::qWaitFor([&window] { return window.isNull(); });
}

// Closes `window` as its close box does.
inline void CloseBox(QWidget& window) { window.close(); }

}  // namespace tolvane::testing
