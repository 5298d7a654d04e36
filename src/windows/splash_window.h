// The splash window Splash1: the program's picture for 4,500 ms, then the
// main window.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;

namespace tolvane {

class Splash1 : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTimer1IntervalMs = 4500;

  // Load: makes `programFolder` the current directory and loads the picture
  // "tolvane.bmp" from it by its bare name; Timer1 starts counting. When it
  // fires, the window hides and runs `showMainWindow`, once.
  Splash1(const QString& programFolder, std::function<void()> showMainWindow,
          QWidget* parent = nullptr);

  QLabel* Image1() const { return Image1_; }
  const QTimer& Timer1() const { return Timer1_; }

 protected:
  // The window has no close box; a close request from the system is
  // refused, or the main window would never come.
  void closeEvent(QCloseEvent* event) override;

 private:
  void Timer1Timer();

  QLabel* Image1_;
  QTimer Timer1_;
  std::function<void()> showMainWindow_;
};

}  // namespace tolvane
