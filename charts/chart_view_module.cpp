// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The chart module: draws a ScheduleChart with Qt Charts. It is the only
// code that links Qt Charts and is loaded by the chart window on first use
// (output/chart_module.h); everything it shows comes from the chart data.
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "output/chart_module.h"
#include "output/schedule_chart.h"

namespace tb {
namespace {

constexpr int kMostDateLabels = 10;
// About as many money intervals as the axis has room for.
constexpr int kMoneyIntervals = 5;
// Lines in strong colours, bars in a pale one, so that a line over the bars
// stays in sight.
const QColor kLineColours[] = {QColor(0x1f, 0x4e, 0x9c), QColor(0xd9, 0x6c, 0x06),
                               QColor(0x3a, 0x8a, 0x2e), QColor(0x8e, 0x3b, 0x9e)};
const QColor kBarColour(0xa9, 0xc8, 0xe8);
// Each line its own dash as well as its own colour, so that a line stays
// in sight where another runs over it (two scenarios of the same figures, a
// loan's balance with and without additional principal before the first
// additional payment): the later line's gaps show the earlier one.
// The dashes in pen widths, dash and gap by turns, their gaps as long as
// their dashes or longer; the first line is solid.
const QList<qreal> kLineDashes[] = {{}, {5, 5}, {1, 3}, {8, 3, 1, 3}, {3, 3, 1, 3, 1, 3}};

QString Text(const std::string& s) { return QString::fromStdString(s); }

bool HasBars(const ScheduleChart& chart) {
  return std::any_of(chart.series.begin(), chart.series.end(),
                     [](const ChartSeries& s) { return s.kind == ChartSeriesKind::Bars; });
}

// The step between labelled dates that keeps them at most kMostDateLabels.
int LabelStep(double span) {
  for (int step : {1, 2, 5, 10, 20, 50, 100, 200, 500})
    if (span / step <= kMostDateLabels) return step;
  return 1000;
}

// Whether date `value`, `offset` dates after the first, is labelled: the
// first always; with a step of 1 or 2 every step from it (1, 3, 5); with a
// larger one the round dates (1, 5, 10), but only three quarters of a step
// or more after the first, so that no two labels crowd each other.
bool Labelled(long long value, long long offset, int step) {
  if (offset == 0) return true;
  if (step <= 2) return offset % step == 0;
  return value % step == 0 && 4 * offset >= 3 * step;
}

// The round interval (1, 2, 2.5 or 5 times a power of ten) of at least `least`.
double RoundInterval(double least) {
  const double power = std::pow(10.0, std::floor(std::log10(least)));
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (m * power >= least) return m * power;
  return 10 * power;
}

// The ticks of a money axis: `intervals` steps of `step` from `low`.
struct MoneyScale {
  double low = 0;
  double step = 1;
  int intervals = 1;
};

// From zero (or the lowest value, when below) to a round top, in round steps
// of a cent at the least.
MoneyScale ScaleOf(double low, double high) {
  low = std::min(low, 0.0);
  if (high <= low) high = low + 1;
  MoneyScale scale;
  scale.step = RoundInterval(std::max((high - low) / kMoneyIntervals, 0.01));
  const double first = std::floor(low / scale.step + 1e-9);
  const double last = std::ceil(high / scale.step - 1e-9);
  scale.low = first * scale.step;
  scale.intervals = std::max(1, static_cast<int>(std::lround(last - first)));
  return scale;
}

// Gives the bars' axis the balance axis's ticks, with its zero at the same
// height, so that a balance below zero does not lift the bars off their base.
void AlignZero(const MoneyScale& balance, MoneyScale& bars, double barHigh) {
  const int below = static_cast<int>(std::lround(-balance.low / balance.step));
  if (below <= 0 || below >= balance.intervals || barHigh <= 0) return;
  bars.step = RoundInterval(std::max(barHigh / (balance.intervals - below), 0.01));
  bars.low = -below * bars.step;
  bars.intervals = balance.intervals;
}

// "$1,000", "-$1,000", "$0.25": the cents only where the steps need them.
QString Money(double value, int decimals) {
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const double rounded = std::round(value * 100) / 100;
  const QString digits = english.toString(std::fabs(rounded), 'f', decimals);
  return (rounded < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
}

// A money axis labelled at its ticks as the table writes money, which no
// printf format of a value axis can do ("-$1,000", not "$-1,000").
QCategoryAxis* MoneyAxis(const QString& title, const MoneyScale& scale, const QFont& font) {
  auto* axis = new QCategoryAxis;
  axis->setTitleText(title + " ($)");
  axis->setLabelsFont(font);
  QFont bold = font;
  bold.setBold(true);
  axis->setTitleFont(bold);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  const bool whole = std::fabs(scale.step - std::round(scale.step)) < 1e-9;
  axis->setRange(scale.low, scale.low + scale.intervals * scale.step);
  for (int i = 0; i <= scale.intervals; ++i) {
    const double tick = scale.low + i * scale.step;
    axis->append(Money(tick, whole ? 0 : 2), tick);
  }
  return axis;
}

// The chart's heading: the schedule's caption and, under it, its figures in
// as many lines as `width` pixels of `font` need, each figure whole.
QString Heading(const ScheduleChart& data, const QFont& font, int width) {
  const QFontMetrics metrics(font);
  const QString gap = QStringLiteral("     ");
  QStringList lines;
  QString line;
  for (const std::string& f : data.figures) {
    const QString figure = Text(f);
    if (!line.isEmpty() && metrics.horizontalAdvance(line + gap + figure) > width) {
      lines << line;
      line.clear();
    }
    line += (line.isEmpty() ? QString() : gap) + figure;
  }
  if (!line.isEmpty()) lines << line;
  QString heading = "<center><b>" + Text(data.title).toHtmlEscaped() + "</b>";
  for (const QString& l : lines)
    heading += "<br>" + l.toHtmlEscaped().replace(' ', QStringLiteral("&nbsp;"));
  return heading + "</center>";
}

// The name of the first series of `kind`, or "".
QString FirstName(const ScheduleChart& chart, ChartSeriesKind kind) {
  for (const ChartSeries& s : chart.series)
    if (s.kind == kind) return Text(s.name);
  return {};
}

class QtChartModule final : public ChartModule {
 public:
  QWidget* MakeChartView(QWidget* parent, const ScheduleChart& data) const override {
    const QFont font = parent ? parent->font() : QFont();
    QFont bold = font;
    bold.setBold(true);

    auto* chart = new QChart;
    // The figures' lines leave room for the chart's margins.
    const int width = (parent ? parent->width() : 600) - 8 * QFontMetrics(font).averageCharWidth();
    chart->setTitle(Heading(data, font, width));
    chart->setTitleFont(font);
    // The chart fills its view: no border of the window's grey around it.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(font);

    // With bars, rows stand at their index (bars are placed by index) and the
    // x labels name the rows; without, each point stands at its own x.
    const bool bars = HasBars(data);
    auto* xAxis = new QCategoryAxis;
    xAxis->setTitleText(Text(data.xTitle));
    xAxis->setTitleFont(bold);
    xAxis->setLabelsFont(font);
    xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(xAxis, Qt::AlignBottom);

    double lineLow = 0, lineHigh = 0, barLow = 0, barHigh = 0;
    double xLow = 0, xHigh = 0;
    bool anyX = false;
    for (const ChartSeries& s : data.series) {
      const std::vector<double>& xs = s.x.empty() ? data.x : s.x;
      for (std::size_t i = 0; i < s.values.size(); ++i) {
        const double x = bars ? static_cast<double>(i) : (i < xs.size() ? xs[i] : 0);
        xLow = anyX ? std::min(xLow, x) : x;
        xHigh = anyX ? std::max(xHigh, x) : x;
        anyX = true;
        const double v = s.values[i];
        if (s.kind == ChartSeriesKind::Bars) {
          barLow = std::min(barLow, v);
          barHigh = std::max(barHigh, v);
        } else {
          lineLow = std::min(lineLow, v);
          lineHigh = std::max(lineHigh, v);
        }
      }
    }

    const MoneyScale moneyScale = ScaleOf(lineLow, lineHigh);
    const QString moneyTitle =
        data.moneyTitle.empty() ? FirstName(data, ChartSeriesKind::Line) : Text(data.moneyTitle);
    QCategoryAxis* moneyAxis = MoneyAxis(moneyTitle, moneyScale, font);
    chart->addAxis(moneyAxis, Qt::AlignLeft);
    QCategoryAxis* barAxis = nullptr;
    if (bars) {
      MoneyScale barScale = ScaleOf(barLow, barHigh);
      AlignZero(moneyScale, barScale, barHigh);
      barAxis = MoneyAxis(FirstName(data, ChartSeriesKind::Bars), barScale, font);
      // One grid, the balance's: a second would cross it at other heights.
      barAxis->setGridLineVisible(false);
      chart->addAxis(barAxis, Qt::AlignRight);
    }

    // Bars first, so that the lines are drawn over them.
    for (const ChartSeries& s : data.series) {
      if (s.kind != ChartSeriesKind::Bars) continue;
      auto* set = new QBarSet(Text(s.name));
      set->setColor(kBarColour);
      set->setBorderColor(kBarColour.darker(130));
      for (double v : s.values) set->append(v);
      auto* series = new QBarSeries;
      series->setName(Text(s.name));
      series->setBarWidth(0.6);
      series->append(set);
      chart->addSeries(series);
      series->attachAxis(xAxis);
      series->attachAxis(barAxis);
    }
    std::size_t lines = 0;
    for (const ChartSeries& s : data.series) {
      if (s.kind != ChartSeriesKind::Line) continue;
      const std::vector<double>& xs = s.x.empty() ? data.x : s.x;
      auto* series = new QLineSeries;
      series->setName(Text(s.name));
      // A dashed line is drawn in the colour of the line it follows.
      const std::size_t own = s.dashed && lines > 0 ? lines - 1 : lines++;
      QPen pen(kLineColours[own % std::size(kLineColours)]);
      pen.setWidth(2);
      const QList<qreal>& dashes = kLineDashes[own % std::size(kLineDashes)];
      if (s.dashed)
        pen.setStyle(Qt::DashLine);
      else if (!dashes.isEmpty())
        pen.setDashPattern(dashes);
      series->setPen(pen);
      // A line of one point draws nothing: a single row shows as a marker.
      if (s.values.size() == 1) {
        series->setPointsVisible(true);
        series->setMarkerSize(8);
      }
      for (std::size_t i = 0; i < s.values.size(); ++i)
        series->append(bars ? static_cast<double>(i) : (i < xs.size() ? xs[i] : 0), s.values[i]);
      chart->addSeries(series);
      series->attachAxis(xAxis);
      series->attachAxis(moneyAxis);
    }

    if (!anyX) {
      xAxis->setRange(0, 1);
    } else if (bars) {
      xAxis->setRange(-0.5, xHigh + 0.5);
      const int step = LabelStep(xHigh + 1);
      for (std::size_t i = 0; i < data.x.size(); ++i)
        if (Labelled(std::llround(data.x[i]), static_cast<long long>(i), step))
          xAxis->append(QString::number(data.x[i], 'f', 0), static_cast<double>(i));
    } else {
      // A single date stands in the middle, not on the axis's edge.
      if (xHigh - xLow < 1) {
        xLow -= 0.5;
        xHigh += 0.5;
      }
      const double first = std::ceil(xLow), last = std::floor(xHigh);
      xAxis->setRange(xLow, xHigh);
      const int step = LabelStep(last - first);
      for (double year = first; year <= last; ++year)
        if (Labelled(std::llround(year), std::llround(year - first), step))
          xAxis->append(QString::number(year, 'f', 0), year);
    }

    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
  }
};

}  // namespace
}  // namespace tb

extern "C" __attribute__((visibility("default"))) const tb::ChartModule* TallybrookChartModule(
    int version) {
  static const tb::QtChartModule module;
  return version == tb::kChartModuleVersion ? &module : nullptr;
}
