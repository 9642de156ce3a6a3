// What the GUI tests share: a fixture that records the messages shown and
// lets a test decide what nested modal dialogs do, restoring the real
// behaviour afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/seams.h"

namespace tb::test {

class SeamFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageSink([this](QWidget*, const std::string& text) { messages.push_back(text); });
    SetDesktopSource([] { return QRect(0, 0, 1024, 768); });
  }
  void TearDown() override {
    SetMessageSink({});
    SetModalRunner({});
    SetClockSource({});
    SetDesktopSource({});
  }

  // Nested dialogs run through `script`: it gets the created dialog and
  // returns the result of the run (it may press buttons with Command()).
  void ScriptModalRuns(std::function<int(Dialog&)> script) {
    SetModalRunner([script = std::move(script)](Dialog& d) {
      d.Create();
      return script(d);
    });
  }

  std::vector<std::string> messages;
};

// Runs `action` once the event loop is running (inside a modal run).
inline void Later(int ms, std::function<void()> action) {
  QTimer::singleShot(ms, qApp, std::move(action));
}

}  // namespace tb::test
