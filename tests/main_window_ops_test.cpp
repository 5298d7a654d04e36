/*
 * Checks Progress and the fake window's own limits without opening a real window. Progress takes
 * its count by reference, so a case looks at two results: the variable handed in and the value
 * left in the bar. The last test then holds the fake to the text and selection limits of real
 * controls.
 */
#include <gtest/gtest.h>

#include "fake_main_window.h"

namespace tolvane {
namespace {

using testing::FakeMainWindow;

TEST(Progress, ClampsToZeroAndMaxAndWritesBack) {
  struct {
    float max;
    std::int16_t in, out;
  } const cases[] = {
      {66, -3, 0}, {66, 0, 0},   {66, 1, 1},     {66, 66, 66},
      {66, 67, 66}, {60, 61, 60}, {60, 66, 60},  {100, 101, 100},
      {66, -32768, 0}, {66, 32767, 66},
  };
  for (const auto& c : cases) {
    FakeMainWindow window;
    window.progressMax = c.max;
    // No row expects 7, so a call that leaves the bar's value alone fails.
    window.progressValue = 7;
    std::int16_t pval = c.in;
    window.Progress(pval);
    EXPECT_EQ(pval, c.out) << c.in << " at Max " << c.max;
    EXPECT_EQ(window.progressValue, c.out);
  }
}

// A half goes to the even neighbour when Max is not whole.
TEST(Progress, RoundsAFractionalMaxHalfToEven) {
  FakeMainWindow window;
  for (auto [max, expected] : {std::pair{2.5f, 2}, {3.5f, 4}, {2.4f, 2}}) {
    window.progressMax = max;
    // 10 is above each Max here, so the result is the rounded Max itself: 2.5 gives 2 where
    // rounding halves up would give 3.
    std::int16_t pval = 10;
    window.Progress(pval);
    EXPECT_EQ(pval, expected) << max;
  }
}

// The fake keeps the controls' limits, as the real window does; the library
// tests rely on it.
TEST(FakeMainWindow, KeepsTheControlsLimits) {
  FakeMainWindow window;
  window.SetVBoxText(Text(70000, U'x'));
  EXPECT_EQ(window.VBoxText().size(), 65535u);

  window.SetVBoxText(U"abcdefghij");
  window.SetVBoxSelStart(5);
  window.SetVBoxSelLength(3);
  EXPECT_EQ(window.VBoxText().substr(window.selStart, window.selLength), U"fgh");
  // Past the ten characters, so the start is cut to 10, and no length is left to select.
  window.SetVBoxSelStart(20);
  window.SetVBoxSelLength(3);
  EXPECT_EQ(window.selStart, 10);
  EXPECT_EQ(window.selLength, 0);

  window.SetSBoxText(Text(300, U'q'));
  EXPECT_EQ(window.SBoxText().size(), 255u);

  for (const char32_t* item : {U"b", U"a", U"b"}) window.FoundBoxAddItem(item);
  EXPECT_EQ(window.foundBox, (std::vector<Text>{U"b", U"a", U"b"}));
  EXPECT_FALSE(window.FoundBoxSelected().has_value());
}

}  // namespace
}  // namespace tolvane
