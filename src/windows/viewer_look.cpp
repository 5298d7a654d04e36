/*
 * Applies colours and font attributes to a live widget by reading, changing and writing back: each
 * accepted write copies the widget's current palette or font, alters the copy and assigns it, so
 * what earlier calls set carries over.
 */
#include "viewer_look.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

namespace tolvane {
namespace {

void SetColor(QWidget& viewer, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = viewer.palette();
  // The Disabled group is left out, so a colour set here does not reach the viewer's disabled
  // look.
  for (auto group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, role, color);
  viewer.setPalette(palette);
}

template <typename Change>
void ChangeFont(QWidget& viewer, Change change) {
  QFont font = viewer.font();
  change(font);
  viewer.setFont(font);
}

}  // namespace

void WidgetLook::SetVBoxBackColor(const QColor& color) { SetColor(viewer_, QPalette::Base, color); }

void WidgetLook::SetVBoxForeColor(const QColor& color) { SetColor(viewer_, QPalette::Text, color); }

void WidgetLook::SetVBoxFontName(const QString& name) {
  ChangeFont(viewer_, [&name](QFont& font) { font.setFamily(name); });
}

void WidgetLook::SetVBoxFontSize(float points) {
  // Qt refuses a size of 0 or less with a warning; so does the viewer.
  if (points <= 0) return;
  ChangeFont(viewer_, [points](QFont& font) { font.setPointSizeF(points); });
}

void WidgetLook::SetVBoxFontItalic(bool italic) {
  ChangeFont(viewer_, [italic](QFont& font) { font.setItalic(italic); });
}

void WidgetLook::SetVBoxFontBold(bool bold) {
  ChangeFont(viewer_, [bold](QFont& font) { font.setBold(bold); });
}

}  // namespace tolvane
