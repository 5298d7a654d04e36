// The viewer's look as the viewer options write it: its two colours and
// the name, size, italic and bold of its font. Each write shows on the
// viewer at once and changes nothing else: not the text, not the selection,
// not the other colour or font attributes.
#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace tolvane {

class ViewerLook {
 public:
  virtual ~ViewerLook() = default;
  virtual void SetVBoxBackColor(const QColor& color) = 0;
  virtual void SetVBoxForeColor(const QColor& color) = 0;
  virtual void SetVBoxFontName(const QString& name) = 0;
  virtual void SetVBoxFontSize(float points) = 0;
  virtual void SetVBoxFontItalic(bool italic) = 0;
  virtual void SetVBoxFontBold(bool bold) = 0;
};

// The look of a text widget (the main window's VBox): its base and text
// colours in the active and inactive palettes, and its font.
class WidgetLook : public ViewerLook {
 public:
  explicit WidgetLook(QWidget& viewer) : viewer_(viewer) {}
  void SetVBoxBackColor(const QColor& color) override;
  void SetVBoxForeColor(const QColor& color) override;
  void SetVBoxFontName(const QString& name) override;
  void SetVBoxFontSize(float points) override;
  void SetVBoxFontItalic(bool italic) override;
  void SetVBoxFontBold(bool bold) override;

 private:
  QWidget& viewer_;
};

}  // namespace tolvane
