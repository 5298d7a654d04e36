// The program's windows beside the main window: a fixed dialog border (the
// user cannot resize them), the close box and the window menu, no minimise
// or maximise button and no task-bar button. They are shown modeless and
// open with their client area at the designed place on the screen. Make
// them with new: the close box deletes the window.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include "twips.h"

class QCloseEvent;

namespace tolvane {

class DialogWindow : public QWidget {
  Q_OBJECT

 public:
  // True once the close box has closed the window: it is going (deleted
  // when the event loop next runs) and is never shown again.
  bool IsUnloaded() const { return unloaded_; }

  // Makes the window visible and brings it to the front.
  void ShowModeless();

 protected:
  // `parent` is the main window: a window with a parent gets no task-bar
  // button of its own and stays above it.
  DialogWindow(QWidget* parent, const QString& caption, const TwipsRect& clientArea);

  // The close box or the window menu's close runs this, then the window
  // hides and goes. The program's end does not run it.
  virtual void Unload() {}

 private:
  void closeEvent(QCloseEvent* event) final;

  bool unloaded_ = false;
};

// A font as the designed windows ask for it: by name, in points, regular.
QFont DesignFont(const QString& family, double points);

}  // namespace tolvane
