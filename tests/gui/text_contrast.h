// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// How well a text stands out from what it is drawn on, as a person reads
// it: the contrast ratio of two colours by their relative luminance (4.5:1
// is what normal text needs to be read easily), and a widget's text read
// from the pixels of its window, drawn with its text and without.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "platform/list_box.h"
#include "platform/owner_draw_button.h"

namespace tb::test {

constexpr double kReadableContrast = 4.5;

inline double Luminance(QRgb c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Takes the text out of `w` and gives back what puts it back; empty where
// `w` shows no text (none of its kind, or only blanks). The texts of a list
// or table are read item by item, in the `areas` of `w` that it adds.
inline std::function<void()> TakeTextOut(QWidget* w, std::vector<QRect>* areas) {
  auto blank = [](const QString& s) { return s.trimmed().isEmpty(); };
  if (auto* label = qobject_cast<QLabel*>(w)) {
    const QString text = label->text();
    if (blank(text)) return {};
    label->setText(QString());
    return [label, text] { label->setText(text); };
  }
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    const QString text = edit->text();
    if (blank(text)) return {};
    edit->setText(QString());
    return [edit, text] { edit->setText(text); };
  }
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    const int at = combo->currentIndex();
    const QString text = combo->itemText(at);
    if (blank(text)) return {};
    combo->setItemText(at, QString());
    return [combo, at, text] { combo->setItemText(at, text); };
  }
  if (auto* one = dynamic_cast<OneLineListBox*>(w)) {
    const std::vector<std::string> items = one->Items();
    if (items.empty() || blank(QString::fromStdString(items.front()))) return {};
    one->ClearList();
    for (std::size_t i = 0; i < items.size(); ++i) one->AddString(i == 0 ? "" : items[i]);
    return [one, items] {
      one->ClearList();
      for (const std::string& item : items) one->AddString(item);
    };
  }
  if (auto* header = qobject_cast<QHeaderView*>(w)) {
    QAbstractItemModel* model = header->model();
    const Qt::Orientation o = header->orientation();
    const int count = o == Qt::Horizontal ? model->columnCount() : model->rowCount();
    std::vector<QVariant> texts;
    for (int i = 0; i < count; ++i) texts.push_back(model->headerData(i, o));
    if (std::all_of(texts.begin(), texts.end(),
                    [&](const QVariant& t) { return blank(t.toString()); }))
      return {};
    for (int i = 0; i < count; ++i) model->setHeaderData(i, o, QString());
    return [model, o, texts] {
      for (int i = 0; i < static_cast<int>(texts.size()); ++i)
        model->setHeaderData(i, o, texts[static_cast<std::size_t>(i)]);
    };
  }
  if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
    QAbstractItemModel* model = view->model();
    std::vector<std::pair<QModelIndex, QVariant>> texts;
    bool any = false;
    for (int r = 0; r < model->rowCount(); ++r)
      for (int c = 0; c < model->columnCount(); ++c) {
        const QModelIndex i = model->index(r, c);
        texts.emplace_back(i, i.data());
        any = any || !blank(i.data().toString());
      }
    if (!any) return {};
    // Each item in sight from top to bottom is read on its own: one that
    // cannot be read among many that can is the fault.
    const QRect shown = view->viewport()->rect();
    for (const auto& [i, text] : texts) {
      const QRect r = view->visualRect(i);
      if (!blank(text.toString()) && r.top() >= shown.top() && r.bottom() <= shown.bottom() &&
          r.intersects(shown))
        areas->push_back(QRect(view->viewport()->mapTo(view, r.topLeft()), r.size()));
    }
    for (const auto& [i, text] : texts) model->setData(i, QString());
    return [model, texts] {
      for (const auto& [i, text] : texts) model->setData(i, text);
    };
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w);
      button && !dynamic_cast<OwnerDrawButton*>(w)) {
    const QString text = button->text();
    if (blank(text)) return {};
    button->setText(QString());
    return [button, text] { button->setText(text); };
  }
  return {};
}

// The contrast of the text of `w` as its window `top` shows it: of the
// pixels that taking the text out changes, the one that stands out most
// from what lies under it (antialiased edges stand out less than the
// strokes, so this is the text's own colour against its background). 1 for
// a text that changes no pixel: one drawn in its background's colour.
// No value where `w` shows no text.
inline std::optional<double> TextContrast(QWidget& top, QWidget& w) {
  // A selection's highlight would go with the text: read the edit's text
  // on its own box.
  if (auto* edit = qobject_cast<QLineEdit*>(&w)) edit->deselect();
  const QRect area(w.mapTo(&top, QPoint(0, 0)), w.size());
  const QImage with = top.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  std::vector<QRect> areas;
  const std::function<void()> putBack = TakeTextOut(&w, &areas);
  if (!putBack) return std::nullopt;
  const QImage without = top.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  putBack();
  if (areas.empty()) areas.push_back(w.rect());
  // The grab has the screen's pixels: on a HiDPI screen more than the widget's.
  const qreal scale = with.devicePixelRatio();
  double worst = 0;
  for (const QRect& a : areas) {
    const QRect pixels = QRect((a.topLeft() * scale), (a.size() * scale)) & with.rect();
    double best = 1;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
      for (int x = pixels.left(); x <= pixels.right(); ++x)
        if (with.pixel(x, y) != without.pixel(x, y))
          best = std::max(best, Contrast(with.pixel(x, y), without.pixel(x, y)));
    worst = worst == 0 ? best : std::min(worst, best);
  }
  return worst;
}

}  // namespace tb::test
