// The asset allocation on the command line: Calculate on the ten boxes, and
// the overall rate box as the dialog shows it (`screen`, or `csv` under its
// label). A total above 100 is refused with the dialog's message. It writes
// no "aadat.dll".
#pragma once

#include "cli/report_command.h"

namespace tb {

ReportCommand MakeAllocationCommand();

}  // namespace tb
