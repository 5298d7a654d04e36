// The search tips window TipWin: a fixed, read-only text of advice on
// queries, opened by the main window's "Search Tips" button.
#pragma once

#include <QString>

#include "dialog_window.h"
#include "window_slot.h"

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace tolvane {

class TipWin : public DialogWindow {
  Q_OBJECT

 public:
  // Creates the window with its controls, hidden, and runs its Load.
  explicit TipWin(QWidget* parent = nullptr);

  // What Text1 holds, its line ends as CR LF.
  const QString& Text1Text() const { return text1_; }

  QFrame* SSPanel1() const { return SSPanel1_; }
  QPlainTextEdit* Text1() const { return Text1_; }
  QPushButton* Command1() const { return Command1_; }

 protected:
  void Unload() override;

 private:
  void Load();
  void SetText1Text(const QString& text);

  QFrame* SSPanel1_;
  QPlainTextEdit* Text1_;
  QPushButton* Command1_;
  QString text1_;
};

// The Click of STips: shows TipWin, loading it if it is not loaded.
class SearchTips {
 public:
  explicit SearchTips(QWidget* mainWindow);

  void STipsClick() { slot_.Show(); }
  TipWin* Loaded() const { return slot_.Loaded(); }

 private:
  WindowSlot<TipWin> slot_;
};

}  // namespace tolvane
