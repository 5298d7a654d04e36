// Feeds any bytes to the RTF reader. Besides the sanitizers' reports, a
// document that breaks the model's promises stops the run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rtf_reader.h"

namespace {

using namespace tolvane::rtf;

void Require(bool holds) {
  if (!holds) std::abort();
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

void CheckFormat(const CharFormat& format) {
  Require(InRange(format.fontSize, kMinFontSize, kMaxFontSize));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Document doc = ReadRtf(bytes);
  std::size_t characters = 0;
  for (const Paragraph& p : doc.paragraphs) {
    const ParagraphFormat& f = p.format;
    Require(InRange(f.leftIndent, -kMaxIndent, kMaxIndent));
    Require(InRange(f.rightIndent, -kMaxIndent, kMaxIndent));
    Require(InRange(f.firstLineIndent, -kMaxIndent, kMaxIndent));
    Require(InRange(f.spaceBefore, 0, kMaxSpacing));
    Require(InRange(f.spaceAfter, 0, kMaxSpacing));
    Require(InRange(f.lineSpacing, -kMaxSpacing, kMaxSpacing));
    CheckFormat(p.markFormat);
    for (std::size_t i = 0; i < p.runs.size(); ++i) {
      const Run& run = p.runs[i];
      CheckFormat(run.format);
      Require(!run.text.empty());
      Require(i == 0 || !(run.format == p.runs[i - 1].format));
      for (char32_t c : run.text) {
        Require(c >= 0x20 || c == '\t' || c == '\n');
        Require(c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF));
      }
      characters += run.text.size();
    }
  }
  // Every character shown and every paragraph costs at least one byte.
  Require(characters <= size && doc.paragraphs.size() <= size);
  return 0;
}
