// The Ten Commandments window: one of the two RTF documents of the program
// folder in a read-only rich-text box, chosen from the main window's menu
// "&Ten Commandments".
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "dialog_window.h"
#include "layout_limits.h"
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

  // Far above the program's own documents, and as much as the reader and
  // the box take in well under a second.
  static constexpr qint64 kMaxFileBytes = 512 * 1024;

  // Replaces the whole content of RTBox1 with the RTF document at `path`.
  // A file that cannot be read (missing, not a file, binary, larger than
  // kMaxFileBytes) or that the box cannot lay out in about a second (past
  // a limit of layout_limits.h) leaves the box empty and returns the
  // message that names it and says why. Broken RTF shows what it holds, a
  // plain text file its text.
  std::optional<QString> LoadFile(const QString& path);

  // The lines of RTBox1 at their narrowest, with the scroll bar shown: the
  // box that LoadFile holds a document's layout limits against.
  LayoutBox RTBox1Lines() const;

  QTextEdit* RTBox1() const { return RTBox1_; }
  QPushButton* SSCommand1() const { return SSCommand1_; }

 protected:
  void Unload() override;

 private:
  // Fills the box with `doc`, laid out in `box`.
  void FillRTBox1(const rtf::Document& doc, const LayoutBox& box);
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
