// The scripture library: the program folder, the book catalogue, the
// result table and the operations over the book files. It holds the state
// the handlers share and reaches the window only through MainWindowOps.
//
// One thread. The search runs the window's pending events after every line
// it reads, so any handler below may run in the middle of a search. A second
// search or a book choice made then is never nested: it stops the running
// search as Stop does and runs once that search has returned.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "book_files.h"
#include "line_buf.h"
#include "line_reader.h"
#include "main_window_ops.h"
#include "text.h"
#include "verse_hit.h"

namespace tolvane {

// How DoChapter ended. Its caller passes over a failure: the viewer keeps
// what was written before it.
enum class ChapterResult {
  kShown,          // the heading and every line of the chapter
  kNoBookStem,     // the file name holds no "."; nothing was written
  kBookNotOpened,  // the heading alone
};

class Scripture {
 public:
  explicit Scripture(MainWindowOps& ops);
  Scripture(const Scripture&) = delete;
  Scripture& operator=(const Scripture&) = delete;

  // The Load of the main window: settles AppDir from the program's folder
  // (trimmed; the current directory when that is empty), fills the book
  // list and selects its first entry, which lists the first book.
  void StartUp(const Text& programFolder, const Text& currentDirectory);

  // Empties the result list and the viewer, then lists one reference for
  // every line of the book file `book` ".txt".
  void ListChapters(const Text& book);
  // Searches all 66 books for `srcText` (a copy of the query).
  void DoSearch(Text srcText);
  void CloseAllOpenFiles();

  // Shows record `Tidx` of Hits in the viewer: the verse line its reference
  // names, under the book stem, with the lines that continue it, and
  // selects the query there; with "Show full chapter" ticked the whole
  // chapter instead, with nothing selected. It opens the book file under a
  // handle of its own, so it may run in the middle of a search.
  void LoadText(std::int16_t Tidx);
  // Fills the viewer with a heading and every verse line of the chapter
  // that the reference `sverse` names in the book file `fpath`.
  ChapterResult DoChapter(const Text& fpath, const Text& sverse);
  // Rewrites the viewer text from old words to modern words.
  void DoTranslate();
  // Rewrites the query from modern words to old words.
  void DoReverseTranslate();

  // Handlers of the main window's commands.
  void Command1Click();                    // "Search"
  void SBoxKeyPress(std::int16_t keyAscii);  // 13 is Enter
  void StopSClick();                       // "Stop"
  void BrowseBoxClick();                   // a book chosen
  // A result clicked: every record whose reference is the selected entry's
  // text, in index order, each into an emptied viewer, so the last stays.
  void FoundBoxClick();
  void ShowChapterClick();                 // "Show full chapter" (un)ticked
  void RevTranslateClick();                // "Reverse Translate Query"
  void TranslateTextClick();               // "Translate"

  // The program is ending inside a handler (the window closed, "&Exit"):
  // a search waiting in its run of the pending events returns at once, and
  // nothing deferred runs.
  void EndProgram();

  // The shared state, read-only.
  const Text& AppDir() const { return AppDir_; }
  const BookFileTable& BookFiles() const { return BookFiles_; }
  const VerseHit& Hits(std::size_t index) const { return Hits_[index]; }
  std::int16_t HitCount() const { return HitCount_; }
  std::int16_t VerseCount() const { return VerseCount_; }
  std::int16_t SearchState() const { return SearchState_; }
  bool Searching() const { return searching_; }

 private:
  // An operation asked for while a search runs, run after it returns.
  struct Deferred {
    enum class Kind { kSearch, kListChapters } kind;
    Text text;
  };

  void Defer(Deferred request);
  void RunSearch(Text& srcText);
  void ListChaptersNow(const Text& book);
  // The "Too Much Data" box, shown when the result table is full.
  void ShowTooMuchData();
  Text BookPath(TextView fileName) const;
  // Selects the query of the query box in the verse just shown.
  void SelectQuery();
  // Opens the word table for either translation. When it cannot, the user
  // is told which file, and the translation ends as it always ends.
  bool OpenWordTable(LineReader& table, const Text& path);
  void EndTranslation();

  MainWindowOps& ops_;

  Text AppDir_;
  BookFileTable BookFiles_;
  LineBuf LineBuf_;
  std::vector<VerseHit> Hits_;
  std::int16_t HitCount_ = 0;
  std::int16_t VerseCount_ = 0;
  std::int16_t SearchState_ = -1;

  LineReader searchBook_;  // the one file a running search keeps open
  Text count_;             // panel 2's text, reused for every result
  bool searching_ = false;
  bool ending_ = false;
  std::optional<Deferred> deferred_;
};

// VerseCount as panel 2 writes it: digits in groups of three from the
// right with "," between the groups ("##,###"); count is 0 or more.
Text FormatCount(int count);
void AppendCount(Text& out, int count);

}  // namespace tolvane
