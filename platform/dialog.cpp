// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/dialog.h"

#include <qdrawutil.h>

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>

#include "platform/accessible_names.h"
#include "platform/dialog_scroll.h"
#include "platform/edit.h"
#include "platform/list_box.h"
#include "platform/look.h"
#include "platform/owner_draw_button.h"
#include "platform/seams.h"
#include "platform/window_frame.h"
#include "platform/window_owner.h"
#include "platform/window_placement.h"
#include "storage/transfer_record.h"

namespace tb {

// Looks up the template first, because the font set here and the base units both come from it; an
// unknown resource number therefore throws before anything is measured. No control exists yet: a
// subclass constructor makes its declarations after this one, and Create() reads them.
Dialog::Dialog(QWidget* parent, int resourceId, TransferRecord* transfer)
    : QDialog(parent),
      resourceId_(resourceId),
      template_(FindDialogTemplate(resourceId)),
      transfer_(transfer) {
  if (!template_) throw std::runtime_error("no dialog template " + std::to_string(resourceId));
  const QFont font = DialogQFont(template_->font);
  setFont(font);
  const QFontMetrics fm(font);
  // The average width of the letters, rounded as the dialog manager does.
  const int letters = fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Dividing the width of 52 letters by 26 gives twice their average, so adding 1 before halving
  // rounds to the nearest pixel. A width of 364 gives 14, then 15 / 2 = 7.
  baseX_ = (letters / 26 + 1) / 2;
  baseY_ = fm.height();
}

Dialog::~Dialog() {
  if (created_ && !cleanedUp_) CleanupWindow();
}

QRect Dialog::DialogUnitsToPixels(int x, int y, int w, int h) const {
  // Each value is multiplied before it is divided, and the fraction is dropped. With baseX_ 7, an
  // x of 10 becomes 70 / 4 = 17; with baseY_ 16, a height of 14 becomes 224 / 8 = 28.
  return QRect(x * baseX_ / 4, y * baseY_ / 8, w * baseX_ / 4, h * baseY_ / 8);
}

void Dialog::DeclareEdit(int id, int bufferSize, const std::string& filter) {
  edits_.push_back({id, bufferSize, filter});
}

// Keeps the pointer without owning it. MakeControl() is what hands it to the button, so a
// declaration made after Create() does not reach a button that already exists.
void Dialog::DeclareOwnerDrawButton(int id, OwnerDrawClient* client) { ownerDraw_[id] = client; }

void Dialog::OnCommand(int id, std::function<void()> handler) {
  handlers_[id] = std::move(handler);
}

void Dialog::DeclareTabOrder(std::vector<int> ids) { tabOrder_ = std::move(ids); }

QWidget* Dialog::MakeControl(const ControlTemplate& c) {
  QWidget* w = nullptr;
  switch (c.kind) {
    case ControlKind::PushButton: {
      auto* b = new QPushButton(QString::fromStdString(c.text), this);
      // keyPressEvent() decides what Enter does, so no button may become Qt's automatic default as
      // the focus moves.
      b->setAutoDefault(false);
      connect(b, &QPushButton::clicked, this, [this, id = c.id] { Command(id); });
      w = b;
      break;
    }
    case ControlKind::BitmapButton: {
      auto* b = new OwnerDrawButton(this, c.id);
      auto it = ownerDraw_.find(c.id);
      if (it != ownerDraw_.end()) {
        b->SetClient(it->second);
        b->setAccessibleName(it->second->AccessibleName());
      }
      connect(b, &QAbstractButton::clicked, this, [this, id = c.id] { Command(id); });
      w = b;
      break;
    }
    case ControlKind::Edit: {
      // An edit that was not declared keeps this default size. If an id was declared twice, the
      // later declaration wins, since the loop runs to its end.
      int size = kDefaultEditBuffer;
      std::string filter;
      for (const auto& e : edits_)
        if (e.id == c.id) size = e.bufferSize, filter = e.filter;
      w = new Edit(this, c.id, size, filter);
      break;
    }
    case ControlKind::ListBox:
      w = new ListBox(this, c.id, baseX_, false);
      break;
    case ControlKind::OneLineList:
      w = new OneLineListBox(this, c.id, baseX_);
      break;
    case ControlKind::Text:
    case ControlKind::CenteredText:
    case ControlKind::RightText: {
      auto* l = new QLabel(QString::fromStdString(c.text), this);
      // Texts of one line's height stay on one line.
      l->setWordWrap(c.h * baseY_ / 8 >= 2 * QFontMetrics(font()).lineSpacing());
      Qt::Alignment h = c.kind == ControlKind::CenteredText ? Qt::AlignHCenter
                        : c.kind == ControlKind::RightText  ? Qt::AlignRight
                                                            : Qt::AlignLeft;
      l->setAlignment(h | Qt::AlignTop);
      w = l;
      break;
    }
    case ControlKind::Shade: {
      auto* f = new QFrame(this);
      f->setFrameShape(c.w < c.h ? QFrame::VLine : QFrame::HLine);
      f->setFrameShadow(QFrame::Sunken);
      f->setLineWidth(1);
      f->setMidLineWidth(1);
      w = f;
      break;
    }
    case ControlKind::GroupBox:
      w = new QGroupBox(QString::fromStdString(c.text), this);
      // Goes beneath its siblings, so that the box does not cover controls made before it.
      w->lower();
      break;
  }
  if (auto* box = dynamic_cast<ListBoxBase*>(w)) {
    box->SetBoxGeometry(DialogUnitsToPixels(c.x, c.y, c.w, c.h));
  } else {
    w->setGeometry(DialogUnitsToPixels(c.x, c.y, c.w, c.h));
  }
  // A valid picture size replaces the template's width and height; the position stays as the
  // template gave it.
  if (auto* b = dynamic_cast<OwnerDrawButton*>(w); b && b->Client()) {
    const QSize picture = b->Client()->ItemSize();
    if (picture.isValid() && !picture.isEmpty()) w->resize(picture);
  }
  if (c.disabled) w->setEnabled(false);
  // Controls with a negative id cannot be found through Control(). Where an id repeats, the
  // control made last is the one found.
  if (c.id >= 0) controls_[c.id] = w;
  return w;
}

// Sets up the window itself before its controls. The empty placement is set before SetupWindow()
// runs, so a subclass gives its own placement there; one given in a constructor would be replaced
// here.
void Dialog::BuildControls() {
  setWindowTitle(QString::fromStdString(template_->caption));
  NameWindow(*this, template_->caption);
  setPalette(DialogPalette(palette()));
  setAutoFillBackground(true);
  if (template_->child) {
    setWindowFlags(Qt::Widget);
  } else if (!template_->hasCaption) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  } else {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
  }
  const QRect size = DialogUnitsToPixels(template_->x, template_->y, template_->w, template_->h);
  setFixedSize(size.size());
  // The template position counts from the parent's top left corner, but a window moves in screen
  // coordinates. With the parent at (200, 150), an offset of (12, 20) puts the window at (212,
  // 170). A child is already placed in its parent's coordinates.
  if (QWidget* p = parentWidget(); p && !template_->child) {
    const QPoint origin = p->mapToGlobal(QPoint(0, 0));
    move(origin + size.topLeft());
  } else {
    move(size.topLeft());
  }
  // Where the template puts it, unless the set-up places it; on the screen either way.
  if (!template_->child) SetPlacement({});
  // Holds one widget for each template control, in template order and including those without a
  // usable id, so that the two lists match by index.
  std::vector<QWidget*> made;
  for (const auto& c : template_->controls) made.push_back(MakeControl(c));
  NameControls(*template_, made);
  // The listed controls one after the other; the first of them has the focus
  // when the window opens. A screen reader meets them in that order too.
  QWidget* previous = nullptr;
  std::vector<QWidget*> tabbed;
  for (int id : tabOrder_) {
    QWidget* w = Control(id);
    // An id without a control is passed over, so the focus goes to the first listed control that
    // exists.
    if (!w) continue;
    if (previous) {
      setTabOrder(previous, w);
    } else {
      w->setFocus();
    }
    previous = w;
    tabbed.push_back(w);
  }
  if (!tabbed.empty()) SetReadingOrder(*this, *template_, made, tabbed);
}

void Dialog::Create() {
  if (created_) return;
  // Set before the work starts, so that a call to Create() from within the set-up returns at once.
  created_ = true;
  BuildControls();
  if (transfer_) {
    // Edit i belongs to text i of the record, and the shorter list sets the end: with three edits
    // and two texts, the third edit is left alone. This comes before SetupWindow(), which can then
    // read or change the filled edits.
    for (std::size_t i = 0; i < edits_.size() && i < transfer_->Size(); ++i)
      if (Edit* e = EditControl(edits_[i].id)) e->SetText(transfer_->Text(i));
  }
  SetupWindow();
}

int Dialog::Execute() { return RunModal(*this); }

int Dialog::ExecuteModal() {
  Create();
  if (result_ != 0) return result_;  // ended during its own set-up
  setWindowModality(Qt::ApplicationModal);
  if (isWindow()) SetOwnerWindow(*this, parentWidget());
  exec();
  // A run that stopped without passing through EndDialog() leaves 0 here and counts as Cancel.
  return result_ == 0 ? kIdCancel : result_;
}

// A registered handler takes the place of the standard handling, even for OK and Cancel, so such a
// handler must itself call CmOk() or CmCancel() if the dialog is to end. An id with neither does
// nothing.
void Dialog::Command(int id) {
  auto it = handlers_.find(id);
  if (it != handlers_.end()) return it->second();
  if (id == kIdOk) return CmOk();
  if (id == kIdCancel) return CmCancel();
}

// Stops at the first edit that fails, and leaves the focus there with the text selected, ready to
// be typed over.
bool Dialog::CanClose() {
  for (const auto& e : edits_) {
    Edit* edit = EditControl(e.id);
    if (edit && !edit->IsValid()) {
      ShowMessage("This box holds a character that it does not accept. Please correct it.");
      edit->setFocus();
      edit->selectAll();
      return false;
    }
  }
  return true;
}

// The record is written only after the check accepts, and before EndDialog(), so CleanupWindow()
// already finds the new texts in it.
void Dialog::CmOk() {
  if (!CanClose()) return;
  if (transfer_) {
    for (std::size_t i = 0; i < edits_.size() && i < transfer_->Size(); ++i)
      if (Edit* e = EditControl(edits_[i].id)) transfer_->SetText(i, e->Text());
  }
  EndDialog(kIdOk);
}

void Dialog::CmCancel() { EndDialog(kIdCancel); }

void Dialog::EndDialog(int result) {
  if (!cleanedUp_ && created_) {
    // Set before the call, so that CleanupWindow() runs once even if it ends the dialog again
    // itself.
    cleanedUp_ = true;
    CleanupWindow();
  }
  for (auto& [id, timer] : timers_) timer->stop();
  result_ = result;
  // Names the base class because the override of done() would send the result back through
  // Command() and never close the window.
  QDialog::done(result);
}

void Dialog::done(int result) {
  // Every way out of the window goes through the commands.
  Command(result == QDialog::Accepted ? kIdOk : kIdCancel);
}

// Qt also calls this when the window is asked to close, so a Cancel handler that does not end the
// dialog keeps it open.
void Dialog::reject() { Command(kIdCancel); }

void Dialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      Command(kIdCancel);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter presses the button that has the focus; from any other control, or a disabled button,
      // it means OK.
      if (auto* b = qobject_cast<QAbstractButton*>(focusWidget()); b && b->isEnabled()) {
        b->click();
      } else {
        Command(kIdOk);
      }
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void Dialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // A dialog has no minimise box, but some window managers minimise any
  // window, and with a modal dialog its whole program: show it again at once.
  if (event->type() == QEvent::WindowStateChange && isWindow() && isMinimized())
    QMetaObject::invokeMethod(
        this, [this] { showNormal(); }, Qt::QueuedConnection);
}

void Dialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (!template_->hasCaption && !template_->child) {
    // A window without caption gets a raised 3-D border of its own.
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
  }
}

void Dialog::SetPlacement(std::function<void()> place) {
  // What does not fit the screen scrolls, and the rest is placed.
  if (!scroll_) scroll_ = new DialogScroll(this);
  // The new function takes over the caller's one and runs Fit() before it, so the window has its
  // final size when it is placed. Later calls reuse the same scroll object.
  place = [scroll = scroll_, place = std::move(place)] {
    scroll->Fit();
    if (place) place();
  };
  if (placement_) {
    placement_->SetPlace(std::move(place));
  } else {
    placement_ = new WindowPlacement(this, std::move(place));
  }
}

QWidget* Dialog::Control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

// The cast gives nullptr both for a missing control and for one of another kind, so callers need a
// single check.
Edit* Dialog::EditControl(int id) const { return dynamic_cast<Edit*>(Control(id)); }
ListBoxBase* Dialog::ListBoxControl(int id) const {
  return dynamic_cast<ListBoxBase*>(Control(id));
}

ListBox* Dialog::TableControl(int id) const { return dynamic_cast<ListBox*>(Control(id)); }
OwnerDrawButton* Dialog::OwnerDrawControl(int id) const {
  return dynamic_cast<OwnerDrawButton*>(Control(id));
}

std::string Dialog::EditText(int id) const {
  Edit* e = EditControl(id);
  return e ? e->Text() : std::string();
}

void Dialog::SetEditText(int id, const std::string& text) {
  if (Edit* e = EditControl(id)) e->SetText(text);
}

std::vector<std::string> Dialog::EditTexts() const {
  std::vector<std::string> texts;
  // A declared edit without a control still adds an empty text, which keeps the later indexes in
  // step with the declarations.
  for (const auto& e : edits_) texts.push_back(EditText(e.id));
  return texts;
}

void Dialog::SetEditTexts(const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < edits_.size() && i < texts.size(); ++i)
    SetEditText(edits_[i].id, texts[i]);
}

QRect Dialog::WindowRect() const { return FramedRect(*this); }

void Dialog::MoveWindow(int left, int top) { MoveFramedTo(*this, QPoint(left, top)); }

void Dialog::ShowMessage(const std::string& text) { tb::ShowMessage(this, text); }

void Dialog::SetTimer(int id, int milliseconds) {
  // A reference into the map, so a new id starts as nullptr and is filled in below. Each id is
  // connected once; setting it again only restarts its timer with the new interval. It repeats
  // until KillTimer() or EndDialog() stops it.
  QTimer*& timer = timers_[id];
  if (!timer) {
    timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire 5 % early
    connect(timer, &QTimer::timeout, this, [this, id] { EvTimer(id); });
  }
  timer->start(milliseconds);
}

void Dialog::KillTimer(int id) {
  auto it = timers_.find(id);
  // The stopped timer stays in the map for the next SetTimer() of this id.
  if (it != timers_.end()) it->second->stop();
}

void Dialog::PostCloseRequest() {
  QMetaObject::invokeMethod(
      this, [this] { Command(kIdCancel); }, Qt::QueuedConnection);
}

}  // namespace tb
