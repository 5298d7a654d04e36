#include "viewer_options.h"

namespace tolvane {

ViewerOptions::ViewerOptions(ViewerLook& look, std::unique_ptr<Pickers> pickers)
    : look_(look), CDLG1_(std::move(pickers)) {}

// A cancelled picker changes nothing: the viewer keeps its look, CDLG1 its
// values.
void ViewerOptions::ColorBClick(std::int16_t Index) {
  switch (Index) {
    case 0:
      if (CDLG1_.ShowColor()) look_.SetVBoxBackColor(ToQColor(CDLG1_.Color));
      break;
    case 1:
      if (CDLG1_.ShowColor()) look_.SetVBoxForeColor(ToQColor(CDLG1_.Color));
      break;
    case 2:
      CDLG1_.Flags = CommonDialog::kFontScreenFonts;
      if (CDLG1_.ShowFont()) {
        look_.SetVBoxFontName(CDLG1_.FontName);
        look_.SetVBoxFontSize(CDLG1_.FontSize);
        look_.SetVBoxFontItalic(CDLG1_.FontItalic);
        look_.SetVBoxFontBold(CDLG1_.FontBold);
      }
      break;
    default:
      break;  // the menu has no other entry
  }
}

}  // namespace tolvane
