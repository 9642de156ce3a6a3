// Every control can be found by a screen reader under the words a sighted
// user reads for it: checked through Qt's accessibility interface on the
// real dialogs, and the naming rule on small templates.
#include "platform/accessible_names.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>

#include "app/launcher_commands.h"
#include "app/quenlo_tdlg_client.h"
#include "app/splash.h"
#include "gui/test_support.h"
#include "loans/days_help_dialog.h"
#include "loans/more_dialog.h"
#include "loans/term_help_dialog.h"
#include "output/print_dialog.h"
#include "output/save_dialog.h"

namespace tb {
namespace {

using K = ControlKind;

// A form with a labelled column, a second column under a title, a table
// under its column titles and a list with nothing around it.
const DialogTemplate kForm{
    9101,
    "Figures",
    DialogFont::TimesNewRoman10,
    0,
    0,
    300,
    200,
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
        {-1, K::Text, "Year:", 10, 60, 40, 10},             // 7
        {-1, K::Text, "Balance:", 60, 60, 60, 10},          // 8
        {104, K::ListBox, "", 10, 72, 200, 80},             // 9
        {105, K::OneLineList, "", 220, 120, 60, 12},        // 10
        {106, K::Edit, "", 220, 180, 60, 12},               // 11
        {1, K::PushButton, "OK", 230, 100, 40, 14},         // 12
    },
};

TEST(AccessibleNames, EachBoxTakesTheWordsAroundIt) {
  const struct {
    std::size_t index;
    const char* name;
  } cases[] = {
      {1, "Rate:"},                  // the label beside it
      {5, "Term in years:"},         // the first column: its row's label alone
      {6, "Term in years: After:"},  // another box between: the column's title too
      {9, "Year: Balance:"},         // a table: its column titles
      {10, "Figures"},               // nothing around it: the dialog's caption
      {11, "Figures"},
      {12, ""},  // a push button carries its own text
      {0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(NameFromNeighbours(kForm, c.index).toStdString(), c.name);
  }
}

std::string NameOf(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Name).toStdString() : "";
}

// Every control of `d` that is not a bare separator line has a name.
void ExpectEveryControlNamed(Dialog& d) {
  SCOPED_TRACE(d.ResourceId());
  d.Create();
  int named = 0;
  for (QWidget* w : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const auto* frame = qobject_cast<QFrame*>(w);
    const bool separator =
        frame && !qobject_cast<QLabel*>(w) &&
        (frame->frameShape() == QFrame::VLine || frame->frameShape() == QFrame::HLine);
    if (separator) continue;
    EXPECT_NE(NameOf(w), "") << w->metaObject()->className() << " at " << w->x() << "," << w->y();
    ++named;
  }
  EXPECT_GT(named, 0);
}

class EveryDialog : public test::SeamFixture {};

TEST_F(EveryDialog, EveryControlHasAName) {
  ScriptModalRuns([](Dialog&) { return kIdCancel; });
  int count = 0;
  const int* controls = LauncherCommands(&count);
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<Dialog> d = MakeLauncherDialog(controls[i], nullptr);
    ExpectEveryControlNamed(*d);
  }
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

TEST_F(EveryDialog, ABitmapButtonIsCalledByTheWordsOfItsPicture) {
  ScriptModalRuns([](Dialog&) { return kIdCancel; });
  QuenloTDLGClient launcher(nullptr, 2000);
  launcher.Create();
  const struct {
    int id;
    const char* name;
  } cases[] = {{111, "Help"},           {112, "About"},       {1, "Exit"},
               {123, "Loan Qualifier"}, {122, "Enter Data:"}, {121, "Display Schedule:"},
               {120, "Clock"}};
  for (const auto& c : cases) EXPECT_EQ(NameOf(launcher.Control(c.id)), c.name) << c.id;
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

}  // namespace
}  // namespace tb
