/*
 * Answers the window's events and keeps the state they share. StartUp settles the folder before it
 * selects a book, because that selection comes straight back through BrowseBoxClick into
 * ListChapters, which builds its path from the folder. Listing fills Hits_ and the result box side
 * by side; FoundBoxClick later matches the selected text against those records and hands the index
 * to LoadText. A book chosen while searching_ is set waits in deferred_ until the loop in DoSearch
 * takes it up.
 */
#include "scripture.h"

#include <utility>

namespace tolvane {

Scripture::Scripture(MainWindowOps& ops) : ops_(ops), Hits_(kHitsSize) {}

Text Scripture::BookPath(TextView fileName) const {
  return AppDir_ + U"/text/" + Text(fileName);
}

void Scripture::StartUp(const Text& programFolder,
                        const Text& currentDirectory) {
  AppDir_ = Trim(programFolder);
  if (AppDir_.empty()) AppDir_ = currentDirectory;
  FillBookFiles(BookFiles_);
  ops_.BrowseBoxClear();
  // The catalogue counts from 1 and the list box from 0, so book 1 becomes entry 0.
  for (int n = 1; n <= kBookCount; ++n) {
    ops_.BrowseBoxAddItem(BookStem(BookFiles_[n]), static_cast<std::int16_t>(n - 1));
  }
  ops_.SetBrowseBoxListIndex(0);  // raises the Click: lists the first book
  SearchState_ = -1;
}

void Scripture::ListChapters(const Text& book) {
  if (searching_) {
    Defer({Deferred::Kind::kListChapters, book});
    return;
  }
  ListChaptersNow(book);
}

void Scripture::ListChaptersNow(const Text& book) {
  const Text stem = Trim(book);
  const Text path = BookPath(stem + U".txt");
  ops_.FoundBoxClear();
  ops_.SetVBoxText({});
  HitCount_ = 0;

  LineReader file;
  if (!file.Open(path)) {
    ops_.MsgBox(U"The book file could not be read:\r" + path, U"Error");
    return;
  }
  const Text fileName = stem + U".txt";
  Text line;
  while (file.ReadLine(line)) {
    // Tested before a record is written, so the box appears when a line follows the last record
    // that fits; a book of exactly kMaxHits lines is listed without it.
    if (HitCount_ >= kMaxHits) {
      ShowTooMuchData();
      return;
    }
    LineBuf_.LeftAlign(line);
    Text ref = stem + U"." + LineBuf_.LineHead();
    ops_.FoundBoxAddItem(ref);
    Hits_[HitCount_] = {std::move(ref), fileName};
    ++HitCount_;
  }
}

void Scripture::ShowTooMuchData() {
  ops_.MsgBox(U"Search returned too many results to display...\r"
              U"Showing first 32767...",
              U"Too Much Data");
}

void Scripture::CloseAllOpenFiles() { searchBook_.Close(); }

void Scripture::Defer(Deferred request) {
  // Stop the running search as the Stop button does; the request runs once
  // that search has returned. A later request replaces an earlier one: each
  // of them starts by emptying the result list anyway.
  StopSClick();
  deferred_ = std::move(request);
}

void Scripture::EndProgram() {
  ending_ = true;
  deferred_.reset();
  searchBook_.Close();
}

void Scripture::Command1Click() {
  const Text query = ops_.SBoxText();
  // The length is judged without outer blanks, yet the query is searched with them: " a " is
  // refused, while " ab" looks for the blank too.
  if (Trim(query).size() < 2) {
    ops_.MsgBox(U"You should make your query at least 2 characters. Single "
                U"letters will return too many references.",
                U"Error");
    return;
  }
  DoSearch(query);
}

void Scripture::SBoxKeyPress(std::int16_t keyAscii) {
  if (keyAscii == 13) Command1Click();
}

// The search tests SearchState_ between lines, so the line in hand when the stop arrives is still
// matched. With no search running the 0 does not last, as RunSearch begins by writing -1.
void Scripture::StopSClick() {
  SearchState_ = 0;
  CloseAllOpenFiles();
  ops_.SetStatusBar1Panel1Text(U"Ready");
}

void Scripture::BrowseBoxClick() { ListChapters(ops_.BrowseBoxText()); }

void Scripture::FoundBoxClick() {
  const std::optional<Text> selected = ops_.FoundBoxSelected();
  if (!selected) return;
  // The record at HitCount is compared too; it always exists.
  for (int i = 0; i <= HitCount_; ++i) {
    if (Hits_[static_cast<std::size_t>(i)].Ref != *selected) continue;
    ops_.SetVBoxText({});
    LoadText(static_cast<std::int16_t>(i));
  }
}

// Replays the result click, so that LoadText reads the new tick and rebuilds the viewer.
void Scripture::ShowChapterClick() { FoundBoxClick(); }

void Scripture::RevTranslateClick() { DoReverseTranslate(); }

void Scripture::TranslateTextClick() { DoTranslate(); }

// On failure EndTranslation has already run, so callers just return.
bool Scripture::OpenWordTable(LineReader& table, const Text& path) {
  if (table.Open(path)) return true;
  ops_.MsgBox(U"The word table could not be read:\r" + path, U"Error");
  EndTranslation();
  return false;
}

void Scripture::EndTranslation() {
  ops_.SetStatusBar1Panel1Text(U"Ready");
  ops_.SetProgressBar1Max(60);
  std::int16_t zero = 0;
  ops_.Progress(zero);
}

// Digits are collected lowest first and written from the top, with a comma after a digit whose
// index is a nonzero multiple of 3: 1234 is stored as 4, 3, 2, 1, and the 1 at index 3 gives "1,".
// The do loop runs once even for 0, which yields "0".
void AppendCount(Text& out, int count) {
  char32_t digits[16];
  int n = 0;
  do {
    digits[n++] = U'0' + static_cast<char32_t>(count % 10);
    count /= 10;
  } while (count > 0);
  for (int i = n - 1; i >= 0; --i) {
    out.push_back(digits[i]);
    if (i > 0 && i % 3 == 0) out.push_back(U',');
  }
}

Text FormatCount(int count) {
  Text out;
  AppendCount(out, count);
  return out;
}

}  // namespace tolvane
