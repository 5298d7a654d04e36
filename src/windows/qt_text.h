// The library's Text and Qt's QString, one into the other.
#pragma once

#include <QString>

#include "text.h"

namespace tolvane {

inline QString ToQString(TextView text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

inline Text ToText(const QString& text) { return text.toStdU32String(); }

}  // namespace tolvane
