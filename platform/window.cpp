/*
 * Keeps a tree of window objects whose Qt widgets come later than the objects themselves. Setters
 * such as SetFont or SetToolTip store their value and pass it on at once only when widgets exist;
 * Create replays the stored values through ApplyAttributes, then creates the children and calls
 * SetupWindow. A parent has to be created before its children. `outer_` is the whole widget and
 * `inner_` the part that takes drawing and focus; they may be the same. Both carry the TWindow's
 * address, by which a Qt widget leads back to its window. Deleting a window deletes its children
 * first, then lets go of its widgets.
 */
#include "platform/window.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>

#include "platform/application.h"
#include "platform/detail/font_conversion.h"
#include "platform/detail/menu_bar_style.h"
#include "platform/detail/menu_width.h"
#include "platform/detail/window_access.h"
#include "platform/detail/window_widgets.h"
#include "platform/text_codec.h"

namespace plotvane {
namespace {

// The dynamic property in which Bind stores a TWindow's address as an integer and from which Owner
// reads it.
constexpr char kWindowProperty[] = "plotvane_window";

// Adds the items in order and calls itself for submenus. An item with subitems becomes a popup,
// whatever its command; one with neither text nor command becomes a separator.
void FillMenu(QMenu& menu, const std::vector<TMenuItem>& items, TApplication& application) {
  for (const TMenuItem& item : items) {
    if (!item.items.empty()) {
      QMenu* popup = menu.addMenu(QStringFromWindows1252(item.text));
      KeepMenuTextsWhole(*popup);
      FillMenu(*popup, item.items, application);
    } else if (item.text.empty() && item.command == 0) {
      menu.addSeparator();
    } else {
      // The handler takes the number by value, because the item belongs to a list that a later
      // SetMenu replaces.
      const int command = item.command;
      QAction* action = menu.addAction(QStringFromWindows1252(item.text));
      action->setEnabled(item.enabled);
      action->setCheckable(item.checkable);
      action->setChecked(item.checked);
      QObject::connect(action, &QAction::triggered,
                       [&application, command] { application.RouteCommand(command); });
    }
  }
}

}  // namespace

TWindow* WindowAccess::Owner(const QObject* object) {
  if (!object) return nullptr;
  const QVariant value = object->property(kWindowProperty);
  // Null both for an object that was never bound and for one that ReleaseWidgets has bound to
  // null.
  return value.isValid() ? reinterpret_cast<TWindow*>(value.value<quintptr>()) : nullptr;
}

void WindowAccess::Bind(QObject* object, TWindow* window) {
  object->setProperty(kWindowProperty, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
}

void WindowAccess::Focus(TWindow& window, Qt::FocusReason reason) {
  QWidget* target = window.inner_;
  if (!target) return;
  QWidget* top = target->window();
  // Only a visible window is activated; in a hidden one the focus is merely noted by Qt until the
  // window is shown.
  if (top->isVisible() && !top->isActiveWindow()) top->activateWindow();
  target->setFocus(reason);
}

TWindow::TWindow(TApplication& application, std::string title)
    : application_(application), caption_(std::move(title)) {}

// `parent` must not be null. It owns the new window from here on and deletes it with its own end,
// so a child has to be made with `new`.
TWindow::TWindow(TWindow* parent, std::string title)
    : application_(parent->GetApplication()), parent_(parent), caption_(std::move(title)) {
  parent_->children_.push_back(this);
}

TWindow::~TWindow() {
  // The token expires first, so that a Create still running further up the stack learns that its
  // window is gone. The loop after it ends because each child's destructor takes the child out of
  // `children_`.
  alive_.reset();
  while (!children_.empty()) delete children_.back();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  // The children have released their widgets by now, while this window's widgets, which they look
  // at in doing so, still existed.
  ReleaseWidgets();
  application_.WindowDestroyed(this);
}

void TWindow::ReleaseWidgets() {
  if (!outer_) return;
  // Its signals reach nothing of the program any more. They are blocked,
  // not disconnected: cutting every connection would cut Qt's own too,
  // such as the accessibility cache's watch for the widget's end, and a
  // new widget at the same address would inherit a dead entry.
  for (QWidget* widget : {outer_, inner_}) {
    // Without an owner, FromWidget passes over the dying widget and goes on to its parent. When
    // both pointers are the same widget, the second round changes nothing.
    WindowAccess::Bind(widget, nullptr);
    widget->blockSignals(true);
  }
  // The widget may be in the middle of sending the signal that led here, so
  // it goes later; hidden now, it takes no more input.
  const bool toolWindow = outer_->isWindow() && parent_ && parent_->outer_;
  outer_->hide();
  outer_->deleteLater();
  // A closed tool window hands the activation back to the window it belongs
  // to, which gives the focus to its own focus widget again.
  if (toolWindow && parent_->outer_->window()->isVisible()) parent_->outer_->window()->activateWindow();
  outer_ = inner_ = nullptr;
}

// True when the widgets exist, also from an earlier call. False when the parent has none yet, when
// CreateWidgets gives none, or when the window was deleted during SetupWindow.
bool TWindow::Create() {
  if (outer_) return true;
  if (parent_ && !parent_->outer_) return false;
  const Widgets widgets = CreateWidgets();
  if (!widgets.outer) return false;
  outer_ = widgets.outer;
  inner_ = widgets.inner ? widgets.inner : widgets.outer;
  WindowAccess::Bind(outer_, this);
  WindowAccess::Bind(inner_, this);
  // Comes before the children are created, because their pixel positions depend on the scale that
  // is settled here.
  ApplyAttributes();
  auto alive = LifeToken();
  // A copy: a child's set-up may add or remove windows.
  const std::vector<TWindow*> children = children_;
  for (TWindow* child : children) {
    // The child may have been deleted by a sibling's set-up, so its address is looked up in the
    // present list before anything is read through it.
    if (std::find(children_.begin(), children_.end(), child) != children_.end() &&
        child->autoCreate_)
      child->Create();
  }
  // Needs the children's widgets, and so follows the loop.
  NameControlsByTheirCaptions();
  SetupWindow();
  // SetupWindow may have deleted this object; no member may be touched before this test.
  if (alive.expired()) return false;
  if (shownOnCreate_) Show(true);
  return true;
}

TWindow::Widgets TWindow::CreateWidgets() {
  QWidget* parentFrame = ParentFrameWidget();
  // A window without a parent gets the full ordinary frame; one with a parent is a dialog above
  // the parent's top-level window, with a title, a system menu and a close button only.
  Qt::WindowFlags flags = Qt::Window;
  if (parentFrame)
    flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  auto* frame = new FrameWidget(parentFrame, flags);
  return Widgets{frame, AddClientWidget(frame)};
}

void TWindow::ApplyAttributes() {
  ApplyCaption(caption_);
  // A docked window takes its exact place and scale, another window with a parent goes through
  // PlaceWindow, and the rest, main windows and controls, go through MoveWindow.
  if (hasGeometry_ && parent_ && outer_->isWindow() && docked_) {
    ApplyDock();
  } else if (hasGeometry_ && parent_ && outer_->isWindow()) {
    // A window of the program beside the main one: placed and grown as
    // the application says.
    const TApplication::Placement place = application_.PlaceWindow(geometry_, !placedOnScreen_);
    scale_ = placedOnScreen_ ? application_.WindowScale() : place.scale;
    outer_->move(place.frame.left, place.frame.top);
    outer_->resize(place.frame.Width(), place.frame.Height());
    // Lays the client widget out now, so that its size is right for the children's set-up.
    if (outer_->layout()) outer_->layout()->activate();
  } else if (hasGeometry_) {
    MoveWindow(geometry_.left, geometry_.top, geometry_.Width(), geometry_.Height());
  }
  // Follows the placement because ApplyDock sets a font too; at creation, a font given by SetFont
  // wins.
  if (hasFont_) outer_->setFont(QFontFromSpec(font_));
  if (hasBackground_) ApplyBackground();
  // A control paints its whole rectangle itself, so that its repaints (every
  // key typed into a field) do not repaint the window under it.
  if (parent_ && !outer_->isWindow()) outer_->setAutoFillBackground(true);
  if (!menu_.empty()) BuildMenu();
  if (!icon_.empty()) outer_->setWindowIcon(QIcon(QString::fromStdString(icon_)));
  if (!toolTip_.empty()) outer_->setToolTip(QStringFromWindows1252(toolTip_));
  if (!accessibleName_.empty()) outer_->setAccessibleName(QStringFromWindows1252(accessibleName_));
  outer_->setEnabled(enabled_);
}

// Requires an object made with `new`; neither the caller nor the method that calls this may use
// the window afterwards.
void TWindow::Destroy() { delete this; }

void TWindow::CloseWindow() {
  // CanClose can refuse, and then the window stays as it is.
  if (CanClose()) Destroy();
}

void TWindow::Show(bool visible) {
  if (!outer_) return;
  outer_->setVisible(visible);
  if (visible && outer_->isWindow()) {
    outer_->raise();
    outer_->activateWindow();
  }
}

// How long a window manager may take to maximize a new window.
constexpr int kMaximizeSettleMilliseconds = 400;

void TWindow::ShowMaximized() {
  if (!outer_) return;
  outer_->showMaximized();
  outer_->raise();
  outer_->activateWindow();
  // Maximizing is the window manager's work. Without one (a kiosk's bare X
  // server) the window keeps its first size and gets no frame: it is then
  // given the whole screen itself.
  QPointer<QWidget> window = outer_;
  // The widget is also the timer's context, so the call is dropped when the widget is deleted
  // within the wait.
  QTimer::singleShot(kMaximizeSettleMilliseconds, outer_, [window] {
    // A frame that differs from the inner geometry shows that a window manager is at work, and its
    // result is left alone.
    if (!window || !window->isMaximized() || window->frameGeometry() != window->geometry()) return;
    const QScreen* screen = window->screen();
    if (screen && window->geometry() != screen->availableGeometry()) window->setGeometry(screen->availableGeometry());
  });
}

bool TWindow::IsVisible() const { return outer_ && outer_->isVisible(); }

void TWindow::EnableWindow(bool enabled) {
  enabled_ = enabled;
  if (outer_) outer_->setEnabled(enabled);
}

// Once created, the answer is Qt's: a control in a disabled window reads as disabled even if its
// own `enabled_` is true.
bool TWindow::IsEnabled() const { return outer_ ? outer_->isEnabled() : enabled_; }

void TWindow::SetCaption(const std::string& text) {
  caption_ = text;
  if (outer_) ApplyCaption(text);
}

// Read back from the widget, since its text may have changed since SetCaption; `caption_` holds
// only what was last set.
std::string TWindow::GetCaption() const { return outer_ ? ReadCaption() : caption_; }

void TWindow::ApplyCaption(const std::string& text) {
  outer_->setWindowTitle(QStringFromWindows1252(text));
}

std::string TWindow::ReadCaption() const { return Windows1252FromQString(outer_->windowTitle()); }

void TWindow::MoveWindowOnScreen(int x, int y, int width, int height) {
  placedOnScreen_ = true;
  MoveWindow(x, y, width, height);
}

// Takes screen pixels for the window and a scale for its contents. Before Create the values are
// only kept, and ApplyAttributes docks the window later.
void TWindow::DockOnScreen(int x, int y, int width, int height, double scale) {
  docked_ = true;
  dockScale_ = scale;
  hasGeometry_ = true;
  geometry_ = TRect{x, y, x + width, y + height};
  if (outer_ && outer_->isWindow()) ApplyDock();
}

void TWindow::ApplyDock() {
  // Compared before `scale_` is overwritten; a mere move leaves the controls where they are.
  const bool rescaled = scale_ != dockScale_;
  scale_ = dockScale_;
  outer_->setFont(application_.FontAtScale(scale_));
  outer_->move(geometry_.left, geometry_.top);
  outer_->resize(geometry_.Width(), geometry_.Height());
  if (outer_->layout()) {
    outer_->layout()->invalidate();
    outer_->layout()->activate();
  }
  if (!rescaled) return;
  // The controls' pixels come from their own units at the window's scale.
  for (TWindow* child : children_) {
    // A child that is a window of its own has its own scale and place.
    if (child->outer_ && !child->outer_->isWindow()) {
      const TRect& r = child->geometry_;
      child->MoveWindow(r.left, r.top, r.Width(), r.Height());
    }
  }
  outer_->update();
}

// A control asks its parent, up to the window that holds it, whose `scale_` counts for everything
// inside.
double TWindow::ContentScale() const {
  if (parent_ && outer_ && !outer_->isWindow()) return parent_->ContentScale();
  return scale_;
}

void TWindow::MoveWindow(int x, int y, int width, int height) {
  hasGeometry_ = true;
  geometry_ = TRect{x, y, x + width, y + height};
  if (!outer_) return;
  if (!outer_->isWindow()) {
    // A control: its rectangle in its window's units, its edges rounded so
    // that controls that touch in the design still touch.
    const double s = ContentScale();
    // At scale 1.5, controls at 5 to 10 and 10 to 15 get the edges 8, 15 and 23, so their widths
    // are 7 and 8 and they touch. Rounding the width 7.5 by itself would give 8 and an overlap of
    // one pixel.
    auto px = [s](int v) { return static_cast<int>(std::lround(v * s)); };
    outer_->setGeometry(px(x), px(y), px(x + width) - px(x), px(y + height) - px(y));
    return;
  }
  if (outer_->isWindow()) {
    // In Qt, a window's position counts from its frame but its size leaves the frame out.
    outer_->move(x, y);
    outer_->resize(width, height);
    if (outer_->layout()) {
      outer_->layout()->invalidate();
      outer_->layout()->activate();
    }
  } else {
    outer_->setGeometry(x, y, width, height);
  }
}

// For a window, the position and size as MoveWindow takes them; for a created control, pixels
// within its parent widget, already scaled.
TRect TWindow::GetWindowRect() const {
  if (!outer_) return geometry_;
  const QRect frame = outer_->isWindow() ? QRect(outer_->pos(), outer_->size()) : outer_->geometry();
  // QRect::right() is the last pixel inside, TRect's right the first one outside: left 10 and
  // width 100 give 110, where right() would say 109.
  return TRect{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

// The four members are the widths of the frame's sides, not a rectangle. All are zero for a
// control and for a window that is not visible.
TRect TWindow::FrameThickness() const {
  if (!outer_ || !outer_->isWindow() || !outer_->isVisible()) return TRect{};
  const QRect frame = outer_->frameGeometry();
  const QRect inside = outer_->geometry();
  return TRect{inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
               frame.bottom() - inside.bottom()};
}

TRect TWindow::GetScreenRect() const {
  if (!outer_) return geometry_;
  // Maps the widget's own corner, so for a window the frame is left out, unlike in GetWindowRect.
  const QPoint at = outer_->mapToGlobal(QPoint(0, 0));
  return TRect{at.x(), at.y(), at.x() + outer_->width(), at.y() + outer_->height()};
}

TRect TWindow::GetClientRect() const {
  if (!inner_) return TRect{0, 0, geometry_.Width(), geometry_.Height()};
  const double s = ContentScale();
  if (s == 1) return TRect{0, 0, inner_->width(), inner_->height()};
  // Back from pixels to the units that MoveWindow takes for controls, rounded down so that the
  // result never reaches past the edge: 1000 pixels at scale 1.5 are 666 units, or 999 pixels.
  return TRect{0, 0, static_cast<int>(inner_->width() / s), static_cast<int>(inner_->height() / s)};
}

void TWindow::SetBackgroundColor(int red, int green, int blue) {
  hasBackground_ = true;
  background_[0] = red;
  background_[1] = green;
  background_[2] = blue;
  if (outer_) ApplyBackground();
}

void TWindow::ApplyBackground() {
  // Changes a copy of the present palette, so the other colours stay.
  QPalette palette = inner_->palette();
  palette.setColor(QPalette::Window, QColor(background_[0], background_[1], background_[2]));
  inner_->setPalette(palette);
}

void TWindow::SetFont(const TFontSpec& font) {
  hasFont_ = true;
  font_ = font;
  if (outer_) outer_->setFont(QFontFromSpec(font));
}

void TWindow::SetMenu(std::vector<TMenuItem> menuBar) {
  menu_ = std::move(menuBar);
  if (outer_) BuildMenu();
}

void TWindow::SetIcon(const std::string& resource) {
  icon_ = resource;
  if (outer_) outer_->setWindowIcon(QIcon(QString::fromStdString(icon_)));
  // The picture of every window of the program, on X11 too.
  if (!parent_) QApplication::setWindowIcon(QIcon(QString::fromStdString(icon_)));
}

void TWindow::SetTabOrder(const std::vector<TWindow*>& order) {
  std::vector<QWidget*> widgets;
  for (TWindow* window : order) {
    if (window && window->outer_) widgets.push_back(window->outer_);
  }
  // Links neighbours: a, b, c gives a to b and b to c. Entries that are null or not created were
  // left out, so those around them are joined. Writing `i + 1` keeps an empty list from wrapping
  // below zero.
  for (std::size_t i = 0; i + 1 < widgets.size(); ++i) QWidget::setTabOrder(widgets[i], widgets[i + 1]);
}

void TWindow::SetAccessibleName(const std::string& name) {
  accessibleName_ = name;
  if (outer_) outer_->setAccessibleName(QStringFromWindows1252(accessibleName_));
}

// Qt's own relation: a label is the buddy's name for screen readers, so
// every window that writes a caption before its field names the field.
void TWindow::NameControlsByTheirCaptions() {
  // The last label seen, offered only to the next created child in order of construction. For a
  // label followed by two fields, the first field gets the name and the second none.
  QLabel* caption = nullptr;
  for (TWindow* child : children_) {
    QWidget* widget = child->outer_;
    if (!widget) continue;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      caption = label;
      continue;
    }
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    // A button with text or a group box already tells a reader its name.
    const bool hasOwnText = (button && !button->text().isEmpty()) || qobject_cast<QGroupBox*>(widget);
    if (caption && !hasOwnText && child->accessibleName_.empty() && !caption->buddy())
      caption->setBuddy(widget);
    caption = nullptr;
  }
}

void TWindow::SetToolTip(const std::string& text) {
  toolTip_ = text;
  if (outer_) outer_->setToolTip(QStringFromWindows1252(toolTip_));
}

void TWindow::BuildMenu() {
  QLayout* layout = outer_->isWindow() ? outer_->layout() : nullptr;
  // A control has no menu bar; the list stays in `menu_`.
  if (!layout) return;
  // The old bar goes with its actions, so that a second SetMenu replaces the menu instead of
  // adding to it.
  delete layout->menuBar();
  auto* bar = new QMenuBar(outer_);
  bool atRightEnd = false;
  for (const TMenuItem& item : menu_) {
    if (item.atRightEnd && !atRightEnd) {
      // What follows the separator stands at the bar's right end.
      atRightEnd = true;
      bar->addSeparator();
      auto* style = new RightEndMenuBarStyle;
      // QWidget::setStyle does not take ownership; as the bar's child, the style is deleted with
      // it.
      style->setParent(bar);
      bar->setStyle(style);
    }
    // An entry with subitems opens a popup, one with only a command acts directly in the bar, and
    // one with neither adds no entry.
    if (!item.items.empty()) {
      QMenu* popup = bar->addMenu(QStringFromWindows1252(item.text));
      KeepMenuTextsWhole(*popup);
      FillMenu(*popup, item.items, application_);
    } else if (item.command != 0) {
      const int command = item.command;
      TApplication& application = application_;
      QAction* action = bar->addAction(QStringFromWindows1252(item.text));
      action->setEnabled(item.enabled);
      action->setCheckable(item.checkable);
      action->setChecked(item.checked);
      QObject::connect(action, &QAction::triggered,
                       [&application, command] { application.RouteCommand(command); });
    }
  }
  layout->setMenuBar(bar);
  // The bar takes its height from the client widget at once, not at the next event.
  layout->invalidate();
  layout->activate();
}

void TWindow::SetFocus() { WindowAccess::Focus(*this, Qt::OtherFocusReason); }

// True only for the inner widget itself; focus in a widget inside it does not count here, though
// FocusWindow may still find this window.
bool TWindow::HasFocus() const { return inner_ && QApplication::focusWidget() == inner_; }

TWindow* TWindow::FocusWindow() { return FromWidget(QApplication::focusWidget()); }

void TWindow::InvalidateRect(const TRect& area) {
  // Only queues a repaint, which Qt may merge with others; `area` is passed on unscaled, in the
  // widget's pixels.
  if (inner_) inner_->update(area.left, area.top, area.Width(), area.Height());
}

void TWindow::Invalidate() {
  if (inner_) inner_->update();
}

bool TWindow::DispatchCommand(int command) { return messageMap_.Command(command); }

bool TWindow::DispatchNotification(int controlId, Notification notification) {
  return messageMap_.Notify(controlId, notification);
}

// Climbs from a widget to the nearest one that has an owner, so parts that Qt makes inside a
// control lead to that control. Null when no ancestor belongs to a window.
TWindow* TWindow::FromWidget(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (TWindow* window = WindowAccess::Owner(widget)) return window;
  }
  return nullptr;
}

void TWindow::OnCommand(int command, MessageMap::Handler handler) {
  messageMap_.SetCommand(command, std::move(handler));
}

void TWindow::OnNotify(int controlId, Notification notification, MessageMap::Handler handler) {
  messageMap_.SetNotification(controlId, notification, std::move(handler));
}

void TWindow::OnClicked(int controlId, MessageMap::Handler handler) {
  OnNotify(controlId, Notification::Clicked, std::move(handler));
}

// The widget to create a control in; null without a parent or before the parent's Create.
QWidget* TWindow::ParentClientWidget() const { return parent_ ? parent_->inner_ : nullptr; }

QWidget* TWindow::ParentFrameWidget() const {
  // Goes up to the top-level widget, so that a window whose parent is a control still belongs to
  // the whole window around it.
  return parent_ && parent_->outer_ ? parent_->outer_->window() : nullptr;
}

}  // namespace plotvane
