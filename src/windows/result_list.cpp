/*
 * Keeps the entries in one text buffer and paints just the rows that touch the area to be redrawn.
 * An append stores its text and requests a throttled Refresh, which sets the scroll range and
 * schedules a paint, so the scroll bar may lag behind Count() until then. The scroll bar's value
 * is the index of the top row, on which painting and hit testing both rely. Mouse and key
 * selections meet in SelectByUser, which stores the selection, scrolls it into view and then emits
 * clicked.
 */
#include "result_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "qt_text.h"

namespace tolvane {
namespace {
constexpr int kTextMargin = 2;
}  // namespace

ResultList::ResultList(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  verticalScrollBar()->setSingleStep(1);
  UpdateRowHeight();
}

// The index must lie in 0 to Count() - 1. The result is a view into chars_, so it must not be kept
// across AddItem or Clear. After adding "ab" and "cde", ends_ holds 2 and 5, and Item(1) takes 3
// characters from position 2.
TextView ResultList::Item(int index) const {
  const auto i = static_cast<std::size_t>(index);
  const std::size_t start = i == 0 ? 0 : ends_[i - 1];
  return TextView(chars_).substr(start, ends_[i] - start);
}

void ResultList::Clear() {
  chars_.clear();
  ends_.clear();
  listIndex_ = -1;
  Refresh();
}

void ResultList::AddItem(const Text& item) {
  chars_ += item;
  ends_.push_back(chars_.size());
  refresh_.Request();
}

void ResultList::Refresh() {
  // A refresh still waiting would only repeat the work done here.
  refresh_.Cancel();
  UpdateScrollRange();
  viewport()->update();
}

void ResultList::UpdateRowHeight() {
  // At least 1, because the row arithmetic divides by this height.
  rowHeight_ = std::max(1, fontMetrics().height());
  UpdateScrollRange();
}

int ResultList::VisibleRows() const {
  return std::max(1, viewport()->height() / rowHeight_);
}

void ResultList::UpdateScrollRange() {
  QScrollBar* bar = verticalScrollBar();
  bar->setPageStep(VisibleRows());
  // With 100 entries and 6 visible rows the range ends at 94, which puts the last entry on the
  // bottom row.
  bar->setRange(0, std::max(0, Count() - VisibleRows()));
}

int ResultList::TopRow() const { return verticalScrollBar()->value(); }

int ResultList::RowAt(int y) const {
  const int row = TopRow() + y / rowHeight_;
  // The test of y is needed because division rounds toward zero: a y of -5 would otherwise count
  // as the top row.
  return y >= 0 && row < Count() ? row : -1;
}

void ResultList::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect dirty = event->rect();
  const int width = viewport()->width();
  const int first = TopRow() + dirty.top() / rowHeight_;
  // Partly visible rows are included; an empty list gives -1 and the loop does not run.
  const int last = std::min(Count() - 1, TopRow() + dirty.bottom() / rowHeight_);
  const QPalette& pal = palette();
  for (int row = first; row <= last; ++row) {
    const QRect rect(0, (row - TopRow()) * rowHeight_, width, rowHeight_);
    const bool selected = row == listIndex_;
    if (selected) painter.fillRect(rect, pal.brush(QPalette::Highlight));
    painter.setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(rect.adjusted(kTextMargin, 0, -kTextMargin, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     ToQString(Item(row)));
    if (selected && hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = rect;
      focus.backgroundColor = pal.color(QPalette::Highlight);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
  }
}

void ResultList::SelectByUser(int index) {
  // The key handler relies on this check: Up on the first entry, Down on the last and Home in an
  // empty list change nothing.
  if (index < 0 || index >= Count()) return;
  listIndex_ = index;
  Refresh();  // the scroll range must count the entry before it is shown
  QScrollBar* bar = verticalScrollBar();
  if (index < bar->value()) {
    bar->setValue(index);
  } else if (index >= bar->value() + VisibleRows()) {
    // With 6 visible rows from row 0, selecting entry 8 moves the top to row 3, so entry 8 is the
    // bottom row.
    bar->setValue(index - VisibleRows() + 1);
  }
  // Emitted last, so a handler sees the new selection and may change the list.
  emit clicked();
}

void ResultList::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int row = RowAt(event->position().toPoint().y());
  // A click on the entry already selected emits clicked again, unlike a key that leaves the
  // selection where it is.
  if (row >= 0) SelectByUser(row);
}

void ResultList::keyPressEvent(QKeyEvent* event) {
  const int page = VisibleRows();
  int target = listIndex_;
  switch (event->key()) {
    case Qt::Key_Up: target = listIndex_ < 0 ? 0 : listIndex_ - 1; break;
    case Qt::Key_Down: target = listIndex_ + 1; break;
    case Qt::Key_PageUp: target = std::max(0, listIndex_ - page); break;
    // No selection counts as row 0 here; in an empty list the target stays -1, equal to
    // listIndex_.
    case Qt::Key_PageDown: target = std::min(Count() - 1, std::max(0, listIndex_) + page); break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = Count() - 1; break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  if (target != listIndex_) SelectByUser(target);
}

void ResultList::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRange();
}

void ResultList::scrollContentsBy(int, int) { viewport()->update(); }

void ResultList::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) UpdateRowHeight();
}

void ResultList::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // The focus rectangle on the selected row depends on the focus, so it is painted anew.
  viewport()->update();
}

void ResultList::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

QSize ResultList::sizeHint() const { return {177, 356}; }

}  // namespace tolvane
