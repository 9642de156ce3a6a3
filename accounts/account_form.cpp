#include "accounts/account_form.h"

#include "storage/figures.h"

namespace tb {

float RecordFigure(const TransferRecord& xfer, std::size_t field) {
  return TextToFigure(xfer.Text(field));
}

int16_t RecordCount(const TransferRecord& xfer, std::size_t field) {
  return TextToCount(xfer.Text(field));
}

int16_t RecordTruncatedCount(const TransferRecord& xfer, std::size_t field) {
  return TextToTruncatedCount(xfer.Text(field));
}

int16_t TruncateToCount(float value) { return SaturatedCount(static_cast<double>(value)); }

std::string PageFillLines(int term) {
  const int lines = kPageLines - term;
  return lines > 0 ? std::string(static_cast<std::size_t>(lines), '\n') : std::string();
}

}  // namespace tb
