// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Every bitmap button of the dialogs built so far shows its own three
// pictures (idle, pressed, focus): a wrong bitmap number fails here.
#include <functional>
#include <memory>

#include "accounts/savings_input_dialog.h"
#include "accounts/savings_schedule_dialog.h"
#include "app/quenlo_tdlg_client.h"
#include "controls/help_but.h"
#include "gui/test_support.h"
#include "loans/amort_schedule_dialog.h"
#include "loans/days_help_dialog.h"
#include "loans/loan_amort_dialog.h"
#include "loans/more_dialog.h"
#include "loans/term_help_dialog.h"
#include "output/print_dialog.h"
#include "output/save_dialog.h"
#include "platform/owner_draw_button.h"
#include "resources/bitmaps.h"

namespace tb {
namespace {

// One expected row, filled by position: {1, 19, 20, 21} means that control 1 shows bitmap 19 idle,
// 20 pressed and 21 with the focus. Control numbers count only within their dialog: control 1
// shows 19 in dialog 3 but 10 in dialog 9.
struct Button {
  int control;
  int idle, pressed, focus;
};

struct Case {
  int dialog;
  std::function<std::unique_ptr<Dialog>()> make;
  std::vector<Button> buttons;  // every bitmap button of the dialog
};

// Builds nothing yet: the dialog is made when the returned function is called. The id is captured
// by value because the parameter is gone by then.
template <typename D>
std::function<std::unique_ptr<Dialog>()> Make(int id) {
  return [id] { return std::make_unique<D>(nullptr, id); };
}

class BitmapButtons : public test::SeamFixture {};

TEST_F(BitmapButtons, EachButtonShowsItsThreePictures) {
  ScriptModalRuns([](Dialog&) { return 2; });  // the launcher's splash
  const Case cases[] = {
      {2000,
       Make<QuenloTDLGClient>(2000),
       {{111, 1, 2, 3},
        {112, 4, 5, 6},
        {123, 25, 26, 27},
        {1, 10, 11, 12},
        {122, 31, 32, 33},
        {121, 34, 35, 36}}},
      {3,
       Make<LoanAmort>(3),
       {{1, 19, 20, 21}, {2, 16, 17, 18}, {107, 28, 29, 30}, {118, 53, 54, 55}, {119, 53, 54, 55}}},
      {8, Make<Save>(8), {{1, 19, 20, 21}, {2, 16, 17, 18}}},
      {9, Make<SaveSchedule>(9), {{1, 10, 11, 12}, {109, 22, 23, 24}, {103, 59, 60, 61}}},
      {12, Make<more>(12), {{1, 10, 11, 12}}},
      {15,
       Make<AmortSchedule>(15),
       {{2, 10, 11, 12}, {109, 22, 23, 24}, {110, 43, 44, 45}, {111, 59, 60, 61}}},
      {17, Make<term_help>(17), {{1, 10, 11, 12}}},
      {18, Make<days_help>(18), {{1, 10, 11, 12}}},
      {27, Make<print>(27), {{1, 22, 23, 24}, {2, 16, 17, 18}, {102, 50, 51, 52}}},
      {29, Make<SaveDial>(29), {{1, 19, 20, 21}, {2, 16, 17, 18}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dialog " << c.dialog);
    std::unique_ptr<Dialog> d = c.make();
    d->Create();
    int bitmapButtons = 0;
    // Adds 1 for each template entry of this kind, and 0 for the others.
    for (const ControlTemplate& t : d->Template().controls)
      bitmapButtons += t.kind == ControlKind::BitmapButton;
    // Catches a button that the template has and the table lacks, which the loop below would never
    // visit. The launcher, for example, must have exactly six. A wrong count still lets the listed
    // buttons be checked.
    EXPECT_EQ(bitmapButtons, static_cast<int>(c.buttons.size())) << "bitmap buttons in all";
    for (const Button& b : c.buttons) {
      SCOPED_TRACE(testing::Message() << "control " << b.control);
      OwnerDrawButton* button = d->OwnerDrawControl(b.control);
      // The pointer is used on the next line, so a missing control ends the whole test here, later
      // dialogs included.
      ASSERT_NE(button, nullptr);
      auto* pictures = dynamic_cast<HelpBut*>(button->Client());
      ASSERT_NE(pictures, nullptr) << "no three-picture button bound";
      // Equal cache keys mean the same shared pixmap, not merely equal pixels, so this relies on
      // LoadBitmapResource handing out one picture per number for the whole run.
      EXPECT_EQ(pictures->PictureOf(Picture::Idle).cacheKey(),
                LoadBitmapResource(b.idle).cacheKey());
      EXPECT_EQ(pictures->PictureOf(Picture::Pressed).cacheKey(),
                LoadBitmapResource(b.pressed).cacheKey());
      EXPECT_EQ(pictures->PictureOf(Picture::Focus).cacheKey(),
                LoadBitmapResource(b.focus).cacheKey());
    }
  }
}

}  // namespace
}  // namespace tb
