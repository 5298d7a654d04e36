#include "ten_commandments.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <string_view>

#include "layout_limits.h"
#include "locked_text_box.h"
#include "rtf_document.h"
#include "rtf_reader.h"

namespace tolvane {
namespace {

namespace design {
constexpr TwipsRect kClientArea{5205, 3135, 9255, 7065};  // on the screen
constexpr TwipsRect kSSCommand1{3840, 6600, 1515, 315};
constexpr TwipsRect kRTBox1{180, 120, 8955, 6315};
}  // namespace design

QString CannotRead(const QString& path, const QString& why) {
  // Both values go in with one call, so a "%2" inside the path stays as it is; with two chained
  // calls the reason would replace it.
  return QStringLiteral("Cannot read %1\r%2").arg(path, why);
}

// The file's bytes, or the message that names it and says why not.
std::optional<QString> ReadWhole(const QString& path, QByteArray& bytes) {
  constexpr qint64 kMaxFileBytes = TenCommandments::kMaxFileBytes;
  const auto cannot = [&path](const QString& why) { return CannotRead(path, why); };
  const QFileInfo info(path);
  if (!info.exists()) return cannot(QStringLiteral("The file does not exist."));
  // A folder, a pipe or a device would fail or never end.
  if (!info.isFile()) return cannot(QStringLiteral("It is not a file."));
  if (info.size() > kMaxFileBytes) return cannot(QStringLiteral("The file is too large."));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return cannot(file.errorString() + QLatin1Char('.'));
  // Asking for one byte above the cap, 524,289 in all, exposes a file that grew after the size
  // check above.
  bytes = file.read(kMaxFileBytes + 1);
  if (file.error() != QFileDevice::NoError) return cannot(file.errorString() + QLatin1Char('.'));
  if (bytes.size() > kMaxFileBytes) return cannot(QStringLiteral("The file is too large."));
  return std::nullopt;
}

// Why `doc` is not shown in `box`, or nothing.
std::optional<QString> WhyNotShown(const rtf::Document& doc, const LayoutBox& box) {
  if (doc.input == rtf::InputKind::kBinary) return QStringLiteral("It is not an RTF document.");
  switch (PastLayoutLimit(doc, box)) {
    case LayoutLimit::kNone: break;
    case LayoutLimit::kTooLong: return QStringLiteral("The document is too long to show.");
    case LayoutLimit::kWordTooLong: return QStringLiteral("It has a word too long to show.");
    case LayoutLimit::kTooManyFonts: return QStringLiteral("It has too many fonts to show.");
  }
  return std::nullopt;
}

}  // namespace

TenCommandments::TenCommandments(QWidget* parent)
    : DialogWindow(parent, QStringLiteral("The Ten Commandments"), design::kClientArea),
      SSCommand1_(new QPushButton(QStringLiteral("&Close"), this)),
      RTBox1_(new QTextEdit(this)) {
  SSCommand1_->setGeometry(PixelRect(design::kSSCommand1));
  SSCommand1_->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25));
  SSCommand1_->setAutoDefault(true);  // Enter on the focused button clicks it
  connect(SSCommand1_, &QPushButton::clicked, this, &TenCommandments::SSCommand1Click);

  // Nothing typed into the box would ever be kept, so it is read-only.
  RTBox1_->setGeometry(PixelRect(design::kRTBox1));
  RTBox1_->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 9.75));
  LockTextBox(*RTBox1_, Qt::ScrollBarAsNeeded);

  setTabOrder(SSCommand1_, RTBox1_);
  SSCommand1_->setFocus();
}

std::optional<QString> TenCommandments::LoadFile(const QString& path) {
  QByteArray bytes;
  std::optional<QString> error = ReadWhole(path, bytes);
  rtf::Document doc;
  // The limits hold the document against the box at the scale it is drawn at.
  const LayoutBox box = RTBox1Lines();
  if (!error) {
    doc = rtf::ReadRtf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (const std::optional<QString> why = WhyNotShown(doc, box)) error = CannotRead(path, *why);
  }
  if (error) doc = {};
  FillRTBox1(doc, box);
  // The box's caret went along with the text; the document opens at its top.
  RTBox1_->moveCursor(QTextCursor::Start);
  return error;
}

// Were the scroll bar to appear only once the layout had grown past the
// box, Qt would lay the whole document out again, narrower. One that may
// be taller than the box is laid out beside the scroll bar from the
// start; the width is set by hand, as a hidden box resizes its lines only
// once it shows.
void TenCommandments::FillRTBox1(const rtf::Document& doc, const LayoutBox& box) {
  QTextDocument& content = *RTBox1_->document();
  const bool tall = EstimateLayout(doc, box).height > RTBox1_->viewport()->height();
  if (tall) {
    RTBox1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    content.clear();
    content.setTextWidth(box.lineWidth + 2 * content.documentMargin());
  }
  FillTextDocument(doc, content, box.pixelsPerPoint);
  if (tall) {
    content.documentLayout()->documentSize();  // the whole layout, at that width
    RTBox1_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
}

LayoutBox TenCommandments::RTBox1Lines() const {
  // The scroll bar is taken off even while it is hidden, since its appearance would narrow the
  // lines. With a box of 597 pixels, a frame of 1, a bar of 16 and a margin of 4, 597 - 2 - 16 - 8
  // leaves 571.
  const int scrollBar = RTBox1_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, RTBox1_);
  const double lineWidth = RTBox1_->width() - 2 * RTBox1_->frameWidth() - scrollBar -
                           2 * RTBox1_->document()->documentMargin();
  // The second value is pixels per point: 96 dots per inch over 72 points gives 1.33.
  return {lineWidth, RTBox1_->viewport()->logicalDpiY() / 72.0};
}

void TenCommandments::SSCommand1Click() {
  // Hiding keeps the window loaded, so without the clear it would hold the document until the next
  // choice.
  RTBox1_->clear();
  hide();
}

void TenCommandments::Unload() { RTBox1_->clear(); }

TenCommandmentsMenu::TenCommandmentsMenu(QWidget* mainWindow, QString appDir, MessageBoxFn msgBox)
    : appDir_(std::move(appDir)),
      msgBox_(std::move(msgBox)),
      slot_([mainWindow] { return new TenCommandments(mainWindow); }) {}

void TenCommandmentsMenu::TCClick(std::int16_t Index) {
  const char* name = nullptr;
  switch (Index) {
    case 0: name = "/tencommandments.rtf"; break;
    case 1: name = "/tencommandmentsn.rtf"; break;
    default: return;  // the menu has no other entry
  }
  // The box is filled before the window is shown, so a new window does not first appear empty.
  // Show then finds the same window loaded, and a message comes up with it already visible.
  const std::optional<QString> error = slot_.Load().LoadFile(appDir_ + QLatin1String(name));
  TenCommandments& window = slot_.Show();
  if (error && msgBox_) msgBox_(&window, *error, QStringLiteral("Error"));
}

}  // namespace tolvane
