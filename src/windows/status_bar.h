// The status bar StatusBar1: three text panels with their tool tips and a
// size grip at the right end. A text that does not change is not written
// again, so a search can set its texts on every line for almost nothing; a
// change is painted by PaintChanges, when its owner says.
#pragma once

#include <QWidget>

#include "text.h"

class QSizeGrip;

namespace tolvane {

class StatusBar : public QWidget {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent = nullptr);

  // Panels are numbered 1 to 3.
  void SetPanelText(int panel, const Text& text);
  const Text& PanelText(int panel) const { return texts_[panel - 1]; }
  QRect PanelRect(int panel) const;  // in pixels, in the bar
  QString PanelToolTip(int panel) const;
  // Paints the panels changed since the last call: before it returns when
  // `now`, otherwise when the events next run.
  void PaintChanges(bool now);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void UpdatePanel2Width();

  Text texts_[3];
  int panel2Width_ = 0;  // twips
  int dirty_ = 0;  // panels changed since the last paint, one bit each
  QSizeGrip* grip_;
};

}  // namespace tolvane
