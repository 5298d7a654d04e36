#include "main_window_ops.h"

#include <cmath>

namespace tolvane {

void MainWindowOps::Progress(std::int16_t& PVal) {
  if (PVal < 1) {
    PVal = 0;  // Max is not read for values below 1
  } else {
    const float max = ProgressBar1Max();
    if (static_cast<float>(PVal) > max) {
      // The default rounding mode rounds a half to the even neighbour.
      PVal = static_cast<std::int16_t>(std::nearbyint(max));
    }
  }
  SetProgressBar1Value(static_cast<float>(PVal));
}

}  // namespace tolvane
