// The result list FoundBox: entries in the order added, never sorted, one
// selected at a time. Made for many appends during a search: rows are of
// one height, so an append only stores its text; what shows on screen is
// brought up to date at most once per refresh interval, never per append.
#pragma once

#include <QAbstractScrollArea>
#include <vector>

#include "refresh_throttle.h"

#include "text.h"

namespace tolvane {

class ResultList : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit ResultList(QWidget* parent = nullptr);

  void Clear();
  void AddItem(const Text& item);
  int Count() const { return static_cast<int>(ends_.size()); }
  TextView Item(int index) const;
  // -1 when no entry is selected.
  int ListIndex() const { return listIndex_; }

  // Brings the scroll bar and the picture up to date now rather than at the
  // next refresh.
  void Refresh();
  bool RefreshPending() const { return refresh_.Pending(); }

  int RowHeight() const { return rowHeight_; }
  int TopRow() const;
  int RowAt(int y) const;

 signals:
  // The user selected an entry (a click on it, or a key that moves the
  // selection); the Click of FoundBox.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The scroll bar counts rows, not pixels: the rows are painted anew.
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  QSize sizeHint() const override;

 private:
  void UpdateRowHeight();
  void UpdateScrollRange();
  int VisibleRows() const;  // whole rows that fit
  void SelectByUser(int index);

  // The entries one after the other in one buffer, so that an append
  // allocates nothing once the buffer has grown; ends_[i] is where entry i
  // ends.
  Text chars_;
  std::vector<std::size_t> ends_;
  int listIndex_ = -1;
  int rowHeight_ = 1;
  RefreshThrottle refresh_{[this] { Refresh(); }};
};

}  // namespace tolvane
