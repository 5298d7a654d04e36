// The main window's layout as numbers: twips in, twips out. The window
// reads its controls' places, runs this on every resize and every tick of
// its timer, and writes what comes back.
#pragma once

#include <cstdint>

namespace tolvane {

// aa + bb when that sum is 1 or more, else 0: no place or size below 0.
std::int32_t nz(const std::int32_t& aa, const std::int32_t& bb);

// The current places the layout reads, in twips.
struct LayoutInput {
  std::int32_t windowWidth;  // the outer width, borders included
  std::int32_t statusBarLeft, statusBarTop, statusBarWidth;
  std::int32_t vframeLeft, vframeTop;
};

// What the layout writes, every value at every run.
struct LayoutResult {
  std::int32_t progressBarTop, progressBarLeft;
  std::int32_t vframeWidth, vframeHeight;
  std::int32_t rframeHeight;
  std::int32_t vboxHeight, vboxWidth;
  std::int32_t foundBoxHeight;

  bool operator==(const LayoutResult&) const = default;
};

LayoutResult Layout(const LayoutInput& in);

// One panel of the status bar, in twips from the bar's left edge.
struct PanelPlace {
  std::int32_t left, width;
  bool operator==(const PanelPlace&) const = default;
};

struct StatusPanels {
  PanelPlace panel[3];
  bool operator==(const StatusPanels&) const = default;
};

inline constexpr std::int32_t kPanelWidths[3] = {7290, 1440, 1440};
inline constexpr std::int32_t kPanelMinWidth = 1440;
// The size grip at the bar's right end; with it the designed widths fill
// the designed window exactly (7,290 + 1,440 + 1,440 + 315 = 10,485).
inline constexpr std::int32_t kSizeGripWidth = 315;

// Panel 3 keeps its 1,440 twips at the right end, next to the grip, at any
// width: the progress bar stands over it by its distance from the bar's
// right end. Panel 2 left of it is `panel2Width` wide (its widest text,
// at least its designed width). Panel 1 takes what is left; below its
// minimum only when the bar is too narrow for all three.
StatusPanels PlaceStatusPanels(std::int32_t statusBarWidth, std::int32_t panel2Width);

}  // namespace tolvane
