// The program's start: the splash window first, then, when its timer has
// fired, the main window, loaded and shown once.
#pragma once

#include <QString>
#include <memory>

#include "main_window.h"
#include "splash_window.h"

namespace tolvane {

class Program {
 public:
  // Opens the splash window; the event loop does the rest.
  explicit Program(const QString& programFolder);
  ~Program();

  Splash1& splash() { return splash_; }
  // Null until the splash window's timer has fired.
  Tolvane* mainWindow() const { return mainWindow_.get(); }

 private:
  void ShowMainWindow();

  QString programFolder_;
  std::unique_ptr<Tolvane> mainWindow_;  // goes after the splash window
  Splash1 splash_;
};

}  // namespace tolvane
