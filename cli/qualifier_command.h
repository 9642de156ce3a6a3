// `tallybrook-report qualifier`: Calculate of the home loan qualifier on the
// five input boxes; `screen` gives the five result boxes, `print` the
// printed qualification from the boxes as Calculate leaves them, `csv` the
// five result boxes under their labels.
#pragma once

#include "cli/report_command.h"

namespace tb {

ReportCommand MakeQualifierCommand();

}  // namespace tb
