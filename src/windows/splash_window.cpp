#include "splash_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPixmap>

#include "twips.h"

namespace tolvane {
namespace {
namespace design {
constexpr TwipsRect kClientArea{4995, 6060, 5745, 4350};  // on the screen
constexpr TwipsRect kImage1{60, 60, 5625, 4230};
}  // namespace design
const QColor kBackColor(192, 192, 255);
}  // namespace

Splash1::Splash1(const QString& programFolder, std::function<void()> showMainWindow,
                 QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      Image1_(new QLabel(this)),
      showMainWindow_(std::move(showMainWindow)) {
  setWindowTitle(QString());
  setGeometry(PixelRect(design::kClientArea));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kBackColor);
  setPalette(palette);
  setAutoFillBackground(true);

  Timer1_.setSingleShot(false);  // the handler switches it off itself
  Timer1_.setTimerType(Qt::PreciseTimer);
  Timer1_.setInterval(kTimer1IntervalMs);
  connect(&Timer1_, &QTimer::timeout, this, &Splash1::Timer1Timer);
  Timer1_.start();

  // Load. Only this picture is found by the current directory; every other
  // data file goes by the program folder's full path.
  QDir::setCurrent(programFolder);
  Image1_->move(PixelRect(design::kImage1).topLeft());
  Image1_->resize(PixelRect(design::kImage1).size());
  // A missing or unreadable picture leaves the window without one: the
  // back colour shows, and the program starts as usual.
  const QPixmap picture(QStringLiteral("tolvane.bmp"));
  if (!picture.isNull()) {
    Image1_->setPixmap(picture);
    Image1_->resize(picture.size());  // at its own size, not stretched
  }
}

void Splash1::Timer1Timer() {
  Timer1_.stop();  // first, so that the main window comes once only
  hide();
  if (showMainWindow_) showMainWindow_();
}

void Splash1::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace tolvane
