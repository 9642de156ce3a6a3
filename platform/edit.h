// A one-line edit box with a text limit and a filter validator: only the
// filter's characters can be typed or pasted. It holds text; it parses nothing.
#pragma once

#include <QLineEdit>
#include <string>

namespace tb {

class FilterValidator;

class Edit : public QLineEdit {
 public:
  // `bufferSize` counts the terminating zero, so at most bufferSize - 1
  // characters are typed. An empty filter admits everything.
  Edit(QWidget* parent, int id, int bufferSize, const std::string& filter);

  int Id() const { return id_; }
  int BufferSize() const { return bufferSize_; }
  std::string Text() const;
  void SetText(const std::string& text);
  // The framework's close check: the whole text holds only admitted characters.
  bool IsValid() const;

 private:
  int id_;
  int bufferSize_;
  FilterValidator* validator_ = nullptr;
};

}  // namespace tb
