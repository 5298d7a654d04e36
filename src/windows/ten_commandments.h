// The Ten Commandments window: one of the two RTF documents of the program
// folder in a read-only rich-text box, chosen from the main window's menu
// "&Ten Commandments".
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "dialog_window.h"
#include "message_box.h"
#include "window_slot.h"

class QPushButton;
class QTextEdit;

namespace tolvane {

class TenCommandments : public DialogWindow {
  Q_OBJECT

 public:
  // Creates the window with its controls, hidden, the box empty.
  explicit TenCommandments(QWidget* parent = nullptr);

  // Replaces the whole content of RTBox1 with the RTF document at `path`.
  // A file that cannot be read (missing, not a file, binary) leaves the box
  // empty and returns the message that names it and says why. Broken RTF
  // shows what it holds, a plain text file its text.
  std::optional<QString> LoadFile(const QString& path);

  QTextEdit* RTBox1() const { return RTBox1_; }
  QPushButton* SSCommand1() const { return SSCommand1_; }

 protected:
  void Unload() override;

 private:
  void SSCommand1Click();

  QPushButton* SSCommand1_;
  QTextEdit* RTBox1_;
};

// The Click of TC: index 0 "&Old Version", 1 "&Translated".
class TenCommandmentsMenu {
 public:
  // `appDir` is the program folder; `msgBox` shows the "Error" box of a
  // file that cannot be read.
  TenCommandmentsMenu(QWidget* mainWindow, QString appDir, MessageBoxFn msgBox = ShowMessageBox);

  void TCClick(std::int16_t Index);
  TenCommandments* Loaded() const { return slot_.Loaded(); }

 private:
  QString appDir_;
  MessageBoxFn msgBox_;
  WindowSlot<TenCommandments> slot_;
};

}  // namespace tolvane
