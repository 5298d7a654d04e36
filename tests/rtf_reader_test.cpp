/*
 * Feeds short RTF strings to ReadRtf and compares the resulting document as text. The Render
 * overloads flatten a document into paragraphs and those into runs, leaving out whatever has its
 * default value, so an expected string names only what differs. Most tests are tables of rows that
 * go one by one through ExpectReads, which also demands that the input was taken for RTF. The
 * tests of plain text, binary input, paragraph marks and the data file look into the document
 * directly.
 */
#include "rtf_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace tolvane::rtf {
namespace {

std::string Hex(const Color& c) {
  // "#FF0000" and its terminating zero fill the buffer exactly, as long as no component is above
  // 255.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", c.red, c.green, c.blue);
  return buffer;
}

// Appends `part` to a blank-separated list.
void Add(std::string& list, const std::string& part) {
  // The blank goes in front of a part, and only when the list already holds something: "b" and
  // then "fs=32" give "b fs=32".
  list += (list.empty() ? "" : " ") + part;
}

// The formats of a run that differ from the defaults, e.g. "b fs=32 f=Arial".
std::string Render(const CharFormat& f) {
  std::string out;
  auto add = [&out](const std::string& part) { Add(out, part); };
  // The order of these checks is the order an expected string must use, whatever the order of the
  // words in the RTF.
  if (f.bold) add("b");
  if (f.italic) add("i");
  if (f.underline) add("u");
  if (f.strike) add("s");
  if (f.fontSize != kDefaultFontSize) add("fs=" + std::to_string(f.fontSize));
  if (!f.fontName.empty()) add("f=" + ToUtf8(f.fontName));
  // Colours are tested for presence, not value: a black set explicitly prints as fg=#000000, while
  // an unset colour prints nothing.
  if (f.foreground) add("fg=" + Hex(*f.foreground));
  if (f.background) add("bg=" + Hex(*f.background));
  return out;
}

// Puts the paragraph's formats in angle brackets ahead of its runs, e.g. "<qc li=720> a". The
// format of the paragraph mark is left out, so a test that depends on it has to read markFormat
// itself.
std::string Render(const Paragraph& p) {
  const ParagraphFormat& f = p.format;
  std::string head;
  auto add = [&head](const std::string& part) { Add(head, part); };
  switch (f.alignment) {
    case Alignment::kLeft: break;
    case Alignment::kCenter: add("qc"); break;
    case Alignment::kRight: add("qr"); break;
    case Alignment::kJustify: add("qj"); break;
  }
  if (f.leftIndent != 0) add("li=" + std::to_string(f.leftIndent));
  if (f.rightIndent != 0) add("ri=" + std::to_string(f.rightIndent));
  if (f.firstLineIndent != 0) add("fi=" + std::to_string(f.firstLineIndent));
  if (f.spaceBefore != 0) add("sb=" + std::to_string(f.spaceBefore));
  if (f.spaceAfter != 0) add("sa=" + std::to_string(f.spaceAfter));
  if (f.lineSpacing != 0) add("sl=" + std::to_string(f.lineSpacing));
  // Printed even when lineSpacing is 0, so a flag left behind by an earlier \slmult1 would show up
  // in the comparison.
  if (f.lineSpacingMultiple) add("slmult");
  std::string out = head.empty() ? "" : "<" + head + "> ";
  for (const Run& run : p.runs) {
    std::string text;
    for (char32_t c : run.text) {
      // Breaks and tabs inside a run get visible names, which leaves "\n" in the output to mean a
      // new paragraph and nothing else.
      text += c == '\n' ? "<br>" : c == '\t' ? "<tab>" : ToUtf8(Text(1, c));
    }
    const std::string format = Render(run.format);
    // Every run with a format gets its own brackets, so "[b|a][b|b]" and "[b|ab]" stay distinct
    // and a missing merge shows. Two unformatted runs side by side look like one.
    out += format.empty() ? text : "[" + format + "|" + text + "]";
  }
  return out;
}

// The document as text: one line per paragraph, every run with the formats
// it does not share with the defaults in brackets: "a[b i|bold italic]".
std::string Render(const Document& doc) {
  std::string out;
  for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
    // The newline separates paragraphs and does not end them, so a trailing empty paragraph shows
    // as a newline at the end. A document without paragraphs and one with a single unformatted
    // empty paragraph both give "".
    if (i > 0) out += "\n";
    out += Render(doc.paragraphs[i]);
  }
  return out;
}

// One row of a test table: ReadRtf gets rtf, Render must give expected, and name is printed when
// the row fails.
struct ReadCase {
  const char* name;
  std::string rtf;
  std::string expected;
};

// Uses EXPECT and not ASSERT, so a failing row does not keep the rows after it from running.
void ExpectReads(const ReadCase& c) {
  const Document doc = ReadRtf(c.rtf);
  EXPECT_EQ(doc.input, InputKind::kRtf) << c.name;
  EXPECT_EQ(Render(doc), c.expected) << c.name;
}

// What ordinary writers produce: groups, control words with their
// parameters and delimiting space, and the formats they set.
TEST(RtfReader, ReadsTextAndCharacterFormats) {
  // A toggle such as \b is on without a parameter or with 1, and off with 0. Only one blank after
  // a control word is swallowed, so of the two in "\b  two" the second is text. In the last row \b
  // and \i0 repeat what already holds; that must not split the run, hence one "[b|abc]".
  const ReadCase cases[] = {
      {"plain text", R"({\rtf1 Hello})", "Hello"},
      {"the space after a word delimits it", R"({\rtf1\b  two})", "[b| two]"},
      {"a digit ends the parameter, not the word", R"({\rtf1\fs32x})", "[fs=32|x]"},
      {"bold and its end", R"({\rtf1 a\b b\b0 c\b1 d})", "a[b|b]c[b|d]"},
      {"italic", R"({\rtf1\i a\i0 b})", "[i|a]b"},
      {"underline ends at ulnone and ul0", R"({\rtf1\ul a\ulnone b\uldb c\ul0 d})",
       "[u|a]b[u|c]d"},
      {"strike", R"({\rtf1\strike a\strike0 b})", "[s|a]b"},
      {"font size, and back to the default", R"({\rtf1\fs32 a\fs b})", "[fs=32|a]b"},
      {"hidden text is not shown", R"({\rtf1 a\v hidden\v0 b})", "ab"},
      {"plain resets the character format", R"({\rtf1\b\i\ul\strike\fs30 a\plain b})",
       "[b i u s fs=30|a]b"},
      {"line ends in the source are no text", "{\\rtf1 a\r\nb\nc}", "abc"},
      {"a literal tab is a tab", "{\\rtf1 a\tb}", "a<tab>b"},
      {"other control bytes are dropped", "{\\rtf1 a\x01\x1F" "b}", "ab"},
      {"runs of one format merge", R"({\rtf1\b a\b b\i0 c})", "[b|abc]"},
  };
  for (const auto& c : cases) ExpectReads(c);
}

TEST(RtfReader, ReadsParagraphsAndTheirFormats) {
  // A paragraph takes the format in force when its \par is read, not when its text starts: in
  // "a\qc\par b" the \qc follows a and still centres it. That is also why the group row has \par
  // inside the braces; b is closed there with the group's \qc and \sl240, and \sa120 is back for
  // c. Each \cell becomes a tab and \row ends the paragraph.
  const ReadCase cases[] = {
      {"par ends a paragraph", R"({\rtf1 a\par b})", "a\nb"},
      {"a last par adds no empty paragraph", R"({\rtf1 a\par})", "a"},
      {"empty paragraphs between stay", R"({\rtf1 a\par\par b})", "a\n\nb"},
      {"backslash before a line end is a par", "{\\rtf1 a\\\r\nb}", "a\nb"},
      {"line and tab", R"({\rtf1 a\line b\tab c})", "a<br>b<tab>c"},
      {"alignment", R"({\rtf1\qc c\par\qr r\par\qj j\par\ql l\par})",
       "<qc> c\n<qr> r\n<qj> j\nl"},
      {"indents", R"({\rtf1\li720\ri360\fi-360 x})", "<li=720 ri=360 fi=-360> x"},
      {"spacing", R"({\rtf1\sb240\sa120 a\par\sl360\slmult1 b\par\sl-300\slmult0 c\par\sl d})",
       "<sb=240 sa=120> a\n<sb=240 sa=120 sl=360 slmult> b\n<sb=240 sa=120 sl=-300> c\n"
       "<sb=240 sa=120> d"},
      {"formats hold until pard, which resets them all",
       R"({\rtf1\qc\li100\ri50\fi20\sb10\sa20\sl30\slmult1 a\par b\par\pard c})",
       "<qc li=100 ri=50 fi=20 sb=10 sa=20 sl=30 slmult> a\n"
       "<qc li=100 ri=50 fi=20 sb=10 sa=20 sl=30 slmult> b\nc"},
      {"a group keeps its paragraph formats to itself",
       R"({\rtf1\sa120 a\par{\qc\sa0\sl240 b\par}c\par})", "<sa=120> a\n<qc sl=240> b\n<sa=120> c"},
      {"plain leaves paragraph formats alone", R"({\rtf1\sa120\plain a})", "<sa=120> a"},
      {"the format at the par counts", R"({\rtf1 a\qc\par b})", "<qc> a\n<qc> b"},
      {"table cells and rows", R"({\rtf1\intbl a\cell b\cell\row c})", "a<tab>b<tab>\nc"},
  };
  for (const auto& c : cases) ExpectReads(c);
}

TEST(RtfReader, ReadsSymbolsAndCharacterWords) {
  // A control symbol ends with its one character and has no delimiting blank, so the blank after
  // \~ stays, where the one after a word such as \b would be swallowed.
  const ReadCase cases[] = {
      {"escaped backslash and braces", R"({\rtf1 \\\{\}})", "\\{}"},
      {"non-breaking space, optional and non-breaking hyphen", R"({\rtf1 a\~b\-c\_d})",
       "a\u00A0b\u00ADc\u2011d"},
      {"a space after a symbol is text", R"({\rtf1 a\~ b})", "a\u00A0 b"},
      {"other symbols mean nothing", R"({\rtf1 a\:b\|c})", "abc"},
      {"quotes and dashes",
       R"({\rtf1\lquote\rquote\ldblquote\rdblquote\emdash\endash\bullet})",
       "\u2018\u2019\u201C\u201D\u2014\u2013\u2022"},
  };
  for (const auto& c : cases) ExpectReads(c);
}

TEST(RtfReader, ReadsFontAndColourTables) {
  // Colour numbers count entries from 0, and the empty entry before the first semicolon is number
  // 0, which sets no colour. With red and blue after it, \cf1 is red and \cf2 blue. A number past
  // the table, \cf9, also leaves the foreground unset but keeps the background, so g and z merge
  // into one run. In the same way \f7, which the font table lacks, gives a run without a font
  // name. Components clamp to 0 and 255: \red300 reads as FF, \blue-4 as 00.
  const ReadCase cases[] = {
      {"fonts by number",
       R"({\rtf1{\fonttbl{\f0\froman\fcharset0 Times New Roman;}{\f1\fswiss Arial;}})"
       R"(\f1 a\f0 b\f7 c})",
       "[f=Arial|a][f=Times New Roman|b]c"},
      {"the default font applies without f and after plain",
       R"({\rtf1\deff1{\fonttbl\f0 Courier;\f1 Arial;}x\f0 y\plain z})",
       "[f=Arial|x][f=Courier|y][f=Arial|z]"},
      {"a font name without its semicolon, with an escape",
       R"({\rtf1{\fonttbl{\f0 Caf\'e9 }}\f0 x})", "[f=Caf\u00E9|x]"},
      {"side groups in an entry are no part of the name",
       R"({\rtf1{\fonttbl{\f0{\*\panose 0000}Arial{\*\falt Helv};}}\f0 x})", "[f=Arial|x]"},
      {"colours, the first one automatic",
       R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
       R"(\cf1 r\cf2\highlight1 b\cf0\highlight0 n\cb2 g\cf9 z})",
       "[fg=#FF0000|r][fg=#0000FF bg=#FF0000|b]n[bg=#0000FF|gz]"},
      {"a colour table without an automatic entry",
       R"({\rtf1{\colortbl\red0\green128\blue0;}\cf0 g})", "[fg=#008000|g]"},
      {"components clamp, the last entry may lack its semicolon",
       R"({\rtf1{\colortbl;\red300\blue-4}\cf1 x})", "[fg=#FF0000|x]"},
  };
  for (const auto& c : cases) ExpectReads(c);
}

TEST(RtfReader, DecodesBytesInTheDocumentsCodePage) {
  // Raw bytes and \'hh escapes are decoded alike, as the two rows for 1251 show. In the rows for
  // 437 and 850 the byte 82 is the same letter on both pages; only d5 tells them apart. In the
  // charset row one byte, c0, reads as Cyrillic under \f1 with its \fcharset204 and as a Latin
  // letter under \f0, which names no charset and so falls back to the document's page 1252.
  const ReadCase cases[] = {
      {"1252 when none is named", R"({\rtf1 caf\'e9 \'80\'93q\'94})",
       "caf\u00E9 \u20AC\u201Cq\u201D"},
      {"upper-case hex", R"({\rtf1\ansi\ansicpg1252 \'C9})", "\u00C9"},
      {"raw 8-bit bytes", "{\\rtf1\\ansi\\ansicpg1251 \xCF\xF0\xE8}", "\u041F\u0440\u0438"},
      {"1250", R"({\rtf1\ansi\ansicpg1250 \'b9\'8a})", "\u0105\u0160"},
      {"1251", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8})", "\u041F\u0440\u0438"},
      {"1253", R"({\rtf1\ansi\ansicpg1253 \'e1\'e2})", "\u03B1\u03B2"},
      {"437", R"({\rtf1\pc \'82\'d5})", "\u00E9\u2552"},
      {"850", R"({\rtf1\pca \'82\'d5})", "\u00E9\u0131"},
      {"a page we lack reads as 1252", R"({\rtf1\ansi\ansicpg932 \'e9})", "\u00E9"},
      {"an unassigned byte", R"({\rtf1 \'81})", "\uFFFD"},
      {"a font's charset wins over the document's page",
       R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}{\f1\fcharset204 Arial Cyr;}})"
       R"(\f1\'c0\f0\'c0})",
       "[f=Arial Cyr|\u0410][f=Arial|\u00C0]"},
      {"a font name reads in its own charset",
       R"({\rtf1{\fonttbl{\f0\fcharset204 \'c0rial;}}\f0 x})", "[f=\u0410rial|x]"},
  };
  for (const auto& c : cases) ExpectReads(c);
}

// \u gives a character and skips the \uc characters written for readers
// without Unicode; a \'hh counts as one of them.
TEST(RtfReader, ReadsUnicodeAndSkipsItsFallback) {
  const ReadCase cases[] = {
      {"one fallback character by default", R"({\rtf1 \u8364?x})", "\u20ACx"},
      {"negative values above 32767", R"({\rtf1 \u-255?})", "\uFF01"},
      {"uc0 has no fallback", R"({\rtf1\uc0\u233 x})", "\u00E9x"},
      {"uc2 skips two escapes", R"({\rtf1\uc2\u21512\'ba\'cdx})", "\u5408x"},
      {"a control word counts as one", R"({\rtf1\u233\emdash x})", "\u00E9x"},
      {"uc belongs to its group", R"({\rtf1{\uc2\u233 ab}\u233 ab})", "\u00E9\u00E9b"},
      {"a brace ends the fallback", R"({\rtf1\uc3\u233{\b x}})", "\u00E9[b|x]"},
      {"a surrogate pair is one character", R"({\rtf1 \u-10179?\u-8704?})", "\U0001F600"},
      {"a lone surrogate", R"({\rtf1 \u-8704?x\u-10179?y})", "\uFFFDx\uFFFDy"},
      {"values beyond Unicode", R"({\rtf1 \u99999999999?x})", "\uFFFDx"},
      {"u without a number", R"({\rtf1 \u x\u-y})", "x-y"},
      {"a Unicode font name", R"({\rtf1{\fonttbl{\f0 \u26126?\u26397?;}}\f0 x})",
       "[f=\u660E\u671D|x]"},
  };
  for (const auto& c : cases) ExpectReads(c);
}

TEST(RtfReader, RestoresTheStateAtTheEndOfAGroup) {
  // An opening brace starts from the formats around it, and the closing one brings those back: d
  // is bold again but no longer italic.
  const ReadCase cases[] = {
      {"character formats", R"({\rtf1 a{\b b{\i c}d}e})", "a[b|b][b i|c][b|d]e"},
      {"paragraph formats", R"({\rtf1{\qc\li720 a\par}b})", "<qc li=720> a\nb"},
      {"font and colour",
       R"({\rtf1{\fonttbl\f0 A;\f1 B;}{\colortbl;\red1\green2\blue3;}\f0{\f1\cf1 x}y})",
       "[f=B fg=#010203|x][f=A|y]"},
  };
  for (const auto& c : cases) ExpectReads(c);
}

// Side destinations (marked with \* or known by name) show nothing; words
// we do not know are ignored and the text after them is kept.
TEST(RtfReader, PassesOverDestinationsAndUnknownWords) {
  // \bin4 takes the next four bytes "}}{x" unread, so the brace after them closes the picture and
  // b is text. A reader that counted those braces would lose its place in the groups.
  const ReadCase cases[] = {
      {"a marked destination", R"({\rtf1 a{\*\foo hidden{\b x}}b})", "ab"},
      {"a marked destination we know", R"({\rtf1 a{\*\generator Writer;}b})", "ab"},
      {"unknown words", R"({\rtf1 a\foo b\bar12 c\baz-3 d})", "abcd"},
      {"an unknown group shows its text", R"({\rtf1 a{\foo b}c})", "abc"},
      {"a field shows its result",
       R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", "link"},
      {"binary data may hold braces", "{\\rtf1{\\pict\\bin4 }}{x}b}", "b"},
      {"binary data outside a picture", "{\\rtf1 a\\bin2 zzb}", "ab"},
      {"hex data of a picture", R"({\rtf1{\pict\pngblip 89504e470d0a}x})", "x"},
  };
  for (const auto& c : cases) ExpectReads(c);
  // These groups come without \*, so the reader has to know each by name. Each holds bare text and
  // a nested formatted group; "ad" means that both are dropped and that reading resumes right
  // after the closing brace.
  const char* const known[] = {
      "info", "stylesheet", "pict", "header", "headerl", "footer", "footerf",
      "footnote", "object", "listtable", "listoverridetable", "rsidtbl",
      "generator", "xmlnstbl", "themedata", "colorschememapping",
      "latentstyles", "datastore", "bkmkstart", "bkmkend", "annotation",
      "author", "title", "pn", "nonshppict", "mmathPr",
  };
  for (const char* name : known) {
    EXPECT_EQ(Render(ReadRtf(std::string("{\\rtf1 a{\\") + name + " b{\\i c}}d}")), "ad")
        << name;
  }
}

// Broken input shows what it holds.
TEST(RtfReader, ReadsWhatBrokenRtfHolds) {
  // An escape uses up the hex digits it finds: "\'4x" loses the 4 and keeps x, "\'xy" keeps both
  // letters. Font sizes clamp to 2 and 3276, indents and line spacing to 31680 in size, and \sa-5
  // becomes 0, so it is not printed. The last d still has fs=2 because \pard resets paragraph
  // formats only.
  const ReadCase cases[] = {
      {"unclosed groups", R"({\rtf1 a{\b b)", "a[b|b]"},
      {"text after the document's end is kept", R"({\rtf1 a}}b})", "a\nb"},
      {"cut off after a word", R"({\rtf1 a\b)", "a"},
      {"cut off after a backslash", "{\\rtf1 a\\", "a"},
      {"cut off in an escape", R"({\rtf1 a\'4)", "a"},
      {"an escape with one hex digit", R"({\rtf1 a\'4x})", "ax"},
      {"an escape with no hex digit", R"({\rtf1 a\'xy})", "axy"},
      {"cut off in a table", R"({\rtf1{\fonttbl{\f0 Ari)", ""},
      {"just the header", R"({\rtf)", ""},
      {"huge parameters clamp",
       R"({\rtf1\fs99999999999 a\fs-5 b\li99999999999 c\par\pard\cf99999999999 d})",
       "<li=31680> [fs=3276|a][fs=2|bc]\n[fs=2|d]"},
      {"huge spacing clamps, space never below 0",
       R"({\rtf1\sb99999999999\sa-5\sl-99999999999 a\par\pard\sl99999999999\slmult1 b})",
       "<sb=31680 sl=-31680> a\n<sl=31680 slmult> b"},
  };
  for (const auto& c : cases) ExpectReads(c);
}

TEST(RtfReader, NestingDeeperThanTheLimitIsFlattened) {
  // So many open groups could exhaust the call stack of a reader that calls itself for each one.
  // The second check leaves them all unclosed.
  const std::string deep(100000, '{');
  const std::string close(100000, '}');
  EXPECT_EQ(Render(ReadRtf("{\\rtf1 a" + deep + "b" + close + "c}")), "abc");
  EXPECT_EQ(Render(ReadRtf("{\\rtf1 a" + deep + "b")), "ab");
  // Past the limit a group takes the state of the deepest one; closing the
  // stacked groups restores the state around them all the same.
  const std::string over(kMaxDepth + 10, '{');
  // There are as many closing braces as opening ones, including the ten past the limit, and the
  // reader has to pair those as well. Otherwise the stacked groups would close ten braces too
  // early and c would be read as text after the document's end.
  const std::string under(kMaxDepth + 10, '}');
  EXPECT_EQ(Render(ReadRtf("{\\rtf1 a" + over + "\\b b" + under + "c}")), "a[b|b]c");
}

TEST(RtfReader, InputThatIsNotRtfReadsAsPlainText) {
  // CR LF, a lone CR and a lone LF each count as one line end, and the last one adds no empty
  // paragraph, just as with a final \par.
  Document doc = ReadRtf("Thou shalt\r\nnot kill\rnot\nsteal\r\n\r\nend\r\n");
  EXPECT_EQ(doc.input, InputKind::kPlainText);
  EXPECT_EQ(Render(doc), "Thou shalt\nnot kill\nnot\nsteal\n\nend");

  // C3 A9 is valid UTF-8 and the lone E9 is not, yet both give the same letter, so the fallback
  // applies to single bytes and not to the whole input. The literal is split after \x01 because
  // the b would otherwise count as another hex digit.
  doc = ReadRtf("caf\xC3\xA9 caf\xE9 a\x01" "b\tc");  // UTF-8, else 1252
  EXPECT_EQ(Render(doc), "caf\u00E9 caf\u00E9 ab<tab>c");

  doc = ReadRtf("");
  EXPECT_EQ(doc.input, InputKind::kPlainText);
  EXPECT_TRUE(doc.paragraphs.empty());

  // An opening brace and a backslash are not enough; without the full word \rtf the input is plain
  // text.
  doc = ReadRtf("{\\rt not quite");
  EXPECT_EQ(doc.input, InputKind::kPlainText);

  // The length is passed because a plain C string would end at the first zero byte: 2 letters, 2
  // control bytes, 2 zeros and 6 letters make 12.
  doc = ReadRtf(std::string("PK\x03\x04\0\0binary", 12));
  EXPECT_EQ(doc.input, InputKind::kBinary);
  EXPECT_TRUE(doc.paragraphs.empty());
}

TEST(RtfReader, SkipsAByteOrderMarkAndWhiteSpaceBeforeTheHeader) {
  const Document doc = ReadRtf("\xEF\xBB\xBF \r\n{\\rtf1 x}");
  EXPECT_EQ(doc.input, InputKind::kRtf);
  EXPECT_EQ(Render(doc), "x");
}

// An empty paragraph keeps the format of its mark, which sets its height.
TEST(RtfReader, AnEmptyParagraphKeepsTheFormatOfItsMark) {
  const Document doc = ReadRtf(R"({\rtf1\fs40 a\par\fs20\par})");
  // An ASSERT, since indexing the paragraphs below would run past the end if one were missing.
  ASSERT_EQ(doc.paragraphs.size(), 2u);
  EXPECT_EQ(doc.paragraphs[0].markFormat.fontSize, 40);
  EXPECT_TRUE(doc.paragraphs[1].runs.empty());
  // \fs20 comes after the first \par, so it reaches only the second mark; the first keeps 40.
  EXPECT_EQ(doc.paragraphs[1].markFormat.fontSize, 20);
}

// Returns the raw bytes; binary mode keeps line ends as they are. A file that cannot be opened
// gives an empty string, so the caller has to check for that.
std::string ReadDataFile(const char* name) {
  std::ifstream in(std::string(TOLVANE_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The modern wording that comes with the program: a bold title, then one
// paragraph per verse of Exodus 20:1-17, each opening with its number.
TEST(TranslatedTenCommandments, ReadsAsTitleAndSeventeenVerses) {
  const std::string bytes = ReadDataFile("tencommandmentsn.rtf");
  ASSERT_FALSE(bytes.empty());
  // The loop variable is unsigned on purpose: as a signed char, a byte from 0x80 up would be
  // negative and pass the comparison.
  for (unsigned char b : bytes) ASSERT_LT(b, 0x80) << "the file is pure ASCII";
  // rfind with position 0 can match only at the very start, so this tests for a prefix.
  EXPECT_EQ(bytes.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);

  const Document doc = ReadRtf(bytes);
  ASSERT_EQ(doc.input, InputKind::kRtf);
  // The pointers refer into doc.paragraphs, so doc must stay unchanged while they are in use.
  // Paragraphs without runs are left out and do not count below.
  std::vector<const Paragraph*> shown;
  for (const Paragraph& p : doc.paragraphs) {
    if (!p.runs.empty()) shown.push_back(&p);
  }
  // The layout of the old version that the import writes: a bold title,
  // then a paragraph a verse that opens with its number in bold.
  ASSERT_EQ(shown.size(), 2u + 17u);
  EXPECT_EQ(Render(*shown[0]), "<qc sa=120> [b fs=32 f=Arial|The Ten Commandments]");
  EXPECT_EQ(Render(*shown[1]), "<qc sa=120> [b f=Arial|Exodus 20:1-17]");
  for (int verse = 1; verse <= 17; ++verse) {
    // Two heading paragraphs come first, so verse 1 is at index 2 and verse 17 at index 18, the
    // last of the 19.
    const Paragraph& p = *shown[static_cast<std::size_t>(verse) + 1];
    ASSERT_EQ(p.runs.size(), 2u) << verse;
    EXPECT_EQ(Render(p).rfind("<sa=120> ", 0), 0u) << verse;
    EXPECT_TRUE(p.runs[0].format.bold) << verse;
    EXPECT_EQ(ToUtf8(p.runs[0].text), std::to_string(verse)) << verse;
    EXPECT_FALSE(p.runs[1].format.bold) << verse;
    const std::string text = ToUtf8(p.runs[1].text);
    // The blank after the number belongs to the run that is not bold, so a verse's text starts
    // with it.
    EXPECT_EQ(text.rfind(" ", 0), 0u) << text;
    // The blank counts here, so at least five bytes of wording must follow it.
    EXPECT_GT(text.size(), 5u) << text;
  }
}

}  // namespace
}  // namespace tolvane::rtf
