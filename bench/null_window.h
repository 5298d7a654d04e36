// A window for benchmarks: it does no work per call, so a timing measures
// the library alone.
#pragma once

#include "main_window_ops.h"

namespace tolvane::bench {

// A window that does no work per call. It keeps only what the library
// reads back: the viewer and query texts, the case box and the bar's Max.
class NullWindow : public MainWindowOps {
 public:
  std::int16_t caseSense = 0;
  int results = 0;
  Text vbox;
  Text sbox;

  void FoundBoxClear() override { results = 0; }
  void FoundBoxAddItem(const Text&) override { ++results; }
  std::optional<Text> FoundBoxSelected() const override { return std::nullopt; }
  Text VBoxText() const override { return vbox; }
  void SetVBoxText(const Text& text) override { vbox = text; }
  void SetVBoxSelStart(std::int32_t) override {}
  void SetVBoxSelLength(std::int32_t) override {}
  Text SBoxText() const override { return sbox; }
  void SetSBoxText(const Text& text) override { sbox = text; }
  void SetStatusBar1Panel1Text(const Text&) override {}
  void SetStatusBar1Panel2Text(const Text&) override {}
  float ProgressBar1Max() const override { return max_; }
  void SetProgressBar1Max(float max) override { max_ = max; }
  void SetProgressBar1Value(float) override {}
  std::int16_t CaseSenseValue() const override { return caseSense; }
  std::int16_t ShowChapterValue() const override { return 0; }
  void BrowseBoxClear() override {}
  void BrowseBoxAddItem(const Text&, std::int16_t) override {}
  void SetBrowseBoxListIndex(std::int16_t) override {}
  Text BrowseBoxText() const override { return {}; }
  void DoEvents() override {}
  void Beep() override {}
  void MsgBox(const Text&, const Text&) override {}

 private:
  float max_ = 66;
};

}  // namespace tolvane::bench
