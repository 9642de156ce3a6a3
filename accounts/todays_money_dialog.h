// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The question of "Show in today's money…" (dialog 61): one box for the
// yearly inflation in percent. OK with a figure shows the schedule in today's
// money at it, OK with the box empty shows the figures as they are again,
// Cancel changes nothing; a figure that the rule does not take (as the
// command line's --today-at does not) is said and the question stays. It
// asks; it computes nothing.
#pragma once

#include <optional>
#include <string>

#include "controls/help_but.h"
#include "platform/dialog.h"

namespace tb {

class TodaysMoneyDial : public Dialog {
 public:
  static constexpr int kResource = 61;
  static constexpr int kRateEdit = 101;
  static constexpr const char* kRateFilter = "0-9.-";

  // Opens with `offered` in its box.
  TodaysMoneyDial(QWidget* parent, const std::string& offered);

  // The rate the box held at OK: a figure, or none for an empty box.
  std::optional<double> Rate() const;

 protected:
  void SetupWindow() override;
  bool CanClose() override;

 private:
  HelpBut accept_, cancel_;
};

inline constexpr const char* kTodaysMoneyMenuText = "Show in today's money\u2026";
inline constexpr const char* kTodaysMoneyRefused =
    "Inflation must be a figure above -99.99 (3 is 3%)!";
inline constexpr const char* kTodaysMoneyOverflows =
    "At this inflation the figures in today's money overflow!";

}  // namespace tb
