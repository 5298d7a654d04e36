/*
 * Builds an RTF document in memory as one string. PassageRtf lays out the header, title, reference
 * and verses, and passes each text through RtfText so that braces or backslashes in it cannot
 * upset the document's groups. RtfText walks the code points and hands those beyond ASCII to
 * AppendUnicode, one UTF-16 unit at a time.
 */
#include "rtf_writer.h"

#include "text.h"

namespace tolvane::import {
namespace {

void AppendUnicode(char16_t unit, std::string& out) {
  // RTF reads N as a signed 16-bit number: units above 32767 go negative.
  const int n = unit > 0x7FFF ? int{unit} - 0x10000 : int{unit};
  out += "\\u" + std::to_string(n) + "?";
}

}  // namespace

std::string RtfText(std::string_view utf8) {
  std::string out;
  for (const char32_t c : FromUtf8(utf8)) {
    if (c == U'\\' || c == U'{' || c == U'}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == U'\t') {
      // The blank ends the control word and is not shown.
      out += "\\tab ";
    } else if (c == U'\n') {
      out += "\\line ";
    } else if (c < 0x20 || c == 0x7F) {
      continue;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c <= 0xFFFF) {
      AppendUnicode(static_cast<char16_t>(c), out);
    } else {
      // U+1F600 gives v = 0xF600, hence the units 0xD83D and 0xDE00, written as -10179 and -8704.
      const char32_t v = c - 0x10000;
      AppendUnicode(static_cast<char16_t>(0xD800 + (v >> 10)), out);
      AppendUnicode(static_cast<char16_t>(0xDC00 + (v & 0x3FF)), out);
    }
  }
  return out;
}

std::string PassageRtf(std::string_view title, std::string_view reference,
                       const std::vector<NumberedVerse>& verses) {
  // Line ends between control words are ignored by RTF readers; they only
  // keep the file readable.
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0"
      "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"
      "{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}}\r\n"
      "\\viewkind4\\uc1 \r\n";
  rtf += "\\pard\\qc\\sa120\\f1\\fs32\\b " + RtfText(title) + "\\par\r\n";
  rtf += "\\fs24 " + RtfText(reference) + "\\par\r\n";
  rtf += "\\pard\\sa120\\f0\\fs24\\b0 \r\n";
  for (const NumberedVerse& v : verses) {
    // The braces confine the bold to the number.
    rtf += "{\\b " + std::to_string(v.verse) + "} " + RtfText(v.text) +
           "\\par\r\n";
  }
  rtf += "}\r\n";
  return rtf;
}

}  // namespace tolvane::import
