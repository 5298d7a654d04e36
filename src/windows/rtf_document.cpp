#include "rtf_document.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdlib>

#include "qt_text.h"
#include "twips.h"

namespace tolvane {
namespace {

// Qt's text cursor starts a new block at a "\n", a paragraph separator and
// its own two frame marks; inside our paragraph the first two are line
// breaks, and the marks, which are no characters, show as a replacement.
QString BlockText(const Text& text) {
  QString out = ToQString(text);
  for (QChar& c : out) {
    switch (c.unicode()) {
      case u'\n':
      case QChar::ParagraphSeparator: c = QChar::LineSeparator; break;
      case 0xFDD0:
      case 0xFDD1: c = QChar::ReplacementCharacter; break;
      default: break;
    }
  }
  return out;
}

QColor ToQColor(const rtf::Color& c) { return QColor(c.red, c.green, c.blue); }

QTextCharFormat ToCharFormat(const rtf::CharFormat& f) {
  QTextCharFormat format;
  format.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(f.italic);
  format.setFontUnderline(f.underline);
  format.setFontStrikeOut(f.strike);
  format.setFontPointSize(f.fontSize / 2.0);
  if (!f.fontName.empty()) format.setFontFamilies({ToQString(f.fontName)});
  if (f.foreground) format.setForeground(ToQColor(*f.foreground));
  if (f.background) format.setBackground(ToQColor(*f.background));
  return format;
}

Qt::Alignment ToQtAlignment(rtf::Alignment a) {
  switch (a) {
    case rtf::Alignment::kLeft: break;
    case rtf::Alignment::kCenter: return Qt::AlignHCenter;
    case rtf::Alignment::kRight: return Qt::AlignRight;
    case rtf::Alignment::kJustify: return Qt::AlignJustify;
  }
  return Qt::AlignLeft;
}

// Qt draws the larger of a block's top margin and the bottom margin of the
// block above it, RTF both: the whole gap goes to the lower block's top.
QTextBlockFormat ToBlockFormat(const rtf::ParagraphFormat& p, const ParagraphPixels& px,
                               double spaceAbove) {
  QTextBlockFormat format;
  format.setAlignment(ToQtAlignment(p.alignment));
  format.setLeftMargin(px.leftIndent);
  format.setRightMargin(px.rightIndent);
  format.setTextIndent(px.firstLineIndent);
  format.setTopMargin(spaceAbove + px.spaceBefore);
  format.setBottomMargin(px.spaceAfter);
  if (p.lineSpacing == 0) return format;  // single
  if (p.lineSpacingMultiple) {
    format.setLineHeight(std::abs(p.lineSpacing) * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
  } else {
    format.setLineHeight(px.lineSpacing, p.lineSpacing > 0 ? QTextBlockFormat::MinimumHeight
                                                           : QTextBlockFormat::FixedHeight);
  }
  return format;
}

}  // namespace

ParagraphPixels ToPixels(const rtf::ParagraphFormat& f, double pixelsPerPoint) {
  return {
      .leftIndent = static_cast<double>(Pixels(f.leftIndent)),
      .rightIndent = static_cast<double>(Pixels(f.rightIndent)),
      .firstLineIndent = static_cast<double>(Pixels(f.firstLineIndent)),
      .spaceBefore = TypePixels(f.spaceBefore, pixelsPerPoint),
      .spaceAfter = TypePixels(f.spaceAfter, pixelsPerPoint),
      .lineSpacing = TypePixels(std::abs(f.lineSpacing), pixelsPerPoint),
  };
}

void FillTextDocument(const rtf::Document& doc, QTextDocument& out, double pixelsPerPoint) {
  out.clear();
  QTextCursor cursor(&out);
  cursor.beginEditBlock();
  bool first = true;
  double spaceAbove = 0;  // the space after the paragraph before
  for (const rtf::Paragraph& p : doc.paragraphs) {
    const ParagraphPixels px = ToPixels(p.format, pixelsPerPoint);
    const QTextBlockFormat block = ToBlockFormat(p.format, px, spaceAbove);
    spaceAbove = px.spaceAfter;
    const QTextCharFormat mark = ToCharFormat(p.markFormat);
    if (first) {
      // The empty document already has its one block.
      cursor.setBlockFormat(block);
      cursor.setBlockCharFormat(mark);
      first = false;
    } else {
      cursor.insertBlock(block, mark);
    }
    for (const rtf::Run& run : p.runs) cursor.insertText(BlockText(run.text), ToCharFormat(run.format));
  }
  cursor.endEditBlock();
}

}  // namespace tolvane
