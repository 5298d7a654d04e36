// A text box that the user reads but cannot change: it scrolls, and the
// mouse and the keys select and copy; lines wrap at the box's width, with
// no horizontal scroll bar; Tab moves the focus on instead of typing.
#pragma once

#include <Qt>

namespace tolvane {

template <typename Box>  // QPlainTextEdit or QTextEdit
void LockTextBox(Box& box, Qt::ScrollBarPolicy vertical) {
  box.setReadOnly(true);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.setLineWrapMode(Box::WidgetWidth);
  box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box.setVerticalScrollBarPolicy(vertical);
  box.setTabChangesFocus(true);
  box.setUndoRedoEnabled(false);
}

}  // namespace tolvane
