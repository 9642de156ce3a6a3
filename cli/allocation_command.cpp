#include "cli/allocation_command.h"

#include "accounts/asset_allocation.h"
#include "storage/figures.h"

namespace tb {

ReportCommand MakeAllocationCommand() {
  return ReportCommand{
      "allocation",
      "DCasset",
      &DCassetForm(),
      // Holding by holding, its rate and its share; the overall rate is no flag.
      {106, 108, 102, 109, 103, 110, 104, 111, 105, 112},
      {OutputKind::Screen},
      [](const std::vector<std::string>& texts, const std::vector<bool>&, OutputKind) {
        RunOutcome outcome;
        const AllocationResult result = CalculateAllocation(texts);
        if (result.totalExceeds)
          outcome.refusals.emplace_back(kAllocationTotalMessage);
        else
          outcome.output = Format("%d\t", kOverallRateBox) + result.overallText + "\n";
        return outcome;
      },
      {0, {"Overall rate:"}},
  };
}

}  // namespace tb
