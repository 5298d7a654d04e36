// The about window AboutBox: the picture "tolvane.bmp" of the program
// folder in a frame, opened by the main window's "&About".
#pragma once

#include <QString>
#include <cstdint>

#include "dialog_window.h"
#include "window_slot.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tolvane {

class AboutBox : public DialogWindow {
  Q_OBJECT

 public:
  // Creates the window with its controls, hidden, and runs its Load, which
  // reads the picture from `appDir` + "/tolvane.bmp".
  explicit AboutBox(const QString& appDir, QWidget* parent = nullptr);

  QGroupBox* Frame1() const { return Frame1_; }
  QLabel* Image1() const { return Image1_; }
  QPushButton* Command1() const { return Command1_; }

 private:
  void Load(const QString& appDir);

  QGroupBox* Frame1_;
  QLabel* Image1_;
  QPushButton* Command1_;
};

// The Click of HelpAbout: shows AboutBox, loading it if it is not loaded.
class AboutMenu {
 public:
  AboutMenu(QWidget* mainWindow, QString appDir);

  // The menu array's one entry; the index is not looked at.
  void HelpAboutClick(std::int16_t /*Index*/) { slot_.Show(); }
  AboutBox* Loaded() const { return slot_.Loaded(); }

 private:
  WindowSlot<AboutBox> slot_;
};

}  // namespace tolvane
