#include "platform/accessible_names.h"

#include <QWidget>
#include <algorithm>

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

QString Words(const std::string& text) { return QString::fromStdString(text).simplified(); }

class Neighbours {
 public:
  Neighbours(const DialogTemplate& t, const std::vector<QString>& buttonNames)
      : t_(t), buttonNames_(buttonNames) {}

  QString NameOf(std::size_t index) const {
    const ControlTemplate& c = t_.controls[index];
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
    if (!InputBetween(*left, c)) return WordsOf(*left);
    const QString heading = Heading(c, /*throughColumn=*/true);
    return heading.isEmpty() ? WordsOf(*left) : WordsOf(*left) + ' ' + heading;
  }

  QString BesideWithoutColumn(const ControlTemplate& c) const {
    const ControlTemplate* left = Left(c);
    return left && !InputBetween(*left, c) ? WordsOf(*left) : QString();
  }

  // The texts of the nearest row of labels above `c` that stand over it,
  // left to right. Unless `throughColumn`, no box may stand between.
  QString Heading(const ControlTemplate& c, bool throughColumn = false) const {
    int rowBottom = -1;
    for (const ControlTemplate& o : t_.controls)
      if (IsText(o) && ColumnsOverlap(o, c) && o.y + o.h <= c.y + kSlack)
        rowBottom = std::max(rowBottom, o.y + o.h);
    if (rowBottom < 0) return {};
    if (!throughColumn)
      for (const ControlTemplate& o : t_.controls)
        if (&o != &c && IsInput(o) && ColumnsOverlap(o, c) && o.y >= rowBottom - kSlack &&
            o.y + o.h <= c.y + kSlack)
          return {};
    std::vector<const ControlTemplate*> row;
    for (const ControlTemplate& o : t_.controls)
      if (IsText(o) && ColumnsOverlap(o, c) && o.y + o.h <= c.y + kSlack &&
          o.y + o.h >= rowBottom - kSlack)
        row.push_back(&o);
    std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x < b->x; });
    QStringList words;
    for (const ControlTemplate* o : row) words << Words(o->text);
    return words.join(' ');
  }

  const DialogTemplate& t_;
  const std::vector<QString>& buttonNames_;
};

}  // namespace

QString NameFromNeighbours(const DialogTemplate& tmpl, std::size_t index,
                           const std::vector<QString>& buttonNames) {
  std::vector<QString> names = buttonNames;
  names.resize(tmpl.controls.size());
  for (std::size_t i = 0; i < tmpl.controls.size(); ++i)
    if (names[i].isEmpty() && tmpl.controls[i].kind == ControlKind::PushButton)
      names[i] = Words(tmpl.controls[i].text);
  return Neighbours(tmpl, names).NameOf(index);
}

void NameControls(const DialogTemplate& tmpl, const std::vector<QWidget*>& made) {
  std::vector<QString> buttonNames(tmpl.controls.size());
  for (std::size_t i = 0; i < made.size() && i < tmpl.controls.size(); ++i)
    if (IsButton(tmpl.controls[i])) buttonNames[i] = made[i]->accessibleName();
  for (std::size_t i = 0; i < made.size() && i < tmpl.controls.size(); ++i) {
    if (!made[i]->accessibleName().isEmpty()) continue;
    const QString name = NameFromNeighbours(tmpl, i, buttonNames);
    if (!name.isEmpty()) made[i]->setAccessibleName(name);
  }
}

}  // namespace tb
