// Shows a document of our RTF reader in Qt's text document, the content
// of a rich-text box.
#pragma once

#include "rtf_reader.h"

class QTextDocument;

namespace tolvane {

// A paragraph's lengths in pixels, as the box draws them and as its layout
// limits estimate them. Indents belong to the box, whose place and size are
// designed at 15 twips a pixel, so an indent leaves the same room at every
// dpi. The spaces between lines and paragraphs belong to the type, whose
// points the screen's dpi sizes: a line spaced exactly 12 points stays as
// tall as a 12-point font.
struct ParagraphPixels {
  double leftIndent;
  double rightIndent;
  double firstLineIndent;
  double spaceBefore;
  double spaceAfter;
  double lineSpacing;  // the size of an exact or at-least spacing
};

ParagraphPixels ToPixels(const rtf::ParagraphFormat& f, double pixelsPerPoint);

// Replaces the whole content of `out` with `doc`, for a screen of
// `pixelsPerPoint`. What the document leaves open (the font name, the
// automatic colours) stays as `out` has it.
void FillTextDocument(const rtf::Document& doc, QTextDocument& out, double pixelsPerPoint);

}  // namespace tolvane
