// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// An input transfer record: the texts of one input dialog's edit boxes, one
// record per dialog class for the whole run. Empty at program start; replaced
// as a whole when the dialog's OK is accepted. It does not parse anything.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

class TransferRecord {
 public:
  // One buffer size per text, terminating zero included (255 or 25), in the
  // order in which the dialog creates its edit boxes.
  explicit TransferRecord(std::vector<int> bufferSizes);

  std::size_t Size() const { return texts_.size(); }
  int BufferSize(std::size_t field) const { return sizes_.at(field); }
  const std::string& Text(std::size_t field) const { return texts_.at(field); }

  // Keeps at most BufferSize - 1 characters, as the fixed buffer would.
  void SetText(std::size_t field, std::string_view text);
  void SetAll(const std::vector<std::string>& texts);
  void Clear();  // back to the program-start state: every text empty

 private:
  std::vector<int> sizes_;
  std::vector<std::string> texts_;
};

}  // namespace tb
