// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/accessible_names.h"

#include <QAccessibleWidget>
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

// A button's or a text's words as they are read: the '&' that marks an
// access key is not, and "&&" stands for "&".
QString WithoutAccessKey(QString words) {
  for (qsizetype at = words.indexOf('&'); at >= 0; at = words.indexOf('&', at + 1))
    words.remove(at, 1);
  return words;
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
    } else if (const ControlTemplate& c = tmpl.controls[i];
               c.kind == ControlKind::PushButton || IsText(c)) {
      // A button or a text is read by its own words, but not by the blanks
      // that its template leaves around them ("Certificate of Deposit ").
      const QString own = QString::fromStdString(c.text);
      if (own.trimmed() != own) made[i]->setAccessibleName(WithoutAccessKey(own.trimmed()));
    }
  }
}

namespace {

constexpr char kRoleProperty[] = "tbAccessibleRole";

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
  if (auto* box = dynamic_cast<ListBoxBase*>(w); box && !box->ColumnHeadings().empty())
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

void SetAccessibleRole(QWidget* w, QAccessible::Role role) {
  w->setProperty(kRoleProperty, static_cast<int>(role));
  RenewAccessibleInterface(w);
}

}  // namespace tb
