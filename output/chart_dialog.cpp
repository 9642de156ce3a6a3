// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "output/chart_dialog.h"

#include <dlfcn.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <sstream>

#include "controls/placement.h"
#include "output/chart_module.h"
#include "output/chart_replace_dialog.h"
#include "output/chart_save_dialog.h"
#include "platform/context_menu.h"
#include "platform/resource.h"
#include "storage/replace_file.h"

#ifndef TB_CHART_MODULE_FROM_BIN
// Taken when the build does not define the folder. It has to be a string literal, since the path
// below is joined from adjacent literals, and it is relative to the program's folder.
#define TB_CHART_MODULE_FROM_BIN "../lib/tallybrook"
#endif

namespace tb {
namespace {

// Empty means the usual places are searched. The reference lets `SetChartModulePath` write the
// same string that `ModuleCandidates` reads.
std::string& ModulePath() {
  static std::string path;
  return path;
}

// Beside the program (the build tree), then where `cmake --install` puts it
// relative to the program's folder.
std::vector<std::string> ModuleCandidates() {
  // A path that was set stands alone: if it does not exist, the usual places are not tried
  // instead.
  if (!ModulePath().empty()) return {ModulePath()};
  const std::string bin = QCoreApplication::applicationDirPath().toStdString();
  return {bin + "/" + kChartModuleFile,
          bin + "/" TB_CHART_MODULE_FROM_BIN "/" + std::string(kChartModuleFile)};
}

// Null on failure, with the reason in `*why`, which must not be null here.
const ChartModule* TryLoad(const std::string& path, std::string* why) {
  // Never unloaded: the views it made may outlive any one chart window.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // `dlerror` clears its message as it returns it, so it is called once and the result kept.
    const char* error = dlerror();
    *why = error ? error : path + " cannot be loaded";
    return nullptr;
  }
  auto entry = reinterpret_cast<ChartModuleEntry>(dlsym(library, kChartModuleEntry));
  if (!entry) {
    *why = path + " lacks " + kChartModuleEntry;
    return nullptr;
  }
  // The module is told the version this program was built with and answers null to refuse it; its
  // tables are not touched before that.
  const ChartModule* module = entry(kChartModuleVersion);
  if (!module) *why = path + " was built for another version of the program";
  return module;
}

bool IsText(const ControlTemplate& c) {
  return c.kind == ControlKind::Text || c.kind == ControlKind::CenteredText ||
         c.kind == ControlKind::RightText;
}

// A template's text as one line: blanks and line ends run together, none at
// either end ("Years:          " is "Years:").
std::string OneLine(const std::string& text) {
  std::istringstream words(text);
  std::string out, word;
  while (words >> word) out += (out.empty() ? "" : " ") + word;
  return out;
}

// A heading without its colon: "Gain for Year:" names "Gain for Year".
std::string Named(const std::string& heading) {
  // The first `OneLine` brings the colon to the end, the second drops a blank that stood before
  // it: "Year : " becomes "Year :", then "Year ", then "Year".
  std::string name = OneLine(heading);
  while (!name.empty() && name.back() == ':') name.pop_back();
  return OneLine(name);
}

// The pointer is into `t.controls`, so it holds only while the template lives unchanged.
const ControlTemplate* FindControl(const DialogTemplate& t, int id) {
  for (const ControlTemplate& c : t.controls)
    if (c.id == id) return &c;
  return nullptr;
}

// The headings of box `id`, left to right: the texts over it, below any
// other control above it.
std::vector<std::string> HeadingsOver(const DialogTemplate& t, int id) {
  const ControlTemplate* box = FindControl(t, id);
  if (!box) return {};
  // Edges that merely touch do not overlap: over a box at x 10 with width 50, a text starting at
  // 60 is left out.
  const auto across = [box](const ControlTemplate& c) {
    return c.x < box->x + box->w && c.x + c.w > box->x;
  };
  // The ceiling is the lowest bottom edge among the other controls above the box. With one table
  // at y 20, height 40, and this one at y 80, it is 60: a text at y 65, height 10, is a heading
  // here, and one at y 8 belongs to the upper table.
  int ceiling = 0;
  for (const ControlTemplate& c : t.controls)
    if (&c != box && !IsText(c) && across(c) && c.y + c.h <= box->y)
      ceiling = std::max(ceiling, c.y + c.h);
  std::vector<const ControlTemplate*> over;
  for (const ControlTemplate& c : t.controls)
    if (IsText(c) && across(c) && c.y >= ceiling && c.y + c.h <= box->y) over.push_back(&c);
  // The template may list its texts in any order, but callers take a heading's position as its
  // column number.
  std::sort(over.begin(), over.end(),
            [](const ControlTemplate* a, const ControlTemplate* b) { return a->x < b->x; });
  std::vector<std::string> out;
  for (const ControlTemplate* c : over) out.push_back(OneLine(c->text));
  return out;
}

// The label at the left of box `id` on its line ("Monthly:"), or "".
std::string LabelBeside(const DialogTemplate& t, int id) {
  const ControlTemplate* box = FindControl(t, id);
  const ControlTemplate* label = nullptr;
  if (!box) return "";
  // The label must end at or before the box's left edge and share some of its height; of several,
  // the one furthest right wins, being nearest.
  for (const ControlTemplate& c : t.controls)
    if (IsText(c) && c.x + c.w <= box->x && c.y < box->y + box->h && c.y + c.h > box->y &&
        (!label || c.x > label->x))
      label = &c;
  return label ? OneLine(label->text) : "";
}

// Splits a table item at its tabs. An empty column between tabs is kept so later values stay under
// their headings: "5\t\t7" gives "5", "" and "7". An empty item gives no columns.
std::vector<std::string> Columns(const std::string& item) {
  std::vector<std::string> out;
  std::istringstream in(item);
  for (std::string column; std::getline(in, column, '\t');) out.push_back(OneLine(column));
  return out;
}

}  // namespace

// The typed path with ".png" added unless it ends so in any case: "a/loan" gives "a/loan.png",
// "LOAN.PNG" stays. A path such as "charts/" has no file part and gives "", with the reason in
// `*why` if `why` is not null.
std::string ChartFileName(const std::string& typed, std::string* why) {
  const std::string::size_type slash = typed.rfind('/');
  const std::string file = slash == std::string::npos ? typed : typed.substr(slash + 1);
  if (file.empty() || file == "." || file == "..") {
    if (why) *why = "it names a folder, not a file";
    return "";
  }
  if (QString::fromStdString(file).endsWith(".png", Qt::CaseInsensitive)) return typed;
  return typed + ".png";
}

// Takes the chart's wording from the schedule's own dialog template. Heading 0 titles the x axis;
// a series whose column is negative or beyond the headings keeps the name it had.
void NameChart(ScheduleChart& chart, const DialogTemplate& schedule, int table,
               const std::vector<ChartFigures>& figures) {
  chart.title = schedule.caption;
  const std::vector<std::string> headings = HeadingsOver(schedule, table);
  if (!headings.empty()) chart.xTitle = Named(headings[0]);
  for (ChartSeries& s : chart.series)
    if (s.column >= 0 && static_cast<std::size_t>(s.column) < headings.size())
      s.name = Named(headings[static_cast<std::size_t>(s.column)]);
  chart.figures.clear();
  for (const ChartFigures& f : figures) {
    const std::vector<std::string> values = Columns(f.item);
    if (values.empty()) continue;
    std::vector<std::string> labels = HeadingsOver(schedule, f.box);
    // A lone value prefers the label at its left to a heading above it.
    if (values.size() == 1 && !LabelBeside(schedule, f.box).empty())
      labels = {LabelBeside(schedule, f.box)};
    // Under the headings "Year:" and "Interest:", the item "1\t200" gives "Year: 1" and "Interest:
    // 200". A value past the last label stands without one.
    for (std::size_t i = 0; i < values.size(); ++i)
      chart.figures.push_back(OneLine((i < labels.size() ? labels[i] + " " : "") + values[i]));
  }
}

void SetChartModulePath(std::string path) { ModulePath() = std::move(path); }

const ChartModule* LoadChartModule(std::string* why) {
  std::string reason;
  for (const std::string& path : ModuleCandidates()) {
    // The first candidate that exists decides. If it fails to load, the loop stops, so its own
    // reason is reported rather than "is not installed".
    if (!QFileInfo::exists(QString::fromStdString(path))) continue;
    if (const ChartModule* module = TryLoad(path, &reason)) return module;
    break;
  }
  if (reason.empty()) reason = std::string(kChartModuleFile).append(" is not installed");
  if (why) *why = reason;
  return nullptr;
}

// The chart's figures are asked for only once the module has loaded.
void OpenChart(Dialog& schedule, const std::function<ScheduleChart()>& chart) {
  std::string why;
  const ChartModule* module = LoadChartModule(&why);
  if (!module) {
    schedule.ShowMessage("Charts are not available: " + why + ".");
    return;
  }
  ChartDialog window(&schedule, ChartDialog::kResource, chart(), *module);
  window.Execute();
}

// Both callbacks keep their own copy of `chart` and call it at each use, so the window shows the
// figures of that moment. `schedule` is held by reference and must outlive them.
void OfferChart(Dialog& schedule, QWidget& table, std::function<ScheduleChart()> chart) {
  // A table without rows has nothing to chart.
  AddContextMenuEntry(table, {kChartMenuText, [chart] { return !chart().x.empty(); },
                              [&schedule, chart] { OpenChart(schedule, chart); }});
  if (auto* list = qobject_cast<QListWidget*>(&table))
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [&schedule, chart](QListWidgetItem*) { OpenChart(schedule, chart); });
}

ChartDialog::ChartDialog(QWidget* parent, int resourceId, ScheduleChart chart,
                         const ChartModule& module)
    : Dialog(parent, resourceId),
      chart_(std::move(chart)),
      module_(module),
      ok_(this, kIdOk, 10, 11, 12),
      save_(this, kSave, 59, 60, 61) {
  OnCommand(kSave, [this] { Save(); });
}

void ChartDialog::SetupWindow() {
  PlaceOnDesktop(*this, 0, 0);
  setWindowTitle(QString::fromStdString(chart_.title));
  // The template's control serves as a placeholder: the view takes its geometry and it is hidden.
  // Without a view it stays visible and `Save` does nothing.
  QWidget* area = Control(kChartArea);
  view_ = module_.MakeChartView(this, chart_);
  if (area && view_) {
    view_->setGeometry(area->geometry());
    // Nothing in the chart takes keys: the buttons keep the focus.
    view_->setFocusPolicy(Qt::NoFocus);
    area->hide();
  }
  if (QWidget* close = Control(kIdOk)) close->setFocus();
}

QImage ChartDialog::Picture() {
  // A view of its own in the window's fonts, never shown, laid out at the
  // window's size without the window's frame, drawn at twice its pixels.
  std::unique_ptr<QWidget> chart(module_.MakeChartView(this, chart_));
  // A null image cannot be written as PNG, so `Save` reports this as a picture that cannot be
  // made.
  if (!chart) return {};
  if (auto* frame = qobject_cast<QFrame*>(chart.get())) frame->setFrameShape(QFrame::NoFrame);
  chart->setAttribute(Qt::WA_DontShowOnScreen);
  chart->resize(size());
  // A 600 by 400 window on a screen of ratio 1.5 has scale 3 and gives 1800 by 1200 pixels.
  // Setting the same ratio on the image lets the chart still paint in 600 by 400 units.
  const qreal scale = 2 * devicePixelRatioF();
  QImage picture(size() * scale, QImage::Format_RGB32);
  picture.setDevicePixelRatio(scale);
  // A new `QImage` holds undefined pixels, so whatever the chart leaves unpainted needs this
  // white.
  picture.fill(Qt::white);
  QPainter painter(&picture);
  chart->render(&painter);
  return picture;
}

void ChartDialog::Save() {
  {
    // The block ends the name dialog before any later question or message opens; the name is then
    // read through a static call.
    SaveChartDial fileName(this, 41);
    if (fileName.Execute() != kIdOk) return;
  }
  const std::string typed = SaveChartDial::GetFileName();
  if (typed.empty() || !view_) return;
  std::string why;
  const std::string name = ChartFileName(typed, &why);
  if (name.empty()) {
    ShowMessage("The chart was not saved to the file \"" + typed + "\": " + why + ".");
    return;
  }
  if (QFileInfo(QString::fromStdString(name)).isFile()) {
    ReplaceChartDial question(this, ReplaceChartDial::kResource, name);
    if (question.Execute() != kIdOk) return;
  }
  // The PNG is finished in memory first, so a failure to draw or encode it leaves an existing file
  // untouched.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Success returns from inside the chain; either failure falls through to the message with `why`
  // set.
  if (!Picture().save(&buffer, "PNG")) {
    why = "the picture cannot be made";
  } else if (ReplaceFile(name, png.toStdString(), &why)) {
    return;
  }
  ShowMessage("The chart was not saved to the file \"" + name + "\": " + why + ".");
}

}  // namespace tb
