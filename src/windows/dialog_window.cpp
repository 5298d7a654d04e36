#include "dialog_window.h"

#include <QCloseEvent>

namespace tolvane {

DialogWindow::DialogWindow(QWidget* parent, const QString& caption, const TwipsRect& clientArea)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(caption);
  // A window's geometry is its client area's (its pos would be the frame's).
  const QRect client = PixelRect(clientArea);
  setFixedSize(client.size());
  setGeometry(client);
  // Closing one of these never ends the program, even with the main window
  // hidden.
  setAttribute(Qt::WA_QuitOnClose, false);
}

void DialogWindow::ShowModeless() {
  show();
  raise();
  activateWindow();
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (unloaded_) return;
  Unload();
  hide();
  unloaded_ = true;
  // Never delete a widget inside its own event handler.
  deleteLater();
}

QFont DesignFont(const QString& family, double points) {
  QFont font(family);
  font.setPointSizeF(points);
  return font;
}

}  // namespace tolvane
