// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
// A report as a document to hand over: its title, the inputs in plain words,
// tables of titled columns and rows, and the schedule's chart where it has
// one. Plain data, made from a calculator's screen (DocumentOf) or by any
// window from its own table; the PDF writer (pdf/pdf_layout.h) lays it out on
// pages. It changes no figure: every cell is the screen's text as it stands,
// a result box of money with its thousands apart (the PDF writer sets apart
// those of every figure with places).
// DocumentText and ParseDocument carry it to the PDF writer of the command
// line, a program of its own, as lines of tab-separated fields.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "output/schedule_chart.h"
#include "storage/calculator.h"

namespace tb {

struct DocumentTable {
  std::vector<std::string> columns;  // the titles, repeated on every page
  std::vector<std::vector<std::string>> rows;
};

struct ReportDocument {
  std::string title;    // the document's heading and the PDF's title
  std::string subject;  // the calculator it is about, the PDF's subject; "": its title
  std::vector<std::pair<std::string, std::string>> inputs;  // name, figure
  std::vector<DocumentTable> tables;
  std::vector<std::string> notes;      // lines under the tables (the balance limit)
  std::optional<ScheduleChart> chart;  // drawn on a page of its own
  std::string program;                 // "Tallybrook 1.6", the footer's, the author and creator
  std::string date;                    // "2026-12-24", the footer's
};

// The program's name and version as a document's footer and producer give it.
std::string DocumentProgram();

// The document of a calculator's screen output ("<id>\t<text>\n" per item,
// as `run` gives it for ReportKind::Screen) for the box texts `texts`: the
// calculator's title; its inputs as a document lists them (DocumentInputs,
// output/document_figures.h); the table's rows
// under its column titles, or, for a calculator without a table, its result
// boxes one per row beside their titles; the notices as notes. No chart and
// no date: the caller adds them. `moreColumns` title the columns that a
// report option adds after the table's own (today's money); a line of a
// row of figures that is not one (the rule of today's money) is a note.
ReportDocument DocumentOf(const Calculator& calculator, const std::vector<std::string>& texts,
                          const std::string& screen, const std::vector<std::string>& notices = {},
                          const std::vector<std::string>& moreColumns = {});

// The chart named in the words of the declaration: the calculator's title,
// the first column's title for the x axis and each column's for the series
// that draw it (their colons dropped); the inputs as its figures.
void NameChartByColumns(ScheduleChart& chart, const Calculator& calculator,
                        const std::vector<std::pair<std::string, std::string>>& inputs);

// The document as lines of tab-separated fields (tabs, line ends and
// backslashes escaped), and back. ParseDocument gives nothing for text that
// DocumentText did not write.
std::string DocumentText(const ReportDocument& document);
std::optional<ReportDocument> ParseDocument(const std::string& text);

}  // namespace tb
