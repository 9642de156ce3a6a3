// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/accessible_names.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "platform/list_box.h"
#include "platform/list_box_table.h"

namespace tb {
namespace {

bool IsText(const ControlTemplate& c) {
  return c.kind == ControlKind::Text || c.kind == ControlKind::CenteredText ||
         c.kind == ControlKind::RightText;
}

bool IsButton(const ControlTemplate& c) {
  return c.kind == ControlKind::PushButton || c.kind == ControlKind::BitmapButton;
}

bool IsInput(const ControlTemplate& c) {
  return c.kind == ControlKind::Edit || c.kind == ControlKind::ListBox ||
         c.kind == ControlKind::OneLineList;
}

bool RowsOverlap(const ControlTemplate& a, const ControlTemplate& b) {
  return a.y < b.y + b.h && b.y < a.y + a.h;
}

bool ColumnsOverlap(const ControlTemplate& a, const ControlTemplate& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w;
}

// Templates let a label reach a unit or two into its box.
constexpr int kSlack = 2;
// The width of a letter in dialog units.
constexpr int kLetter = 4;

QString Words(const std::string& text) { return QString::fromStdString(text).simplified(); }

// A push button's words as a reader says them: without the '&' that marks
// its access letter ("&&" is an '&' of the text).
QString WithoutMnemonic(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out.simplified();
}

class Neighbours {
 public:
  Neighbours(const DialogTemplate& t, const std::vector<QString>& buttonNames)
      : t_(t), buttonNames_(buttonNames) {}

  QString NameOf(std::size_t index) const {
    const ControlTemplate& c = t_.controls[index];
    if (IsButton(c)) return SharedButtonName(c);
    if (!IsInput(c)) return {};
    QString name;
    if (c.kind == ControlKind::ListBox) {
      // A table: the titles of its columns; else the label beside it.
      name = Heading(c);
      if (name.isEmpty()) name = BesideWithoutColumn(c);
    } else {
      // A box: the label (or the button) beside it, and where other boxes
      // stand between them, its column's title too.
      name = Beside(c);
      if (name.isEmpty()) name = Heading(c);
    }
    return name.isEmpty() ? Words(t_.caption) : name;
  }

  std::vector<std::size_t> ColumnTitles(std::size_t index) const {
    const ControlTemplate& c = t_.controls[index];
    std::vector<std::size_t> titles;
    // A one-line box called by the label beside it is a value, not a table.
    if (c.kind != ControlKind::ListBox &&
        (c.kind != ControlKind::OneLineList || !Beside(c).isEmpty()))
      return titles;
    for (const ControlTemplate* o : HeadingRow(c)) titles.push_back(o - t_.controls.data());
    return titles;
  }

 private:
  // The words of control `o` when a reader could call a box by them.
  QString WordsOf(const ControlTemplate& o) const {
    if (IsText(o)) return Words(o.text);
    if (IsButton(o)) return buttonNames_[&o - t_.controls.data()];
    return {};
  }

  // The nearest control with words left of `c` on its row, or nullptr.
  const ControlTemplate* Left(const ControlTemplate& c) const {
    const ControlTemplate* best = nullptr;
    for (const ControlTemplate& o : t_.controls)
      if ((IsText(o) || IsButton(o)) && !WordsOf(o).isEmpty() && RowsOverlap(o, c) && o.x < c.x &&
          o.x + o.w <= c.x + kSlack && (!best || o.x + o.w > best->x + best->w))
        best = &o;
    return best;
  }

  bool InputBetween(const ControlTemplate& left, const ControlTemplate& c) const {
    return std::any_of(t_.controls.begin(), t_.controls.end(), [&](const ControlTemplate& o) {
      return &o != &c && IsInput(o) && RowsOverlap(o, c) && o.x >= left.x + left.w - kSlack &&
             o.x + o.w <= c.x + kSlack;
    });
  }

  QString Beside(const ControlTemplate& c) const {
    const ControlTemplate* left = Left(c);
    if (!left) return {};
    const QString heading = Heading(c, /*throughColumn=*/true);
    // A label right after a box ("Monthly: [ ] starting: [ ] [ ]") says
    // little alone: the title of that box's row comes first, the column's after.
    if (const ControlTemplate* before = BoxJustBefore(*left)) {
      const ControlTemplate* title = Left(*before);
      if (title && !InputBetween(*title, *before)) {
        QStringList words{WordsOf(*title), WordsOf(*left)};
        if (!heading.isEmpty()) words << heading;
        return words.join(' ');
      }
    }
    if (!InputBetween(*left, c)) return WordsOf(*left);
    return heading.isEmpty() ? WordsOf(*left) : WordsOf(*left) + ' ' + heading;
  }

  // The box that ends at most a letter before `label` on its row, or nullptr.
  const ControlTemplate* BoxJustBefore(const ControlTemplate& label) const {
    for (const ControlTemplate& o : t_.controls)
      if (IsInput(o) && RowsOverlap(o, label) && o.x + o.w <= label.x + kSlack &&
          o.x + o.w >= label.x - kLetter)
        return &o;
    return nullptr;
  }

  // A button whose words another button shares (two small question marks)
  // is called after the box left of it; empty for one of its own words.
  QString SharedButtonName(const ControlTemplate& c) const {
    const QString words = WordsOf(c);
    if (words.isEmpty()) return {};
    const bool shared = std::any_of(t_.controls.begin(), t_.controls.end(), [&](const auto& o) {
      return &o != &c && IsButton(o) && WordsOf(o) == words;
    });
    if (!shared) return {};
    const ControlTemplate* box = nullptr;
    for (const ControlTemplate& o : t_.controls)
      if (IsInput(o) && RowsOverlap(o, c) && o.x + o.w <= c.x + kSlack &&
          (!box || o.x + o.w > box->x + box->w))
        box = &o;
    if (!box) return {};
    QString boxName = NameOf(box - t_.controls.data());
    if (boxName.endsWith(':')) boxName.chop(1);
    return words + ": " + boxName;
  }

  QString BesideWithoutColumn(const ControlTemplate& c) const {
    const ControlTemplate* left = Left(c);
    return left && !InputBetween(*left, c) ? WordsOf(*left) : QString();
  }

  // The texts of the nearest row of labels above `c` that stand over it,
  // left to right. Unless `throughColumn`, no box may stand between.
  QString Heading(const ControlTemplate& c, bool throughColumn = false) const {
    QStringList words;
    for (const ControlTemplate* o : HeadingRow(c, throughColumn)) words << Words(o->text);
    return words.join(' ');
  }

  std::vector<const ControlTemplate*> HeadingRow(const ControlTemplate& c,
                                                 bool throughColumn = false) const {
    const ControlTemplate* nearest = nullptr;
    for (const ControlTemplate& o : t_.controls)
      if (IsText(o) && ColumnsOverlap(o, c) && o.y + o.h <= c.y + kSlack &&
          (!nearest || o.y + o.h > nearest->y + nearest->h))
        nearest = &o;
    if (!nearest) return {};
    const int rowBottom = nearest->y + nearest->h;
    if (!throughColumn)
      for (const ControlTemplate& o : t_.controls)
        if (&o != &c && IsInput(o) && ColumnsOverlap(o, c) && o.y >= rowBottom - kSlack &&
            o.y + o.h <= c.y + kSlack)
          return {};
    std::vector<const ControlTemplate*> row;
    for (const ControlTemplate& o : t_.controls)
      // Titles of two lines and of one stand in one row.
      if (IsText(o) && ColumnsOverlap(o, c) && o.y + o.h <= c.y + kSlack &&
          (o.y + o.h >= rowBottom - kSlack || RowsOverlap(o, *nearest)))
        row.push_back(&o);
    std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x < b->x; });
    return row;
  }

  const DialogTemplate& t_;
  const std::vector<QString>& buttonNames_;
};

}  // namespace

namespace {

// The names of the buttons: those given, and a push button's text.
std::vector<QString> ButtonNames(const DialogTemplate& tmpl,
                                 const std::vector<QString>& buttonNames) {
  std::vector<QString> names = buttonNames;
  names.resize(tmpl.controls.size());
  for (std::size_t i = 0; i < tmpl.controls.size(); ++i)
    if (names[i].isEmpty() && tmpl.controls[i].kind == ControlKind::PushButton)
      names[i] = Words(tmpl.controls[i].text);
  return names;
}

}  // namespace

QString NameFromNeighbours(const DialogTemplate& tmpl, std::size_t index,
                           const std::vector<QString>& buttonNames) {
  return Neighbours(tmpl, ButtonNames(tmpl, buttonNames)).NameOf(index);
}

std::vector<std::size_t> ColumnTitles(const DialogTemplate& tmpl, std::size_t index,
                                      const std::vector<QString>& buttonNames) {
  return Neighbours(tmpl, ButtonNames(tmpl, buttonNames)).ColumnTitles(index);
}

void NameControls(const DialogTemplate& tmpl, const std::vector<QWidget*>& made) {
  const std::size_t count = std::min(made.size(), tmpl.controls.size());
  std::vector<QString> buttonNames(tmpl.controls.size());
  for (std::size_t i = 0; i < count; ++i)
    if (IsButton(tmpl.controls[i])) buttonNames[i] = made[i]->accessibleName();
  for (std::size_t i = 0; i < count; ++i) {
    if (auto* box = dynamic_cast<ListBoxBase*>(made[i])) {
      std::vector<ColumnHeading> headings;
      for (std::size_t t : ColumnTitles(tmpl, i, buttonNames))
        if (t < count)
          headings.push_back(
              {Words(tmpl.controls[t].text), made[t]->geometry().translated(-made[i]->pos())});
      box->SetColumnHeadings(std::move(headings));
    }
    // A button carries its own name unless its picture's words are shared.
    if (!IsButton(tmpl.controls[i]) && !made[i]->accessibleName().isEmpty()) continue;
    const QString name = NameFromNeighbours(tmpl, i, buttonNames);
    if (!name.isEmpty()) {
      made[i]->setAccessibleName(name);
    } else if (made[i]->accessibleName().isEmpty()) {
      // A text or a push button is read by its own words, without the
      // blanks that the template puts around them or doubles between them.
      const ControlTemplate& c = tmpl.controls[i];
      const QString own = QString::fromStdString(c.text);
      if (Words(c.text) != own)
        made[i]->setAccessibleName(c.kind == ControlKind::PushButton ? WithoutMnemonic(own)
                                                                     : Words(c.text));
    }
  }
}

void NameWindow(QWidget& window, const std::string& caption) {
  if (Words(caption) != QString::fromStdString(caption)) window.setAccessibleName(Words(caption));
}

namespace {

constexpr char kRoleProperty[] = "tbAccessibleRole";

// The order in which a screen reader meets a dialog's controls.
class ReadingOrder : public QObject {
  static constexpr char kName[] = "tbReadingOrder";

 public:
  ReadingOrder(QWidget* dialog, const std::vector<QWidget*>& order) : QObject(dialog) {
    setObjectName(kName);
    for (QWidget* w : order) order_.emplace_back(w);
  }
  // The order of `dialog`, nullptr where it has none.
  static ReadingOrder* Of(const QWidget& dialog) {
    return dynamic_cast<ReadingOrder*>(
        dialog.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
  }
  // Whether some of the controls in order are children of `w`.
  bool Parents(const QWidget& w) const {
    return std::any_of(order_.begin(), order_.end(),
                       [&](const QPointer<QWidget>& c) { return c && c->parentWidget() == &w; });
  }
  // `children` in this order; those it does not know after them, as they come.
  QList<QAccessibleInterface*> Sorted(QList<QAccessibleInterface*> children) const {
    QList<QAccessibleInterface*> sorted;
    for (const QPointer<QWidget>& w : order_)
      for (QAccessibleInterface* c : children)
        if (w && c->object() == w) {
          sorted << c;
          children.removeOne(c);
          break;
        }
    return sorted + children;
  }

 private:
  std::vector<QPointer<QWidget>> order_;
};

// The dialog (or, once it scrolls, the surface of its controls) whose
// children a screen reader meets in the dialog's reading order.
class InReadingOrder : public QAccessibleWidget {
 public:
  InReadingOrder(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
  QAccessibleInterface* child(int index) const override { return Children().value(index, nullptr); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
  }

 private:
  QList<QAccessibleInterface*> Children() const {
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
      if (QAccessibleInterface* c = QAccessibleWidget::child(i)) children << c;
    const ReadingOrder* order = ReadingOrder::Of(*widget()->window());
    return order ? order->Sorted(children) : children;
  }
};

class WidgetWithRole : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // A picture that labels is read as a text; that it takes no clicks is
    // no concern of the reader.
    if (role() == QAccessible::StaticText) s.disabled = false;
    return s;
  }
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) return nullptr;
  if (const QVariant role = w->property(kRoleProperty); role.isValid())
    return new WidgetWithRole(w, static_cast<QAccessible::Role>(role.toInt()));
  if (const ReadingOrder* order = ReadingOrder::Of(*w->window()); order && order->Parents(*w))
    return new InReadingOrder(
        w, qobject_cast<QDialog*>(w) ? QAccessible::Dialog : QAccessible::Client);
  if (auto* box = dynamic_cast<ListBoxBase*>(w); box && box->IsTable())
    return new ListBoxTable(w, box);
  return nullptr;
}

}  // namespace

void RenewAccessibleInterface(QWidget* w) {
  // Asked before the toolkit's own, which sees only the widget's class.
  static const bool installed = (QAccessible::installFactory(&MakeInterface), true);
  (void)installed;
  if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(w))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

void SetReadingOrder(QWidget& dialog, const DialogTemplate& tmpl, const std::vector<QWidget*>& made,
                     const std::vector<QWidget*>& tabOrder) {
  const std::size_t count = std::min(made.size(), tmpl.controls.size());
  std::vector<bool> placed(count);
  std::vector<QWidget*> steps;
  for (QWidget* w : tabOrder) {
    const auto at = std::find(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(count), w);
    if (at == made.begin() + static_cast<std::ptrdiff_t>(count)) continue;
    const auto i = static_cast<std::size_t>(at - made.begin());
    const ControlTemplate& c = tmpl.controls[i];
    std::vector<std::size_t> labels;
    for (std::size_t j = 0; j < count; ++j) {
      const ControlTemplate& o = tmpl.controls[j];
      if (!placed[j] && IsText(o) && RowsOverlap(o, c) && o.x + o.w <= c.x + kSlack)
        labels.push_back(j);
    }
    std::sort(labels.begin(), labels.end(), [&](std::size_t a, std::size_t b) {
      return tmpl.controls[a].x < tmpl.controls[b].x;
    });
    for (std::size_t j : labels) steps.push_back(made[j]), placed[j] = true;
    steps.push_back(w);
    placed[i] = true;
  }
  std::vector<QWidget*> order;
  for (std::size_t j = 0; j < count; ++j)
    if (!placed[j]) order.push_back(made[j]);
  order.insert(order.end(), steps.begin(), steps.end());
  delete ReadingOrder::Of(dialog);
  new ReadingOrder(&dialog, order);
  RenewAccessibleInterface(&dialog);
}

void SetAccessibleRole(QWidget* w, QAccessible::Role role) {
  w->setProperty(kRoleProperty, static_cast<int>(role));
  RenewAccessibleInterface(w);
}

}  // namespace tb
