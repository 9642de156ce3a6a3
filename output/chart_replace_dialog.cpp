// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "output/chart_replace_dialog.h"

#include <QLabel>

#include "controls/placement.h"

namespace tb {

// Asks whether an existing file may be replaced and gives its answer only as the result of
// Execute, which is kIdOk for replacing it. The constructor keeps the name and makes the two
// buttons; SetupWindow later puts the name into the question.
ReplaceChartDial::ReplaceChartDial(QWidget* parent, int resourceId, std::string fileName)
    : Dialog(parent, resourceId),
      fileName_(std::move(fileName)),
      save_(this, kIdOk, 59, 60, 61),
      cancel_(this, kIdCancel, 16, 17, 18) {}

void ReplaceChartDial::SetupWindow() {
  PlaceOnDesktop(*this, 0, 0);
  // The cast gives null for a control that is no QLabel, and the text is then left as it was.
  if (auto* question = qobject_cast<QLabel*>(Control(kQuestion)))
    question->setText(QString::fromStdString("The file \"" + fileName_ +
                                             "\" is there already. To replace it press 'save', "
                                             "to keep it press 'cancel'."));
}

}  // namespace tb
