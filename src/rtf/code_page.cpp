/*
 * Finds single-byte code pages by number and maps font charsets to such numbers; nullptr or 0
 * tells the caller to fall back on another page.
 */
#include "code_page.h"

namespace tolvane::rtf {
namespace {

#include "code_pages.inc"

}  // namespace

const CodePageTable* FindCodePage(int number) {
  for (const CodePageTable& page : kCodePages) {
    if (page.number == number) return &page;
  }
  return nullptr;
}

const CodePageTable& DefaultCodePage() {
  // Looked up once; kCodePages must hold an entry for 1252.
  static const CodePageTable& page = *FindCodePage(1252);
  return page;
}

int CodePageOfCharset(int charset) {
  switch (charset) {
    case 77: return 10000;   // Mac
    case 161: return 1253;   // Greek
    case 162: return 1254;   // Turkish
    case 204: return 1251;   // Cyrillic
    case 238: return 1250;   // Central European
    case 254: return 437;    // PC 437
    case 255: return 437;    // OEM
    default: return 0;
  }
}

}  // namespace tolvane::rtf
