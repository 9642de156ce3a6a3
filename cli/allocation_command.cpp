/*
 * Builds a screen-only command that passes the texts to CalculateAllocation and returns either one
 * refusal or one line with the overall rate. It keeps no state between calls.
 */
#include "cli/allocation_command.h"

#include "accounts/asset_allocation.h"
#include "storage/figures.h"

namespace tb {
namespace {

// The order matches the id list in MakeAllocationCommand: "share1" is second here, and 108 is
// second there. Change both together.
const std::vector<FlagHelp> kAllocationHelp = {
    {"rate1", "rate of mutual fund #1 in percent"},
    {"share1", "percent of the assets in mutual fund #1"},
    {"rate2", "rate of mutual fund #2 in percent"},
    {"share2", "percent of the assets in mutual fund #2"},
    {"rate3", "rate of interest bearing account #1 in percent"},
    {"share3", "percent of the assets in interest bearing account #1"},
    {"rate4", "rate of interest bearing account #2 in percent"},
    {"share4", "percent of the assets in interest bearing account #2"},
    {"rate5", "rate of the other account in percent"},
    {"share5", "percent of the assets in the other account"},
};

}  // namespace

ReportCommand MakeAllocationCommand() {
  return ReportCommand{
      "allocation",
      "The overall rate of up to five holdings, each rate weighted by its share of the assets",
      kAllocationHelp,
      &DCassetForm(),
      // Holding by holding, its rate and its share; the overall rate is no flag.
      {106, 108, 102, 109, 103, 110, 104, 111, 105, 112},
      {OutputKind::Screen},
      [](const std::vector<std::string>& texts, const std::vector<bool>&, OutputKind) {
        RunOutcome outcome;
        const AllocationResult result = CalculateAllocation(texts);
        // Only one side of the outcome is filled: a refused total leaves the output empty.
        // Otherwise the result's own text follows the box id and a tab, with no further rounding
        // here.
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
