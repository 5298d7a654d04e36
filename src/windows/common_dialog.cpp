/*
 * Turns the stored settings into a picker's starting value and writes an accepted choice back.
 * ShowColor and ShowFont reach the dialogs through Pickers alone; a cancel comes back as an empty
 * optional and ends the call before a field changes.
 */
#include "common_dialog.h"

#include <QColorDialog>
#include <QFontDialog>

namespace tolvane {

// 0x00FF8000 gives red 0, green 128, blue 255; the top byte is ignored.
QColor ToQColor(ColorValue value) {
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

ColorValue ToColorValue(const QColor& color) {
  const QColor rgb = color.toRgb();
  // Alpha is dropped, so the top byte is always 0.
  return static_cast<ColorValue>(rgb.red()) | static_cast<ColorValue>(rgb.green()) << 8 |
         static_cast<ColorValue>(rgb.blue()) << 16;
}

std::optional<QColor> QtPickers::PickColor(const std::optional<QColor>& initial) {
  QColorDialog dialog(parent_);
  if (initial) dialog.setCurrentColor(*initial);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedColor();
}

std::optional<QFont> QtPickers::PickFont(const QFont& initial) {
  // The plain picker: every family that fontconfig offers. Its effects
  // (underline, strike-out) are offered but never taken.
  QFontDialog dialog(initial, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFont();
}

CommonDialog::CommonDialog(std::unique_ptr<Pickers> pickers) : pickers_(std::move(pickers)) {}

bool CommonDialog::ShowColor() {
  std::optional<QColor> initial;
  // kFontScreenFonts is the same bit, so Flags set for the font picker also opens this one on
  // Color.
  if (Flags & kColorRgbInit) initial = ToQColor(Color);
  const std::optional<QColor> chosen = pickers_->PickColor(initial);
  if (!chosen || !chosen->isValid()) return false;
  Color = ToColorValue(*chosen);
  return true;
}

bool CommonDialog::ShowFont() {
  QFont initial;
  // With no name stored, the picker opens on the application's default family.
  if (!FontName.isEmpty()) initial.setFamily(FontName);
  // Qt rejects point sizes of zero or less, hence the 8; FontSize itself stays unchanged here.
  initial.setPointSizeF(FontSize > 0 ? FontSize : 8);
  initial.setItalic(FontItalic);
  initial.setBold(FontBold);
  const std::optional<QFont> chosen = pickers_->PickFont(initial);
  if (!chosen) return false;
  FontName = chosen->family();
  // A font sized in pixels has no point size; the last one stays.
  if (chosen->pointSizeF() > 0) FontSize = static_cast<float>(chosen->pointSizeF());
  FontItalic = chosen->italic();
  FontBold = chosen->bold();
  return true;
}

}  // namespace tolvane
