// TWindow: a window of the program and the base of every control. Windows form
// a parent-child tree; a parent owns its children and deletes them with itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/menu.h"
#include "platform/message_map.h"
#include "platform/notification.h"

class QPainter;
class QWidget;

namespace plotvane {

class TApplication;
struct WindowAccess;

class TWindow {
 public:
  // A window without parent: the application's main window.
  TWindow(TApplication& application, std::string title);
  // A window owned by `parent`, shown above it (a tool window), or a control.
  TWindow(TWindow* parent, std::string title);
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  TApplication& GetApplication() const { return application_; }
  TWindow* Parent() const { return parent_; }
  // In the order of construction, which is also the tab order.
  const std::vector<TWindow*>& Children() const { return children_; }
  int Id() const { return id_; }  // the control id; 0 for a window

  // Makes the window and those children that are created with it (all
  // controls, no windows), runs SetupWindow and shows the window.
  bool Create();
  bool IsCreated() const { return outer_ != nullptr; }
  void SetAutoCreate(bool createdWithParent) { autoCreate_ = createdWithParent; }
  // Deletes this object with its window and children; do not use it afterwards.
  void Destroy();
  // Destroy, if CanClose agrees.
  void CloseWindow();
  void Show(bool visible = true);
  // Shows a top-level window filling the screen's work area.
  void ShowMaximized();
  bool IsVisible() const;
  void EnableWindow(bool enabled);
  bool IsEnabled() const;

  // Title of a window, text of a control (Windows-1252).
  void SetCaption(const std::string& text);
  std::string GetCaption() const;
  // Position and size in pixels: a window on the screen, a control in its
  // parent's client area. Works before and after Create.
  void MoveWindow(int x, int y, int width, int height);
  // A window that is not the main window: its frame is given in screen
  // pixels and already placed where it should open (its content still
  // grows by the application's window scale).
  void MoveWindowOnScreen(int x, int y, int width, int height);
  // A window that is not the main window, at a place and scale its owner
  // chose: its frame's top left corner at (x, y) on the screen, its client
  // area width x height screen pixels, its controls and text drawn `scale`
  // times their own units. Again after Create, the controls follow.
  void DockOnScreen(int x, int y, int width, int height, double scale);
  TRect GetWindowRect() const;
  // How thick the system's frame of this window is on each side (left,
  // top with the title bar, right, bottom); 0 before it is shown.
  TRect FrameThickness() const;
  // (0, 0, width, height) of the area below the menu, in the window's own
  // units (see ContentScale).
  TRect GetClientRect() const;
  // How much larger than its own units a window is drawn: what the
  // application's placer chose when a window other than the main window
  // opened; a control has its window's. The positions of its controls and
  // its Paint are in its own units; its font is the application's.
  double ContentScale() const;
  // Where the window is on the screen, in screen pixels (before Create as
  // GetWindowRect).
  TRect GetScreenRect() const;
  void SetFont(const TFontSpec& font);
  // The color behind the window's children (and what a control shows
  // around its rounded corners); the window's Paint covers its own area.
  void SetBackgroundColor(int red, int green, int blue);
  void SetMenu(std::vector<TMenuItem> menuBar);
  // The picture of a top-level window in its title and the task bar: a Qt
  // resource path such as ":/icons/app.svg".
  void SetIcon(const std::string& resource);
  // The small text shown while the mouse rests on the window (Windows-1252).
  void SetToolTip(const std::string& text);
  // What a screen reader calls the window (Windows-1252). Buttons and
  // check boxes are called by their text; a control without text of its
  // own and without this name is named by the static text created just
  // before it, the caption it sits beside (see Create).
  void SetAccessibleName(const std::string& name);

  void SetFocus();
  bool HasFocus() const;
  // Makes Qt's own tab order (what assistive tools follow) go through the
  // created windows in this order.
  static void SetTabOrder(const std::vector<TWindow*>& order);
  // The window object that holds the keyboard focus, or null.
  static TWindow* FocusWindow();

  // Asks for a Paint of the area; Paint draws all of it.
  void InvalidateRect(const TRect& area);
  void Invalidate();

  // Dialog-style keyboard handling: Tab and Shift+Tab move between the
  // tab-stop children, Enter presses the default button, Esc sends command 2.
  void EnableDialogKeys(bool enabled = true) { dialogKeys_ = enabled; }
  bool UsesDialogKeys() const { return dialogKeys_; }
  void SetDefaultId(int controlId) { defaultId_ = controlId; }
  int DefaultId() const { return defaultId_; }
  void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
  bool IsTabStop() const { return tabStop_; }

  // Runs this window's own handler; true when it has one. The handler may
  // have destroyed the window.
  bool DispatchCommand(int command);
  bool DispatchNotification(int controlId, Notification notification);

  // The outermost Qt widget of the window, null before Create.
  QWidget* Widget() const { return outer_; }
  // The window object that a widget belongs to, looking up the parents.
  static TWindow* FromWidget(const QWidget* widget);

 protected:
  // Children created with the window exist when SetupWindow runs.
  virtual void SetupWindow() {}
  virtual void Paint(QPainter& painter, const TRect& area) {}
  virtual bool CanClose() { return true; }
  // The left mouse button went down at (x, y) of the client area.
  virtual void EvLButtonDown(int x, int y) {}
  // The left button came up; the left button was pressed a second time
  // in quick succession (after the first press and its release).
  virtual void EvLButtonUp(int x, int y) {}
  virtual void EvLButtonDblClk(int x, int y) {}
  // The mouse moved while a button is held (the window sees no other moves).
  virtual void EvMouseMove(int x, int y, bool leftButtonHeld) {}
  // The wheel turned over (x, y): `delta` in 120ths of a notch, positive
  // when turned away from the user.
  virtual void EvMouseWheel(int x, int y, int delta) {}
  // The user closed the window from its frame.
  virtual void EvClose() { CloseWindow(); }
  // The client area got a new size (also once when it is first shown).
  virtual void EvSize(int width, int height) {}
  // A top-level window was moved on the screen.
  virtual void EvMove() {}

  void OnCommand(int command, MessageMap::Handler handler);
  void OnNotify(int controlId, Notification notification, MessageMap::Handler handler);
  void OnClicked(int controlId, MessageMap::Handler handler);

  // Expires when this object is deleted: lets code that ran a handler see it.
  std::weak_ptr<void> LifeToken() const { return alive_; }

  // The widgets a window is made of; controls and dialogs make their own.
  struct Widgets {
    QWidget* outer = nullptr;  // positioned, shown, given the title
    QWidget* inner = nullptr;  // holds the children, painted, takes the focus
  };
  virtual Widgets CreateWidgets();
  virtual void ApplyCaption(const std::string& text);
  virtual std::string ReadCaption() const;
  QWidget* InnerWidget() const { return inner_; }
  // Where a child control's widget goes, and where a tool window's frame hangs.
  QWidget* ParentClientWidget() const;
  QWidget* ParentFrameWidget() const;
  void SetId(int id) { id_ = id; }
  void SetShownOnCreate(bool shown) { shownOnCreate_ = shown; }

 private:
  friend struct WindowAccess;
  void ApplyAttributes();
  void ApplyDock();
  void NameControlsByTheirCaptions();
  void ApplyBackground();
  void BuildMenu();
  void ReleaseWidgets();

  TApplication& application_;
  TWindow* parent_ = nullptr;
  std::vector<TWindow*> children_;
  MessageMap messageMap_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);

  int id_ = 0;
  std::string caption_;
  bool hasGeometry_ = false;
  bool placedOnScreen_ = false;
  bool docked_ = false;
  double dockScale_ = 1;
  double scale_ = 1;  // of a window that is not a control
  TRect geometry_;  // as x, y and x + width, y + height
  bool hasBackground_ = false;
  int background_[3] = {0, 0, 0};
  bool hasFont_ = false;
  TFontSpec font_;
  std::vector<TMenuItem> menu_;
  std::string icon_;
  std::string toolTip_;
  std::string accessibleName_;
  bool enabled_ = true;
  bool autoCreate_ = false;
  bool shownOnCreate_ = true;
  bool dialogKeys_ = false;
  bool tabStop_ = false;
  int defaultId_ = 0;

  QWidget* outer_ = nullptr;
  QWidget* inner_ = nullptr;
};

}  // namespace plotvane
