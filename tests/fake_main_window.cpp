/*
 * Keeps the control state and the transcript in step: a setter stores the new value first, then
 * appends one line to calls, while the queries only read and leave no line. Where a value is
 * limited, the state holds the limited one, as the window's control would. SetBrowseBoxListIndex,
 * DoEvents and MsgBox run the test's hook last, so calls made from inside the hook appear after
 * the line of the call that ran it.
 */
#include "fake_main_window.h"

#include <algorithm>
#include <cmath>

namespace tolvane::testing {
namespace {
// Rounds to the nearest whole number, halves away from zero: 65.6 is written as 66.
std::string Number(float v) {
  return std::to_string(static_cast<long long>(std::lround(v)));
}
}  // namespace

// Works on UTF-8 bytes; those of a multi-byte character are all 0x80 or above, so none is mistaken
// for CR or LF.
std::string Quote(const Text& text) {
  std::string out = "\"";
  for (char c : ToUtf8(text)) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out.push_back(c);
    }
  }
  return out + "\"";
}

std::string FakeMainWindow::Transcript() const {
  std::string out;
  for (const auto& line : calls) out += line + "\n";
  return out;
}

std::vector<std::string> FakeMainWindow::CallsStartingWith(
    const std::string& prefix) const {
  std::vector<std::string> out;
  // rfind from position 0 can match only at the start of the line; an empty prefix matches every
  // call.
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
               [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  return out;
}

void FakeMainWindow::FoundBoxClear() {
  foundBox.clear();
  foundIndex = -1;
  Record("FoundBox.Clear");
}

void FakeMainWindow::FoundBoxAddItem(const Text& item) {
  foundBox.push_back(item);
  Record("FoundBox.AddItem " + Quote(item));
}

std::optional<Text> FakeMainWindow::FoundBoxSelected() const {
  // SelectFoundBox stores its index unchecked, so the range is checked here; -1 means no
  // selection.
  if (foundIndex < 0 || foundIndex >= static_cast<int>(foundBox.size())) {
    return std::nullopt;
  }
  return foundBox[static_cast<std::size_t>(foundIndex)];
}

void FakeMainWindow::SetVBoxText(const Text& text) {
  vboxText = text.substr(0, kVBoxMaxLength);
  selStart = 0;
  selLength = 0;
  Record("VBox.Text = " + Quote(vboxText));
}

void FakeMainWindow::SetVBoxSelStart(std::int32_t offset) {
  // Setting the start drops the selected length, so a caller sets SelStart first and SelLength
  // after it. The transcript keeps the offset asked for, not the limited one.
  selStart = std::min<std::int32_t>(offset, static_cast<std::int32_t>(vboxText.size()));
  selLength = 0;
  Record("VBox.SelStart = " + std::to_string(offset));
}

void FakeMainWindow::SetVBoxSelLength(std::int32_t count) {
  // With 10 characters and selStart 8, a count of 5 selects 2, while the transcript still says 5.
  selLength = std::min<std::int32_t>(
      count, static_cast<std::int32_t>(vboxText.size()) - selStart);
  Record("VBox.SelLength = " + std::to_string(count));
}

void FakeMainWindow::SetSBoxText(const Text& text) {
  sbox = text.substr(0, kSBoxMaxLength);
  Record("SBox.Text = " + Quote(sbox));
}

void FakeMainWindow::SetStatusBar1Panel1Text(const Text& text) {
  panel1 = text;
  if (recordPanel1) Record("Panel1 = " + Quote(text));
}

void FakeMainWindow::SetStatusBar1Panel2Text(const Text& text) {
  panel2 = text;
  Record("Panel2 = " + Quote(text));
}

void FakeMainWindow::SetProgressBar1Max(float max) {
  progressMax = max;
  Record("ProgressBar1.Max = " + Number(max));
}

void FakeMainWindow::SetProgressBar1Value(float value) {
  progressValue = value;
  Record("ProgressBar1.Value = " + Number(value));
}

void FakeMainWindow::BrowseBoxClear() {
  browseBox.clear();
  browseIndex = -1;
  Record("BrowseBox.Clear");
}

void FakeMainWindow::BrowseBoxAddItem(const Text& item, std::int16_t index) {
  // The index must lie between 0 and the current size; an index equal to the size appends.
  browseBox.insert(browseBox.begin() + index, item);
  Record("BrowseBox.AddItem " + Quote(item) + " " + std::to_string(index));
}

void FakeMainWindow::SetBrowseBoxListIndex(std::int16_t index) {
  browseIndex = index;
  Record("BrowseBox.ListIndex = " + std::to_string(index));
  // The index is already stored, so a handler that reads BrowseBoxText gets the new entry. It runs
  // even when the index has not changed.
  if (onBrowseBoxClick) onBrowseBoxClick();
}

Text FakeMainWindow::BrowseBoxText() const {
  if (browseIndex < 0 || browseIndex >= static_cast<int>(browseBox.size())) {
    return {};
  }
  return browseBox[static_cast<std::size_t>(browseIndex)];
}

void FakeMainWindow::DoEvents() {
  // Counted before the hook runs, so the first call passes 1, and counted whether or not it is
  // recorded.
  ++doEventsCount;
  if (recordDoEvents) Record("DoEvents");
  if (onDoEvents) onDoEvents(doEventsCount);
}

void FakeMainWindow::Beep() {
  ++beeps;
  Record("Beep");
}

void FakeMainWindow::MsgBox(const Text& text, const Text& title) {
  Record("MsgBox " + Quote(title) + " " + Quote(text));
  if (onMsgBox) onMsgBox();
}

}  // namespace tolvane::testing
