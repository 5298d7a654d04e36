// The viewer options: the menu "&Viewer Options" with the menu array
// ColorB, whose entries choose the viewer's background colour, text colour
// and font through the common dialog CDLG1.
#pragma once

#include <cstdint>
#include <memory>

#include "common_dialog.h"
#include "viewer_look.h"

namespace tolvane {

class ViewerOptions {
 public:
  // `look` is the viewer's and must outlive this.
  ViewerOptions(ViewerLook& look, std::unique_ptr<Pickers> pickers);

  // The Click of ColorB: 0 "&Background Color", 1 "&Text Color", 2 "&Font".
  void ColorBClick(std::int16_t Index);

  CommonDialog& CDLG1() { return CDLG1_; }

 private:
  ViewerLook& look_;
  CommonDialog CDLG1_;
};

}  // namespace tolvane
