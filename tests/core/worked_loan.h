// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The loan that the worked values speak of: 100000 at 8 % over 360 months,
// 733.77 a month from January 1995, without additional principal; and a small
// loan whose one-time addition repays it to the cent before its term.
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

// 3000 at 7 % over 60 months paying 200 from January 2000, and 2449.30 once in
// March 2000: the third payment leaves a balance of exactly 0.
inline LoanFigures PaidOffToTheCentLoan() {
  LoanFigures loan;
  loan.payment = 200;
  loan.amount = 3000;
  loan.rate = 7;
  loan.term = 60;
  loan.firstMonth = 1;
  loan.firstYear = 2000;
  loan.oneTime = 2449.30f;
  loan.oneTimeMonth = 3;
  loan.oneTimeYear = 2000;
  return loan;
}

}  // namespace tb::test
