#include "rtf_document.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// The character format at the first character of `text` in `doc`.
QTextCharFormat FormatOf(QTextDocument& doc, const QString& text) {
  const QTextCursor found = doc.find(text);
  EXPECT_FALSE(found.isNull()) << text.toStdString();
  QTextCursor at(&doc);
  at.setPosition(found.selectionStart() + 1);
  return at.charFormat();
}

// Formats that the document sets reach Qt's text document: character
// formats by run, paragraph formats by block, twips as pixels.
TEST(FillTextDocument, CarriesCharacterAndParagraphFormats) {
  const rtf::Document rtf = rtf::ReadRtf(
      R"({\rtf1{\fonttbl{\f0 Times New Roman;}{\f1 Courier New;}})"
      R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
      R"(\pard\qc\b\fs32 Title\par)"
      R"(\pard\li720\ri1440\fi-360\b0\fs24 plain {\i italic} {\ul under} {\strike struck})"
      R"( {\f1\cf1\highlight2 coloured}\line next\par)"
      R"(\qj\li0\ri0\fi0 justified\par})");
  QTextDocument doc;
  doc.setPlainText("old content");
  FillTextDocument(rtf, doc);

  ASSERT_EQ(doc.blockCount(), 3);
  EXPECT_EQ(doc.findBlockByNumber(0).text().toStdString(), "Title");
  // A line break stays inside its block.
  EXPECT_EQ(doc.findBlockByNumber(1).text().toStdString(),
            "plain italic under struck coloured\u2028next");
  EXPECT_EQ(doc.findBlockByNumber(2).text().toStdString(), "justified");

  const QTextBlockFormat title = doc.findBlockByNumber(0).blockFormat();
  EXPECT_EQ(title.alignment(), Qt::AlignHCenter);
  const QTextBlockFormat body = doc.findBlockByNumber(1).blockFormat();
  EXPECT_EQ(body.alignment(), Qt::AlignLeft);
  EXPECT_DOUBLE_EQ(body.leftMargin(), 48.0);
  EXPECT_DOUBLE_EQ(body.rightMargin(), 96.0);
  EXPECT_DOUBLE_EQ(body.textIndent(), -24.0);
  EXPECT_EQ(doc.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignJustify);

  const QTextCharFormat bold = FormatOf(doc, "Title");
  EXPECT_EQ(bold.fontWeight(), QFont::Bold);
  EXPECT_DOUBLE_EQ(bold.fontPointSize(), 16.0);
  EXPECT_EQ(bold.fontFamilies().toStringList(), QStringList{"Times New Roman"});

  const QTextCharFormat plain = FormatOf(doc, "plain");
  EXPECT_EQ(plain.fontWeight(), QFont::Normal);
  EXPECT_DOUBLE_EQ(plain.fontPointSize(), 12.0);
  EXPECT_FALSE(plain.fontItalic());
  EXPECT_FALSE(plain.hasProperty(QTextFormat::ForegroundBrush));
  EXPECT_TRUE(FormatOf(doc, "italic").fontItalic());
  EXPECT_TRUE(FormatOf(doc, "under").fontUnderline());
  EXPECT_TRUE(FormatOf(doc, "struck").fontStrikeOut());

  const QTextCharFormat coloured = FormatOf(doc, "coloured");
  EXPECT_EQ(coloured.foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(coloured.background().color(), QColor(0, 0, 255));
  EXPECT_EQ(coloured.fontFamilies().toStringList(), QStringList{"Courier New"});
}

// A document with no paragraphs leaves the text document empty; one with
// no font of its own leaves the font to the text document.
TEST(FillTextDocument, ReplacesEverythingAndLeavesTheFontOpen) {
  QTextDocument doc;
  doc.setPlainText("old content");
  FillTextDocument(rtf::ReadRtf("{\\rtf1 }"), doc);
  EXPECT_TRUE(doc.isEmpty());

  FillTextDocument(rtf::ReadRtf("plain text file"), doc);
  EXPECT_EQ(doc.toPlainText().toStdString(), "plain text file");
  EXPECT_FALSE(FormatOf(doc, "plain").hasProperty(QTextFormat::FontFamilies));
}

}  // namespace
}  // namespace tolvane
