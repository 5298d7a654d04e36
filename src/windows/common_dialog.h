// CDLG1, the main window's common dialog: a modal colour picker and a modal
// font picker over one set of values that lasts for the run and is shared
// by both pickers.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

namespace tolvane {

// A colour value as the program keeps it: 0x00BBGGRR, blue in the high
// byte, red in the low one; 0 is black.
using ColorValue = std::uint32_t;
QColor ToQColor(ColorValue value);
ColorValue ToColorValue(const QColor& color);

// The two modal pickers: the chosen value, or nothing after a cancel.
class Pickers {
 public:
  virtual ~Pickers() = default;
  // `initial` is the colour to open on; nothing opens on the picker's own.
  virtual std::optional<QColor> PickColor(const std::optional<QColor>& initial) = 0;
  virtual std::optional<QFont> PickFont(const QFont& initial) = 0;
};

// Qt's QColorDialog and QFontDialog, modal over `parent`.
class QtPickers : public Pickers {
 public:
  explicit QtPickers(QWidget* parent = nullptr) : parent_(parent) {}
  std::optional<QColor> PickColor(const std::optional<QColor>& initial) override;
  std::optional<QFont> PickFont(const QFont& initial) override;

 private:
  QWidget* parent_;
};

class CommonDialog {
 public:
  // Flags: for the colour picker, open on Color; for the font picker, the
  // screen fonts, which here are all the fonts the system offers.
  static constexpr std::int32_t kColorRgbInit = 0x1;
  static constexpr std::int32_t kFontScreenFonts = 0x1;

  explicit CommonDialog(std::unique_ptr<Pickers> pickers);

  // Each shows its picker and returns once it is closed: true when the user
  // confirmed, which sets the picker's values to the choice; a cancel
  // leaves every value as it was.
  bool ShowColor();
  bool ShowFont();

  ColorValue Color = 0;
  std::int32_t Flags = 0;
  QString FontName;
  float FontSize = 8;
  bool FontItalic = false;
  bool FontBold = false;

 private:
  std::unique_ptr<Pickers> pickers_;
};

}  // namespace tolvane
