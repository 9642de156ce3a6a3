// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The additional-principal comparison (dialog `more`): the loan paid with the
// regular payment alone beside the same loan with its additional principal,
// as the texts of the dialog's ten boxes. It holds the dialog's record of box
// texts but touches no window.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "loans/amortization.h"
#include "storage/transfer_record.h"

namespace tb {

// The ten boxes in the order in which the dialog creates them, which is also
// the order of the texts in `moreXfer`.
inline constexpr std::array<int, 10> kComparisonBoxIds = {107, 111, 103, 108, 112,
                                                          104, 101, 105, 106, 102};

// The texts the boxes showed at the last OK of the dialog in this run; they
// stay on show when the figures give nothing to compare.
TransferRecord& moreXfer();

struct ComparisonBox {
  int id;
  std::string text;
};

// The same loan paid with the regular payment alone: the figures without
// their monthly, annual and one-time additional principal.
LoanFigures WithoutAdditionalPrincipal(const LoanFigures& figures);

// The box texts in the order in which the dialog writes them (103, 101, 104,
// 102, 107, 108, 111, 112, 105, 106); none when term, rate, payment or amount
// is zero, and the boxes are then left as they are.
std::vector<ComparisonBox> ComputeComparison(const LoanFigures& figures);

}  // namespace tb
