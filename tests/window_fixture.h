// The real main window over a program folder of the test's own, with the
// beep and the message box recorded instead of sounded and shown.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "main_window.h"
#include "progress_bar.h"
#include "program_folder.h"
#include "qt_text.h"
#include "result_list.h"
#include "status_bar.h"

namespace tolvane::testing {

class RecordingTolvane : public Tolvane {
 public:
  using Tolvane::Tolvane;

  void Beep() override { ++beeps; }
  void MsgBox(const Text& text, const Text& title) override {
    messages.push_back(ToUtf8(title) + ": " + ToUtf8(text));
  }

  void SetStatusBar1Panel1Text(const Text& text) override {
    Tolvane::SetStatusBar1Panel1Text(text);
    panel1.push_back(ToUtf8(text));
  }

  int beeps = 0;
  std::vector<std::string> messages;
  std::vector<std::string> panel1;  // every text written to panel 1
};

class WindowTest : public ::testing::Test {
 protected:
  // Genesis must be there: the start-up lists it.
  void Open(std::string_view genesis = "1:1 In the beginning\r\n") {
    folder.WriteBook("Genesis.txt", genesis);
    window = std::make_unique<RecordingTolvane>(folder.text());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  std::vector<Text> FoundItems() const {
    std::vector<Text> items;
    for (int i = 0; i < window->FoundBox()->Count(); ++i) items.emplace_back(window->FoundBox()->Item(i));
    return items;
  }

  // The user clicks entry `row` of the result list.
  void ClickResult(int row) {
    ResultList* list = window->FoundBox();
    list->Refresh();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(10, list->RowHeight() * (row - list->TopRow()) + 2));
  }

  void Search(const QString& query) {
    window->SBox()->setText(query);
    window->Command1()->click();
  }

  ProgramFolder folder;
  std::unique_ptr<RecordingTolvane> window;
};

}  // namespace tolvane::testing
