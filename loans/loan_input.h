// The loan amortization input dialog's figures without its window: the
// process-wide record of its sixteen box texts (`LoanAmortXfer`), the table of
// its boxes and of "loandat.dll", the getters that parse the record, and the
// close check of its OK. It shows no message and writes no file itself; the
// payment search of its Calculate button lives in loan_payment.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "storage/input_form.h"
#include "storage/transfer_record.h"

namespace tb {

// Positions of the boxes in `LoanAmortXfer`, which is the order in which the
// dialog creates them (control ids in the comments).
namespace loan_field {
inline constexpr std::size_t kRate = 0;           // 103
inline constexpr std::size_t kAmount = 1;         // 104
inline constexpr std::size_t kFirstMonth = 2;     // 101
inline constexpr std::size_t kTerm = 3;           // 102
inline constexpr std::size_t kFirstYear = 4;      // 105
inline constexpr std::size_t kMonthly = 5;        // 108
inline constexpr std::size_t kOneTime = 6;        // 110
inline constexpr std::size_t kAnnual = 7;         // 109
inline constexpr std::size_t kAnnualMonth = 8;    // 113
inline constexpr std::size_t kAnnualYear = 9;     // 114
inline constexpr std::size_t kMonthlyMonth = 10;  // 111
inline constexpr std::size_t kMonthlyYear = 11;   // 112
inline constexpr std::size_t kOneTimeMonth = 12;  // 115
inline constexpr std::size_t kOneTimeYear = 13;   // 116
inline constexpr std::size_t kPayment = 14;       // 106
inline constexpr std::size_t kDays = 15;          // 117
inline constexpr std::size_t kCount = 16;
}  // namespace loan_field

// Dialog 3's boxes and "loandat.dll". The form has no bound checks of its own:
// three of the OK checks compare with the year of the first payment, so the
// whole check is LoanCloseCheck below.
const InputForm& LoanAmortForm();

// The texts of the sixteen boxes as the last accepted OK left them; empty at
// program start. Five buffers of 25 bytes, then eleven of 255.
TransferRecord& LoanAmortXfer();

// The getters of the input dialog: each parses the record's whole text when
// called (an empty or non-numeric text gives 0). There is no getter for the
// days of interim interest.
class LoanAmortReader {
 public:
  explicit LoanAmortReader(const TransferRecord& xfer = LoanAmortXfer()) : xfer_(xfer) {}

  float Rate() const;
  float Amount() const;
  int16_t FirstMonth() const;
  int16_t Term() const;
  int16_t FirstYear() const;
  float Monthly() const;
  float OneTime() const;
  float Annual() const;
  int16_t AnnualMonth() const;
  int16_t AnnualYear() const;  // text to double, truncated toward zero
  int16_t MonthlyMonth() const;
  int16_t MonthlyYear() const;  // text to double, truncated toward zero
  int16_t OneTimeMonth() const;
  int16_t OneTimeYear() const;  // text to double, truncated toward zero
  float Payment() const;

 private:
  const TransferRecord& xfer_;
};

// The close check of OK: the messages of the additional-principal checks and
// of the payment check, in the dialog's order (each box read from its first 9
// characters). The dialog may close when there is none; "loandat.dll" is
// written either way (StoreInputs with LoanAmortForm()).
std::vector<std::string> LoanCloseCheck(const std::vector<std::string>& texts);

}  // namespace tb
