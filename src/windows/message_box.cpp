/*
 * Shows a modal box and returns only when the user has closed it.
 */
#include "message_box.h"

#include <QMessageBox>

#include "line_ends.h"

namespace tolvane {

void ShowMessageBox(QWidget* parent, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, WidgetLineEnds(text), QMessageBox::Ok, parent);
  // Otherwise Qt could take text that looks like markup for rich text.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace tolvane
