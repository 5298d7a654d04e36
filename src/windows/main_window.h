// The main window Tolvane: the controls the library reads and writes, the
// menus, the layout and the end of the program. It routes every event to
// the library's handlers and provides the main window operations with its
// controls.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "main_window_ops.h"
#include "refresh_throttle.h"
#include "scripture.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tolvane {

class AboutMenu;
class ProgressBar;
class ResultList;
class SearchTips;
class StatusBar;
class TenCommandmentsMenu;
class ViewerOptions;
class WidgetLook;

class Tolvane : public QMainWindow, public MainWindowOps {
  Q_OBJECT

 public:
  // Creates the window with its controls and runs its Load: the library's
  // start-up in `programFolder`, which lists the first book. The window is
  // not shown yet.
  explicit Tolvane(const Text& programFolder, QWidget* parent = nullptr);
  ~Tolvane() override;

  Scripture& scripture() { return scripture_; }

  // The handlers of the other windows: the search tips, the viewer options
  // (ColorB, by entry index), the Ten Commandments (TC) and the about
  // window (HelpAbout). The window sets them to its own windows; tests may
  // put recorders in their place.
  std::function<void()> onSTipsClick;
  std::function<void(std::int16_t Index)> onColorBClick;
  std::function<void(std::int16_t Index)> onTCClick;
  std::function<void(std::int16_t Index)> onHelpAboutClick;

  // The controls, by their names, for the handlers of the other windows
  // and for tests.
  QLineEdit* SBox() const { return SBox_; }
  QPushButton* Command1() const { return Command1_; }
  QPushButton* StopS() const { return StopS_; }
  QPushButton* STips() const { return STips_; }
  QPushButton* RevTranslate() const { return RevTranslate_; }
  QPushButton* TranslateText() const { return TranslateText_; }
  QCheckBox* CaseSense() const { return CaseSense_; }
  QCheckBox* ShowChapter() const { return ShowChapter_; }
  QComboBox* BrowseBox() const { return BrowseBox_; }
  ResultList* FoundBox() const { return FoundBox_; }
  QPlainTextEdit* VBox() const { return VBox_; }
  QGroupBox* Frame1() const { return Frame1_; }
  QGroupBox* SSFrame1() const { return SSFrame1_; }
  QGroupBox* Rframe() const { return Rframe_; }
  QGroupBox* Vframe() const { return Vframe_; }
  StatusBar* StatusBar1() const { return StatusBar1_; }
  ProgressBar* ProgressBar1() const { return ProgressBar1_; }
  QWidget* ClientArea() const { return centralWidget(); }
  QTimer& Timer1() { return Timer1_; }
  QAction* ExitAction() const { return Exit_; }

  // The layout: run on every resize and every tick of Timer1.
  void RunLayout();

  // MainWindowOps.
  void FoundBoxClear() override;
  void FoundBoxAddItem(const Text& item) override;
  std::optional<Text> FoundBoxSelected() const override;
  Text VBoxText() const override { return vboxText_; }
  void SetVBoxText(const Text& text) override;
  void SetVBoxSelStart(std::int32_t offset) override;
  void SetVBoxSelLength(std::int32_t count) override;
  Text SBoxText() const override;
  void SetSBoxText(const Text& text) override;
  void SetStatusBar1Panel1Text(const Text& text) override;
  void SetStatusBar1Panel2Text(const Text& text) override;
  float ProgressBar1Max() const override { return progressMax_; }
  void SetProgressBar1Max(float max) override;
  void SetProgressBar1Value(float value) override;
  std::int16_t CaseSenseValue() const override;
  std::int16_t ShowChapterValue() const override;
  void BrowseBoxClear() override;
  void BrowseBoxAddItem(const Text& item, std::int16_t index) override;
  void SetBrowseBoxListIndex(std::int16_t index) override;
  Text BrowseBoxText() const override;
  // Runs the pending events unless they last ran less than kPumpInterval
  // ago: a search calls this after every line, a microsecond or less apart,
  // and one run of the event loop costs more than a line. An event waits at
  // most that long, which no one can tell; its handler then acts before the
  // search reads another line.
  static constexpr std::chrono::microseconds kPumpInterval{1000};
  void DoEvents() override;
  void Beep() override;
  void MsgBox(const Text& text, const Text& title) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createMenus();
  void createControls();
  void createQueryFrame(QWidget* client);
  void createBrowseFrame(QWidget* client);
  void createResultFrame(QWidget* client);
  void createViewerFrame(QWidget* client);
  void createStatusBar(QWidget* client);
  void createTabOrder();
  void connectHandlers();
  // The search tips, viewer options, Ten Commandments and about windows,
  // once the start-up has settled AppDir.
  void createOtherWindows();

  // Runs a handler unless the program is ending: once the window is closed
  // no handler of the program runs any more.
  void Handle(const std::function<void()>& handler);
  // Closing the window or "&Exit": the library lets a running search go,
  // and the event loop returns once the handler that runs it has unwound.
  void EndTheProgram();
  // Docks the status bar at the bottom of the client area.
  void DockStatusBar();
  // A write to the status bar or the progress bar is painted at once, or
  // throttled while the search runs (PaintStatus paints what changed).
  void ShowStatus();
  void PaintStatus(bool now);

  Scripture scripture_{*this};
  bool ending_ = false;

  QLineEdit* SBox_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* StopS_ = nullptr;
  QPushButton* STips_ = nullptr;
  QPushButton* RevTranslate_ = nullptr;
  QPushButton* TranslateText_ = nullptr;
  QCheckBox* CaseSense_ = nullptr;
  QCheckBox* ShowChapter_ = nullptr;
  QComboBox* BrowseBox_ = nullptr;
  ResultList* FoundBox_ = nullptr;
  QPlainTextEdit* VBox_ = nullptr;
  QGroupBox* Frame1_ = nullptr;
  QGroupBox* SSFrame1_ = nullptr;
  QGroupBox* Rframe_ = nullptr;
  QGroupBox* Vframe_ = nullptr;
  StatusBar* StatusBar1_ = nullptr;
  ProgressBar* ProgressBar1_ = nullptr;
  QAction* Exit_ = nullptr;
  QTimer Timer1_;

  std::unique_ptr<WidgetLook> vboxLook_;
  std::unique_ptr<ViewerOptions> viewerOptions_;
  std::unique_ptr<SearchTips> searchTips_;
  std::unique_ptr<TenCommandmentsMenu> tenCommandments_;
  std::unique_ptr<AboutMenu> about_;

  Text vboxText_;  // what the viewer shows, exactly as written
  std::chrono::steady_clock::time_point lastPump_{};  // the last run of DoEvents' pump
  int pumpDepth_ = 0;  // > 0 while handlers run inside DoEvents
  RefreshThrottle statusRefresh_{[this] { PaintStatus(/*now=*/false); },
                                 RefreshThrottle::Edge::kLeading};
  float progressMax_ = 66;
};

}  // namespace tolvane
