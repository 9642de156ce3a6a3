// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The GUI tests run the real widgets on Qt's offscreen platform, each test in
// a temporary working directory of its own so stored files never mix.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>

#include "platform/look.h"

namespace {

class WorkingDirectory : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    dir_ = std::make_unique<QTemporaryDir>();
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_->path());
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    QDir::setCurrent(previous_);
    dir_.reset();
  }
  std::unique_ptr<QTemporaryDir> dir_;
  QString previous_;
};

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tallybrook 1.6");
  tb::ApplyApplicationLook();
  std::setlocale(LC_NUMERIC, "C");  // as the program starts
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new WorkingDirectory);
  return RUN_ALL_TESTS();
}
