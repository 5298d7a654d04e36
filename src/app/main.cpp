#include <QApplication>

#include "program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The main window ends the program itself; the splash window hiding
  // before it shows must not.
  QApplication::setQuitOnLastWindowClosed(false);
  tolvane::Program program(QCoreApplication::applicationDirPath());
  return QApplication::exec();
}
