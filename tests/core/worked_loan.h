// The loan that the worked values speak of: 100000 at 8 % over 360 months,
// 733.77 a month from January 1995, without additional principal.
#pragma once

#include "loans/amortization.h"
#include "loans/loan_input.h"
#include "storage/transfer_record.h"

namespace tb::test {

inline LoanFigures WorkedLoan() {
  LoanFigures loan;
  loan.payment = 733.77f;
  loan.amount = 100000;
  loan.rate = 8;
  loan.term = 360;
  loan.firstMonth = 1;
  loan.firstYear = 1995;
  return loan;
}

// The same loan as the texts of an accepted OK in LoanAmortXfer's layout.
inline TransferRecord WorkedLoanRecord() {
  namespace f = loan_field;
  TransferRecord xfer(LoanAmortForm().BufferSizes());
  xfer.SetText(f::kPayment, "733.77");
  xfer.SetText(f::kAmount, "100000");
  xfer.SetText(f::kRate, "8");
  xfer.SetText(f::kTerm, "360");
  xfer.SetText(f::kFirstMonth, "1");
  xfer.SetText(f::kFirstYear, "1995");
  return xfer;
}

}  // namespace tb::test
