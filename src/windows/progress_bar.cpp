/*
 * The setters only store a changed number and mark the bar dirty; PaintChanges turns any run of
 * such changes into one paint request, and paintEvent fits the stored numbers to what the style
 * can draw.
 */
#include "progress_bar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <algorithm>
#include <utility>

namespace tolvane {

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void ProgressBar::SetMaximum(int maximum) {
  if (maximum == maximum_) return;
  maximum_ = maximum;
  dirty_ = true;
}

void ProgressBar::SetValue(int value) {
  if (value == value_) return;
  value_ = value;
  dirty_ = true;
}

void ProgressBar::PaintChanges(bool now) {
  if (!std::exchange(dirty_, false)) return;
  if (now) {
    repaint();
  } else {
    update();
  }
}

void ProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionProgressBar option;
  option.initFrom(this);
  option.state |= QStyle::State_Horizontal;
  option.minimum = 0;
  // A range of 0 to 0 would make Qt draw a busy indicator instead of an empty bar.
  option.maximum = std::max(1, maximum_);
  option.progress = std::clamp(value_, 0, option.maximum);
  option.textVisible = false;
  style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
}

}  // namespace tolvane
