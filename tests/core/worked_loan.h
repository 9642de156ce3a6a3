// The loan that the worked values speak of: 100000 at 8 % over 360 months,
// 733.77 a month from January 1995, without additional principal.
#pragma once

#include "loans/amortization.h"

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

}  // namespace tb::test
