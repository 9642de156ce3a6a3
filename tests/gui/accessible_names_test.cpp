// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Every control can be found by a screen reader under the words a sighted
// user reads for it, and is what it looks like (a table of its columns, a
// text, a window): checked through Qt's accessibility interface on the real
// dialogs, and the naming rule on small templates.
#include "platform/accessible_names.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <map>
#include <memory>

#include "app/launcher_commands.h"
#include "app/quenlo_tdlg_client.h"
#include "app/sdi_dec_frame.h"
#include "app/splash.h"
#include "gui/test_support.h"
#include "loans/amort_schedule_dialog.h"
#include "loans/days_help_dialog.h"
#include "loans/loan_amort_dialog.h"
#include "loans/loan_input.h"
#include "loans/more_dialog.h"
#include "loans/term_help_dialog.h"
#include "output/print_dialog.h"
#include "output/save_dialog.h"
#include "planning/compare_dialog.h"
#include "platform/dialog_classes.h"
#include "platform/list_box.h"

namespace tb {
namespace {

using K = ControlKind;

// A form with a labelled column, a second column under a title, a table
// under its column titles (of one line and of two), a list with nothing
// around it, a row whose boxes follow each other under titles, and two
// buttons with the same picture beside boxes.
const DialogTemplate kForm{
    9101,
    "Figures",
    DialogFont::TimesNewRoman10,
    0,
    0,
    300,
    210,
    true,
    false,
    {
        {-1, K::Text, "Rate:", 10, 10, 50, 10},             // 0
        {101, K::Edit, "", 62, 8, 40, 12},                  // 1
        {-1, K::CenteredText, "Before:", 62, 24, 40, 10},   // 2
        {-1, K::CenteredText, "After:", 110, 24, 40, 10},   // 3
        {-1, K::Text, "Term   in years:", 10, 38, 50, 10},  // 4
        {102, K::Edit, "", 62, 36, 40, 12},                 // 5
        {103, K::Edit, "", 110, 36, 40, 12},                // 6
        {-1, K::Text, "Year:", 10, 50, 40, 10},             // 7
        {-1, K::Text, "Balance:", 60, 50, 60, 20},          // 8
        {104, K::ListBox, "", 10, 72, 200, 80},             // 9
        {105, K::OneLineList, "", 220, 120, 60, 12},        // 10
        {106, K::Edit, "", 220, 180, 60, 12},               // 11
        {1, K::PushButton, "OK", 230, 100, 40, 14},         // 12
        {-1, K::Text, "Month:", 120, 156, 36, 10},          // 13
        {-1, K::Text, "Year:", 160, 156, 36, 10},           // 14
        {-1, K::Text, "Each:", 10, 168, 30, 10},            // 15
        {107, K::Edit, "", 42, 166, 40, 12},                // 16
        {-1, K::Text, "from:", 84, 168, 34, 10},            // 17
        {108, K::Edit, "", 120, 166, 36, 12},               // 18
        {109, K::Edit, "", 160, 166, 36, 12},               // 19
        {110, K::BitmapButton, "", 104, 7, 10, 12},         // 20
        {111, K::BitmapButton, "", 198, 166, 10, 12},       // 21
        {-1, K::Text, "Total:", 10, 196, 30, 10},           // 22
        {112, K::OneLineList, "", 42, 194, 60, 12},         // 23
    },
};

// The index is a position in kForm.controls, as numbered in the comments there, not a control id.
// Box 18 shows the rule at its fullest: its row starts with "Each:", "from:" stands directly to
// its left, and box 16 lies between the two, so the title "Month:" above it is added to tell it
// from its neighbours.
TEST(AccessibleNames, EachBoxTakesTheWordsAroundIt) {
  const struct {
    std::size_t index;
    const char* name;
  } cases[] = {
      {1, "Rate:"},                  // the label beside it
      {5, "Term in years:"},         // the first column: its row's label alone
      {6, "Term in years: After:"},  // another box between: the column's title too
      {9, "Year: Balance:"},         // a table: its column titles, of one line and of two
      {10, "Figures"},               // nothing around it: the dialog's caption
      {11, "Figures"},
      {16, "Each:"},
      {18, "Each: from: Month:"},  // after a box: the row's title, its label, its column
      {19, "Each: from: Year:"},
      {12, ""},            // a push button carries its own text
      {20, "Help: Rate"},  // a shared picture: called after the box beside it
      {21, "Help: Each: from: Year"},
      {23, "Total:"},
      {0, ""},
  };
  // Runs parallel to kForm.controls, with an empty entry for a control that has no picture words.
  // Giving 20 and 21 the same word makes the picture shared, and only then is the name of the box
  // beside each button appended, without its final colon.
  std::vector<QString> buttons(kForm.controls.size());
  buttons[20] = buttons[21] = "Help";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(NameFromNeighbours(kForm, c.index, buttons).toStdString(), c.name);
  }
  // With different words on 21, the picture of 20 is no longer shared. The empty result means that
  // the neighbours have nothing to add to the button's own words.
  buttons[21] = "Print";
  EXPECT_EQ(NameFromNeighbours(kForm, 20, buttons), "") << "a picture of its own";
}

// The results are again positions in kForm. Titles 7 and 8 start at the same height but end at 60
// and 70, both above the table's top at 72, so a title of two lines counts like one of a single
// line. Edit box 18 has titles above it as well, yet it yields none because only a list can have
// columns.
TEST(AccessibleNames, ATableHasTheTitlesAboveItAsColumns) {
  EXPECT_EQ(ColumnTitles(kForm, 9), (std::vector<std::size_t>{7, 8}));
  EXPECT_EQ(ColumnTitles(kForm, 23), std::vector<std::size_t>{}) << "a value beside its label";
  EXPECT_EQ(ColumnTitles(kForm, 10), std::vector<std::size_t>{}) << "no titles";
  EXPECT_EQ(ColumnTitles(kForm, 18), std::vector<std::size_t>{}) << "an edit box";
}

// A widget without an accessible interface gives the same empty string as one without a name, so
// both fail the callers' checks in the same way.
std::string NameOf(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Name).toStdString() : "";
}

// Every control of `d` that is not a bare separator line has a name.
void ExpectEveryControlNamed(Dialog& d) {
  SCOPED_TRACE(d.ResourceId());
  d.Create();
  int named = 0;
  // Direct children only: the inner widgets of a control, such as a list's viewport, are not
  // controls of the dialog and need no name.
  for (QWidget* w : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const auto* frame = qobject_cast<QFrame*>(w);
    // QLabel derives from QFrame, so labels are excluded here first; otherwise a label drawn with
    // a line shape would escape the check.
    const bool separator =
        frame && !qobject_cast<QLabel*>(w) &&
        (frame->frameShape() == QFrame::VLine || frame->frameShape() == QFrame::HLine);
    if (separator) continue;
    EXPECT_NE(NameOf(w), "") << w->metaObject()->className() << " at " << w->x() << "," << w->y();
    ++named;
  }
  // Without this a dialog that has no children, or nothing but separators, would pass with nothing
  // checked.
  EXPECT_GT(named, 0);
}

class EveryDialog : public test::SeamFixture {};

TEST_F(EveryDialog, EveryControlHasAName) {
  // Answers a modal dialog that opens along the way with Cancel, so that the test does not wait
  // for a user.
  ScriptModalRuns([](Dialog&) { return kIdCancel; });
  int count = 0;
  const int* controls = LauncherCommands(&count);
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<Dialog> d = MakeLauncherDialog(controls[i], nullptr);
    ExpectEveryControlNamed(*d);
  }
  // From here on the windows are constructed directly instead of through MakeLauncherDialog, each
  // on the stack and without a parent.
  QuenloTDLGClient launcher(nullptr, 2000);
  ExpectEveryControlNamed(launcher);
  splash s(nullptr, 13);
  ExpectEveryControlNamed(s);
  print p(nullptr, 27);
  ExpectEveryControlNamed(p);
  SaveDial save(nullptr, 29);
  ExpectEveryControlNamed(save);
  term_help term(nullptr, 17);
  ExpectEveryControlNamed(term);
  days_help days(nullptr, 18);
  ExpectEveryControlNamed(days);
  more comparison(nullptr, 12);
  ExpectEveryControlNamed(comparison);
}

// The names of `a` and of everything under it (the first rows of a long
// table) that carry a blank at an end or two together.
void CollectStrayBlanks(QAccessibleInterface* a, std::vector<std::string>& stray, int depth = 0) {
  if (!a || depth > 4) return;
  const QString name = a->text(QAccessible::Name);
  if (name != name.simplified()) stray.push_back("\"" + name.toStdString() + "\"");
  for (int i = 0; i < std::min(a->childCount(), 40); ++i)
    CollectStrayBlanks(a->child(i), stray, depth + 1);
}

// A screen reader reads each name as words: no blank before or after them
// and no two together, whatever blanks the template's text has.
TEST_F(EveryDialog, NoNameCarriesAStrayBlank) {
  ScriptModalRuns([](Dialog&) { return kIdCancel; });
  std::vector<std::unique_ptr<Dialog>> dialogs;
  int count = 0;
  const int* controls = LauncherCommands(&count);
  for (int i = 0; i < count; ++i) dialogs.push_back(MakeLauncherDialog(controls[i], nullptr));
  dialogs.push_back(std::make_unique<QuenloTDLGClient>(nullptr, 2000));
  dialogs.push_back(std::make_unique<splash>(nullptr, 13));
  dialogs.push_back(std::make_unique<print>(nullptr, 27));
  dialogs.push_back(std::make_unique<SaveDial>(nullptr, 29));
  dialogs.push_back(std::make_unique<term_help>(nullptr, 17));
  dialogs.push_back(std::make_unique<days_help>(nullptr, 18));
  dialogs.push_back(std::make_unique<more>(nullptr, 12));
  dialogs.push_back(std::make_unique<CompareDial>(nullptr));
  for (const std::unique_ptr<Dialog>& d : dialogs) {
    if (!d) continue;
    SCOPED_TRACE(d->Template().caption);
    d->Create();
    std::vector<std::string> stray;
    CollectStrayBlanks(QAccessible::queryAccessibleInterface(d.get()), stray);
    EXPECT_EQ(stray, std::vector<std::string>{});
  }
}

// A reader reads no blank that a template leaves before or after a button's
// or a text's words ("Certificate of Deposit ", "Years:         "): every
// control of every dialog, as its class makes it.
TEST_F(EveryDialog, NoNameHasABlankAtEitherEnd) {
  ScriptModalRuns([](Dialog&) { return kIdCancel; });
  int dialogs = 0;
  for (int id = -1; id <= 3000; ++id) {
    if (!FindDialogTemplate(id)) continue;
    SCOPED_TRACE(id);
    std::unique_ptr<Dialog> d = MakeDialog(id, nullptr);
    if (!d) d = std::make_unique<Dialog>(nullptr, id);
    d->Create();
    ++dialogs;
    for (QWidget* w : d->findChildren<QWidget*>()) {
      const std::string name = NameOf(w);
      EXPECT_EQ(name, QString::fromStdString(name).trimmed().toStdString())
          << w->metaObject()->className() << " at " << w->x() << "," << w->y();
    }
  }
  EXPECT_GE(dialogs, 34);
  QuenloTDLGClient launcher(nullptr, 2000);
  launcher.Create();
  EXPECT_EQ(NameOf(launcher.Control(110)), "Certificate of Deposit");
  EXPECT_EQ(qobject_cast<QAbstractButton*>(launcher.Control(110))->text(),
            "Certificate of Deposit ")
      << "the button shows its words as it always did";
}

TEST_F(EveryDialog, ABitmapButtonIsCalledByTheWordsOfItsPicture) {
  ScriptModalRuns([](Dialog&) { return kIdCancel; });
  QuenloTDLGClient launcher(nullptr, 2000);
  launcher.Create();
  const struct {
    int id;
    const char* name;
  } cases[] = {{111, "Help"},           {112, "About"},       {1, "Exit"},
               {123, "Loan Qualifier"}, {122, "Enter Data:"}, {121, "Display Schedule:"}};
  for (const auto& c : cases) EXPECT_EQ(NameOf(launcher.Control(c.id)), c.name) << c.id;
  // The clock is read as the time it shows.
  EXPECT_EQ(NameOf(launcher.Control(120)), launcher.ListBoxControl(120)->GetString(0));
  print p(nullptr, 27);
  p.Create();
  EXPECT_EQ(NameOf(p.Control(1)), "Print");
  EXPECT_EQ(NameOf(p.Control(2)), "Cancel");
  EXPECT_EQ(NameOf(p.Control(102)), "Dollar sign");
  SaveDial save(nullptr, 29);
  save.Create();
  EXPECT_EQ(NameOf(save.Control(SaveDial::kNameEdit)), "Enter name of file:");
  EXPECT_EQ(NameOf(save.Control(1)), "Accept");
}

// Qt's accessibility cache owns the interface, so callers must not delete it. It is null for a
// widget without one, and most tests below dereference it directly, which suits only widgets known
// to have one.
QAccessibleInterface* Accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

TEST_F(EveryDialog, TheLauncherIsAWindowWithItsCaptionAndItsHeadingsAreTexts) {
  ScriptModalRuns([](Dialog&) { return kIdCancel; });
  SDIDecFrame frame("Tallybrook 1.6");
  // The window is set up before anything is queried, as the launcher's controls are looked up
  // through frame.Client() below.
  frame.SetupWindow();
  QAccessibleInterface* window = Accessible(&frame);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Tallybrook 1.6");
  QuenloTDLGClient& launcher = frame.Client();
  // The launcher inside the frame answers to the frame's caption, so a reader hears the same title
  // on either.
  EXPECT_EQ(Accessible(&launcher)->text(QAccessible::Name), "Tallybrook 1.6");
  // The two headings are disabled widgets that take no clicks or focus. A reader must nevertheless
  // get them as ordinary static text: passing the widget's disabled state on would announce a
  // heading as a control that is out of use.
  for (int id : {QuenloTDLGClient::kEnterDataHeading, QuenloTDLGClient::kDisplayScheduleHeading}) {
    SCOPED_TRACE(id);
    QAccessibleInterface* heading = Accessible(launcher.Control(id));
    EXPECT_EQ(heading->role(), QAccessible::StaticText);
    EXPECT_FALSE(heading->state().focusable);
    EXPECT_FALSE(heading->state().disabled);
    EXPECT_EQ(launcher.Control(id)->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(launcher.Control(id)->isEnabled()) << "the picture still takes no clicks";
  }
  // The counterpart to the headings: a picture that does act keeps the button role and can be
  // focused.
  QAccessibleInterface* exit = Accessible(launcher.Control(kIdOk));
  EXPECT_EQ(exit->role(), QAccessible::Button);
  EXPECT_TRUE(exit->state().focusable);
}

// The same naming rule on a real form. Box 111 joins its row, the label to its left and its column
// title into "Monthly: starting: Month:", while 108, the first box of that row, needs the row's
// label alone. The two help buttons share a picture, so each is told apart by the box it explains.
TEST_F(EveryDialog, EachLoanBoxAndHelpButtonSaysWhatItIsFor) {
  LoanAmort loan(nullptr, 3);
  loan.Create();
  const std::map<int, std::string> names = {
      {118, "Help: Term of loan in months"},
      {119, "Help: Days between date of loan and first payment (optional, see help)"},
      {108, "Monthly:"},
      {111, "Monthly: starting: Month:"},
      {112, "Monthly: starting: Year:"},
      {109, "Annually:"},
      {113, "Annually: starting: Month:"},
      {114, "Annually: starting: Year:"},
      {110, "One Time:"},
      {115, "One Time: on: Month:"},
      {116, "One Time: on: Year:"},
      {106, "Payment:"},
  };
  for (const auto& [id, name] : names) EXPECT_EQ(NameOf(loan.Control(id)), name) << id;
}

// The worked loan: 100,000 at 8 % over 360 months from January 1995.
class ScheduleTable : public test::SeamFixture {
 protected:
  // The order matters: the loan must be in the shared transfer record before Create(), because the
  // schedule shows the figures found there. Fields not listed stay empty.
  void SetUp() override {
    SeamFixture::SetUp();
    std::vector<std::string> record(loan_field::kCount);
    for (const auto& [id, text] : std::map<int, std::string>{
             {103, "8"}, {104, "100000"}, {102, "360"}, {101, "1"}, {105, "1995"}, {106, "733.77"}})
      record.at(LoanAmortForm().FieldIndex(id)) = text;
    LoanAmortXfer().SetAll(record);
    schedule.Create();
  }
  // LoanAmortXfer() outlives the fixture, so it is blanked again to keep this loan out of later
  // tests.
  void TearDown() override {
    LoanAmortXfer().SetAll(std::vector<std::string>(loan_field::kCount));
    SeamFixture::TearDown();
  }

  // The row must exist: cellAt() returns null past the last one, and the result is dereferenced
  // here.
  static std::vector<std::string> Row(QAccessibleTableInterface* t, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < t->columnCount(); ++c)
      cells.push_back(t->cellAt(row, c)->text(QAccessible::Name).toStdString());
    return cells;
  }

  // Constructed with the fixture, before SetUp() has stored the loan; that is harmless because
  // Create() is called only afterwards.
  AmortSchedule schedule{nullptr, 15};
};

TEST_F(ScheduleTable, TheRowsAreATableUnderTheTitlesAboveThem) {
  QAccessibleInterface* rows = Accessible(schedule.Control(101));
  ASSERT_EQ(rows->role(), QAccessible::Table);
  QAccessibleTableInterface* t = rows->tableInterface();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->rowCount(), 360);
  ASSERT_EQ(t->columnCount(), 6);
  const char* titles[] = {
      "Date:", "Principal:", "Interest:", "Interest YTD:", "Loan Balance:", "Equity:"};
  for (int c = 0; c < 6; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(t->columnDescription(c), titles[c]);
    QAccessibleInterface* cell = t->cellAt(0, c);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    // Exactly one header for each cell, so that a reader can announce the column as it moves
    // through a row.
    const QList<QAccessibleInterface*> header = cell->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(header.size(), 1);
    EXPECT_EQ(header[0]->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(header[0]->text(QAccessible::Name), titles[c]);
    // A reader walking the table's children finds the same cell.
    EXPECT_EQ(rows->child(rows->indexOfChild(cell)), cell);
  }
  // The first month: 100,000 x 0.08 / 12 = 666.67 interest, and 733.77 - 666.67 = 67.10 principal.
  // That leaves 99,932.90, and the equity so far equals the principal paid.
  EXPECT_EQ(Row(t, 0),
            (std::vector<std::string>{"1/1995", "67.10", "666.67", "666.67", "99932.90", "67.10"}));
  // Row 359 is the 360th payment: 359 months after January 1995 is December 2024.
  EXPECT_EQ(Row(t, 359)[0], "12/2024");
  EXPECT_EQ(Row(t, 359)[4], "0.00");
  // Valid rows run from 0 to 359, so the first one past the end gives null instead of an empty
  // cell.
  EXPECT_EQ(t->cellAt(360, 0), nullptr);

  // The parameter row above is a table of one row under its own titles.
  QAccessibleTableInterface* parameters = Accessible(schedule.Control(102))->tableInterface();
  ASSERT_NE(parameters, nullptr);
  EXPECT_EQ(parameters->rowCount(), 1);
  EXPECT_EQ(parameters->columnDescription(3), "Loan Amount:");
  EXPECT_EQ(Row(parameters, 0), (std::vector<std::string>{"360", "8.000", "733.77", "100000.00"}));
  // A figure beside its label is a value, not a table.
  EXPECT_EQ(Accessible(schedule.Control(108))->tableInterface(), nullptr);
}

TEST_F(ScheduleTable, ACellStandsWhereItsFigureIsDrawnAndFollowsTheSelection) {
  ListBox* box = schedule.TableControl(101);
  ASSERT_EQ(Accessible(box)->role(), QAccessible::Table);
  QAccessibleTableInterface* t = Accessible(box)->tableInterface();
  // Accessible rectangles are in screen coordinates while visualItemRect() is relative to the
  // viewport, so the row is moved to the screen before the two are compared.
  const QRect row =
      box->visualItemRect(box->item(0)).translated(box->viewport()->mapToGlobal(QPoint(0, 0)));
  for (int c = 0; c < t->columnCount(); ++c) {
    SCOPED_TRACE(c);
    const QRect cell = t->cellAt(0, c)->rect();
    EXPECT_TRUE(row.contains(cell)) << "within its row";
    const QRect title = t->cellAt(0, c)->tableCellInterface()->columnHeaderCells()[0]->rect();
    EXPECT_LT(title.bottom(), row.top()) << "the title above the box";
    // A few pixels of play are allowed, since a title and the text drawn at a tab stop need not
    // start at exactly the same place.
    EXPECT_LE(std::abs(cell.left() - title.left()), 8) << "the cell under its title";
    // Hit testing at the middle of a cell must give the very same interface pointer as cellAt(),
    // not merely an equal one, or a reader would take it for a different object.
    EXPECT_EQ(Accessible(box)->childAt(cell.center().x(), cell.center().y()), t->cellAt(0, c));
  }
  EXPECT_TRUE(t->cellAt(359, 0)->state().offscreen) << "the last row is out of sight";

  // Selection is checked in both directions: a row selected through the accessible table moves the
  // list box, and further down a row set on the box shows up in the table. One selected row counts
  // as six cells, one for each column.
  EXPECT_TRUE(t->selectRow(5));
  EXPECT_EQ(box->currentRow(), 5);
  EXPECT_EQ(t->selectedRows(), QList<int>{5});
  EXPECT_TRUE(t->cellAt(5, 2)->tableCellInterface()->isSelected());
  EXPECT_EQ(t->selectedCellCount(), 6);
  box->setCurrentRow(7);
  EXPECT_EQ(t->selectedRows(), QList<int>{7});
}

// The table interface is fetched once and kept while the items change beneath it, so rows and
// texts may not be cached when it is made. The cell is looked up anew after ClearList(), because
// the earlier pointer belongs to a row that is gone.
TEST_F(ScheduleTable, TheTableReadsTheItemsAsTheyAreNow) {
  ListBoxBase* parameters = schedule.ListBoxControl(102);
  ASSERT_EQ(Accessible(parameters->Widget())->role(), QAccessible::Table);
  QAccessibleTableInterface* t = Accessible(parameters->Widget())->tableInterface();
  QAccessibleInterface* cell = t->cellAt(0, 1);
  EXPECT_EQ(cell->text(QAccessible::Name), "8.000");
  parameters->ClearList();
  EXPECT_EQ(t->rowCount(), 0);
  EXPECT_EQ(t->cellAt(0, 1), nullptr);
  // Tabs separate the columns, so the second piece, 7.500, is what column 1 must now read.
  parameters->AddString("180\t7.500\t927.01\t100000.00");
  EXPECT_EQ(t->cellAt(0, 1)->text(QAccessible::Name), "7.500");
}

TEST(AccessibleList, APieceIsTheCellOfTheTitleItIsDrawnUnder) {
  // Titles over the box's left edge and over its tab stops at 20 and 40
  // units (40 and 80 pixels); a piece too wide for its column pushes the
  // next one past the following stop, under the third title.
  ListBox box(nullptr, 101, 8, false);
  box.resize(400, 100);
  box.SetTabStops({20, 40});
  box.SetColumnHeadings({{"One:", QRect(0, -12, 30, 10)},
                         {"Two:", QRect(40, -12, 30, 10)},
                         {"Three:", QRect(80, -12, 30, 10)}});
  box.AddString("1\t2\t3");
  box.AddString(std::string(20, 'W').append("\t5"));
  box.AddString("  7\t\t  9");
  EXPECT_EQ(box.CellTexts(0), (std::vector<QString>{"1", "2", "3"}));
  EXPECT_EQ(box.CellTexts(1), (std::vector<QString>{QString(20, 'W'), "", "5"}));
  EXPECT_EQ(box.CellTexts(2), (std::vector<QString>{"7", "", "9"})) << "without the blanks";
}

// No column headings are set here, so the same ListBox class reports itself as a list and each
// item is read as one text, with a space in place of each tab.
TEST(AccessibleList, AnItemOfAListWithoutTitlesIsReadWithoutItsTabs) {
  ListBox box(nullptr, 101, 6, false);
  box.AddString("1\t80.00\t2280.00");
  box.AddString("plain text");
  QAccessibleInterface* list = Accessible(&box);
  ASSERT_EQ(list->role(), QAccessible::List);
  // A lower bound, as the test needs only the two items and leaves room for other children.
  ASSERT_GE(list->childCount(), 2);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name), "1 80.00 2280.00");
  EXPECT_EQ(list->child(1)->text(QAccessible::Name), "plain text");
  // Only the spoken text is changed; code that splits the stored string at its tabs still finds
  // them.
  EXPECT_EQ(box.GetString(0), "1\t80.00\t2280.00") << "the item itself keeps its tabs";
}

}  // namespace
}  // namespace tb
