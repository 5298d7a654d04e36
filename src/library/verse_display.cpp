#include <algorithm>
#include <limits>

#include "scripture.h"

namespace tolvane {
namespace {

// The line head of a line as read, not padded: up to and including its
// first blank, the empty text when it holds none.
TextView LineHead(TextView line) {
  const std::size_t blank = line.find(U' ');
  return blank == TextView::npos ? TextView{} : line.substr(0, blank + 1);
}

// A verse runs on while the line shown last holds one of these marks
// among its last three characters.
bool RunsOn(TextView line) {
  const TextView tail = line.substr(line.size() - std::min<std::size_t>(line.size(), 3));
  return tail.find_first_of(U",;:") != TextView::npos;
}

// The 0-based offset of `query` in `shown` when it lies past the start and
// within the 16-bit offset the selection has always used.
std::optional<std::int32_t> QueryOffset(TextView shown, TextView query) {
  const std::size_t position = InStr(shown, query);
  if (position < 2 || position - 1 > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(position - 1);
}

}  // namespace

void Scripture::LoadText(std::int16_t Tidx) {
  if (Tidx < 0) return;  // no such record
  const VerseHit& hit = Hits_[static_cast<std::size_t>(Tidx)];
  const Text path = BookPath(hit.File);
  ops_.SetVBoxText({});
  ops_.SetStatusBar1Panel1Text(U"'" + path + U"'");

  // A book that cannot be opened leaves the viewer empty.
  LineReader book;
  if (book.Open(path)) {
    const Text target = Trim(RefLineHead(hit.Ref));
    Text line;
    while (book.ReadLine(line)) {
      if (Trim(LineHead(line)) != target) continue;
      Text verse = U"\r\n" + BookStem(hit.File) + U"\r\n " + line;
      while (RunsOn(line) && book.ReadLine(line)) {
        verse += U"\r\n";
        verse += line;
      }
      ops_.SetVBoxText(verse);
      break;
    }
    book.Close();
  }

  if (ops_.ShowChapterValue() == 1) {
    // A failure leaves what DoChapter could write, and nothing to select.
    (void)DoChapter(hit.File, hit.Ref);
    return;
  }
  SelectQuery();
}

void Scripture::SelectQuery() {
  const Text query = ops_.SBoxText();
  const Text shown = ops_.VBoxText();
  // A query typed in small letters is also found with capital initials.
  std::optional<std::int32_t> offset = QueryOffset(shown, query);
  if (!offset) offset = QueryOffset(shown, ProperCase(query));
  if (offset) ops_.SetVBoxSelStart(*offset);
  ops_.SetVBoxSelLength(static_cast<std::int32_t>(query.size()));
}

}  // namespace tolvane
