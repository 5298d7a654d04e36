#include "tip_win.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

#include "line_ends.h"
#include "locked_text_box.h"

namespace tolvane {
namespace {

namespace design {
constexpr TwipsRect kClientArea{8700, 3690, 5610, 6900};  // on the screen
constexpr TwipsRect kSSPanel1{180, 120, 5235, 6255};
constexpr TwipsRect kText1{60, 60, 5055, 6075};  // in SSPanel1
constexpr TwipsRect kCommand1{2340, 6480, 975, 315};
}  // namespace design

const QColor kPanelBackColor(192, 192, 192);

// The tips, in the pieces the Load appends one after the other.
constexpr const char* kPiece1 =
    "When searching, remember the text is in an older language. Some searches may not "
    "return results, such as 'show', ";
constexpr const char* kPiece2 =
    " which would be in the old language as 'shew'. You may need to do reverse translation "
    "of your query to get adequate results.";
constexpr const char* kPiece3 =
    "Also note, that the search will also show partial words which contain a word. For "
    "example, 'war' would appear in words such as ";
constexpr const char* kPiece4 =
    "'forward', 'backward', 'toward', 'upward', etc. To ensure you get the actual word 'war' "
    "place a space in front of it, ' war' and maybe after it also, ' war '.";
constexpr const char* kPiece5 =
    "You can also add other characters like a period or comma, semi-colon or colon, because "
    "sometimes sentences may end like ' war;' ";
constexpr const char* kPiece6 =
    " which would not be returned in a search for the word ' war ', but would for 'war' and "
    "'war;' and ' war;'.";
constexpr const char* kLineEnd = "\r\n";

}  // namespace

TipWin::TipWin(QWidget* parent)
    : DialogWindow(parent, QStringLiteral("Search Tips"), design::kClientArea),
      SSPanel1_(new QFrame(this)),
      Text1_(new QPlainTextEdit(SSPanel1_)),
      Command1_(new QPushButton(QStringLiteral("&Close"), this)) {
  SSPanel1_->setGeometry(PixelRect(design::kSSPanel1));
  SSPanel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  QPalette panel = SSPanel1_->palette();
  panel.setColor(QPalette::Window, kPanelBackColor);
  SSPanel1_->setPalette(panel);
  SSPanel1_->setAutoFillBackground(true);

  Text1_->setGeometry(PixelRect(design::kText1));
  Text1_->setFont(DesignFont(QStringLiteral("Arial"), 11.25));
  LockTextBox(*Text1_, Qt::ScrollBarAlwaysOn);

  // Neither the default nor the cancel button: Esc leaves the window open.
  Command1_->setGeometry(PixelRect(design::kCommand1));
  Command1_->setAutoDefault(true);  // Enter on the focused button clicks it
  connect(Command1_, &QPushButton::clicked, this, &QWidget::hide);

  setTabOrder(Command1_, Text1_);
  Command1_->setFocus();
  Load();
}

void TipWin::Load() {
  // Each step reads the box's text and writes it back longer, so the text
  // is the pieces once only because every load starts from an empty box.
  for (const QString& step :
       {QString::fromLatin1(kPiece1), QString::fromLatin1(kPiece2),
        QString::fromLatin1(kLineEnd) + QString::fromLatin1(kPiece3), QString::fromLatin1(kPiece4),
        QString::fromLatin1(kLineEnd) + QString::fromLatin1(kLineEnd) + QString::fromLatin1(kPiece5),
        QString::fromLatin1(kPiece6)}) {
    SetText1Text(Text1Text() + step);
  }
}

void TipWin::Unload() { SetText1Text(QString()); }

void TipWin::SetText1Text(const QString& text) {
  text1_ = text;
  Text1_->setPlainText(WidgetLineEnds(text1_));
}

SearchTips::SearchTips(QWidget* mainWindow)
    : slot_([mainWindow] { return new TipWin(mainWindow); }) {}

}  // namespace tolvane
