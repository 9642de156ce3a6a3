// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
// Lays out a ReportDocument as a PDF document with Qt's PDF writer: the title
// and the inputs, then each table under its column titles, repeated on every
// page, its rows never cut across pages; the pages turn to landscape when a
// table is too wide for portrait, and a table too wide for landscape is
// scaled to the page's width. The chart, where the document has one and a
// chart module is given, has a landscape page of its own. Every page's footer
// names the program and the date and says "Page N of M". The paper is the
// user's (A4 or Letter). It computes no figure and writes no file.
#pragma once

#include <QByteArray>
#include <QPageSize>

#include "output/report_document.h"

namespace tb {

class ChartModule;

// The paper of the user's locale: Letter where LC_PAPER (or, without it,
// the measurement system) is the American one, A4 elsewhere.
QPageSize LocalePaper();

// The PDF bytes of `document` on `paper`; its title and the program as the
// PDF's title and creator. Needs a QGuiApplication, and a QApplication to
// draw the chart with `charts`; without `charts` the chart is left out.
QByteArray DocumentPdf(const ReportDocument& document, const QPageSize& paper,
                       const ChartModule* charts);

}  // namespace tb
