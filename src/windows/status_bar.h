// The status bar StatusBar1: three text panels with their tool tips and a
// size grip at the right end. A text that does not change is not written
// again, and a change is painted at the next refresh, so a search can set
// its texts on every line for almost nothing.
#pragma once

#include <QWidget>

#include "refresh_throttle.h"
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

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void UpdatePanel2Width();
  void RefreshPanels();

  Text texts_[3];
  int panel2Width_ = 0;  // twips
  int dirty_ = 0;  // panels changed since the last refresh, one bit each
  RefreshThrottle refresh_{[this] { RefreshPanels(); }};
  QSizeGrip* grip_;
};

}  // namespace tolvane
