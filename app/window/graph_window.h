// TGraphWindow: the main window. It holds the coordinate system, the two
// equation fields, the x and y fields, the Enter button and the formula
// buttons, owns the menu and the keys, and turns them into calls of the core.
#pragma once

#include <array>

#include "app/logic/design_scale.h"
#include "app/logic/graph_mouse.h"
#include "app/logic/window_layout.h"
#include "app/logic/program_state.h"
#include "app/logic/tool_windows_state.h"
#include "app/logic/focus_ring.h"
#include "app/window/error_window.h"
#include "app/window/formula_edit.h"
#include "equations/analysis.h"
#include "graph/plot.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/focus_frame.h"
#include "platform/static_text.h"
#include "platform/graph_export.h"
#include "platform/printers.h"
#include "platform/window.h"
#include "settings/button_slots.h"

namespace plotvane {

class TToolWindow;

class TGraphWindow final : public TWindow, public UserInterface, private ErrorWindowOwner {
 public:
  TGraphWindow(TApplication& application, ProgramState& state);
  ~TGraphWindow() override;

  // UserInterface: the four fields and the windows around them.
  InputField& Field(int index) override { return *fields_.at(index - kEquationField1); }
  std::uint32_t TickCount() override;
  void ShowErrorWindow(int code, const char* text, int owner) override;
  void CloseErrorWindow() override;
  void SetBusy(bool busy) override;
  void SetBusyKeepingInput(bool busy) override;
  void InvalidateGraph() override;
  void ShowMessage(const std::string& text, const std::string& caption) override;

  TFormulaEdit& Edit(int index) { return *fields_.at(index - kEquationField1); }
  TButton& EnterButton() { return *enter_; }
  TButton* FormulaButton(int slot) { return formulaButtons_.at(slot); }
  TErrorWindow* ErrorWindow() { return errorWindow_; }
  const DesignScale& Scale() const { return scale_; }
  const SurfaceRect& GraphFrame() const { return graphFrame_; }
  ProgramState& State() { return state_; }

  // Reads the setup named on the command line, as Read setup does after
  // its dialog (error 50 for a file that is missing or not a setup).
  void OpenSetup(const std::string& path);
  // A lesson named on the command line, as Read lesson reads it.
  void OpenLesson(const std::string& path);
  // Presses formula button slot (0 .. 7).
  void PressFormulaButton(int slot);
  // The open tool window `which` (kAxesWindow .. kLogFileWindow), or null.
  TToolWindow* ToolWindow(int which) const { return tools_.at(which); }
  // Opens one of the tool windows as its menu command does.
  void OpenTool(int which);
  // Called by a tool window that is being destroyed.
  void ToolWindowGone(int which);
  // A lesson window opened, closed or changed its size: the graph and the
  // controls make room for them, and they stand in it.
  void LessonWindowsChanged();
  // Closes the explanation window if `owner` owns it.
  void CloseErrorWindowOf(const TWindow* owner);
  void ForgetErrorWindow() { errorWindow_ = nullptr; }
  // The modal dialog that owns the explanations of its errors while it
  // runs (kExportDialog), or null.
  void SetDialogOwner(TWindow* dialog, ErrorWindowOwner* host) {
    dialogOwner_ = dialog;
    dialogHost_ = host;
  }
  // The pages the printers' setups chose in this run.
  PrinterPages& Printers() { return printerPages_; }
  // Gives a field the formula font, once a setup has made one.
  void ApplyFormulaFont(TFormulaEdit& field) const;
  // Makes (or removes) the button of a slot after the slots changed.
  void RebuildFormulaButton(int slot);
  // The look the user chose (the Axes window's box): the graph, the
  // captions of the small fields and the focus frame follow, and it is
  // kept for the next run.
  void ChooseLook(Look look);
  // Turns the Relations switch, ticks its menu item and keeps it for the
  // next run.
  void SwitchRelations(bool on);
  TStatic& ValueCaption(int i) { return *valueCaptions_.at(i); }
  bool ShowsFocusFrame() const { return focusFrame_.IsShown(); }
  // The control the focus frame is drawn around now, in any window.
  QWidget* FocusFrameAround() const { return focusFrame_.Around(); }

 protected:
  void SetupWindow() override;
  void Paint(QPainter& painter, const TRect& area) override;
  void EvSize(int width, int height) override;
  void EvMove() override { DockLessonWindows(); }  // the lesson windows go along
  void EvLButtonDown(int x, int y) override;
  void EvLButtonUp(int x, int y) override;
  void EvLButtonDblClk(int x, int y) override;
  void EvMouseMove(int x, int y, bool leftButtonHeld) override;
  void EvMouseWheel(int x, int y, int delta) override;

 private:
  void ShowMenu();
  // ErrorWindowOwner
  void MarkErrorField() override;
  void FocusAfterError() override;
  void ErrorWindowGone() override { errorWindow_ = nullptr; }

  void Layout();
  void ChooseLanguageForNextStart(const std::string& code);
  DockRequest LessonDock() const;
  void ClientOrigin(int& x, int& y) const;
  void DockLessonWindows();
  // Where a window other than this one opens (the application's placer).
  TApplication::Placement PlaceOtherWindow(const TRect& wanted, bool design) const;
  // The graph, the ui and the open Axes window's fields, for the mouse.
  GraphMouseTarget MouseTarget();
  void PlaceFormulaButton(int slot);
  // The system's font at the size the layout gives the controls' text.
  TFontSpec ControlFont() const;
  int FocusIndex() const;  // the focused window's place in the focus ring, -1 outside
  TFormulaEdit* FocusedField() const;
  void FocusRingPlace(int index);
  void Enter();
  void GoToValue(int field, char letter);
  void InsertSign(const char* sign);
  void ClearFocusedField();
  void ShowDebugBox();
  void AskExit();
  void Export();
  void ReadSetupFile();
  void SaveSetupFile();
  void ReadLessonFile();
  void SaveLessonFile();
  // After a setup was read: every formula button and the font of the fields.
  void SetupApplied(bool fontChanged);
  void MapCommands();
  void MapMenuCommands();
  // Qt's tab order as the focus ring has it, after a formula button came or went.
  void OrderTabsAsTheFocusRing();

  ProgramState& state_;
  std::array<TFormulaEdit*, 4> fields_{};
  TButton* enter_ = nullptr;
  std::array<TButton*, kButtonSlotCount> formulaButtons_{};
  std::array<TStatic*, 2> valueCaptions_{};  // "x" and "y", shown in the classroom's look
  TFocusFrame focusFrame_;
  std::array<TWindow*, kFocusRingSize> focusRing_{};
  TErrorWindow* errorWindow_ = nullptr;
  std::array<TToolWindow*, kToolWindowCount> tools_{};
  TWindow* dialogOwner_ = nullptr;
  ErrorWindowOwner* dialogHost_ = nullptr;
  QtGraphPictures pictures_;
  PrinterPages printerPages_;
  DesignScale scale_;
  MainWindowLayout layout_;
  GraphMouse mouse_;
  AxisLimitFields axesWindowFields_{};
  SurfaceRect graphFrame_;
  bool closing_ = false;
};

}  // namespace plotvane
