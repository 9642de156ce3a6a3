// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The templates of the one-box questions: the report's file name (29), and in
// its frame a chart's or a PDF's file name and the inflation of today's
// money. The label and its box on the first line, a note under them, OK and
// Cancel at the foot.
#pragma once

#include "platform/resource.h"

namespace tb {

struct OneBoxQuestion {
  int id;
  const char* caption;
  const char* label;
  int labelWidth;  // dialog units, from the label's left edge at 33
  int boxX;
  int boxWidth;
  const char* note;
};

inline DialogTemplate OneBoxQuestionTemplate(const OneBoxQuestion& q) {
  using K = ControlKind;
  return {
      q.id,
      q.caption,
      DialogFont::TimesNewRoman10,
      68,
      84,
      194,
      103,
      true,
      false,
      {
          {101, K::Edit, "", q.boxX, 14, q.boxWidth, 9},
          {1, K::BitmapButton, "", 48, 70, 34, 26},
          {2, K::BitmapButton, "", 116, 70, 34, 26},
          {-1, K::Text, q.label, 33, 14, q.labelWidth, 11},
          {-1, K::Text, q.note, 19, 32, 155, 34},
      },
  };
}

}  // namespace tb
