// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Stand-ins for a chart module that the program must refuse: one built for
// another version of the program (its entry answers no version), and, built
// with TB_NO_ENTRY, a library that is no chart module at all.
#include "output/chart_module.h"

#ifdef TB_NO_ENTRY
extern "C" int SomethingElse() { return 0; }
#else
extern "C" const tb::ChartModule* TallybrookChartModule(int) { return nullptr; }
#endif
