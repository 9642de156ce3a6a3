#include "platform/edit.h"

#include "platform/filter_validator.h"

namespace tb {

Edit::Edit(QWidget* parent, int id, int bufferSize, const std::string& filter)
    : QLineEdit(parent), id_(id), bufferSize_(bufferSize) {
  setMaxLength(bufferSize - 1);
  if (!filter.empty()) {
    validator_ = new FilterValidator(filter, this);
    setValidator(validator_);
  }
}

std::string Edit::Text() const { return text().toLatin1().toStdString(); }

void Edit::SetText(const std::string& text) {
  setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

bool Edit::IsValid() const { return !validator_ || validator_->Admits(text()); }

}  // namespace tb
