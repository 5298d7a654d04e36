/*
 * Draws a row of sunken text panels in which writing and painting are separate steps: a new text
 * only sets a bit in dirty_, and PaintChanges later turns the collected bits into one region to
 * paint. Panel places are not stored but worked out from the current width and panel2Width_
 * whenever painting or a tool tip needs them. panel2Width_ depends on the font, so it is measured
 * at construction and again on a font change.
 */
#include "status_bar.h"

#include <QHelpEvent>
#include <QPainter>
#include <QRegion>
#include <QSizeGrip>
#include <QToolTip>
#include <cstring>
#include <qdrawutil.h>

#include "main_window_layout.h"
#include "qt_text.h"
#include "twips.h"

namespace tolvane {
namespace {
constexpr int kTextMargin = 4;
// The longest text of panel 2: the search's count at its cap.
const char* const kWidestPanel2Text = "Found in: 32,767 Verses";
const char* const kToolTips[3] = {"Messages", "Shows verses matching search criteria",
                                  "Progress "};
}  // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent), grip_(new QSizeGrip(this)) {
  UpdatePanel2Width();
}

void StatusBar::PaintChanges(bool now) {
  QRegion changed;
  for (int panel = 1; panel <= 3; ++panel) {
    // Bit 0 stays unused: changes in panels 1 and 3 give 2 + 8 = 10.
    if (dirty_ & (1 << panel)) changed += PanelRect(panel);
  }
  dirty_ = 0;
  if (changed.isEmpty()) return;
  if (now) {
    repaint(changed);
  } else {
    update(changed);
  }
}

void StatusBar::UpdatePanel2Width() {
  // The 10 pixels added are two margins of 4 and 2 more; a text 130 pixels wide gives 140, stored
  // as 2100 twips.
  const int pixels =
      fontMetrics().horizontalAdvance(QString::fromLatin1(kWidestPanel2Text)) + 2 * kTextMargin + 2;
  panel2Width_ = Twips(pixels);
}

void StatusBar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    UpdatePanel2Width();
    update();
  }
}

void StatusBar::SetPanelText(int panel, const Text& text) {
  Text& current = texts_[panel - 1];
  // The search writes the same text for every line of a book.
  if (current.size() == text.size() &&
      std::memcmp(current.data(), text.data(), text.size() * sizeof(char32_t)) == 0) {
    return;
  }
  current = text;
  dirty_ |= 1 << panel;
}

QRect StatusBar::PanelRect(int panel) const {
  const PanelPlace place = PlaceStatusPanels(Twips(width()), panel2Width_).panel[panel - 1];
  const int left = Pixels(place.left);
  // Both edges are rounded before the subtraction, so a panel ends where one starting at its right
  // edge begins. With left and width both 22 twips, the edges fall on pixels 1 and 3 and the width
  // is 2; rounding the width alone would give 1.
  return QRect(left, 0, Pixels(place.left + place.width) - left, height());
}

QString StatusBar::PanelToolTip(int panel) const {
  return QString::fromLatin1(kToolTips[panel - 1]);
}

bool StatusBar::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    for (int panel = 1; panel <= 3; ++panel) {
      if (PanelRect(panel).contains(help->pos())) {
        QToolTip::showText(help->globalPos(), PanelToolTip(panel), this, PanelRect(panel));
        return true;
      }
    }
    QToolTip::hideText();
    // Left unaccepted, the event can still go on to the parent widget.
    event->ignore();
    return true;
  }
  return QWidget::event(event);
}

void StatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int panel = 1; panel <= 3; ++panel) {
    const QRect rect = PanelRect(panel);
    if (rect.width() < 4) continue;  // a window too narrow for the panel
    qDrawShadePanel(&painter, rect.adjusted(1, 2, -1, 0), palette(), /*sunken=*/true, 1);
    const Text& text = PanelText(panel);
    if (text.empty()) continue;
    const QRect inner = rect.adjusted(kTextMargin, 2, -kTextMargin, 0);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(ToQString(text), Qt::ElideRight, inner.width()));
  }
}

// Only the grip is moved: PanelRect reads the new width by itself.
void StatusBar::resizeEvent(QResizeEvent*) {
  const QSize size = grip_->sizeHint();
  grip_->setGeometry(width() - size.width(), height() - size.height(), size.width(),
                     size.height());
}

}  // namespace tolvane
