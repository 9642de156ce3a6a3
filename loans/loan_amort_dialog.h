// `LoanAmort`, the loan amortization's input dialog (dialog 3): the loan's
// boxes and the optional additional principal, Calculate (107) which writes
// the searched payment and a revised amount into their boxes, the two help
// buttons, and the close check of OK that writes "loandat.dll". It shows the
// figures and the messages of the core (loan_input.h, loan_payment.h); it
// computes nothing itself and keeps nothing but `LoanAmortXfer`.
#pragma once

#include "controls/help_but.h"
#include "platform/dialog.h"

namespace tb {

class LoanAmort : public Dialog {
 public:
  static constexpr int kCalculate = 107;
  static constexpr int kTermHelp = 118;
  static constexpr int kDaysHelp = 119;

  LoanAmort(QWidget* parent, int resourceId);

 protected:
  // Fifteen pixels above the centre, then "loandat.dll" replaces the texts
  // that the record gave every box but the payment.
  void SetupWindow() override;
  // The validators, then the additional-principal and payment checks with
  // their messages in order, then "loandat.dll" whatever they found.
  bool CanClose() override;

 private:
  void CalculatePayment();
  void OpenTermHelp();
  void OpenDaysHelp();

  HelpBut ok_;
  HelpBut cancel_;
  HelpBut calculate_;
  HelpBut termHelp_;
  HelpBut daysHelp_;
};

}  // namespace tb
