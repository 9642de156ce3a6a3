#include "accounts/cd_input_dialog.h"

#include "accounts/cd.h"

namespace tb {

CD::CD(QWidget* parent, int resourceId) : AccountInputDialog(parent, resourceId, CDCalculator()) {}

// Every getter reads through the schedule's own figures reader.
float CD::GetInterestRate() { return interestRate_ = ReadCDFigures(CDXfer()).rate; }

int16_t CD::GetMonths() { return months_ = ReadCDFigures(CDXfer()).months; }

float CD::GetBalance() { return balance_ = ReadCDFigures(CDXfer()).balance; }

}  // namespace tb
