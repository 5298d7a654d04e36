#include <gtest/gtest.h>

#include <limits>

#include "main_window_layout.h"
#include "viewer_offsets.h"

namespace tolvane {
namespace {

// A sum beyond 32 bits at either end neither wraps nor overflows.
TEST(Nz, IsTheSumWhenAtLeastOneElseZero) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const struct {
    std::int32_t aa, bb, result;
  } cases[] = {
      {5, -3, 2}, {3, -3, 0}, {1, 0, 1}, {-10, 5, 0},
      {kMax, 1, kMax}, {kMax, kMax, kMax}, {kMin, -1, 0}, {kMin, kMin, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nz(c.aa, c.bb), c.result) << c.aa << " + " << c.bb;
  }
}

// One row per distinct behaviour of the layout; the frames' left and top
// are those of the window as designed (3,240 and 1,380).
TEST(Layout, TableOfCases) {
  const struct {
    const char* what;
    LayoutInput in;
    LayoutResult out;
  } cases[] = {
      {"the window as designed, status bar at 7,000",
       {10485, 0, 7000, 10365, 3240, 1380},
       {7038, 8692, 6845, 5380, 5380, 4560, 6605, 5020}},
      {"the window as it opens",
       {10485, 0, 7620, 10485, 3240, 1380},
       {7658, 8812, 6845, 6000, 6000, 5180, 6605, 5640}},
      {"a status bar narrower than 1,674 puts the bar at 0",
       {10485, 0, 7000, 1673, 3240, 1380},
       {7038, 0, 6845, 5380, 5380, 4560, 6605, 5020}},
      {"exactly 1,674 puts it at 1",
       {10485, 0, 7000, 1674, 3240, 1380},
       {7038, 1, 6845, 5380, 5380, 4560, 6605, 5020}},
      {"a status bar at 1,620 gives the frames no height",
       {10485, 0, 1620, 10485, 3240, 1380},
       {1658, 8812, 6845, 0, 0, 0, 6605, 0}},
      {"a viewer frame of 820 gives the viewer no height",
       {10485, 0, 2440, 10485, 3240, 1380},
       {2478, 8812, 6845, 820, 820, 0, 6605, 460}},
      {"a viewer frame of 821 gives it 1",
       {10485, 0, 2441, 10485, 3240, 1380},
       {2479, 8812, 6845, 821, 821, 1, 6605, 461}},
      {"a window too narrow for the viewer frame",
       {3640, 0, 7000, 3500, 3240, 1380},
       {7038, 1827, 0, 5380, 5380, 4560, 0, 5020}},
      {"a status bar top above the window's top",
       {10485, 0, -500, 10485, 3240, 1380},
       {0, 8812, 6845, 0, 0, 0, 6605, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Layout(c.in), c.out) << c.what;
  }
}

// Single precision: beyond 2^24 the differences are rounded as floats are.
TEST(Layout, ReadsPlacesAsSinglePrecision) {
  const LayoutResult out = Layout({16777217 + 3240, 0, 7000, 10365, 3240, 1380});
  // 16,780,457 is not a float: it reads as 16,780,456, so the width is one short.
  EXPECT_EQ(out.vframeWidth, 16777217 - 400 - 1);
}

TEST(StatusPanels, Panel3StaysAtTheRightEndAtAnyWidth) {
  const struct {
    std::int32_t width, panel2;
    StatusPanels panels;
  } cases[] = {
      {10485, 1440, {{{0, 7290}, {7290, 1440}, {8730, 1440}}}},   // as designed
      {10485, 1900, {{{0, 6830}, {6830, 1900}, {8730, 1440}}}},   // a wider count
      {20000, 1000, {{{0, 16805}, {16805, 1440}, {18245, 1440}}}},  // never below 1,440
      {3000, 1440, {{{0, 0}, {-195, 1440}, {1245, 1440}}}},        // too narrow for all
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceStatusPanels(c.width, c.panel2), c.panels) << c.width;
  }
}

// The library counts CR LF as two characters, the widget as one position.
TEST(ViewerOffsets, MapLibraryOffsetsToWidgetPositionsAndBack) {
  const Text text = U"ab\r\ncd\r\n\r\nx\U0001F600y\rz\nw";
  const struct {
    std::size_t offset;
    int position;
  } cases[] = {
      {0, 0}, {2, 2},    // before the first break
      {3, 2},            // between CR and LF: at the break
      {4, 3}, {6, 5},    // after it: one less
      {8, 6}, {10, 7},   // two breaks
      {11, 8},           // after x
      {12, 10},          // after the emoji: two UTF-16 units
      {14, 12}, {16, 14},  // a lone CR and a lone LF are one break each
      {17, 15}, {99, 15},  // at and past the end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ViewerPosition(text, c.offset), c.position) << c.offset;
    if (c.offset != 3 && c.offset <= text.size()) {
      EXPECT_EQ(TextOffset(text, c.position), c.offset) << c.position;
    }
  }
  EXPECT_EQ(TextOffset(text, 999), text.size());
}

}  // namespace
}  // namespace tolvane
