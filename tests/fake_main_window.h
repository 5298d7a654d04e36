// A recording fake of the main window operations: it keeps the controls'
// state as the real window would, writes every call as one line of a
// transcript, and lets a test script what happens inside DoEvents.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main_window_ops.h"

namespace tolvane::testing {

class FakeMainWindow : public MainWindowOps {
 public:
  // Control state, public so tests can set up and inspect it.
  std::vector<Text> foundBox;
  int foundIndex = -1;
  Text vboxText;
  std::int32_t selStart = 0;
  std::int32_t selLength = 0;
  Text sbox;
  Text panel1 = U"Ready";
  Text panel2;
  float progressMax = 66;
  float progressValue = 0;
  std::int16_t caseSense = 0;
  std::int16_t showChapter = 0;
  std::vector<Text> browseBox;
  int browseIndex = -1;

  // Run inside DoEvents with the number of that call, counted from 1.
  std::function<void(int call)> onDoEvents;
  // The Click of BrowseBox, raised by SetBrowseBoxListIndex.
  std::function<void()> onBrowseBoxClick;
  // Run inside MsgBox, as if a handler ran while the box was open.
  std::function<void()> onMsgBox;

  // Which calls go into the transcript. Off by default for the two that a
  // search makes on every line, so a transcript reads as a story.
  bool recordDoEvents = false;
  bool recordPanel1 = true;

  std::vector<std::string> calls;
  int doEventsCount = 0;
  int beeps = 0;

  // The calls as one text, a line each.
  std::string Transcript() const;
  // Only the calls that start with `prefix`.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
  void ClearCalls() { calls.clear(); }

  // The user's actions on the controls.
  void SelectFoundBox(int index) { foundIndex = index; }

  void FoundBoxClear() override;
  void FoundBoxAddItem(const Text& item) override;
  std::optional<Text> FoundBoxSelected() const override;
  Text VBoxText() const override { return vboxText; }
  void SetVBoxText(const Text& text) override;
  void SetVBoxSelStart(std::int32_t offset) override;
  void SetVBoxSelLength(std::int32_t count) override;
  Text SBoxText() const override { return sbox; }
  void SetSBoxText(const Text& text) override;
  void SetStatusBar1Panel1Text(const Text& text) override;
  void SetStatusBar1Panel2Text(const Text& text) override;
  float ProgressBar1Max() const override { return progressMax; }
  void SetProgressBar1Max(float max) override;
  void SetProgressBar1Value(float value) override;
  std::int16_t CaseSenseValue() const override { return caseSense; }
  std::int16_t ShowChapterValue() const override { return showChapter; }
  void BrowseBoxClear() override;
  void BrowseBoxAddItem(const Text& item, std::int16_t index) override;
  void SetBrowseBoxListIndex(std::int16_t index) override;
  Text BrowseBoxText() const override;
  void DoEvents() override;
  void Beep() override;
  void MsgBox(const Text& text, const Text& title) override;

 private:
  void Record(std::string line) { calls.push_back(std::move(line)); }
};

// A text quoted for a transcript line, CR and LF shown as \r and \n.
std::string Quote(const Text& text);

}  // namespace tolvane::testing
