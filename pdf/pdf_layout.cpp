// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "pdf/pdf_layout.h"

#include <langinfo.h>
#include <locale.h>

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>
#include <algorithm>
#include <cmath>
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
// The tables' text, and the smallest it is drawn at to fit a wide table on
// the page; a table wider still is split across pages.
constexpr qreal kBodyPoints = 9;
constexpr qreal kSmallestPoints = 8;
// What the document's text is written in.
constexpr const char* kLanguage = "en";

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
  const QFontMetricsF body(Face(kBodyPoints), device), bold(Face(kBodyPoints, true), device);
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

// The table's columns in bands that each fit `width`: every band begins
// with the first column (the rows' headings) and takes as many of the
// others, in order, as fit beside it (one at the least).
std::vector<std::vector<std::size_t>> Bands(const Measured& m, qreal width) {
  std::vector<std::vector<std::size_t>> bands;
  std::size_t next = 1;
  do {
    std::vector<std::size_t> band{0};
    qreal used = m.widths.empty() ? 0 : m.widths[0];
    while (next < m.widths.size() && (band.size() == 1 || used + m.widths[next] <= width)) {
      used += m.widths[next];
      band.push_back(next++);
    }
    bands.push_back(std::move(band));
  } while (next < m.widths.size());
  return bands;
}

// A point of the chart's x axis in words: a date on a years' axis (January
// at the year itself, each later month a twelfth on) by its month's name,
// a whole year or month by its number, a month of a years' axis as a month.
QString AtX(const std::string& title, double x) {
  static const char* const months[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
  if (title == "Date") {
    const double year = std::floor(x + 1e-9);
    const int month = std::clamp(static_cast<int>(std::lround((x - year) * 12)), 0, 11);
    return QStringLiteral("%1 %2").arg(QLatin1String(months[month])).arg(year, 0, 'f', 0);
  }
  QString axis = Text(title).toLower();
  if (std::fabs(x - std::round(x)) < 1e-9) return axis + " " + QString::number(std::llround(x));
  if (axis == QLatin1String("year") && std::fabs(x * 12 - std::round(x * 12)) < 1e-6)
    return QStringLiteral("month %1").arg(std::llround(x * 12));
  return axis + " " + QString::number(x, 'f', 2);
}

// The chart in words, for a reader who cannot see the picture: what each
// line or set of bars shows and its first and last values.
QStringList ChartWords(const ScheduleChart& chart) {
  QStringList lines{QStringLiteral("The chart in words, by %1:").arg(Text(chart.xTitle).toLower())};
  for (const ChartSeries& s : chart.series) {
    if (s.values.empty()) continue;
    const std::vector<double>& xs = s.x.empty() ? chart.x : s.x;
    // In the C format whatever the language: the writer's locale is the user's.
    const auto value = [&](std::size_t i) {
      return Text(Grouped(QString::number(s.values[i], 'f', 2).toStdString()));
    };
    const auto at = [&](std::size_t i) {
      return i < xs.size() ? AtX(chart.xTitle, xs[i]) : QString();
    };
    const QString what = s.kind == ChartSeriesKind::Bars ? QStringLiteral("bars")
                         : s.dashed                      ? QStringLiteral("a dashed line")
                         : s.values.size() == 1          ? QStringLiteral("a point")
                                                         : QStringLiteral("a line");
    const std::size_t last = s.values.size() - 1;
    QString line = QStringLiteral("%1, %2: ").arg(Text(s.name), what);
    if (last == 0)
      line += QStringLiteral("%1 in %2.").arg(value(0), at(0));
    else
      line +=
          QStringLiteral("from %1 in %2 to %3 in %4.").arg(value(0), at(0), value(last), at(last));
    lines << line;
  }
  return lines;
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

  void Titles(const DocumentTable& table, const Measured& m, const std::vector<std::size_t>& band,
              qreal bandWidth) {
    qreal x = 0;
    const QFont bold = Face(kBodyPoints, true);
    for (std::size_t c : band) {
      const QString title = c < table.columns.size() ? Text(table.columns[c]) : QString();
      const int align = (m.right[c] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom;
      Draw(bold, QRectF(x + kCellPad, y_, m.widths[c] - 2 * kCellPad, m.titleHeight * 0.9),
           align | Qt::TextWordWrap, title);
      x += m.widths[c];
    }
    if (painter_) {
      painter_->setPen(QPen(Qt::black, 0.8));
      painter_->drawLine(QPointF(0, y_ + m.titleHeight), QPointF(bandWidth, y_ + m.titleHeight));
    }
    y_ += m.titleHeight + 2;
  }

  void Table(const DocumentTable& table) {
    const Measured m = Measure(table, &writer_);
    // Too wide for the page even in landscape: the table is drawn smaller,
    // down to 8-point text, and laid out in its own units (the page's over
    // the scale); wider still, its columns are split into bands, each on
    // pages of its own under the rows' headings.
    const qreal smallest = kSmallestPoints / kBodyPoints;
    qreal scale = 1;
    std::vector<std::vector<std::size_t>> bands(1);
    for (std::size_t c = 0; c < m.widths.size(); ++c) bands[0].push_back(c);
    if (m.width > width_) {
      scale = std::max(width_ / m.width, smallest);
      if (m.width * scale > width_) bands = Bands(m, width_ / scale);
    }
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
    const QFont body = Face(kBodyPoints);
    for (std::size_t b = 0; b < bands.size(); ++b) {
      const std::vector<std::size_t>& band = bands[b];
      qreal bandWidth = 0;
      for (std::size_t c : band) bandWidth += m.widths[c];
      if (b > 0) NewPage();
      scaled();
      // The titles never stand alone at the foot of a page.
      if (y_ + m.titleHeight + m.rowHeight > bottom_ / scale) turn();
      Titles(table, m, band, bandWidth);
      for (std::size_t r = 0; r < table.rows.size(); ++r) {
        if (y_ + m.rowHeight > bottom_ / scale) {
          turn();
          Titles(table, m, band, bandWidth);
        }
        if (painter_ && r % 2 == 1)
          painter_->fillRect(QRectF(0, y_, bandWidth, m.rowHeight), QColor(0xf0, 0xf0, 0xf0));
        qreal x = 0;
        for (std::size_t c : band) {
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
  }

  void Notes() {
    const QFont note = Face(kBodyPoints);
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
    // The figures in words under the picture, which takes the room above them.
    const QFont note = Face(kBodyPoints);
    const QFontMetricsF metrics(note, &writer_);
    const QStringList words = ChartWords(*d_.chart);
    qreal wordsHeight = 0;
    for (const QString& line : words)
      wordsHeight +=
          metrics.boundingRect(QRectF(0, 0, width_, 1000), Qt::TextWordWrap, line).height() + 2;
    y_ = 0;
    const QSize size(1000, 640);
    QWidget holder;
    holder.setAttribute(Qt::WA_DontShowOnScreen);
    holder.setFont(Face(kBodyPoints));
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
      const qreal room = std::max(bottom_ - wordsHeight - kGap, bottom_ / 2);
      const qreal scale = std::min(width_ / size.width(), room / size.height());
      const QSizeF drawn(size.width() * scale, size.height() * scale);
      painter_->drawImage(QRectF(QPointF((width_ - drawn.width()) / 2, 0), drawn), picture);
      y_ = drawn.height() + kGap;
    }
    for (const QString& line : words) {
      const QRectF r = metrics.boundingRect(QRectF(0, 0, width_, 1000), Qt::TextWordWrap, line);
      Draw(note, QRectF(0, y_, width_, r.height()), Qt::TextWordWrap, line);
      y_ += r.height() + 2;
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

// What the document says of itself: in the information dictionary, and the
// same in its XMP metadata, as PDF/A asks.
struct Metadata {
  QString title, author, subject, creator, producer, language;
  QDateTime when;  // in UTC
};

// A text string of the information dictionary: UTF-16BE in hex, after its
// byte-order mark, so that no character needs escaping.
QByteArray PdfText(const QString& text) {
  QByteArray out = "<FEFF";
  for (const QChar c : text) out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
  return out.toUpper() + ">";
}

QByteArray Xmp(const Metadata& m) {
  const auto x = [](const QString& text) { return text.toHtmlEscaped().toUtf8(); };
  const QByteArray when = m.when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss+00:00")).toUtf8();
  return "<?xpacket begin='\xEF\xBB\xBF' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
         "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
         " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
         "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
         "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
         x(m.title) +
         "</rdf:li></rdf:Alt></dc:title>\n"
         "   <dc:creator><rdf:Seq><rdf:li>" +
         x(m.author) +
         "</rdf:li></rdf:Seq></dc:creator>\n"
         "   <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
         x(m.subject) +
         "</rdf:li></rdf:Alt></dc:description>\n"
         "   <dc:language><rdf:Bag><rdf:li>" +
         x(m.language) +
         "</rdf:li></rdf:Bag></dc:language>\n"
         "  </rdf:Description>\n"
         "  <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
         "xmp:CreatorTool=\"" +
         x(m.creator) + "\" xmp:CreateDate=\"" + when + "\" xmp:ModifyDate=\"" + when +
         "\"/>\n"
         "  <rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" "
         "pdf:Producer=\"" +
         x(m.producer) +
         "\"/>\n"
         "  <rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" "
         "pdfaid:part=\"1\" pdfaid:conformance=\"B\"/>\n"
         " </rdf:RDF>\n"
         "</x:xmpmeta>\n"
         "<?xpacket end='w'?>";
}

QByteArray InformationObject(int number, const Metadata& m) {
  const QByteArray when =
      "(D:" + m.when.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "+00'00')";
  return QByteArray::number(number) + " 0 obj\n<<\n/Title " + PdfText(m.title) + "\n/Author " +
         PdfText(m.author) + "\n/Subject " + PdfText(m.subject) + "\n/Creator " +
         PdfText(m.creator) + "\n/Producer " + PdfText(m.producer) + "\n/CreationDate " + when +
         "\n/ModDate " + when + "\n>>\nendobj\n";
}

// The number after `key` in `text` from `from` on ("/Info 1 0 R" gives 1);
// -1 where there is none.
long long NumberAfter(const QByteArray& text, const QByteArray& key, qsizetype from = 0) {
  const qsizetype at = text.indexOf(key, from);
  if (at < 0) return -1;
  qsizetype i = at + key.size();
  while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r')) ++i;
  qsizetype end = i;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  bool ok = false;
  const long long n = text.mid(i, end - i).toLongLong(&ok);
  return ok ? n : -1;
}

// Qt's writer (6.4) names no author, subject or language. The information
// dictionary it wrote is written anew with them, the catalog is given the
// language, and the cross-reference table follows the bytes that move. The
// writer's own layout is checked on the way (one cross-reference section of
// 20-byte entries, the objects where it says); a file laid out otherwise
// is left as the writer made it.
QByteArray WithMetadata(const QByteArray& pdf, const Metadata& m) {
  const qsizetype tail = pdf.lastIndexOf("startxref");
  const long long xref = NumberAfter(pdf, "startxref", tail);
  if (tail < 0 || xref < 0 || xref >= tail || !pdf.mid(xref).startsWith("xref\n")) return pdf;
  const long long first = NumberAfter(pdf, "xref\n", xref);
  const qsizetype countAt = pdf.indexOf(' ', xref + 5);
  const long long count = NumberAfter(pdf, " ", countAt);
  const qsizetype entries = pdf.indexOf('\n', countAt) + 1;
  if (first != 0 || count <= 0 || entries <= 0 || entries + 20 * count > tail) return pdf;
  std::vector<long long> offsets;
  for (long long k = 0; k < count; ++k) {
    const QByteArray entry = pdf.mid(entries + 20 * k, 20);
    bool ok = false;
    offsets.push_back(entry.left(10).toLongLong(&ok));
    if (!ok || entry[17] != (k == 0 ? 'f' : 'n')) return pdf;
  }
  const qsizetype trailer = pdf.indexOf("trailer", entries + 20 * count);
  const long long info = NumberAfter(pdf, "/Info", trailer);
  const long long root = NumberAfter(pdf, "/Root", trailer);
  if (trailer < 0 || info <= 0 || root <= 0 || info >= count || root >= count) return pdf;
  const auto objectAt = [&](long long n) {
    return pdf.mid(offsets[n]).startsWith(QByteArray::number(n) + " 0 obj\n<<");
  };
  if (!objectAt(info) || !objectAt(root)) return pdf;
  // The information object ends where the next object begins.
  long long infoEnd = xref;
  for (long long k = 1; k < count; ++k)
    if (offsets[k] > offsets[info]) infoEnd = std::min(infoEnd, offsets[k]);
  const long long langAt = pdf.indexOf("<<", offsets[root]) + 2;

  struct Edit {
    long long at, removed;
    QByteArray put;
  };
  std::vector<Edit> edits = {{offsets[info], infoEnd - offsets[info], InformationObject(info, m)},
                             {langAt, 0, "\n/Lang (" + m.language.toLatin1() + ")"}};
  std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at < b.at; });
  // Where a byte of the old file stands in the new one (each edit's place
  // in the old file's reckoning).
  const auto moved = [&](long long offset) {
    long long by = 0;
    for (const Edit& e : edits)
      if (offset > e.at && offset >= e.at + e.removed) by += e.put.size() - e.removed;
    return offset + by;
  };

  QByteArray out;
  long long from = 0;
  for (const Edit& e : edits) {
    out += pdf.mid(from, e.at - from) + e.put;
    from = e.at + e.removed;
  }
  out += pdf.mid(from, tail - from);
  // The entries in place, each at the same width.
  const long long newEntries = moved(entries);
  for (long long k = 1; k < count; ++k)
    out.replace(newEntries + 20 * k, 10,
                QByteArray::number(moved(offsets[k])).rightJustified(10, '0'));
  return out + "startxref\n" + QByteArray::number(moved(xref)) + "\n%%EOF\n";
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
  Metadata metadata;
  metadata.title = Text(document.title);
  metadata.author = metadata.creator = Text(document.program);
  metadata.subject = Text(document.subject.empty() ? document.title : document.subject);
  metadata.producer = QStringLiteral("Qt ") + QLatin1String(qVersion());
  metadata.language = QLatin1String(kLanguage);
  const QDateTime now = QDateTime::currentDateTimeUtc();
  metadata.when = now.addMSecs(-now.time().msec());
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    // PDF/A-1b, to be kept: every font embedded, the colours' profile
    // within, the metadata in XMP as well.
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    writer.setResolution(kResolution);
    writer.setTitle(Text(document.title));
    writer.setCreator(Text(document.program));
    writer.setDocumentXmpMetadata(Xmp(metadata));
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
  return WithMetadata(bytes, metadata);
}

}  // namespace tb
