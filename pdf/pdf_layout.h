// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
// Lays out a ReportDocument as a PDF/A-1b document with Qt's PDF writer: the
// title and the inputs, then each table under its column titles, repeated on
// every page, its rows never cut across pages, a figure with places with its
// thousands apart; the pages turn to landscape when a table is too wide for
// portrait, a table too wide for landscape is drawn smaller down to 8-point
// text, and one wider still is split across pages, each under the rows'
// headings (its first column). The chart, where the document has one and a
// chart module is given, has a landscape page of its own, its figures in
// words under the picture. Every page's footer names the program and the
// date and says "Page N of M". The paper is the user's (A4 or Letter). It
// computes no figure and writes no file.
#pragma once

#include <QByteArray>
#include <QPageSize>

#include "output/report_document.h"

namespace tb {

class ChartModule;

// The paper of the user's locale: Letter where LC_PAPER (or, without it,
// the measurement system) is the American one, A4 elsewhere.
QPageSize LocalePaper();

// The PDF bytes of `document` on `paper`: its title, its subject, the program
// as author and creator, and its language in the PDF's information and XMP
// metadata. Needs a QGuiApplication, and a QApplication to draw the chart
// with `charts`; without `charts` the chart is left out.
QByteArray DocumentPdf(const ReportDocument& document, const QPageSize& paper,
                       const ChartModule* charts);

}  // namespace tb
