#include <utility>

#include "scripture.h"

namespace tolvane {

void Scripture::DoSearch(Text srcText) {
  if (searching_) {
    Defer({Deferred::Kind::kSearch, std::move(srcText)});
    return;
  }
  // A loop rather than recursion: a request deferred by this search runs
  // here once it has returned, and may itself defer the next one.
  std::optional<Deferred> next = Deferred{Deferred::Kind::kSearch, std::move(srcText)};
  while (next && !ending_) {
    if (next->kind == Deferred::Kind::kSearch) {
      searching_ = true;
      RunSearch(next->text);
      searching_ = false;
    } else {
      ListChaptersNow(next->text);
    }
    next = std::exchange(deferred_, std::nullopt);
  }
}

void Scripture::RunSearch(Text& srcText) {
  // The translations leave the bar's maximum at 60; a search shows its
  // progress against the 66 books.
  ops_.SetProgressBar1Max(kBookCount);
  SearchState_ = -1;
  VerseCount_ = 0;
  ops_.SetStatusBar1Panel2Text({});
  for (std::size_t i = 0; i <= static_cast<std::size_t>(HitCount_); ++i) {
    Hits_[i].Ref.clear();  // clear() keeps the records' storage for reuse
    Hits_[i].File.clear();
  }
  ops_.FoundBoxClear();
  HitCount_ = 0;
  bool queryLowered = false;

  for (int n = 1; n <= kBookCount; ++n) {
    const Text& fileName = BookFiles_[n];
    const Text path = Trim(BookPath(fileName));
    std::int16_t pval = static_cast<std::int16_t>(n);
    ops_.Progress(pval);

    if (searchBook_.Open(path)) {
      const Text status = U"Searching: " + path;
      const Text refStem = BookStem(fileName) + U".";
      const Text file = Trim(fileName);
      while (searchBook_.HasLine() && SearchState_ == -1) {
        std::string_view bytes;
        searchBook_.ReadLineBytes(bytes);
        LineBuf_.LeftAlignUtf8(bytes);
        ops_.DoEvents();
        if (ending_) {
          searchBook_.Close();
          return;
        }
        ops_.SetStatusBar1Panel1Text(status);
        if (ops_.CaseSenseValue() == 0) {
          LineBuf_.LowerCase();
          // Lower-casing is idempotent: once is as good as every line.
          if (!queryLowered) LowerInPlace(srcText);
          queryLowered = true;
        }
        if (!LineBuf_.Contains(srcText)) continue;

        VerseHit& hit = Hits_[HitCount_];
        hit.Ref.assign(refStem);
        LineBuf_.AppendLineHead(hit.Ref);
        ProperCaseInPlace(hit.Ref, refStem.size());
        hit.File.assign(file);
        ops_.FoundBoxAddItem(hit.Ref);
        ++VerseCount_;
        count_.assign(U"Found in: ");
        AppendCount(count_, VerseCount_);
        count_.append(U" Verses");
        ops_.SetStatusBar1Panel2Text(count_);
        ++HitCount_;
        if (HitCount_ >= kMaxHits) {
          ShowTooMuchData();
          ops_.SetStatusBar1Panel1Text(U"Ready");
          ops_.SetProgressBar1Value(0);
          searchBook_.Close();
          return;
        }
      }
    }
    CloseAllOpenFiles();
  }
  ops_.Beep();
  ops_.SetStatusBar1Panel1Text(U"Ready");
  ops_.SetProgressBar1Value(0);
}

}  // namespace tolvane
