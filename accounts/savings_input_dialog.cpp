#include "accounts/savings_input_dialog.h"

#include "accounts/savings.h"

namespace tb {

Save::Save(QWidget* parent, int resourceId)
    : AccountInputDialog(parent, resourceId, SavingsCalculator()) {}

float Save::GetBalance() { return balance_ = RecordFigure(SaveXfer(), save_field::kBalance); }

float Save::GetInterestRate() {
  return interestRate_ = RecordFigure(SaveXfer(), save_field::kRate);
}

float Save::GetMonthlyDeposit() {
  return monthlyDeposit_ = RecordFigure(SaveXfer(), save_field::kDeposit);
}

float Save::GetTaxRate() { return taxRate_ = RecordFigure(SaveXfer(), save_field::kTax); }

int16_t Save::GetYears() { return years_ = RecordCount(SaveXfer(), save_field::kYears); }

}  // namespace tb
