#include "platform/edit.h"

#include "platform/filter_validator.h"

namespace tb {

Edit::Edit(QWidget* parent, int id, int bufferSize, const std::string& filter)
    : QLineEdit(parent), id_(id), bufferSize_(bufferSize) {
  setMaxLength(bufferSize - 1);
  if (!filter.empty()) {
    validator_ = new FilterValidator(filter, this);
    setValidator(validator_);
    // What is left of the refused characters after each accepted change is
    // all that may stay: a deleted one cannot come back.
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& now) { validator_->Tolerate(now); });
  }
}

std::string Edit::Text() const { return text().toLatin1().toStdString(); }

void Edit::SetText(const std::string& text) {
  const QString now = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  if (validator_) validator_->Tolerate(now);  // the program's text stands as it is
  setText(now);
}

bool Edit::IsValid() const { return !validator_ || validator_->Admits(text()); }

}  // namespace tb
