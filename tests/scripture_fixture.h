// A Scripture over a recording fake window and a program folder of the
// test's own, wired as the main window wires them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "fake_main_window.h"
#include "program_folder.h"
#include "scripture.h"

namespace tolvane::testing {

class ScriptureTest : public ::testing::Test {
 protected:
  ScriptureTest() {
    window.onBrowseBoxClick = [this] { scripture.BrowseBoxClick(); };
  }

  // The start-up in the test's program folder, then a clean transcript.
  void StartUp() {
    scripture.StartUp(folder.text(), U"/nowhere");
    window.ClearCalls();
  }

  // The user types a query and presses Search.
  void Search(const Text& query) {
    window.sbox = query;
    scripture.Command1Click();
  }

  // The user clicks the first entry of the result list that shows `ref`.
  void ClickResult(const Text& ref) {
    const auto& list = window.foundBox;
    const auto entry = std::find(list.begin(), list.end(), ref);
    ASSERT_NE(entry, list.end()) << ToUtf8(ref);
    window.SelectFoundBox(static_cast<int>(entry - list.begin()));
    scripture.FoundBoxClick();
  }

  ProgramFolder folder;
  FakeMainWindow window;
  Scripture scripture{window};
};

}  // namespace tolvane::testing
