// Any bytes as a stored input file: reading never fails, and what was read
// can be stored again.
#include <cstdint>
#include <string>
#include <vector>

#include "storage/input_form.h"

namespace {
const tb::InputForm& Form() {
  static const tb::InputForm form{
      "fuzz.dll",
      {{101, "a", "0-9.", tb::kLongLimit, "a"},
       {102, "b", "0-9", tb::kShortLimit, "b"},
       {103, "c", "0-9.", tb::kLongLimit, "c"},
       {104, "d", "0-9.", tb::kLongLimit, "d"}},
      {{0, tb::FigureKind::Money, 1e7, "m"}, {1, tb::FigureKind::Count, 50, "n"}},
      {{0, tb::FigureKind::Money},
       {1, tb::FigureKind::Count},
       {2, tb::FigureKind::Text},
       {3, tb::FigureKind::Double}},
  };
  return form;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> texts(4, "kept");
  tb::ApplyStoredFileText(Form(), bytes, texts);
  (void)tb::CheckBounds(Form(), texts);
  (void)tb::StoredFileText(Form(), texts);
  return 0;
}
