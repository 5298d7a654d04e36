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

  int beeps = 0;
  std::vector<std::string> messages;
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

  void Search(const QString& query) {
    window->SBox()->setText(query);
    window->Command1()->click();
  }

  ProgramFolder folder;
  std::unique_ptr<RecordingTolvane> window;
};

}  // namespace tolvane::testing
