#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>

#include "about_box.h"
#include "common_dialog.h"
#include "line_ends.h"
#include "locked_text_box.h"
#include "main_window_layout.h"
#include "message_box.h"
#include "progress_bar.h"
#include "qt_text.h"
#include "result_list.h"
#include "status_bar.h"
#include "ten_commandments.h"
#include "tip_win.h"
#include "twips.h"
#include "viewer_look.h"
#include "viewer_offsets.h"
#include "viewer_options.h"

namespace tolvane {
namespace {

// The places and sizes as the window opens, in twips. Controls in a frame
// are placed in it; the others in the client area.
namespace design {
constexpr TwipsRect kClientArea{5220, 3765, 10485, 7995};  // on the screen
constexpr TwipsRect kCaseSense{7320, 1020, 3015, 315};
constexpr TwipsRect kShowChapter{4500, 1680, 1875, 255};
constexpr TwipsRect kTranslateText{3360, 1680, 975, 255};
constexpr TwipsRect kVframe{3240, 1380, 7095, 5715};
constexpr TwipsRect kVBox{120, 660, 6855, 4935};
constexpr TwipsRect kRframe{180, 1380, 2955, 5715};
constexpr TwipsRect kFoundBox{120, 240, 2655, 5340};
constexpr TwipsRect kFrame1{120, 60, 6915, 1215};
constexpr TwipsRect kCommand1{4740, 780, 915, 315};
constexpr TwipsRect kSBox{120, 300, 6675, 375};
constexpr TwipsRect kRevTranslate{1980, 780, 2535, 315};
constexpr TwipsRect kStopS{5880, 780, 915, 315};
constexpr TwipsRect kSTips{120, 780, 1635, 315};
constexpr TwipsRect kSSFrame1{7260, 60, 3075, 855};
constexpr TwipsRect kBrowseBox{120, 360, 2835, 345};
constexpr TwipsRect kProgressBar1{8820, 7680, 1395, 315};
constexpr TwipsRect kStatusBar1{0, 7620, 10485, 375};
}  // namespace design

constexpr int kTimer1IntervalMs = 800;
const QColor kViewerBackground(255, 255, 192);  // &H00C0FFFF&

QFont Font(const char* family, double points) {
  QFont font{QString::fromLatin1(family)};
  font.setPointSizeF(points);
  return font;
}

QFont Arial(double points) { return Font("Arial", points); }

template <typename Widget>
Widget* Place(Widget* widget, const TwipsRect& place) {
  widget->setGeometry(PixelRect(place));
  return widget;
}

QPushButton* Button(const char* caption, QWidget* parent, const TwipsRect& place,
                    double points) {
  auto* button = Place(new QPushButton(QString::fromLatin1(caption), parent), place);
  button->setFont(Arial(points));
  button->setAutoDefault(true);  // Enter on a focused button clicks it
  return button;
}

QGroupBox* Frame(const char* caption, QWidget* parent, const TwipsRect& place, double points) {
  auto* frame = Place(new QGroupBox(QString::fromLatin1(caption), parent), place);
  frame->setFont(Arial(points));
  return frame;
}

}  // namespace

Tolvane::Tolvane(const Text& programFolder, QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Tolvane 1.0"));
  setFont(Arial(9.75));
  createMenus();
  createControls();
  createTabOrder();
  connectHandlers();

  // The designed place and size are those of the client area, below the
  // menu bar.
  const QRect client = PixelRect(design::kClientArea);
  const int menuHeight = menuBar()->sizeHint().height();
  setGeometry(client.adjusted(0, -menuHeight, 0, 0));
  SBox_->setFocus();

  Timer1_.setInterval(kTimer1IntervalMs);
  connect(&Timer1_, &QTimer::timeout, this, [this] { Handle([this] { RunLayout(); }); });
  Timer1_.start();

  // Load: the start-up lists the first book before the window shows.
  scripture_.StartUp(programFolder, ToText(QDir::currentPath()));
  createOtherWindows();
}

void Tolvane::createOtherWindows() {
  const QString appDir = ToQString(scripture_.AppDir());
  vboxLook_ = std::make_unique<WidgetLook>(*VBox_);
  viewerOptions_ = std::make_unique<ViewerOptions>(*vboxLook_, std::make_unique<QtPickers>(this));
  searchTips_ = std::make_unique<SearchTips>(this);
  // Through MsgBox, so that a window that records it records this box too.
  tenCommandments_ = std::make_unique<TenCommandmentsMenu>(
      this, appDir, [this](QWidget*, const QString& text, const QString& title) {
        MsgBox(ToText(text), ToText(title));
      });
  about_ = std::make_unique<AboutMenu>(this, appDir);
  onColorBClick = [this](std::int16_t index) { viewerOptions_->ColorBClick(index); };
  onSTipsClick = [this] { searchTips_->STipsClick(); };
  onTCClick = [this](std::int16_t index) { tenCommandments_->TCClick(index); };
  onHelpAboutClick = [this](std::int16_t index) { about_->HelpAboutClick(index); };
}

Tolvane::~Tolvane() {
  // The controls go while the library and the handlers' state still stand.
  ending_ = true;
  Timer1_.stop();
  delete takeCentralWidget();
}

void Tolvane::createMenus() {
  Exit_ = menuBar()->addAction(QStringLiteral("&Exit"));
  connect(Exit_, &QAction::triggered, this, [this] {
    Handle([this] {
      hide();
      EndTheProgram();
    });
  });

  // A menu array: one handler for all its entries, given the entry's index.
  auto addArray = [this](QMenu* menu, std::initializer_list<const char*> captions,
                         std::function<void(std::int16_t)> Tolvane::*handler) {
    std::int16_t index = 0;
    for (const char* caption : captions) {
      QAction* entry = menu->addAction(QString::fromLatin1(caption));
      connect(entry, &QAction::triggered, this, [this, handler, index] {
        Handle([this, handler, index] {
          if (this->*handler) (this->*handler)(index);
        });
      });
      ++index;
    }
  };
  addArray(menuBar()->addMenu(QStringLiteral("&Viewer Options")),
           {"&Background Color", "&Text Color", "&Font"}, &Tolvane::onColorBClick);
  addArray(menuBar()->addMenu(QStringLiteral("&Ten Commandments")),
           {"&Old Version", "&Translated"}, &Tolvane::onTCClick);
  QAction* about = menuBar()->addAction(QStringLiteral("&About"));
  connect(about, &QAction::triggered, this, [this] {
    Handle([this] {
      if (onHelpAboutClick) onHelpAboutClick(0);
    });
  });
}

void Tolvane::createControls() {
  auto* client = new QWidget;
  setCentralWidget(client);
  client->installEventFilter(this);

  // In the order the window creates them.
  CaseSense_ = Place(new QCheckBox(QStringLiteral("Case sensitive searches"), client),
                     design::kCaseSense);
  ShowChapter_ =
      Place(new QCheckBox(QStringLiteral("Show full chapter"), client), design::kShowChapter);
  ShowChapter_->setFont(Arial(9));
  TranslateText_ = Button("Translate", client, design::kTranslateText, 8.25);
  createViewerFrame(client);
  createResultFrame(client);
  createQueryFrame(client);
  createBrowseFrame(client);
  createStatusBar(client);

  // Held by the window, the check box and the button sit on the viewer
  // frame's top edge, above it.
  ShowChapter_->raise();
  TranslateText_->raise();
}

void Tolvane::createViewerFrame(QWidget* client) {
  Vframe_ = Frame("Viewer", client, design::kVframe, 9);
  VBox_ = Place(new QPlainTextEdit(Vframe_), design::kVBox);
  VBox_->setFont(Arial(12));
  LockTextBox(*VBox_, Qt::ScrollBarAlwaysOn);
  QPalette palette = VBox_->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Base, kViewerBackground);
    // The selection that marks the query stays shown without the focus.
    palette.setColor(group, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(group, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
  }
  VBox_->setPalette(palette);
}

void Tolvane::createResultFrame(QWidget* client) {
  Rframe_ = Frame("Click link below to view the text", client, design::kRframe, 9);
  FoundBox_ = Place(new ResultList(Rframe_), design::kFoundBox);
  FoundBox_->setFont(Font("MS Sans Serif", 9.75));
}

void Tolvane::createQueryFrame(QWidget* client) {
  Frame1_ = Frame("Enter a word or phrase to search for:", client, design::kFrame1, 9.75);
  Command1_ = Button("Search", Frame1_, design::kCommand1, 9);
  Command1_->setDefault(true);
  SBox_ = Place(new QLineEdit(Frame1_), design::kSBox);
  SBox_->setMaxLength(static_cast<int>(kSBoxMaxLength));
  SBox_->installEventFilter(this);
  RevTranslate_ = Button("Reverse Translate Query", Frame1_, design::kRevTranslate, 9);
  StopS_ = Button("Stop", Frame1_, design::kStopS, 9);
  STips_ = Button("Search Tips", Frame1_, design::kSTips, 9);
}

void Tolvane::createBrowseFrame(QWidget* client) {
  SSFrame1_ = Frame("Browse Chapters", client, design::kSSFrame1, 9.75);
  BrowseBox_ = Place(new QComboBox(SSFrame1_), design::kBrowseBox);
  BrowseBox_->setFont(Arial(9));
  BrowseBox_->setEditable(false);
}

void Tolvane::createStatusBar(QWidget* client) {
  StatusBar1_ = Place(new StatusBar(client), design::kStatusBar1);
  StatusBar1_->setFont(Arial(8.25));
  StatusBar1_->SetPanelText(1, U"Ready");
  ProgressBar1_ = Place(new ProgressBar(client), design::kProgressBar1);
  ProgressBar1_->SetMaximum(static_cast<int>(progressMax_));
  ProgressBar1_->SetValue(0);
  ProgressBar1_->raise();  // over panel 3
}

void Tolvane::createTabOrder() {
  // Frames, the status bar and the progress bar take no focus.
  QWidget* const order[] = {SBox_,        Command1_, FoundBox_, VBox_,
                            TranslateText_, ShowChapter_, STips_, StopS_,
                            RevTranslate_, BrowseBox_, CaseSense_};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QWidget::setTabOrder(order[i - 1], order[i]);
  }
}

void Tolvane::connectHandlers() {
  auto route = [this](auto* sender, auto signal, auto handler) {
    connect(sender, signal, this, [this, handler] { Handle(handler); });
  };
  route(Command1_, &QPushButton::clicked, [this] { scripture_.Command1Click(); });
  route(StopS_, &QPushButton::clicked, [this] { scripture_.StopSClick(); });
  route(BrowseBox_, &QComboBox::activated, [this] { scripture_.BrowseBoxClick(); });
  route(STips_, &QPushButton::clicked, [this] {
    if (onSTipsClick) onSTipsClick();
  });
  route(FoundBox_, &ResultList::clicked, [this] { scripture_.FoundBoxClick(); });
  route(ShowChapter_, &QCheckBox::clicked, [this] { scripture_.ShowChapterClick(); });
  route(RevTranslate_, &QPushButton::clicked, [this] { scripture_.RevTranslateClick(); });
  route(TranslateText_, &QPushButton::clicked, [this] { scripture_.TranslateTextClick(); });
}

void Tolvane::Handle(const std::function<void()>& handler) {
  if (!ending_) handler();
}

void Tolvane::EndTheProgram() {
  ending_ = true;
  scripture_.EndProgram();
  Timer1_.stop();
  hide();
  // exit rather than quit: quit would close the other windows first and
  // run their handlers. The loop returns once this handler, and a search
  // that runs it from its event pump, have unwound.
  QCoreApplication::exit(0);
}

void Tolvane::closeEvent(QCloseEvent* event) {
  if (!ending_) EndTheProgram();
  event->accept();
}

void Tolvane::keyPressEvent(QKeyEvent* event) {
  // Command1 is the default button: Enter that no control takes runs it.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    Command1_->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool Tolvane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize) {
    DockStatusBar();
    Handle([this] { RunLayout(); });
  } else if (watched == SBox_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // The query box's KeyPress takes Enter, so the default button does
      // not run a second search; the key adds nothing to the query.
      Handle([this] { scripture_.SBoxKeyPress(13); });
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void Tolvane::DockStatusBar() {
  const QWidget* client = centralWidget();
  const int height = Pixels(design::kStatusBar1.height);
  StatusBar1_->setGeometry(0, client->height() - height, client->width(), height);
}

void Tolvane::RunLayout() {
  const QRect bar = StatusBar1_->geometry();
  const LayoutResult out = Layout({
      .windowWidth = Twips(frameGeometry().width()),
      .statusBarLeft = Twips(bar.left()),
      .statusBarTop = Twips(bar.top()),
      .statusBarWidth = Twips(bar.width()),
      .vframeLeft = Twips(Vframe_->x()),
      .vframeTop = Twips(Vframe_->y()),
  });
  ProgressBar1_->move(Pixels(out.progressBarLeft), Pixels(out.progressBarTop));
  Vframe_->resize(Pixels(out.vframeWidth), Pixels(out.vframeHeight));
  Rframe_->resize(Rframe_->width(), Pixels(out.rframeHeight));
  VBox_->resize(Pixels(out.vboxWidth), Pixels(out.vboxHeight));
  FoundBox_->resize(FoundBox_->width(), Pixels(out.foundBoxHeight));
}

// MainWindowOps -------------------------------------------------------------

void Tolvane::FoundBoxClear() { FoundBox_->Clear(); }

void Tolvane::FoundBoxAddItem(const Text& item) { FoundBox_->AddItem(item); }

std::optional<Text> Tolvane::FoundBoxSelected() const {
  const int index = FoundBox_->ListIndex();
  if (index < 0) return std::nullopt;
  return Text(FoundBox_->Item(index));
}

void Tolvane::SetVBoxText(const Text& text) {
  vboxText_ = text.substr(0, kVBoxMaxLength);
  // The widget holds a CR LF as one break; ViewerPosition maps the offsets.
  VBox_->setPlainText(WidgetLineEnds(ToQString(vboxText_)));
  VBox_->moveCursor(QTextCursor::Start);
}

void Tolvane::SetVBoxSelStart(std::int32_t offset) {
  QTextCursor cursor = VBox_->textCursor();
  cursor.setPosition(ViewerPosition(vboxText_, static_cast<std::size_t>(std::max(0, offset))));
  VBox_->setTextCursor(cursor);
}

void Tolvane::SetVBoxSelLength(std::int32_t count) {
  // From the caret, wherever the user or SelStart left it.
  QTextCursor cursor = VBox_->textCursor();
  const std::size_t start = TextOffset(vboxText_, cursor.selectionStart());
  const std::size_t end =
      std::min(vboxText_.size(), start + static_cast<std::size_t>(std::max(0, count)));
  cursor.setPosition(ViewerPosition(vboxText_, start));
  cursor.setPosition(ViewerPosition(vboxText_, end), QTextCursor::KeepAnchor);
  VBox_->setTextCursor(cursor);
}

Text Tolvane::SBoxText() const { return ToText(SBox_->text()); }

void Tolvane::SetSBoxText(const Text& text) {
  SBox_->setText(ToQString(TextView(text).substr(0, kSBoxMaxLength)));
}

void Tolvane::SetStatusBar1Panel1Text(const Text& text) {
  StatusBar1_->SetPanelText(1, text);
  ShowStatus();
}

void Tolvane::SetStatusBar1Panel2Text(const Text& text) {
  StatusBar1_->SetPanelText(2, text);
  ShowStatus();
}

void Tolvane::SetProgressBar1Max(float max) {
  progressMax_ = max;
  ProgressBar1_->SetMaximum(static_cast<int>(std::lround(max)));
  ShowStatus();
}

void Tolvane::SetProgressBar1Value(float value) {
  ProgressBar1_->SetValue(static_cast<int>(std::lround(value)));
  ShowStatus();
}

void Tolvane::ShowStatus() {
  // The search itself writes on nearly every line and runs the events after
  // each, so its writes are painted by those runs, at most 25 times a
  // second. Anything else, a handler run inside the search's event pump
  // included, may run no events for a while: its writes are painted before
  // it goes on.
  if (scripture_.Searching() && pumpDepth_ == 0) {
    statusRefresh_.Request();
  } else {
    statusRefresh_.Cancel();
    PaintStatus(/*now=*/true);
  }
}

void Tolvane::PaintStatus(bool now) {
  StatusBar1_->PaintChanges(now);
  ProgressBar1_->PaintChanges(now);
}

std::int16_t Tolvane::CaseSenseValue() const { return CaseSense_->isChecked() ? 1 : 0; }

std::int16_t Tolvane::ShowChapterValue() const { return ShowChapter_->isChecked() ? 1 : 0; }

void Tolvane::BrowseBoxClear() { BrowseBox_->clear(); }

void Tolvane::BrowseBoxAddItem(const Text& item, std::int16_t index) {
  BrowseBox_->insertItem(index, ToQString(item));
}

void Tolvane::SetBrowseBoxListIndex(std::int16_t index) {
  {
    const QSignalBlocker quiet(BrowseBox_);
    BrowseBox_->setCurrentIndex(index);
  }
  Handle([this] { scripture_.BrowseBoxClick(); });
}

Text Tolvane::BrowseBoxText() const {
  return BrowseBox_->currentIndex() < 0 ? Text() : ToText(BrowseBox_->currentText());
}

void Tolvane::DoEvents() {
  if (std::chrono::steady_clock::now() - lastPump_ < kPumpInterval) return;
  ++pumpDepth_;
  QCoreApplication::processEvents();
  --pumpDepth_;
  lastPump_ = std::chrono::steady_clock::now();
}

void Tolvane::Beep() { QApplication::beep(); }

void Tolvane::MsgBox(const Text& text, const Text& title) {
  ShowMessageBox(this, ToQString(text), ToQString(title));
}

}  // namespace tolvane
