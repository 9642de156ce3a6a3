// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "pdf/pdf_layout.h"

#include <langinfo.h>
#include <locale.h>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

#include "output/chart_module.h"
#include "output/document_figures.h"

namespace tb {
namespace {

// Points: the writer is set to 72 dots an inch.
constexpr int kResolution = 72;
constexpr qreal kMarginMm = 15;
constexpr qreal kCellPad = 6;
constexpr qreal kGap = 10;
// A title wider than this wraps, so that one long title does not widen its column.
constexpr qreal kWidestTitle = 110;

QString Text(const std::string& s) { return QString::fromStdString(s); }

QFont Face(qreal points, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// A cell as the page shows it: a figure with places ("100000.00", the
// schedules' money) with its thousands apart; a whole number (a year, a
// count) and any other text as it stands.
QString Cell(const std::vector<std::string>& row, std::size_t column) {
  if (column >= row.size()) return {};
  const std::string& cell = row[column];
  return Text(cell.find('.') == std::string::npos ? cell : Grouped(cell));
}

// A column whose every filled cell is a figure reads from the right.
bool Figures(const DocumentTable& table, std::size_t column) {
  bool any = false;
  for (const std::vector<std::string>& row : table.rows) {
    if (column >= row.size() || row[column].empty()) continue;
    const char c = row[column][0];
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' ||
          c == '$'))
      return false;
    any = true;
  }
  return any;
}

std::size_t ColumnCount(const DocumentTable& table) {
  std::size_t n = table.columns.size();
  for (const std::vector<std::string>& row : table.rows) n = std::max(n, row.size());
  return n;
}

// A table measured in the body's fonts: each column as wide as its widest
// cell and its title (wrapped beyond kWidestTitle), the titles' height.
struct Measured {
  std::vector<qreal> widths;
  std::vector<bool> right;
  qreal width = 0;
  qreal titleHeight = 0;
  qreal rowHeight = 0;
};

Measured Measure(const DocumentTable& table, const QPaintDevice* device) {
  const QFontMetricsF body(Face(9), device), bold(Face(9, true), device);
  Measured m;
  m.rowHeight = body.height() * 1.35;
  const std::size_t n = ColumnCount(table);
  for (std::size_t c = 0; c < n; ++c) {
    qreal w = 0;
    for (const std::vector<std::string>& row : table.rows)
      w = std::max(w, body.horizontalAdvance(Cell(row, c)));
    const QString title = c < table.columns.size() ? Text(table.columns[c]) : QString();
    qreal widestWord = 0;
    for (const QString& word : title.split(' '))
      widestWord = std::max(widestWord, bold.horizontalAdvance(word));
    w = std::max({w, widestWord, std::min(bold.horizontalAdvance(title), kWidestTitle)});
    m.widths.push_back(w + 2 * kCellPad);
    m.right.push_back(Figures(table, c));
    m.width += m.widths.back();
  }
  for (std::size_t c = 0; c < n && c < table.columns.size(); ++c) {
    const QRectF r = bold.boundingRect(QRectF(0, 0, m.widths[c] - 2 * kCellPad, 1000),
                                       Qt::TextWordWrap, Text(table.columns[c]));
    m.titleHeight = std::max(m.titleHeight, r.height());
  }
  m.titleHeight += body.height() * 0.5;
  return m;
}

class Layout {
 public:
  Layout(const ReportDocument& d, QPdfWriter& writer, const ChartModule* charts)
      : d_(d), writer_(writer), charts_(charts) {}

  // Lays out every page; draws them when `painter` is given. Returns the
  // number of pages.
  int Run(QPainter* painter, int pages) {
    painter_ = painter;
    pages_ = pages;
    page_ = 1;
    Area();
    y_ = 0;
    Heading();
    for (const DocumentTable& table : d_.tables) Table(table);
    Notes();
    Footer();
    if (d_.chart && charts_ && !d_.chart->x.empty()) Chart();
    return page_;
  }

 private:
  void Area() {
    const QRectF r = writer_.pageLayout().paintRectPixels(kResolution);
    width_ = r.width();
    const QFontMetricsF small(Face(8), &writer_);
    bottom_ = r.height() - small.height() * 2;
  }

  void NewPage() {
    Footer();
    if (painter_) writer_.newPage();
    ++page_;
    Area();
    y_ = 0;
    // A running head: which report this page belongs to.
    const QFont head = Face(8);
    Draw(head, QRectF(0, y_, width_, QFontMetricsF(head, &writer_).height()), Qt::AlignLeft,
         Text(d_.title));
    y_ += QFontMetricsF(head, &writer_).height() * 1.8;
  }

  void Draw(const QFont& font, const QRectF& r, int flags, const QString& text) {
    if (!painter_) return;
    painter_->setFont(font);
    painter_->drawText(r, flags, text);
  }

  void Footer() {
    const QFont small = Face(8);
    const QFontMetricsF m(small, &writer_);
    const QRectF r(0, bottom_ + m.height(), width_, m.height());
    if (painter_) {
      painter_->setPen(QPen(Qt::gray, 0.5));
      painter_->drawLine(QPointF(0, r.top() - m.height() * 0.4),
                         QPointF(width_, r.top() - m.height() * 0.4));
      painter_->setPen(Qt::black);
    }
    QString left = Text(d_.program);
    if (!d_.date.empty()) left += QStringLiteral("    ") + Text(d_.date);
    Draw(small, r, Qt::AlignLeft | Qt::AlignVCenter, left);
    Draw(small, r, Qt::AlignRight | Qt::AlignVCenter,
         QStringLiteral("Page %1 of %2").arg(page_).arg(pages_));
  }

  void Heading() {
    const QFont title = Face(16, true);
    const QFontMetricsF t(title, &writer_);
    // A long title (a grid's) wraps rather than running off the page.
    const qreal height =
        t.boundingRect(QRectF(0, 0, width_, 1000), Qt::TextWordWrap, Text(d_.title)).height();
    Draw(title, QRectF(0, y_, width_, height), Qt::AlignLeft | Qt::TextWordWrap, Text(d_.title));
    y_ += height + t.height() * 0.4;
    if (d_.inputs.empty()) return;
    const QFont label = Face(9, true), value = Face(9);
    const QFontMetricsF l(label, &writer_);
    // A long label wraps, so that its figure stays near it.
    qreal labels = 0;
    for (const auto& input : d_.inputs)
      labels = std::max(labels, l.horizontalAdvance(Text(input.first) + ":"));
    labels = std::min(labels, width_ * 0.45);
    for (const auto& [name, text] : d_.inputs) {
      const QString shown = Text(name) + ":";
      const qreal height =
          l.boundingRect(QRectF(0, 0, labels, 1000), Qt::TextWordWrap, shown).height();
      if (y_ + height > bottom_) NewPage();
      Draw(label, QRectF(0, y_, labels, height), Qt::AlignLeft | Qt::TextWordWrap, shown);
      Draw(value, QRectF(labels + kCellPad * 2, y_, width_ - labels - kCellPad * 2, l.height()),
           Qt::AlignLeft, Text(text));
      y_ += height + l.height() * 0.25;
    }
    y_ += kGap;
  }

  void Titles(const DocumentTable& table, const Measured& m) {
    qreal x = 0;
    const QFont bold = Face(9, true);
    for (std::size_t c = 0; c < m.widths.size(); ++c) {
      const QString title = c < table.columns.size() ? Text(table.columns[c]) : QString();
      const int align = (m.right[c] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom;
      Draw(bold, QRectF(x + kCellPad, y_, m.widths[c] - 2 * kCellPad, m.titleHeight * 0.9),
           align | Qt::TextWordWrap, title);
      x += m.widths[c];
    }
    if (painter_) {
      painter_->setPen(QPen(Qt::black, 0.8));
      painter_->drawLine(QPointF(0, y_ + m.titleHeight), QPointF(m.width, y_ + m.titleHeight));
    }
    y_ += m.titleHeight + 2;
  }

  void Table(const DocumentTable& table) {
    const Measured m = Measure(table, &writer_);
    // Too wide for the page even in landscape: the whole table is drawn
    // smaller, and laid out in its own units (the page's over the scale).
    const qreal scale = m.width > width_ ? width_ / m.width : 1.0;
    const auto scaled = [&] {
      y_ /= scale;
      if (!painter_) return;
      painter_->save();
      painter_->scale(scale, scale);
    };
    const auto unscaled = [&] {
      y_ *= scale;
      if (painter_) painter_->restore();
    };
    const auto turn = [&] {
      unscaled();
      NewPage();
      scaled();
    };
    scaled();
    // The titles never stand alone at the foot of a page.
    if (y_ + m.titleHeight + m.rowHeight > bottom_ / scale) turn();
    Titles(table, m);
    const QFont body = Face(9);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
      if (y_ + m.rowHeight > bottom_ / scale) {
        turn();
        Titles(table, m);
      }
      if (painter_ && r % 2 == 1)
        painter_->fillRect(QRectF(0, y_, m.width, m.rowHeight), QColor(0xf0, 0xf0, 0xf0));
      qreal x = 0;
      for (std::size_t c = 0; c < m.widths.size(); ++c) {
        const int align = (m.right[c] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        Draw(body, QRectF(x + kCellPad, y_, m.widths[c] - 2 * kCellPad, m.rowHeight), align,
             Cell(table.rows[r], c));
        x += m.widths[c];
      }
      y_ += m.rowHeight;
    }
    unscaled();
    y_ += kGap;
  }

  void Notes() {
    const QFont note = Face(9);
    const QFontMetricsF m(note, &writer_);
    for (const std::string& line : d_.notes) {
      const QRectF r = m.boundingRect(QRectF(0, 0, width_, 1000), Qt::TextWordWrap, Text(line));
      if (y_ + r.height() > bottom_) NewPage();
      Draw(note, QRectF(0, y_, width_, r.height()), Qt::TextWordWrap, Text(line));
      y_ += r.height() + 4;
    }
  }

  // The chart on a landscape page of its own, drawn by the chart module as
  // the chart window shows it, scaled to the page.
  void Chart() {
    if (painter_) writer_.setPageOrientation(QPageLayout::Landscape);
    if (painter_) writer_.newPage();
    ++page_;
    if (!painter_) {
      // Counted only: the page is the same whatever its size.
      return;
    }
    Area();
    const QSize size(1000, 640);
    QWidget holder;
    holder.setAttribute(Qt::WA_DontShowOnScreen);
    holder.setFont(Face(9));
    holder.resize(size);
    std::unique_ptr<QWidget> view(charts_->MakeChartView(&holder, *d_.chart));
    if (view) {
      if (auto* frame = qobject_cast<QFrame*>(view.get())) frame->setFrameShape(QFrame::NoFrame);
      view->resize(size);
      // Drawn as the chart's Save draws it, at twice its pixels: the
      // view's legend does not survive a painter of the PDF's own.
      QImage picture(size * 2, QImage::Format_RGB32);
      picture.setDevicePixelRatio(2);
      picture.fill(Qt::white);
      {
        QPainter onPicture(&picture);
        view->render(&onPicture);
      }
      const qreal scale = std::min(width_ / size.width(), bottom_ / size.height());
      const QSizeF drawn(size.width() * scale, size.height() * scale);
      painter_->drawImage(QRectF(QPointF((width_ - drawn.width()) / 2, 0), drawn), picture);
    }
    Footer();
  }

  const ReportDocument& d_;
  QPdfWriter& writer_;
  const ChartModule* charts_;
  QPainter* painter_ = nullptr;
  int pages_ = 0;
  int page_ = 1;
  qreal width_ = 0, bottom_ = 0, y_ = 0;
};

// The widest table's natural width decides the pages' orientation.
qreal WidestTable(const ReportDocument& d, const QPaintDevice* device) {
  qreal widest = 0;
  for (const DocumentTable& t : d.tables) widest = std::max(widest, Measure(t, device).width);
  return widest;
}

}  // namespace

QPageSize LocalePaper() {
  // LC_PAPER names the paper in millimetres (a glibc extension); a locale that
  // is not installed says nothing, and the measurement system decides.
  if (locale_t paper = newlocale(LC_PAPER_MASK, "", locale_t(0))) {
    const auto width =
        static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, paper)));
    freelocale(paper);
    if (width == 216) return QPageSize(QPageSize::Letter);
    if (width > 0) return QPageSize(QPageSize::A4);
  }
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
             ? QPageSize(QPageSize::Letter)
             : QPageSize(QPageSize::A4);
}

QByteArray DocumentPdf(const ReportDocument& document, const QPageSize& paper,
                       const ChartModule* charts) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setTitle(Text(document.title));
    writer.setCreator(Text(document.program));
    QPageLayout layout(paper, QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
    writer.setPageLayout(layout);
    if (WidestTable(document, &writer) > layout.paintRectPixels(kResolution).width())
      writer.setPageOrientation(QPageLayout::Landscape);
    Layout pages(document, writer, charts);
    const int count = pages.Run(nullptr, 0);
    QPainter painter(&writer);
    pages.Run(&painter, count);
  }
  return bytes;
}

}  // namespace tb
