// A validator that admits only the characters of a filter such as "0-9.":
// typing or pasting any other character is refused. It does not limit length.
#pragma once

#include <QValidator>
#include <string>

namespace tb {

class FilterValidator : public QValidator {
 public:
  FilterValidator(std::string filter, QObject* parent);
  State validate(QString& input, int& pos) const override;
  bool Admits(const QString& text) const;
  const std::string& Filter() const { return filter_; }

 private:
  std::string filter_;
};

}  // namespace tb
