// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "storage/transfer_record.h"

#include <stdexcept>

namespace tb {

// Keeps texts cut to fit fixed buffers: the constructor makes one empty text per buffer size, and
// SetAll checks the count, then passes each text through SetText's cut.
TransferRecord::TransferRecord(std::vector<int> bufferSizes)
    : sizes_(std::move(bufferSizes)), texts_(sizes_.size()) {}

void TransferRecord::SetText(std::size_t field, std::string_view text) {
  // A size of 25 keeps 24 characters; at() throws for an unknown field.
  std::size_t keep = static_cast<std::size_t>(sizes_.at(field) - 1);
  texts_.at(field) = std::string(text.substr(0, keep < text.size() ? keep : text.size()));
}

void TransferRecord::SetAll(const std::vector<std::string>& texts) {
  if (texts.size() != texts_.size()) throw std::invalid_argument("transfer record size");
  for (std::size_t i = 0; i < texts.size(); ++i) SetText(i, texts[i]);
}

void TransferRecord::Clear() {
  for (auto& t : texts_) t.clear();
}

}  // namespace tb
