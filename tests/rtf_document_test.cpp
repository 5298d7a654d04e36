#include "rtf_document.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

constexpr double kAt96Dpi = 96.0 / 72;  // pixels a point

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
  FillTextDocument(rtf, doc, kAt96Dpi);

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
  FillTextDocument(rtf::ReadRtf("{\\rtf1 }"), doc, kAt96Dpi);
  EXPECT_TRUE(doc.isEmpty());

  FillTextDocument(rtf::ReadRtf("plain text file"), doc, kAt96Dpi);
  EXPECT_EQ(doc.toPlainText().toStdString(), "plain text file");
  EXPECT_FALSE(FormatOf(doc, "plain").hasProperty(QTextFormat::FontFamilies));
}

// A paragraph stays one block: the characters at which Qt's text cursor
// would start another are line breaks, or its frame marks a replacement.
TEST(FillTextDocument, KeepsEachParagraphOneBlock) {
  QTextDocument doc;
  FillTextDocument(rtf::ReadRtf(R"({\rtf1 a\line b\u8233?c\u-560?d\u-559?e\par f})"), doc, kAt96Dpi);
  ASSERT_EQ(doc.blockCount(), 2);
  EXPECT_EQ(doc.begin().text(), QStringLiteral("a\u2028b\u2028c\uFFFDd\uFFFDe"));
  EXPECT_EQ(doc.lastBlock().text(), QStringLiteral("f"));
}

// Where each block of `rtf` lies once laid out, its margins left out: the
// top and the height in pixels, in a font of 16 pixels.
std::vector<QRectF> LaidOut(const std::string& rtf, double pixelsPerPoint = kAt96Dpi) {
  QTextDocument doc;
  QFont font;
  font.setPixelSize(16);
  doc.setDefaultFont(font);
  doc.setTextWidth(400);
  FillTextDocument(rtf::ReadRtf(rtf), doc, pixelsPerPoint);
  std::vector<QRectF> blocks;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    blocks.push_back(doc.documentLayout()->blockBoundingRect(b));
  }
  return blocks;
}

// The space between paragraphs is the one after the upper and the one
// before the lower added up, at 15 twips a pixel.
TEST(FillTextDocument, SpacesParagraphsApart) {
  const struct {
    const char* name;
    const char* between;  // the RTF between two paragraphs "a" and "b"
    double gap;           // pixels from the bottom of a to the top of b
  } cases[] = {
      {"none", R"(\par )", 0},
      {"after", R"(\sa120\par )", 8},
      {"before", R"(\par\sb240 )", 16},
      {"after and before add up", R"(\sa120\par\sb240 )", 24},
      {"pard ends them", R"(\par\pard )", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<QRectF> blocks = LaidOut(std::string(R"({\rtf1 a)") + c.between + "b}");
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_DOUBLE_EQ(blocks[1].top() - blocks[0].bottom(), c.gap);
  }
  // The shipped documents' spacing: every paragraph 8 pixels below the one before.
  const std::vector<QRectF> spaced = LaidOut(R"({\rtf1\pard\sa120 a\par b\par c\par})");
  ASSERT_EQ(spaced.size(), 3u);
  EXPECT_DOUBLE_EQ(spaced[2].top() - spaced[1].bottom(), 8);
  EXPECT_DOUBLE_EQ(spaced[1].top() - spaced[0].bottom(), 8);
}

// The pitch from the first line of a paragraph of `spacing` to its second,
// in a font of 16 pixels.
double LinePitch(const char* spacing, double pixelsPerPoint = kAt96Dpi) {
  QTextDocument doc;
  QFont font;
  font.setPixelSize(16);
  doc.setDefaultFont(font);
  FillTextDocument(rtf::ReadRtf(std::string(R"({\rtf1)") + spacing + R"( a\line b})"), doc,
                   pixelsPerPoint);
  doc.documentLayout()->documentSize();  // the whole layout
  const QTextLayout* lines = doc.begin().layout();
  EXPECT_EQ(lines->lineCount(), 2);
  return lines->lineCount() == 2 ? lines->lineAt(1).y() - lines->lineAt(0).y() : 0.0;
}

// Line spacing: at least or exactly so many twips, or a multiple of single
// spacing.
TEST(FillTextDocument, SpacesLines) {
  const auto pitch = [](const char* spacing) { return LinePitch(spacing); };
  const double single = pitch("");
  ASSERT_GT(single, 0);
  const struct {
    const char* name;
    const char* spacing;
    double pitch;
  } cases[] = {
      {"auto", R"(\sl0)", single},
      {"exactly 40 pixels", R"(\sl-600)", 40},
      {"exactly less than single", R"(\sl-150)", 10},
      {"at least 40 pixels", R"(\sl600)", 40},
      {"at least less than single", R"(\sl15)", single},
      {"double", R"(\sl480\slmult1)", 2 * single},
      {"one and a half", R"(\sl360\slmult1)", 1.5 * single},
      {"pard ends it", R"(\sl-600\pard)", single},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(pitch(c.spacing), c.pitch, 0.5);
  }
}

// Indents keep to the box, which is 15 twips a pixel at every dpi; the
// spaces between paragraphs and lines keep to the type, whose points the
// screen's dpi sizes.
TEST(FillTextDocument, IndentsKeepToTheBoxAndSpacesToTheType) {
  const struct {
    int dpi;
    double space;  // \sa120, 6 points
    double pitch;  // \sl-600, exactly 30 points
  } cases[] = {
      {72, 6, 30},
      {96, 8, 40},
      {144, 12, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    const double pixelsPerPoint = c.dpi / 72.0;
    QTextDocument doc;
    FillTextDocument(rtf::ReadRtf(R"({\rtf1\li720\ri1440\fi-360 a\par})"), doc, pixelsPerPoint);
    const QTextBlockFormat indented = doc.begin().blockFormat();
    EXPECT_DOUBLE_EQ(indented.leftMargin(), 48);
    EXPECT_DOUBLE_EQ(indented.rightMargin(), 96);
    EXPECT_DOUBLE_EQ(indented.textIndent(), -24);

    const std::vector<QRectF> blocks = LaidOut(R"({\rtf1 a\sa120\par b})", pixelsPerPoint);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_DOUBLE_EQ(blocks[1].top() - blocks[0].bottom(), c.space);
    EXPECT_NEAR(LinePitch(R"(\sl-600)", pixelsPerPoint), c.pitch, 0.5);
  }
}

}  // namespace
}  // namespace tolvane
