// The progress bar ProgressBar1: Min 0, a maximum and a value, the filled
// part drawn by the style. A change is painted by PaintChanges, when its
// owner says: the search sets it for every book.
#pragma once

#include <QWidget>


namespace tolvane {

class ProgressBar : public QWidget {
  Q_OBJECT

 public:
  explicit ProgressBar(QWidget* parent = nullptr);

  int Minimum() const { return 0; }
  int Maximum() const { return maximum_; }
  int Value() const { return value_; }
  void SetMaximum(int maximum);
  // A value above the maximum shows a full bar.
  void SetValue(int value);
  // Paints a change since the last call: before it returns when `now`,
  // otherwise when the events next run.
  void PaintChanges(bool now);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int maximum_ = 100;
  int value_ = 0;
  bool dirty_ = false;
};

}  // namespace tolvane
