// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The window of scenarios side by side (dialog 62), opened by Ctrl+K or
// "Compare scenarios…" in the launcher, or "Compare with…" in an input
// dialog's scenario menu (its present figures first): the comparison's table
// (calculators/scenario_compare.h) in its list box, a chart with one balance
// line per scenario by year under it (drawn by the chart module, or a line
// saying why charts are not available), Print (109) and Save (103) of the
// comparison's report, CSV… (104) of its CSV, Add… (105) of scenario files
// (several at once) and Remove… (106) of one. A file that is refused is said
// with its line and column, a scenario whose figures are refused with its
// file's name and the check's messages, a file that is in the comparison
// already with its name, and none of them is added. It computes nothing
// itself.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "calculators/scenario.h"
#include "controls/help_but.h"
#include "platform/dialog.h"

namespace tb {

class CompareDial : public Dialog {
 public:
  static constexpr int kResource = 62;
  static constexpr int kTable = 101;
  static constexpr int kChartArea = 102;
  static constexpr int kCsv = 104;
  static constexpr int kAdd = 105;
  static constexpr int kRemove = 106;

  explicit CompareDial(QWidget* parent);

  // Adds the scenario file `path`; false, with its messages shown, when it
  // cannot be read or is refused, or its figures are, or when it is the
  // file of a scenario in the comparison already (under any of its names).
  bool AddScenario(const std::string& path);
  void RemoveScenario(std::size_t index);
  // Adds `scenario`, made elsewhere (an input dialog's present figures), its
  // check's messages said after `source`; false, with them shown, when its
  // figures are refused.
  bool AddMadeScenario(const Scenario& scenario, const std::string& source);
  const std::vector<Scenario>& Scenarios() const { return scenarios_; }
  // The chart's view, once there are lines to draw and the module loaded.
  QWidget* ChartView() const { return view_; }

 protected:
  void SetupWindow() override;

 private:
  void Refresh();
  void Add();
  void Remove();

  std::vector<Scenario> scenarios_;
  std::vector<QString> files_;  // the file of each scenario, its links followed
  QWidget* view_ = nullptr;
  HelpBut close_, print_, save_;
};

// Asks for the scenario files that Add… takes, starting in `folder`, in the
// order they are to be added; none when the user cancels. Tests install
// their own; an empty function restores the file dialog.
using CompareFileChooser = std::function<QStringList(QWidget* parent, const QString& folder)>;
void SetCompareFileChooser(CompareFileChooser chooser);

inline constexpr const char* kCompareMenuText = "Compare scenarios\u2026";
// The launcher's key for the comparison, shown beside the menu's entry.
inline constexpr QKeyCombination kCompareKey = Qt::CTRL | Qt::Key_K;

// The launcher's context menu, opened at `where` on the screen (a right
// click, the Menu key, Shift+F10): "Compare scenarios…", with its key beside
// it, runs the comparison over the launcher. The launcher calls it when the
// menu is asked for, so that a start runs none of it.
void OfferCompare(Dialog& launcher, QPoint where);

}  // namespace tb
