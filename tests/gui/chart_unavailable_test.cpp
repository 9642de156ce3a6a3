// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// "Chart…" in a program without its chart module, or with one that cannot
// be loaded: the schedule says that charts are not available and carries on.
// These tests run in a process that links no charting library, as the
// program does.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "accounts/savings.h"
#include "accounts/savings_schedule_dialog.h"
#include "gui/test_support.h"
#include "output/chart_dialog.h"
#include "platform/list_box.h"

namespace tb {
namespace {

class ChartUnavailable : public test::SeamFixture {
 protected:
  void SetUp() override {
    SeamFixture::SetUp();
    ScriptModalRuns([this](Dialog& d) {
      runs.push_back(d.ResourceId());
      return kIdOk;
    });
    SaveXfer().SetAll({"1000", "5", "100", "", "3"});
  }
  void TearDown() override {
    SetChartModulePath("");
    SaveXfer().Clear();
    SeamFixture::TearDown();
  }
  std::vector<int> runs;
};

TEST_F(ChartUnavailable, ChartSaysChartsAreNotAvailableAndTheScheduleCarriesOn) {
  QTemporaryDir folder;
  const std::string missing = QDir(folder.path()).filePath("tallybrook_charts.so").toStdString();
  const std::string broken = QDir(folder.path()).filePath("broken.so").toStdString();
  test::WriteFile(broken, "not a shared library\n");
  const struct {
    const char* name;
    std::string path;  // empty: where the program looks, which this test binary lacks
    std::string message;
  } cases[] = {
      {"beside the program and installed", "",
       "Charts are not available: tallybrook_charts.so is not installed."},
      {"missing", missing, "Charts are not available: tallybrook_charts.so is not installed."},
      {"not a library", broken, ""},
      {"another version", TB_STALE_CHART_MODULE,
       "Charts are not available: " TB_STALE_CHART_MODULE
       " was built for another version of the program."},
      {"no chart module", TB_ENTRYLESS_CHART_MODULE,
       "Charts are not available: " TB_ENTRYLESS_CHART_MODULE " lacks TallybrookChartModule."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetChartModulePath(c.path);
    messages.clear();
    runs.clear();
    SaveSchedule schedule(nullptr, 9);
    schedule.Create();
    schedule.show();
    ListBox& table = *schedule.TableControl(101);
    const QPoint row = table.visualItemRect(table.item(0)).center();
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, row);
    EXPECT_TRUE(runs.empty()) << "no chart window";
    ASSERT_EQ(messages.size(), 1u);
    if (c.message.empty()) {
      // The loader's own reason names the file it could not load.
      EXPECT_EQ(messages[0].rfind("Charts are not available: " + broken, 0), 0u) << messages[0];
    } else {
      EXPECT_EQ(messages[0], c.message);
    }
    EXPECT_EQ(table.GetCount(), 3) << "the table stays as it was";
    EXPECT_TRUE(schedule.isVisible());
  }
  std::string why;
  EXPECT_EQ(LoadChartModule(&why), nullptr);
  EXPECT_FALSE(why.empty());
}

}  // namespace
}  // namespace tb
