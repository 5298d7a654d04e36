// The main window operations: everything the library shows, and the two
// settings it reads, pass through this interface. The main window provides
// it with its controls; tests provide it with a recording fake.
//
// Every operation runs at once on the one thread and returns when done.
// Only two of them run handlers of the program inside themselves:
// DoEvents (any handler at all) and SetBrowseBoxListIndex (the Click of
// BrowseBox). Lengths and offsets count characters.
#pragma once

#include <cstdint>
#include <optional>

#include "text.h"

namespace tolvane {

class MainWindowOps {
 public:
  static constexpr std::size_t kVBoxMaxLength = 65535;
  static constexpr std::size_t kSBoxMaxLength = 255;

  virtual ~MainWindowOps() = default;

  // FoundBox, the result list: entries in the order added, never sorted.
  // Clear leaves no entry selected; AddItem appends any text, empty texts
  // and repeats included, and keeps the selection.
  virtual void FoundBoxClear() = 0;
  virtual void FoundBoxAddItem(const Text& item) = 0;
  // The selected entry's text exactly as added, or nothing when no entry
  // is selected.
  virtual std::optional<Text> FoundBoxSelected() const = 0;

  // VBox, the viewer. Reading gives what was last written (the user cannot
  // edit it). Writing keeps the first kVBoxMaxLength characters and leaves
  // the caret at 0 with nothing selected. Offsets count CR LF as two.
  virtual Text VBoxText() const = 0;
  virtual void SetVBoxText(const Text& text) = 0;
  // Caret at the offset (past the end: after the last character); drops
  // the selection.
  virtual void SetVBoxSelStart(std::int32_t offset) = 0;
  // Selects `count` characters from the caret, or up to the end of the text.
  virtual void SetVBoxSelLength(std::int32_t count) = 0;

  // SBox, the query box. Writing keeps the first kSBoxMaxLength characters.
  virtual Text SBoxText() const = 0;
  virtual void SetSBoxText(const Text& text) = 0;

  // Panels 1 and 2 of StatusBar1; each write shows at once.
  virtual void SetStatusBar1Panel1Text(const Text& text) = 0;
  virtual void SetStatusBar1Panel2Text(const Text& text) = 0;

  // ProgressBar1. Min is 0; callers write whole numbers, Max of 1 or more,
  // Value within 0..Max (other values than 0 go through Progress).
  virtual float ProgressBar1Max() const = 0;
  virtual void SetProgressBar1Max(float max) = 0;
  virtual void SetProgressBar1Value(float value) = 0;

  // The clamping setter of the bar: PVal below 1 becomes 0, above Max
  // becomes Max (rounded half to even); the clamped value is written back
  // and shown. Callers pass a copy, never their own counter.
  void Progress(std::int16_t& PVal);

  // The check boxes "Case sensitive searches" and "Show full chapter":
  // 0 unticked, 1 ticked.
  virtual std::int16_t CaseSenseValue() const = 0;
  virtual std::int16_t ShowChapterValue() const = 0;

  // BrowseBox, the book list.
  virtual void BrowseBoxClear() = 0;
  // Inserts the text as entry `index`, 0 to the number of entries.
  virtual void BrowseBoxAddItem(const Text& item, std::int16_t index) = 0;
  // Selects entry `index` and raises the Click of BrowseBox, whose handler
  // runs to its end before this returns.
  virtual void SetBrowseBoxListIndex(std::int16_t index) = 0;
  virtual Text BrowseBoxText() const = 0;

  // Runs every window event pending at the moment of the call to its end,
  // then returns without waiting for more.
  virtual void DoEvents() = 0;
  virtual void Beep() = 0;
  // A modal box with the text, one OK button, the title and no icon; a
  // carriage return starts a new line. Returns when the user closes it.
  virtual void MsgBox(const Text& text, const Text& title) = 0;
};

}  // namespace tolvane
