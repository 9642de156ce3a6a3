// A list box whose items are tab-separated texts drawn in columns at tab
// stops given in dialog units. It shows rows; it computes none.
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

namespace tb {

class ListBox : public QListWidget {
 public:
  // `baseX` is the dialog's horizontal base unit in pixels (one dialog unit
  // is baseX / 4 pixels); `oneLine` makes a box one item high without scroll bar.
  ListBox(QWidget* parent, int id, int baseX, bool oneLine);

  int Id() const { return id_; }
  bool OneLine() const { return oneLine_; }
  // The height of a row: a line of the list box's font.
  int RowHeight() const;
  // Takes the template's rectangle; a scrolling box keeps only the height of
  // its whole rows, as list boxes do.
  void SetBoxGeometry(const QRect& rect);
  void SetTabStops(std::vector<int> dialogUnits);
  const std::vector<int>& TabStops() const { return tabStops_; }
  void AddString(const std::string& item);
  void ClearList();
  int GetCount() const { return count(); }
  std::string GetString(int index) const;
  std::vector<std::string> Items() const;

  // Where each tab-separated piece of `item` starts, in pixels from the
  // left of the text, with this font's widths: the column layout.
  std::vector<int> ColumnStarts(const std::string& item) const;

 private:
  int id_;
  static constexpr int kRowPadding = 2;
  int baseX_;
  bool oneLine_;
  std::vector<int> tabStops_;
};

}  // namespace tb
