/*
 * Filters key presses before the widgets see them; true swallows a press and false lets Qt deliver
 * it. Under a modal widget only the keys of a dialog are handled. Otherwise the receiver's window
 * tries its dialog keys first, and what is left goes to the accelerator table, so a dialog key
 * wins over an accelerator on the same key.
 */
#include "platform/detail/key_router.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/detail/key_event_stroke.h"
#include "platform/detail/window_access.h"
#include "platform/window.h"

namespace plotvane {
namespace {

constexpr int kEscapeCommand = 2;
constexpr int kOkId = 1;

// A key event travels from the focus widget up its parents while nobody
// accepts it; it is translated once, at its first receiver.
bool IsFirstReceiver(const QWidget& receiver) {
  const QWidget* focus = QApplication::focusWidget();
  // Without a focus widget the press is taken at the top-level window.
  return focus ? &receiver == focus : receiver.isWindow();
}

// The tab order is the order of Children(). The list is built anew for every Tab, so controls that
// were hidden or disabled meanwhile are skipped.
std::vector<TWindow*> TabStops(const TWindow& window) {
  std::vector<TWindow*> stops;
  for (TWindow* child : window.Children()) {
    if (child->IsCreated() && child->IsTabStop() && child->IsVisible() && child->IsEnabled())
      stops.push_back(child);
  }
  return stops;
}

}  // namespace

KeyRouter::KeyRouter(TApplication& application) : application_(application) {}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  const auto& receiver = static_cast<const QWidget&>(*watched);
  // An open menu or drop-down list keeps its keys.
  if (!IsFirstReceiver(receiver) || QApplication::activePopupWidget()) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);

  if (QWidget* modal = QApplication::activeModalWidget()) {
    // A modal dialog has its own keys only; message boxes and the file
    // dialogs keep Qt's.
    TWindow* dialog = TWindow::FromWidget(modal);
    // The modal widget must be the window's own widget, not merely one that leads to a window.
    // Returning here in both cases keeps the accelerators quiet while anything modal is open.
    return dialog && dialog->Widget() == modal && HandleDialogKeys(*dialog, key);
  }
  if (TWindow* window = TWindow::FromWidget(receiver.window())) {
    if (HandleDialogKeys(*window, key)) return true;
  }
  const int command = application_.AcceleratorTable().Translate(KeyStrokeFromEvent(key));
  if (command == 0) return false;
  application_.RouteCommand(command);
  return true;
}

bool KeyRouter::HandleDialogKeys(TWindow& window, const QKeyEvent& key) {
  if (!window.UsesDialogKeys()) return false;
  // The keypad flag is dropped so that Enter on the keypad counts as unmodified.
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  const bool plain = (modifiers & (Qt::ControlModifier | Qt::AltModifier)) == 0;
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (!plain) return false;
      // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift held; both go backward.
      MoveTabFocus(window, key.key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!plain) return false;
      PressDefaultButton(window);
      return true;
    case Qt::Key_Escape:
      if (modifiers != Qt::NoModifier) return false;
      application_.RouteCommand(kEscapeCommand);
      return true;
    default:
      return false;
  }
}

void KeyRouter::MoveTabFocus(TWindow& window, bool forward) {
  const std::vector<TWindow*> stops = TabStops(window);
  if (stops.empty()) return;
  const int count = static_cast<int>(stops.size());
  const auto found = std::find(stops.begin(), stops.end(), TWindow::FocusWindow());
  // Used when the focus is on none of the stops: Tab then starts at the first and Shift+Tab at the
  // last.
  int next = forward ? 0 : count - 1;
  if (found != stops.end()) {
    const int index = static_cast<int>(found - stops.begin());
    // Going back adds count - 1 rather than subtracting 1, so the index never turns negative: with
    // 4 stops, back from 0 gives (0 + 3) % 4 = 3.
    next = (index + (forward ? 1 : count - 1)) % count;
  }
  WindowAccess::Focus(*stops[next], forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// A focused push button takes Enter itself; otherwise the default button.
void KeyRouter::PressDefaultButton(TWindow& window) {
  auto* focused = dynamic_cast<TButton*>(TWindow::FocusWindow());
  if (focused && focused->Parent() == &window && !focused->IsOwnerDrawn()) {
    focused->Click();
    return;
  }
  const int id = window.DefaultId() != 0 ? window.DefaultId() : kOkId;
  for (TWindow* child : window.Children()) {
    if (child->Id() != id) continue;
    if (auto* button = dynamic_cast<TButton*>(child)) {
      button->Click();
      return;
    }
  }
  // No child button has the id, so the window itself is told of a click; a handler for that id
  // runs even without a button on show.
  window.DispatchNotification(id, Notification::Clicked);
}

}  // namespace plotvane
