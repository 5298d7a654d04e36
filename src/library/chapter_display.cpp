#include "scripture.h"

namespace tolvane {
namespace {

// The characters before the first ":", the empty text when there is none:
// the chapter of a verse line, and of the line head in a reference.
TextView ChapterPart(TextView text) {
  const std::size_t colon = text.find(U':');
  return colon == TextView::npos ? TextView{} : text.substr(0, colon);
}

}  // namespace

ChapterResult Scripture::DoChapter(const Text& fpath, const Text& sverse) {
  if (fpath.find(U'.') == Text::npos) return ChapterResult::kNoBookStem;
  const TextView chapter = ChapterPart(RefLineHead(sverse));

  Text shown = U"\r\n" + BookStem(fpath) + U" Chapter " + Text(chapter) + U"\r\n";
  ops_.SetVBoxText(shown);
  LineReader book;
  if (!book.Open(BookPath(fpath))) return ChapterResult::kBookNotOpened;

  // Whole texts are compared, so chapter 1 never shows chapters 10 to 19.
  const Text wanted = Trim(chapter);
  const std::size_t headingLength = shown.size();
  Text line;
  while (book.ReadLine(line)) {
    if (line.size() < 3 || Trim(ChapterPart(line)) != wanted) continue;
    shown += U"\r\n";
    shown += line;
  }
  book.Close();
  if (shown.size() > headingLength) ops_.SetVBoxText(shown);
  return ChapterResult::kShown;
}

}  // namespace tolvane
