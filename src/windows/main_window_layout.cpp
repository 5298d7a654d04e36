/*
 * Computes places and sizes in twips from the numbers passed in, keeping no state. Layout derives
 * the frame sizes first and the sizes of the controls inside from those results, while
 * PlaceStatusPanels works from the right end of the bar to the left.
 */
#include "main_window_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {
namespace {

// A value read as single precision, rounded to the nearest 32-bit whole
// number with a half going to the even neighbour (the default rounding
// mode of nearbyint).
std::int32_t Round(float value) {
  constexpr float lo = static_cast<float>(std::numeric_limits<std::int32_t>::min());
  constexpr float hi = 2147483520.0f;  // the largest float below 2^31
  // The clamp comes first because converting a float outside the 32-bit range to an integer is
  // undefined.
  return static_cast<std::int32_t>(std::nearbyint(std::clamp(value, lo, hi)));
}

float Single(std::int32_t value) { return static_cast<float>(value); }

}  // namespace

std::int32_t nz(const std::int32_t& aa, const std::int32_t& bb) {
  // The sum is taken in 64 bits, so two large values cannot overflow before the limits are
  // applied.
  const std::int64_t sum = std::int64_t{aa} + bb;
  if (sum < 1) return 0;
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

LayoutResult Layout(const LayoutInput& in) {
  LayoutResult out{};
  out.progressBarTop = nz(Round(Single(in.statusBarTop)), 38);
  out.progressBarLeft =
      nz(Round(Single(in.statusBarWidth) + Single(in.statusBarLeft) - 1395.0f), -278);
  out.vframeWidth = nz(Round(Single(in.windowWidth) - Single(in.vframeLeft)), -400);
  // With a status bar top of 7,000 and a frame top of 500 this gives 6,260, from which the viewer
  // gets 5,440 and the result list 5,900.
  out.vframeHeight = nz(Round(Single(in.statusBarTop) - Single(in.vframeTop)), -240);
  out.rframeHeight = out.vframeHeight;
  out.vboxHeight = nz(Round(Single(out.vframeHeight)), -820);
  out.vboxWidth = nz(Round(Single(out.vframeWidth)), -240);
  out.foundBoxHeight = nz(Round(Single(out.rframeHeight)), -360);
  return out;
}

StatusPanels PlaceStatusPanels(std::int32_t statusBarWidth, std::int32_t panel2Width) {
  StatusPanels out{};
  const std::int32_t right = statusBarWidth - kSizeGripWidth;
  out.panel[2] = {right - kPanelWidths[2], kPanelWidths[2]};
  const std::int32_t width2 = std::max(panel2Width, kPanelWidths[1]);
  out.panel[1] = {out.panel[2].left - width2, width2};
  // On a narrow bar panel 2 can start left of 0; panel 1 then has width 0, never a negative one.
  out.panel[0] = {0, std::max(0, out.panel[1].left)};
  return out;
}

}  // namespace tolvane
