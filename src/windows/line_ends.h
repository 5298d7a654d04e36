// The program's texts end their lines with a carriage return and a line
// feed, or a carriage return alone; Qt's text widgets break at "\n".
#pragma once

#include <QString>

namespace tolvane {

inline QString WidgetLineEnds(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace tolvane
