// The program's modal message box: a title, the text, no icon and one OK
// button. A carriage return in the text, with or without a line feed after
// it, starts a new line.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tolvane {

void ShowMessageBox(QWidget* parent, const QString& text, const QString& title);

// How a window shows its message box: ShowMessageBox, or a recorder in tests.
using MessageBoxFn =
    std::function<void(QWidget* parent, const QString& text, const QString& title)>;

}  // namespace tolvane
