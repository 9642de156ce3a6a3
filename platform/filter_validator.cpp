#include "platform/filter_validator.h"

#include "storage/char_filter.h"

namespace tb {

FilterValidator::FilterValidator(std::string filter, QObject* parent)
    : QValidator(parent), filter_(std::move(filter)) {}

bool FilterValidator::Admits(const QString& text) const {
  for (QChar c : text)
    if (c.unicode() > 0x7f || !FilterAdmits(filter_, static_cast<char>(c.unicode()))) return false;
  return true;
}

QValidator::State FilterValidator::validate(QString& input, int&) const {
  return Admits(input) ? Acceptable : Invalid;
}

}  // namespace tb
