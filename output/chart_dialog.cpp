#include "output/chart_dialog.h"

#include <dlfcn.h>

#include <QBuffer>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>

#include "controls/placement.h"
#include "output/chart_module.h"
#include "output/chart_save_dialog.h"
#include "storage/replace_file.h"

#ifndef TB_CHART_MODULE_FROM_BIN
#define TB_CHART_MODULE_FROM_BIN "../lib/tallybrook"
#endif

namespace tb {
namespace {

std::string& ModulePath() {
  static std::string path;
  return path;
}

// Beside the program (the build tree), then where `cmake --install` puts it
// relative to the program's folder.
std::vector<std::string> ModuleCandidates() {
  if (!ModulePath().empty()) return {ModulePath()};
  const std::string bin = QCoreApplication::applicationDirPath().toStdString();
  return {bin + "/" + kChartModuleFile,
          bin + "/" TB_CHART_MODULE_FROM_BIN "/" + std::string(kChartModuleFile)};
}

const ChartModule* TryLoad(const std::string& path, std::string* why) {
  // Never unloaded: the views it made may outlive any one chart window.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* error = dlerror();
    *why = error ? error : path + " cannot be loaded";
    return nullptr;
  }
  auto entry = reinterpret_cast<ChartModuleEntry>(dlsym(library, kChartModuleEntry));
  if (!entry) {
    *why = path + " lacks " + kChartModuleEntry;
    return nullptr;
  }
  const ChartModule* module = entry(kChartModuleVersion);
  if (!module) *why = path + " was built for another version of the program";
  return module;
}

// Opens the menu of `table` at `where` (its own coordinates) and the chart
// when "Chart…" is chosen.
void ShowChartMenu(Dialog& schedule, QWidget& table, QPoint where,
                   const std::function<ScheduleChart()>& chart) {
  QMenu menu(&table);
  QAction* open = menu.addAction(QString::fromUtf8(kChartMenuText));
  if (menu.exec(table.mapToGlobal(where)) == open) OpenChart(schedule, chart);
}

// Catches the table's context-menu requests: the mouse's (on the viewport)
// and the keyboard's, the Menu key and Shift+F10, which not every platform
// turns into a context-menu event.
class ChartMenuFilter : public QObject {
 public:
  ChartMenuFilter(Dialog& schedule, QWidget& table, std::function<ScheduleChart()> chart)
      : QObject(&table), schedule_(schedule), table_(table), chart_(std::move(chart)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ContextMenu) {
      auto* e = static_cast<QContextMenuEvent*>(event);
      QPoint where = e->pos();
      if (watched != &table_) where = static_cast<QWidget*>(watched)->mapTo(&table_, where);
      if (e->reason() == QContextMenuEvent::Keyboard) where = KeyboardPoint();
      ShowChartMenu(schedule_, table_, where, chart_);
      return true;
    }
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      const bool menuKey = k->key() == Qt::Key_Menu && k->modifiers() == Qt::NoModifier;
      const bool shiftF10 = k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier;
      if (menuKey || shiftF10) {
        ShowChartMenu(schedule_, table_, KeyboardPoint(), chart_);
        return true;
      }
    }
    return false;
  }

 private:
  // Beside the current row, or the table's corner when it has none.
  QPoint KeyboardPoint() const {
    if (auto* list = qobject_cast<QListWidget*>(&table_)) {
      if (QListWidgetItem* item = list->currentItem()) {
        const QRect r = list->visualItemRect(item);
        return list->viewport()->mapTo(&table_, r.center());
      }
    }
    return QPoint(table_.width() / 4, table_.height() / 4);
  }

  Dialog& schedule_;
  QWidget& table_;
  std::function<ScheduleChart()> chart_;
};

}  // namespace

void SetChartModulePath(std::string path) { ModulePath() = std::move(path); }

const ChartModule* LoadChartModule(std::string* why) {
  std::string reason;
  for (const std::string& path : ModuleCandidates()) {
    if (!QFileInfo::exists(QString::fromStdString(path))) continue;
    if (const ChartModule* module = TryLoad(path, &reason)) return module;
    break;
  }
  if (reason.empty()) reason = std::string(kChartModuleFile) + " is not installed";
  if (why) *why = reason;
  return nullptr;
}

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

void OfferChart(Dialog& schedule, QWidget& table, std::function<ScheduleChart()> chart) {
  auto* filter = new ChartMenuFilter(schedule, table, chart);
  table.installEventFilter(filter);
  if (auto* list = qobject_cast<QListWidget*>(&table)) {
    list->viewport()->installEventFilter(filter);
    QObject::connect(list, &QListWidget::itemDoubleClicked, filter,
                     [&schedule, chart](QListWidgetItem*) { OpenChart(schedule, chart); });
  }
}

ChartDialog::ChartDialog(QWidget* parent, int resourceId, ScheduleChart chart,
                         const ChartModule& module)
    : Dialog(parent, resourceId),
      chart_(std::move(chart)),
      module_(module),
      ok_(this, kIdOk, 19, 20, 21),
      save_(this, kSave, 59, 60, 61) {
  OnCommand(kSave, [this] { Save(); });
}

void ChartDialog::SetupWindow() {
  PlaceOnDesktop(*this, 0, 0);
  setWindowTitle(QString::fromStdString(chart_.title));
  QWidget* area = Control(kChartArea);
  view_ = module_.MakeChartView(this, chart_);
  if (area && view_) {
    view_->setGeometry(area->geometry());
    area->hide();
  }
}

void ChartDialog::Save() {
  {
    SaveChartDial fileName(this, 41);
    if (fileName.Execute() != kIdOk) return;
  }
  const std::string name = SaveChartDial::GetFileName();
  if (name.empty() || !view_) return;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  std::string why;
  if (!view_->grab().save(&buffer, "PNG")) {
    why = "the picture cannot be made";
  } else if (ReplaceFile(name, png.toStdString(), &why)) {
    return;
  }
  ShowMessage("The chart was not saved to the file \"" + name + "\": " + why + ".");
}

}  // namespace tb
