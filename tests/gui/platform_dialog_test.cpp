// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The windowing layer through real widgets: the modal run and the transfer
// record, the close check, edit filters and limits, list-box columns.
#include <malloc.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "gui/test_support.h"
#include "platform/edit.h"
#include "platform/list_box.h"
#include "platform/look.h"
#include "platform/resource.h"
#include "platform/window_owner.h"
#include "storage/transfer_record.h"

namespace tb {
namespace {

// The style keeps no copy of a push button's drawn face: it would key each
// copy by the button's own palette, so a window of sixteen buttons would
// hold sixteen faces (17 KB each at the launcher's size) for the odd repaint.
TEST(ApplicationLook, PaintedPushButtonsLeaveNoCopiesOfTheirFaces) {
  auto heap = [] { return static_cast<long>(mallinfo2().uordblks); };
  if (heap() == 0) GTEST_SKIP() << "the allocator gives no figures (a sanitizer build)";
  auto buttons = [](int count) {
    auto window = std::make_unique<QWidget>();
    for (int i = 0; i < count; ++i) {
      auto* b = new QPushButton(window.get());
      b->setGeometry(0, i * 30, 152, 28);
    }
    window->resize(152, count * 30);
    return window;
  };
  // One window first, so that what any first paint sets up is in place.
  (void)buttons(1)->grab();
  constexpr int kCount = 16;
  const auto window = buttons(kCount);
  const long before = heap();
  (void)window->grab();
  (void)window->grab();
  const long kept = heap() - before;
  EXPECT_LT(kept, kCount * 152 * 28 * 4 / 4) << kept << " bytes kept after painting";
}

// A dialog font names only the installed family it is drawn with, so that
// the font database does not look up and hold the fallbacks of the others;
// a system with none of them installed keeps the whole list.
TEST(ApplicationLook, DialogFontsNameTheOneInstalledFamily) {
  const QStringList installed = QFontDatabase::families();
  const struct {
    DialogFont font;
    QString family;
  } cases[] = {{DialogFont::TimesNewRoman10, "Liberation Serif"},
               {DialogFont::MsSansSerif8, "Liberation Sans"}};
  for (const auto& c : cases) {
    if (!installed.contains(c.family))
      GTEST_SKIP() << c.family.toStdString() << " is not installed";
    EXPECT_EQ(DialogQFont(c.font).families(), QStringList{c.family});
    EXPECT_EQ(QFontInfo(DialogQFont(c.font)).family(), c.family);
  }
}

constexpr int kTestDialog = 9001;

const bool registered = RegisterDialogTemplate({
    kTestDialog,
    "Layer test",
    DialogFont::TimesNewRoman10,
    0,
    0,
    200,
    120,
    true,
    false,
    {
        {101, ControlKind::Edit, "", 10, 10, 80, 10},
        {102, ControlKind::Edit, "", 10, 25, 80, 10},
        {103, ControlKind::ListBox, "", 10, 40, 180, 50},
        {1, ControlKind::PushButton, "OK", 10, 100, 40, 14},
        {2, ControlKind::PushButton, "Cancel", 60, 100, 40, 14},
        {104, ControlKind::PushButton, "Other", 110, 100, 40, 14},
    },
});

class TestDialog : public Dialog {
 public:
  TestDialog(TransferRecord* record, bool refuse = false)
      : Dialog(nullptr, kTestDialog, record), refuse_(refuse) {
    DeclareEdit(101, 255, "0-9.");
    DeclareEdit(102, 25, "0-9A-Za-z.");
    OnCommand(104, [this] { ++others; });
  }
  int setupCalls = 0;
  int closeChecks = 0;
  int others = 0;
  std::string textAtSetup;

 protected:
  void SetupWindow() override {
    ++setupCalls;
    textAtSetup = EditText(101);
  }
  bool CanClose() override {
    bool ok = Dialog::CanClose();
    ++closeChecks;
    return ok && !refuse_;
  }

 private:
  bool refuse_;
};

class DialogLayer : public test::SeamFixture {
 protected:
  TransferRecord record{{255, 25}};
};

TEST_F(DialogLayer, SetupSeesTheRecordAlreadyInTheEdits) {
  record.SetAll({"12.5", "abc"});
  TestDialog d(&record);
  d.Create();
  EXPECT_EQ(d.setupCalls, 1);
  EXPECT_EQ(d.textAtSetup, "12.5");
  EXPECT_EQ(d.EditText(102), "abc");
}

TEST_F(DialogLayer, ModalRunCopiesTheEditsOnlyOnAnAcceptedOk) {
  struct Case {
    const char* name;
    bool refuse;
    std::function<void(TestDialog&)> end;
    int result;
    bool copied;
  };
  const Case cases[] = {
      {"OK", false, [](TestDialog& d) { d.Command(kIdOk); }, 1, true},
      {"Enter", false, [](TestDialog& d) { QTest::keyClick(d.EditControl(101), Qt::Key_Return); },
       1, true},
      {"Cancel", false, [](TestDialog& d) { d.Command(kIdCancel); }, 2, false},
      {"Escape", false, [](TestDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 2, false},
      {"close box", false, [](TestDialog& d) { d.close(); }, 2, false},
      {"refused OK, then Cancel", true,
       [](TestDialog& d) {
         d.Command(kIdOk);
         EXPECT_TRUE(d.isVisible()) << "a refused OK keeps the dialog open";
         d.Command(kIdCancel);
       },
       2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record.SetAll({"1", "old"});
    TestDialog d(&record, c.refuse);
    test::Later(50, [&] {
      d.SetEditText(101, "42.5");
      d.SetEditText(102, "new");
      c.end(d);
    });
    EXPECT_EQ(d.Execute(), c.result);
    EXPECT_EQ(record.Text(0), c.copied ? "42.5" : "1");
    EXPECT_EQ(record.Text(1), c.copied ? "new" : "old");
  }
}

TEST_F(DialogLayer, CancelRunsNoCloseCheck) {
  TestDialog d(&record);
  d.Create();
  d.Command(kIdCancel);
  EXPECT_EQ(d.closeChecks, 0);
  EXPECT_EQ(d.Result(), 2);
}

TEST_F(DialogLayer, CommandsReachTheResponseTableByControlId) {
  TestDialog d(&record);
  d.Create();
  QTest::mouseClick(qobject_cast<QWidget*>(d.Control(104)), Qt::LeftButton);
  EXPECT_EQ(d.others, 1);
  EXPECT_EQ(d.Result(), 0);
}

TEST_F(DialogLayer, EditsRefuseCharactersOutsideTheirFilter) {
  TestDialog d(&record);
  d.Create();
  d.show();
  Edit* figure = d.EditControl(101);
  QTest::keyClicks(figure, "1a2-3.5 x");
  EXPECT_EQ(figure->Text(), "123.5");

  QApplication::clipboard()->setText("77");
  figure->clear();
  figure->paste();
  EXPECT_EQ(figure->Text(), "77");
  QApplication::clipboard()->setText("7-7");
  figure->paste();
  EXPECT_EQ(figure->Text(), "77") << "a paste with a refused character is refused whole";

  Edit* name = d.EditControl(102);
  QTest::keyClicks(name, "Report/1.txt");
  EXPECT_EQ(name->Text(), "Report1.txt");
}

// A figure copied from a spreadsheet cell comes with blanks and a line end:
// a paste loses those around it before the filter judges it, by the keys and
// by the box's menu alike. What the filter still refuses is refused whole,
// and the desktop beeps.
TEST_F(DialogLayer, APasteLosesTheBlanksAroundItAndARefusalBeeps) {
  struct Case {
    const char* clip;
    const char* start;  // the box's text, the paste goes at its end
    const char* expected;
    int beeps;
  };
  const Case cases[] = {
      {"250000\n", "", "250000", 0},
      {" 7.5", "", "7.5", 0},
      {"\t1200.50\r\n", "", "1200.50", 0},
      {"5\n", "12", "125", 0},
      {"1,000\n", "", "", 1},  // the comma is refused, and with it the whole paste
      {"7 5", "", "", 1},      // a blank inside is the figure's own
      {" \r\n", "9", "9", 1},  // blanks alone paste nothing
  };
  using Way = std::function<void(Edit*)>;
  const std::pair<const char*, Way> ways[] = {
      {"Ctrl+V", [](Edit* e) { QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert", [](Edit* e) { QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier); }},
      {"the menu's Paste",
       [](Edit* e) {
         test::Later(0, [] {
           auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
           ASSERT_NE(menu, nullptr) << "no menu";
           for (QAction* a : menu->actions())
             if (a->text().startsWith(QLineEdit::tr("&Paste"))) a->trigger();
           menu->close();
         });
         QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 e->mapToGlobal(QPoint(5, 5)));
         QApplication::sendEvent(e, &click);
       }},
  };
  for (const auto& [way, paste] : ways) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << way << " of \"" << c.clip << "\"");
      TestDialog d(&record);
      d.Create();
      d.show();
      Edit* figure = d.EditControl(101);
      figure->setFocus();
      d.SetEditText(101, c.start);
      figure->end(false);
      QApplication::clipboard()->setText(c.clip);
      beeps = 0;
      paste(figure);
      EXPECT_EQ(figure->Text(), c.expected);
      EXPECT_EQ(beeps, c.beeps);
    }
  }
}

TEST_F(DialogLayer, ARefusedKeystrokeBeepsAndAnAdmittedOneDoesNot) {
  TestDialog d(&record);
  d.Create();
  d.show();
  Edit* figure = d.EditControl(101);
  QTest::keyClicks(figure, "12.5");
  EXPECT_EQ(beeps, 0);
  QTest::keyClicks(figure, "a-");
  EXPECT_EQ(figure->Text(), "12.5");
  EXPECT_EQ(beeps, 2) << "one beep for each refused key";
  d.SetEditText(101, "12x");  // the program's text, as a damaged stored file gives it
  EXPECT_EQ(beeps, 2) << "the program's own text is not a refusal";
}

// A box that holds a refused character (a damaged stored file put it there)
// keeps it, but refuses every further one, typed or pasted.
TEST_F(DialogLayer, ABoxHoldingARefusedCharacterStillRefusesMore) {
  struct Step {
    bool paste;  // paste `text` at the end, or type it there
    const char* text;
    const char* expected;
  };
  struct Case {
    const char* name;
    const char* start;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"typed refused characters", "12x", {{false, "ab-/", "12x"}}},
      {"typed figures still go in", "12x", {{false, "3.5", "12x3.5"}}},
      {"typed mixture keeps the admitted", "12x", {{false, "4a5", "12x45"}}},
      {"pasted refused text", "12x", {{true, "ab-/", "12x"}}},
      {"pasted mixture is refused whole", "12x", {{true, "7-7", "12x"}}},
      {"pasted figures go in", "12x", {{true, "77", "12x77"}}},
      {"the same refused character again", "12x", {{false, "x", "12x"}, {true, "x", "12x"}}},
      {"two refused characters stay, no third",
       "1x2y",
       {{false, "z", "1x2y"}, {true, "y", "1x2y"}}},
      {"a non-ASCII character", "12x", {{true, "Ã©", "12x"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDialog d(&record);
    d.Create();
    d.show();
    d.SetEditText(101, c.start);
    Edit* figure = d.EditControl(101);
    figure->setFocus();
    for (const Step& step : c.steps) {
      figure->end(false);
      if (step.paste) {
        QApplication::clipboard()->setText(QString::fromUtf8(step.text));
        figure->paste();
      } else {
        QTest::keyClicks(figure, step.text);
      }
      EXPECT_EQ(figure->Text(), step.expected) << (step.paste ? "paste " : "type ") << step.text;
    }
    EXPECT_FALSE(figure->IsValid()) << "the close check still refuses the text";
  }
}

TEST_F(DialogLayer, ARefusedCharacterOnceDeletedCannotComeBack) {
  TestDialog d(&record);
  d.Create();
  d.show();
  d.SetEditText(101, "12x");
  Edit* figure = d.EditControl(101);
  figure->setFocus();
  figure->end(false);
  QTest::keyClick(figure, Qt::Key_Backspace);
  EXPECT_EQ(figure->Text(), "12");
  EXPECT_TRUE(figure->IsValid());
  QTest::keyClicks(figure, "x");
  EXPECT_EQ(figure->Text(), "12");
  QApplication::clipboard()->setText("x");
  figure->paste();
  EXPECT_EQ(figure->Text(), "12");
  // Selecting the refused character and typing another over it replaces
  // nothing: the new one is refused too.
  d.SetEditText(101, "12x");
  figure->setSelection(2, 1);
  QTest::keyClicks(figure, "y");
  EXPECT_EQ(figure->Text(), "12x");
  QTest::keyClicks(figure, "5");
  EXPECT_EQ(figure->Text(), "125");
}

TEST_F(DialogLayer, EditsStopAtTheirTextLimit) {
  TestDialog d(&record);
  d.Create();
  d.show();
  QTest::keyClicks(d.EditControl(102), std::string(30, 'a').c_str());
  EXPECT_EQ(d.EditText(102), std::string(24, 'a'));
  QTest::keyClicks(d.EditControl(101), std::string(300, '9').c_str());
  EXPECT_EQ(d.EditText(101).size(), 254u);
}

TEST_F(DialogLayer, ATextWithARefusedCharacterFailsTheCloseCheck) {
  TestDialog d(&record);
  d.Create();
  d.SetEditText(101, "12x");  // as a damaged stored file can put there
  d.Command(kIdOk);
  EXPECT_EQ(d.Result(), 0);
  EXPECT_EQ(d.closeChecks, 1) << "the dialog's own check still runs";
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(record.Text(0), "");
}

TEST_F(DialogLayer, ListBoxDrawsTabSeparatedColumnsAtItsTabStops) {
  TestDialog d(&record);
  d.Create();
  ListBoxBase* box = d.ListBoxControl(103);
  box->SetTabStops({60, 131});
  const int du = d.BaseX();
  const std::vector<int> starts = box->ColumnStarts("1\t80.00\t2280.00");
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[0], 0);
  EXPECT_EQ(starts[1], 60 * du / 4);
  EXPECT_EQ(starts[2], 131 * du / 4);
  // A piece wider than its column moves the next one to the following stop.
  const std::vector<int> wide = box->ColumnStarts(std::string(80, 'W').append("\tx"));
  EXPECT_GT(wide[1], 131 * du / 4);

  box->AddString("1\t80.00\t2280.00");
  box->AddString("2\t144.00\t3624.00");
  EXPECT_EQ(box->Items(), (std::vector<std::string>{"1\t80.00\t2280.00", "2\t144.00\t3624.00"}));
  box->ClearList();
  EXPECT_EQ(box->GetCount(), 0);
}

TEST_F(DialogLayer, DialogUnitsFollowTheDialogFont) {
  TestDialog d(&record);
  d.Create();
  EXPECT_GT(d.BaseX(), 3);
  EXPECT_GT(d.BaseY(), 8);
  EXPECT_EQ(d.size(), QSize(200 * d.BaseX() / 4, 120 * d.BaseY() / 8));
  // A list box keeps its place and width; its height is that of its whole rows.
  const QRect box = d.DialogUnitsToPixels(10, 40, 180, 50);
  const QRect shown = d.Control(103)->geometry();
  EXPECT_EQ(shown.topLeft(), box.topLeft());
  EXPECT_EQ(shown.width(), box.width());
  EXPECT_LE(shown.height(), box.height());
  EXPECT_GT(shown.height(), box.height() - d.ListBoxControl(103)->RowHeight());
}

// Rows of a list box are never cut: every row in sight is whole, at the top
// of the table and at its end; a one-line box holds its row in the middle,
// as an edit holds its text.
TEST_F(DialogLayer, ListBoxesShowWholeRowsAndOneLineBoxesCentreTheirRow) {
  struct Case {
    int dialog;
    int box;
  };
  const Case cases[] = {
      {kTestDialog, 103},  // the test template's box
      {15, 101},           // the amortization table
      {15, 102},           // its parameter line
      {15, 108},           // its last payment
      {9, 101},            // the savings table
      {9, 102},            // its parameter line
      {2000, 120},         // the launcher's clock
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dialog " << c.dialog << " box " << c.box);
    Dialog d(nullptr, c.dialog);
    d.Create();
    d.show();
    ListBoxBase* any = d.ListBoxControl(c.box);
    ASSERT_NE(any, nullptr);
    for (int i = 0; i < 60; ++i) any->AddString(std::to_string(i + 1) + "\t1000.00\t2000.00");
    QApplication::processEvents();
    if (any->OneLine()) {
      auto* line = dynamic_cast<OneLineListBox*>(any);
      ASSERT_NE(line, nullptr);
      const QRect inside = line->contentsRect();
      const QRect row = line->ItemRect();
      EXPECT_TRUE(inside.contains(row));
      EXPECT_LE(std::abs(row.center().y() - inside.center().y()), 1)
          << "row " << row.top() << "-" << row.bottom() << " in " << inside.height();
      continue;
    }
    ListBox* box = d.TableControl(c.box);
    ASSERT_NE(box, nullptr);
    const QRect view = box->viewport()->rect();
    for (bool end : {false, true}) {
      if (end) box->scrollToBottom();
      QApplication::processEvents();
      int whole = 0;
      for (int i = 0; i < box->count(); ++i) {
        const QRect row = box->visualItemRect(box->item(i));
        if (!row.intersects(view)) continue;
        EXPECT_TRUE(view.contains(row)) << "row " << i << " cut: " << row.top() << "-"
                                        << row.bottom() << " in 0-" << view.bottom();
        ++whole;
      }
      EXPECT_GT(whole, 3);
      if (end) {
        const QRect last = box->visualItemRect(box->item(box->count() - 1));
        EXPECT_EQ(last.bottom(), view.bottom()) << "no gap under the last row";
      }
    }
  }
}

// The light one-line box looks as the item view it stands in for: the same
// frame, ground and text, pixel for pixel, for the clock's one piece and for
// a parameter line's columns at its tab stops; it holds its items in order.
TEST_F(DialogLayer, AOneLineBoxLooksAndHoldsAsAOneLineItemView) {
  TestDialog d(&record);
  d.Create();
  struct Case {
    QRect units;
    std::vector<int> tabStops;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {{117, 6, 62, 9}, {}, {"Tue Mar 05 14:07"}},                             // the clock
      {{10, 19, 190, 12}, {80, 155, 214}, {"360\t8.000\t733.77\t100000.00"}},  // a parameter line
      {{10, 19, 60, 12}, {}, {"first", "second"}},  // only the first is in sight
      {{10, 19, 60, 12}, {}, {}},                   // an empty box
  };
  for (const Case& c : cases)
    for (const char* state : {"idle", "focused", "clicked"}) {
      const std::string how = state;
      SCOPED_TRACE((c.items.empty() ? std::string("empty") : c.items[0]) + ", " + how);
      QWidget host;
      host.setFont(d.font());
      host.resize(d.size());
      QPushButton other("OK", &host);
      ListBox view(&host, 1, d.BaseX(), true);
      OneLineListBox light(&host, 2, d.BaseX());
      const QRect rect =
          d.DialogUnitsToPixels(c.units.x(), c.units.y(), c.units.width(), c.units.height());
      for (ListBoxBase* box :
           {static_cast<ListBoxBase*>(&view), static_cast<ListBoxBase*>(&light)}) {
        box->SetBoxGeometry(rect);
        box->SetTabStops(c.tabStops);
        box->AddString("gone");
        box->ClearList();
        for (const std::string& item : c.items) box->AddString(item);
      }
      host.show();
      host.activateWindow();
      other.setFocus();
      QApplication::processEvents();
      QImage want;
      if (how == "clicked") {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.viewport()->rect().center());
        QApplication::processEvents();
        want = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QTest::mouseClick(&light, Qt::LeftButton, {}, light.rect().center());
        QApplication::processEvents();
      } else if (how == "focused") {
        view.setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(view.hasFocus());
        want = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        light.setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(light.hasFocus());
      } else {
        want = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
      }
      EXPECT_EQ(light.geometry(), view.geometry());
      EXPECT_EQ(light.Items(), c.items);
      EXPECT_EQ(light.GetCount(), static_cast<int>(c.items.size()));
      EXPECT_EQ(light.GetString(static_cast<int>(c.items.size())), "");
      EXPECT_EQ(light.GetString(-1), "");
      if (!c.items.empty()) {
        EXPECT_EQ(light.ColumnStarts(c.items[0]), view.ColumnStarts(c.items[0]));
      }
      const QImage got = light.grab().toImage().convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(got.size(), want.size());
      int differ = 0;
      for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) differ += want.pixel(x, y) != got.pixel(x, y);
      EXPECT_EQ(differ, 0) << "pixels unlike the item view's";
    }
}

// The launcher holds no item view: its clock is the light one-line box.
TEST_F(DialogLayer, TheLauncherBuildsNoItemView) {
  Dialog launcher(nullptr, 2000);
  launcher.Create();
  EXPECT_NE(dynamic_cast<OneLineListBox*>(launcher.ListBoxControl(120)), nullptr);
  EXPECT_TRUE(launcher.findChildren<QAbstractItemView*>().isEmpty());
}

// A screen reader still hears what a one-line box shows, tabs read as blanks.
TEST_F(DialogLayer, AOneLineBoxTellsItsShownItemToScreenReaders) {
  Dialog launcher(nullptr, 2000);
  launcher.Create();
  ListBoxBase* box = launcher.ListBoxControl(120);
  box->AddString("Tue Mar 05\t14:07");
  box->AddString("a second item, never shown");
  EXPECT_EQ(box->Widget()->accessibleDescription(), "Tue Mar 05 14:07");
  box->ClearList();
  EXPECT_EQ(box->Widget()->accessibleDescription(), "");
}

// A dialog or message stands above the window it was opened from, or, while
// that one is not on the screen, above the nearest one that is.
TEST_F(DialogLayer, TheOwnerIsTheNearestWindowOnTheScreen) {
  TestDialog outer(&record);
  outer.Create();
  TestDialog middle(&record);
  middle.setParent(&outer, middle.windowFlags());
  middle.Create();
  QWidget* inner = middle.Control(101);  // a control inside `middle`
  struct Case {
    const char* name;
    bool outerShown, middleShown;
    QWidget* parent;
    QWidget* owner;
  };
  const Case cases[] = {
      {"its own window, shown", true, true, inner, &middle},
      {"its window not shown yet", true, false, inner, &outer},
      {"a window itself", true, true, &middle, &middle},
      {"nothing shown", false, false, inner, nullptr},
      {"no parent", true, true, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    outer.setVisible(c.outerShown);
    middle.setVisible(c.middleShown);
    QApplication::processEvents();
    EXPECT_EQ(ShownOwner(c.parent), c.owner);
  }
}

TEST_F(DialogLayer, TimersTickUntilKilled) {
  struct TimerDialog : Dialog {
    TimerDialog() : Dialog(nullptr, kTestDialog) {}
    int ticks = 0;
    void EvTimer(int id) override {
      EXPECT_EQ(id, 7);
      if (++ticks == 3) {
        KillTimer(7);
        PostCloseRequest();
      }
    }
    void SetupWindow() override { SetTimer(7, 20); }
  } d;
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(d.Execute(), 2);
  EXPECT_EQ(d.ticks, 3);
  EXPECT_GE(clock.elapsed(), 55);
}

}  // namespace
}  // namespace tb
