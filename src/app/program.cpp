#include "program.h"

#include "qt_text.h"

namespace tolvane {

Program::Program(const QString& programFolder)
    : programFolder_(programFolder), splash_(programFolder, [this] { ShowMainWindow(); }) {
  splash_.show();
}

Program::~Program() = default;

void Program::ShowMainWindow() {
  // Loading runs the start-up before the window shows; between the splash
  // window hiding and this, no window of the program is visible.
  if (!mainWindow_) mainWindow_ = std::make_unique<Tolvane>(ToText(programFolder_));
  mainWindow_->show();
  mainWindow_->raise();
  mainWindow_->activateWindow();
}

}  // namespace tolvane
