// Shows a document of our RTF reader in Qt's text document, the content
// of a rich-text box.
#pragma once

#include "rtf_reader.h"

class QTextDocument;

namespace tolvane {

inline constexpr double kTwipsPerPixel = 15.0;

// Replaces the whole content of `out` with `doc`. What the document leaves
// open (the font name, the automatic colours) stays as `out` has it.
void FillTextDocument(const rtf::Document& doc, QTextDocument& out);

}  // namespace tolvane
