// Renders dialogs to PNG files for a look at them without a display:
//   render_dialogs OUTDIR
// writes launcher.png, splash.png, print.png, save.png and the loan
// amortization's loan.png, term_help.png, days_help.png, schedule.png and
// schedule_end.png (the worked 360-payment loan, its first and last rows) and
// comparison.png (the same loan with 100 a month of additional principal),
// and the savings account's savings.png and savings_schedule.png (30 years).
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <cstdio>
#include <functional>

#include "accounts/savings.h"
#include "accounts/savings_input_dialog.h"
#include "accounts/savings_schedule_dialog.h"
#include "app/quenlo_tdlg_client.h"
#include "app/sdi_dec_frame.h"
#include "app/splash.h"
#include "loans/amort_schedule_dialog.h"
#include "loans/days_help_dialog.h"
#include "loans/loan_amort_dialog.h"
#include "loans/loan_input.h"
#include "loans/more_dialog.h"
#include "loans/term_help_dialog.h"
#include "output/print_dialog.h"
#include "output/save_dialog.h"
#include "platform/list_box.h"
#include "platform/look.h"
#include "platform/seams.h"

namespace {

void Save(QWidget& w, const QString& path) {
  w.show();
  QApplication::processEvents();
  QImage shot = w.grab().toImage();
  // Twice the size, without smoothing, to see the pixels.
  shot = shot.scaled(shot.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!shot.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  w.hide();
}

// Builds dialog `D` from resource `id`, lets `prepare` fill it, and saves it.
template <typename D>
void Render(int id, const QString& path, const std::function<void(D&)>& prepare = {}) {
  D d(nullptr, id);
  d.Create();
  if (prepare) prepare(d);
  Save(d, path);
}

void RenderLoanDialogs(const QString& out) {
  // rate, amount, month, term, year, monthly, one-time, annual, their months
  // and years, payment, days: the order of the record.
  tb::LoanAmortXfer().SetAll(
      {"8", "100000", "1", "360", "1995", "", "", "", "", "", "", "", "", "", "733.77", ""});
  Render<tb::LoanAmort>(3, out + "/loan.png");
  Render<tb::term_help>(17, out + "/term_help.png");
  Render<tb::days_help>(18, out + "/days_help.png");
  {
    tb::AmortSchedule d(nullptr, 15);
    d.Create();
    Save(d, out + "/schedule.png");
    d.ListBoxControl(101)->scrollToBottom();
    Save(d, out + "/schedule_end.png");
  }
  tb::LoanAmortXfer().SetText(tb::loan_field::kMonthly, "100");
  tb::LoanAmortXfer().SetText(tb::loan_field::kMonthlyMonth, "1");
  tb::LoanAmortXfer().SetText(tb::loan_field::kMonthlyYear, "1995");
  Render<tb::more>(12, out + "/comparison.png");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tb::ApplyApplicationLook();
  const QString out = argc > 1 ? argv[1] : ".";
  QDir().mkpath(out);
  tb::SetModalRunner([](tb::Dialog& d) {
    d.Create();
    return 2;
  });
  {
    tb::SDIDecFrame frame("Tallybrook 1.6");
    frame.SetupWindow();
    Save(frame, out + "/launcher.png");
  }
  Render<tb::splash>(13, out + "/splash.png");
  Render<tb::print>(27, out + "/print.png");
  Render<tb::SaveDial>(29, out + "/save.png", [](tb::SaveDial& d) {
    d.SetEditText(tb::SaveDial::kNameEdit, "savings.txt");
  });
  RenderLoanDialogs(out);
  tb::SaveXfer().SetAll({"1000", "5", "100", "", "30"});
  Render<tb::Save>(8, out + "/savings.png");
  Render<tb::SaveSchedule>(9, out + "/savings_schedule.png");
  return 0;
}
