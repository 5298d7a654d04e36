// The single-byte code pages that RTF's \'hh escapes and 8-bit text are
// written in. Multi-byte pages (932, 936, 949, 950) have no table here:
// writers that use them also write \u, which the reader prefers.
#pragma once

namespace tolvane::rtf {

struct CodePageTable {
  int number;
  char16_t high[128];  // bytes 0x80 to 0xFF; below that is ASCII
};

// The table of code page `number`, or nullptr when there is none.
const CodePageTable* FindCodePage(int number);
// Windows-1252, RTF's page when a document names none or one we lack.
const CodePageTable& DefaultCodePage();

inline char32_t Decode(const CodePageTable& page, unsigned char byte) {
  return byte < 0x80 ? char32_t{byte} : char32_t{page.high[byte - 0x80]};
}

// The code page a font's \fcharset stands for, or 0 where the font follows
// the document's code page (ANSI, default, symbol and pages we lack).
int CodePageOfCharset(int charset);

}  // namespace tolvane::rtf
