// A Scripture over a recording fake window and a program folder of the
// test's own, wired as the main window wires them.
#pragma once

#include <gtest/gtest.h>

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

  ProgramFolder folder;
  FakeMainWindow window;
  Scripture scripture{window};
};

}  // namespace tolvane::testing
