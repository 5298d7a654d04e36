// Draws the program's picture, "tolvane.bmp": 375 x 282 pixels with the
// program's name, shown by the splash and the about windows.
//
//   make_tolvane_bitmap OUTPUT.bmp
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// The width centres the book and the text, but the vertical positions below are fixed pixel rows,
// so a new height changes only the gradient and the frame.
constexpr int kWidth = 375;
constexpr int kHeight = 282;

// An open book: two pages curving up from the spine.
void DrawBook(QPainter& p, QPointF spine, double halfWidth, double height) {
  // The sign of side mirrors every x offset: -1 draws the left page and 1 the right one, both
  // starting from the same spine point.
  for (int side : {-1, 1}) {
    QPainterPath page;
    page.moveTo(spine);
    // Negative y points up. With a height of 70 the outer top corner ends 8.4 pixels above the
    // spine's top.
    page.cubicTo(spine + QPointF(side * halfWidth * 0.35, -height * 0.18),
                 spine + QPointF(side * halfWidth * 0.7, -height * 0.05),
                 spine + QPointF(side * halfWidth, -height * 0.12));
    page.lineTo(spine + QPointF(side * halfWidth, height * 0.88));
    page.cubicTo(spine + QPointF(side * halfWidth * 0.7, height * 0.95),
                 spine + QPointF(side * halfWidth * 0.35, height * 0.82),
                 spine + QPointF(0, height));
    page.closeSubpath();
    p.setPen(QPen(QColor(120, 90, 40), 1.5));
    p.setBrush(QColor(250, 244, 226));
    p.drawPath(page);
    p.setPen(QPen(QColor(170, 150, 110), 1));
    for (int line = 1; line <= 5; ++line) {
      // The ruled lines run from 0.24 to 0.8 of the height, 16.8 to 56 pixels for a height of 70.
      const double y = height * (0.1 + 0.14 * line);
      p.drawLine(spine + QPointF(side * halfWidth * 0.15, y),
                 spine + QPointF(side * halfWidth * 0.85, y - height * 0.03));
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.bmp\n", argv[0]);
    return 2;
  }
  // Text needs the font database of a GUI application; no screen is used.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform plugin is picked in this constructor, so the variable must be set before it.
  QGuiApplication app(argc, argv);

  // A new image holds uninitialised pixels; the gradient fill covers them all before anything else
  // is drawn.
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, QColor(24, 40, 92));
  sky.setColorAt(1, QColor(70, 100, 170));
  p.fillRect(image.rect(), sky);
  p.setPen(QPen(QColor(214, 184, 110), 3));
  p.setBrush(Qt::NoBrush);
  // The 3-pixel pen is centred on the path, so the half-pixel offset puts its edges on whole
  // pixels: 5 to 8 at the left.
  p.drawRect(QRectF(6.5, 6.5, kWidth - 13, kHeight - 13));

  DrawBook(p, QPointF(kWidth / 2.0, 34), 62, 70);

  QFont title(QStringLiteral("Liberation Serif"));
  title.setPixelSize(58);
  title.setBold(true);
  p.setFont(title);
  p.setPen(QColor(250, 236, 190));
  p.drawText(QRect(0, 112, kWidth, 70), Qt::AlignCenter, QStringLiteral("Tolvane"));

  QFont version(QStringLiteral("Liberation Sans"));
  version.setPixelSize(18);
  p.setFont(version);
  p.setPen(QColor(225, 230, 245));
  p.drawText(QRect(0, 180, kWidth, 26), Qt::AlignCenter, QStringLiteral("Version 1.0"));
  // The painter keeps its own copy of the font, so the smaller italic takes effect only with the
  // next setFont.
  version.setPixelSize(14);
  version.setItalic(true);
  p.setFont(version);
  p.drawText(QRect(0, 214, kWidth, 40), Qt::AlignCenter,
             QStringLiteral("Find and read the verses of the scripture"));
  p.end();

  // Naming the format makes the output a BMP whatever suffix the path has.
  if (!image.save(QString::fromLocal8Bit(argv[1]), "BMP")) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
