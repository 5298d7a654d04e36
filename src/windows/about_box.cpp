#include "about_box.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace tolvane {
namespace {

namespace design {
constexpr TwipsRect kClientArea{6405, 6480, 6210, 5280};  // on the screen
constexpr TwipsRect kFrame1{60, 0, 6075, 4695};
constexpr TwipsRect kImage1{180, 240, 5685, 4290};  // in Frame1
constexpr TwipsRect kCommand1{2460, 4860, 1215, 315};
constexpr int kImage1Border = 30;  // each side
}  // namespace design

}  // namespace

AboutBox::AboutBox(const QString& appDir, QWidget* parent)
    : DialogWindow(parent, QStringLiteral("About"), design::kClientArea),
      Frame1_(new QGroupBox(this)),
      Image1_(new QLabel(Frame1_)),
      Command1_(new QPushButton(QStringLiteral("&Close"), this)) {
  Frame1_->setGeometry(PixelRect(design::kFrame1));

  // A fixed single border around the picture at its own size, not
  // stretched; a larger picture is cut at the frame's edges.
  Image1_->setGeometry(PixelRect(design::kImage1));
  Image1_->setFrameStyle(QFrame::Box | QFrame::Plain);
  Image1_->setLineWidth(Pixels(design::kImage1Border));
  Image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // Neither the default nor the cancel button: Esc leaves the window open.
  Command1_->setGeometry(PixelRect(design::kCommand1));
  Command1_->setAutoDefault(true);  // Enter on the focused button clicks it
  connect(Command1_, &QPushButton::clicked, this, &QWidget::hide);
  Command1_->setFocus();

  Load(appDir);
}

void AboutBox::Load(const QString& appDir) {
  const QString path = appDir + QStringLiteral("/tolvane.bmp");
  // A missing or unreadable picture leaves the image box empty, in its
  // designed size; the window has nothing to say about it. A pipe or a
  // device in its place would never end, so only a file is read.
  if (!QFileInfo(path).isFile()) return;
  // QImageReader, not QPixmap(path): the pixmap cache could hand back the
  // picture of an earlier load.
  const QImage picture = QImageReader(path).read();
  if (picture.isNull()) return;
  const int border = Image1_->frameWidth();
  Image1_->setPixmap(QPixmap::fromImage(picture));
  Image1_->resize(picture.size() + QSize(2 * border, 2 * border));
}

AboutMenu::AboutMenu(QWidget* mainWindow, QString appDir)
    : slot_([mainWindow, appDir = std::move(appDir)] { return new AboutBox(appDir, mainWindow); }) {}

}  // namespace tolvane
