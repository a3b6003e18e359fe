#include "app/window/graph_window.h"

#include <cmath>

#include "app/logic/calculus_operations.h"
#include "app/logic/dialog_folder.h"
#include "app/logic/enter_command.h"
#include "app/logic/formula_buttons.h"
#include "app/logic/kept_choices.h"
#include "app/logic/locale_numbers.h"
#include "app/logic/log_operations.h"
#include "app/logic/opened_setup.h"
#include "app/logic/relations_switch.h"
#include "app/logic/setup_operations.h"
#include "app/logic/slider_operations.h"
#include "app/logic/tool_windows.h"
#include "app/logic/window_placement.h"
#include "app/window/area_window.h"
#include "app/window/axes_window.h"
#include "app/window/buttons_window.h"
#include "app/window/colors_window.h"
#include "app/window/commands.h"
#include "app/window/debug_info.h"
#include "app/window/decimals_window.h"
#include "app/window/exit_dialog.h"
#include "app/window/export_dialog.h"
#include "app/window/help.h"
#include "app/window/help_file_dialog.h"
#include "app/window/log_file_window.h"
#include "app/window/sliders_window.h"
#include "app/window/table_window.h"
#include "app/window/main_menu.h"
#include "app/window/print_command.h"
#include "equations/pick_point.h"
#include "equations/trace_mark.h"
#include "graph/plot_frame.h"
#include "graph/view_operations.h"
#include "resources/languages.h"
#include "resources/windows1252.h"
#include "graph/plot_colors.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/painter_surface.h"
#include "platform/resource_text.h"
#include "platform/system_info.h"
#include "resources/help_topics.h"
#include "resources/window_texts.h"
#include "resources/string_table.h"
#include "resources/text_catalog.h"

namespace plotvane {
namespace {

constexpr char kProgramIcon[] = ":/icons/io.github.plotvane.Plotvane.svg";  // resource 487
constexpr int kFieldTextLength = 200;
// A share of the current scale, not a fixed step: at 1.25 a change of up to 0.05 is ignored, so
// 1.29 is left alone and 1.31 is taken.
constexpr double kWindowScaleSlack = 0.04;

constexpr int kFieldIds[4] = {kIdEquationField1, kIdEquationField2, kIdXField, kIdYField};
// What a screen reader calls the four fields: what each one holds.
constexpr int kFieldNames[4] = {kTextEquation1Name, kTextEquation2Name, kTextXValueName, kTextYValueName};


}  // namespace

TGraphWindow::TGraphWindow(TApplication& application, ProgramState& state)
    : TWindow(application, application.Name()), state_(state), scale_(ScreenWidth(), ScreenHeight()) {
  enter_ = new TButton(this, kIdEnterButton, ResourceText(kStrEnterCaption), 0, 0, 1, 1, true);
  enter_->SetTabStop(true);
  for (int i = 0; i < 4; ++i) {
    fields_[i] = new TFormulaEdit(this, kFieldIds[i], 0, 0, 1, 1, kFieldTextLength, &state_.session.language.error,
                                  kEquationField1 + i);
    fields_[i]->SetTabStop(true);
    fields_[i]->SetAccessibleName(ResourceText(kFieldNames[i]));
  }
  for (int i = 0; i < 2; ++i) {
    valueCaptions_[i] = new TStatic(this, 0, i == 0 ? "x" : "y", 0, 0, 1, 1);
    valueCaptions_[i]->Show(false);
  }
  // Shown maximized; un-maximized, the window stands inside the screen's
  // free area with room around it for its frame and the desktop's panels.
  const TRect area = AvailableScreenArea();
  const int marginX = area.Width() / 20, marginY = area.Height() / 20;
  MoveWindow(area.left + marginX, area.top + marginY, area.Width() - 2 * marginX, area.Height() - 2 * marginY);
  SetIcon(kProgramIcon);
  SetBackgroundColor(BackgroundColor.red, BackgroundColor.green, BackgroundColor.blue);
  ShowMenu();
  application.SetAcceleratorTable(MainAccelerators());
  SetShownOnCreate(false);  // shown maximized at the end of the set-up
  MaskFloatingPointExceptions();
  MapCommands();
  Layout();
  application.SetWindowPlacer([this](const TRect& wanted, bool design) { return PlaceOtherWindow(wanted, design); });
}

TGraphWindow::~TGraphWindow() {
  // Set first, because windows destroyed below report back, and ToolWindowGone() and
  // FocusAfterError() must then leave the focus alone. The error window goes before the tools,
  // since one of them may be its owner and host.
  closing_ = true;
  GetApplication().SetWindowPlacer(nullptr);
  if (errorWindow_) errorWindow_->Destroy();
  for (TToolWindow* tool : tools_) {
    if (tool) tool->Destroy();
  }
  state_.session.log.Close();
  // The log file is closed and the formula font deleted here once they exist.
}

void TGraphWindow::MapCommands() {
  OnCommand(kCmdEnter, [this] { Enter(); });
  // Ctrl+Z that takes a slider's write back: the graph and the sliders follow.
  for (const int field : {kEquationField1, kEquationField2}) {
    OnNotify(kFieldIds[field - kEquationField1], Notification::Changed,
             [this, field] { FollowSliderUndo(state_, *this, field); });
  }
  OnClicked(kIdEnterButton, [this] {
    fields_[0]->SetFocus();
    Enter();
  });
  OnCommand(kCmdNextInRing, [this] { FocusRingPlace(NextInFocusRing(FocusIndex(), state_.buttons.count, true)); });
  OnCommand(kCmdPreviousInRing,
            [this] { FocusRingPlace(NextInFocusRing(FocusIndex(), state_.buttons.count, false)); });
  OnCommand(kCmdNextField, [this] { FocusRingPlace(NextField(FocusIndex(), true)); });
  OnCommand(kCmdPreviousField, [this] { FocusRingPlace(NextField(FocusIndex(), false)); });
  OnCommand(kCmdClearField, [this] { ClearFocusedField(); });
  OnCommand(kCmdHomeAxes, [this] {
    const GraphMouseTarget target = MouseTarget();
    HomeAxes(target.session, target.ui, target.axesWindow);
  });
  OnCommand(kCmdGoToX, [this] { GoToValue(kXField, 'x'); });
  OnCommand(kCmdGoToY, [this] { GoToValue(kYField, 'y'); });
  for (int command : {kCmdInsertPower, kCmdInsertMiddleDot, kCmdInsertTimes, kCmdInsertDivide})
    OnCommand(command, [this, command] { InsertSign(InsertedSign(command)); });
  OnCommand(kCmdDebugBox, [this] { ShowDebugBox(); });
  for (int slot = 0; slot < kButtonSlotCount; ++slot) {
    OnCommand(kCmdFirstFormulaButton + slot, [this, slot] { PressFormulaButton(slot); });
    OnClicked(kIdFirstFormulaButton + slot, [this, slot] { PressFormulaButton(slot); });
  }
  // These keys do nothing; they are taken so that they cannot do anything else.
  for (int consumed : {kCmdConsumePageUp, kCmdConsumePageDown, kCmdConsumeAlt0, kCmdConsume9, kCmdConsume10})
    OnCommand(consumed, [] {});
  // The tracing keys: the mark of the last click along its curve, or to another curve.
  for (const auto& [command, steps] : {std::pair{kCmdTraceLeft, -1}, std::pair{kCmdTraceRight, 1},
                                       std::pair{kCmdTraceLeftTen, -10}, std::pair{kCmdTraceRightTen, 10}}) {
    OnCommand(command, [this, steps = steps] { TraceAlongCurve(state_.session, *this, state_.graph.plotFrame, steps); });
  }
  OnCommand(kCmdTracePreviousCurve, [this] { TraceToCurve(state_.session, *this, -1); });
  OnCommand(kCmdTraceNextCurve, [this] { TraceToCurve(state_.session, *this, 1); });
  MapMenuCommands();
}

// The menu's commands: the tool windows, files, printing and Help.
void TGraphWindow::MapMenuCommands() {
  OnCommand(kCmdExit, [this] { AskExit(); });
  OnCommand(kCmdAxes, [this] { OpenTool(kAxesWindow); });
  OnCommand(kCmdColorsFreeze, [this] { OpenTool(kColorsWindow); });
  OnCommand(kCmdSliders, [this] { OpenTool(kSlidersWindow); });
  OnCommand(kCmdTable, [this] { OpenTool(kTableWindow); });
  OnCommand(kCmdTurningPoints, [this] { ShowTurningPoints(state_, *this); });
  OnCommand(kCmdRelations, [this] { SwitchRelations(!state_.session.settings.relations); });
  OnCommand(kCmdArea, [this] { OpenTool(kAreaWindow); });
  OnCommand(kCmdButtons, [this] { OpenTool(kButtonsWindow); });
  OnCommand(kCmdDecimals, [this] { OpenTool(kDecimalsWindow); });
  OnCommand(kCmdPrint, [this] { PrintGraph(*this); });
  OnCommand(kCmdLogFile, [this] { OpenTool(kLogFileWindow); });
  OnCommand(kCmdReadSetup, [this] { ReadSetupFile(); });
  OnCommand(kCmdExport, [this] { Export(); });
  OnCommand(kCmdSaveSetup, [this] { SaveSetupFile(); });
  OnCommand(kCmdReadLesson, [this] { ReadLessonFile(); });
  OnCommand(kCmdSaveLesson, [this] { SaveLessonFile(); });
  for (const MenuEntry* item : MenuCommands(kOnDesktop)) {
    if (item->helpTopic >= 0) OnCommand(item->command, [this, topic = item->helpTopic] { ShowHelpTopic(topic, this); });
  }
  OnCommand(kCmdHelpAbout, [this] { ShowAbout(this); });
  for (const MenuEntry* item : MenuCommands(kOnDesktop)) {
    if (auto code = LanguageForCommand(item->command)) OnCommand(item->command, [this, code = *code] { ChooseLanguageForNextStart(code); });
  }
}

// The window keeps its texts; the new language speaks from the next start,
// as the box says in that language.
void TGraphWindow::ChooseLanguageForNextStart(const std::string& code) {
  KeepLanguage(state_.kept, *this, code);
  const std::string language = code.empty() ? TranslationFromEnvironment(ProcessLanguageEnvironment()) : code;
  MessageBox(this, Windows1252FromUtf8(LanguageCatalog(language).Utf8(kTextNextStartLanguage)), ResourceText(kStrAppName));
}

void TGraphWindow::SetupWindow() {
  // The look of the last run (the calculator always starts in the program's).
  state_.kept = UserKeptChoices();
  plotvane::ChooseLook(state_.session, *this, KeptLook(state_.kept));
  plotvane::SwitchRelations(state_.session, KeptRelations(state_.kept));
  ShowMenu();
  Layout();
  PlaceLog(state_.session);
  // The standard configuration replaces the default button, silently when there is none.
  std::string standard = kStandardSetup;
  const SetupRead read = ReadSetup(state_, *this, standard, ProgramSetupPlaces());
  // No setup says how to write numbers: the user's locale does.
  if (const auto point = ProcessLocaleDecimalPoint(); point && !read.read)
    state_.session.settings.numberFormat.pointSeparator = *point ? 1 : 0;
  SetupApplied(read.fontChanged);
  focusRing_[kRingEnterButton] = enter_;
  for (int i = 0; i < 4; ++i) {
    focusRing_[kRingFirstField + i] = fields_[i];
    fields_[i]->SetModified(false);
  }
  OrderTabsAsTheFocusRing();
  ShowMaximized();
  fields_[0]->SetFocus();
  fields_[0]->CaretToEnd();
}

void TGraphWindow::EvSize(int width, int height) {
  scale_ = DesignScale(width, height);
  Layout();
  Invalidate();
}

void TGraphWindow::Layout() {
  const TRect client = GetClientRect();
  const bool classroom = state_.session.settings.look == Look::Classroom;
  const LayoutChoices choices{state_.buttons.count, classroom, LessonDock()};
  layout_ = client.right > 0 && client.bottom > 0 ? LayOutMainWindow(client.right, client.bottom, choices)
                                                  : LayOutMainWindow(scale_.width(), scale_.height(), choices);
  scale_ = layout_.scale;
  auto place = [](TWindow& control, const ControlRect& r) { control.MoveWindow(r.x, r.y, r.width, r.height); };
  place(*enter_, layout_.enterButton);
  enter_->SetFont(ControlFont());
  for (int i = 0; i < 4; ++i) {
    place(*fields_[i], layout_.fields[i]);
    if (state_.font.created) {
      ApplyFormulaFont(*fields_[i]);  // the setup's font, at a height the field holds
    } else {
      fields_[i]->SetFont(ControlFont());
    }
  }
  for (int slot = 0; slot < kButtonSlotCount; ++slot) PlaceFormulaButton(slot);
  for (int i = 0; i < 2; ++i) {
    place(*valueCaptions_[i], layout_.valueCaptions[i]);
    valueCaptions_[i]->SetFont(ControlFont());
    valueCaptions_[i]->Show(classroom);
  }
  focusFrame_.Show(classroom && IsCreated());
  graphFrame_ = layout_.graphFrame;
  // The other windows take this window's design scale. Their font is the
  // menu bar's too, whose height changes the client area: small changes
  // are left alone, so that the two never chase each other.
  const double windowScale = WindowScaleFor(scale_);
  const double current = GetApplication().WindowScale();
  if (std::abs(windowScale - current) > kWindowScaleSlack * current) GetApplication().SetWindowScale(windowScale);
  state_.graph.graphAreaRight = layout_.graphAreaRight;
  state_.graph.graphArea = {0, 0, layout_.graphAreaRight, layout_.graphAreaBottom};
  DockLessonWindows();
}

// What the open lesson windows ask for beside the graph.
DockRequest TGraphWindow::LessonDock() const {
  DockRequest dock;
  if (tools_[kSlidersWindow]) dock.sliders = tools_[kSlidersWindow]->DockedSize();
  if (tools_[kTableWindow]) dock.table = tools_[kTableWindow]->DockedSize();
  const TRect frame = FrameThickness();
  dock.frameAcross = frame.left + frame.right;
  dock.frameDown = frame.top + frame.bottom;
  return dock;
}

// Where the client area's origin is on the screen.
void TGraphWindow::ClientOrigin(int& x, int& y) const {
  const TRect field = fields_[0]->GetScreenRect();
  x = field.left - layout_.fields[0].x;
  y = field.top - layout_.fields[0].y;
}

// The lesson windows stand where the layout left them room, and move
// with it when the window is resized; the other tool windows stay where
// they are unless a control now lies under them.
void TGraphWindow::DockLessonWindows() {
  int originX = 0, originY = 0;
  ClientOrigin(originX, originY);
  const std::pair<int, ControlRect> docks[] = {{kSlidersWindow, layout_.slidersDock}, {kTableWindow, layout_.tableDock}};
  for (const auto& [which, place] : docks) {
    if (!tools_[which] || place.width <= 0) continue;
    tools_[which]->Dock(ControlRect{place.x + originX, place.y + originY, place.width, place.height},
                        layout_.dockScale);
  }
  if (!IsCreated()) return;
  const std::vector<ControlRect> keepClear = ControlsToKeepClear(layout_, state_.buttons, originX, originY);
  const TRect area = AvailableScreenArea();
  const ControlRect screen{area.left, area.top, area.Width(), area.Height()};
  for (TToolWindow* tool : tools_) {
    if (!tool || !tool->IsCreated() || tool->DockedSize().width > 0) continue;
    const TRect r = tool->GetWindowRect(), m = tool->FrameThickness();
    const ControlRect frame{r.left, r.top, r.Width() + m.left + m.right, r.Height() + m.top + m.bottom};
    const ControlRect placed = PlaceClearOf(frame, keepClear, screen);
    if (placed.x != frame.x || placed.y != frame.y) tool->MoveWindowOnScreen(placed.x, placed.y, r.Width(), r.Height());
  }
}

void TGraphWindow::LessonWindowsChanged() {
  if (closing_) return;
  Layout();
  Invalidate();
}

void TGraphWindow::Paint(QPainter& painter, const TRect& area) {
  if (HasFocus()) fields_[0]->SetFocus();
  // A repaint is no work the user started: what was clicked and typed
  // meanwhile (the click that brought the window forward) still counts.
  const bool busy = GetApplication().IsBusy();
  if (!busy) GetApplication().BusyCursor(true);
  PainterSurface surface(painter, SurfaceLook::Smooth);
  const TRect client = GetClientRect();
  DrawGraph(surface, PlotDevice::Screen, graphFrame_.left, graphFrame_.right, graphFrame_.bottom, graphFrame_.top,
            state_.session, state_.graph);
  // The rest of the window's grey, around the graph area that the drawing
  // filled (all of it when axes out of order left nothing drawn).
  const SurfaceRect graph = state_.graph.graphArea;
  const bool drawn = AxesInOrder(state_.session.settings.axes) && graph.right > graph.left;
  if (!drawn) {
    surface.FillRect({0, 0, client.right, client.bottom}, BackgroundColor);
  } else {
    surface.FillRect({graph.right, 0, client.right, client.bottom}, BackgroundColor);
    surface.FillRect({0, graph.bottom, graph.right, client.bottom}, BackgroundColor);
  }
  if (!busy) GetApplication().BusyCursor(false, TApplication::QueuedInput::Keep);
}

// A click on the graph reads the point of the nearest curve (when the
// button comes up without a drag); a drag moves the view, the wheel zooms.
GraphMouseTarget TGraphWindow::MouseTarget() {
  // The slot holds null or the TAxesWindow that OpenTool() puts there, so the cast holds. The
  // fields are copied into a member because the target keeps a pointer to them; with the window
  // closed that pointer is null.
  auto* axes = static_cast<TAxesWindow*>(tools_[kAxesWindow]);
  if (axes) axesWindowFields_ = axes->Fields();
  return GraphMouseTarget{state_.session, *this, state_.graph.plotFrame, axes ? &axesWindowFields_ : nullptr};
}

void TGraphWindow::EvLButtonDown(int x, int y) { GraphButtonDown(mouse_, MouseTarget(), x, y); }
void TGraphWindow::EvLButtonUp(int x, int y) { GraphButtonUp(mouse_, MouseTarget(), x, y); }
void TGraphWindow::EvLButtonDblClk(int x, int y) { GraphDoubleClick(mouse_, MouseTarget()); }
void TGraphWindow::EvMouseMove(int x, int y, bool leftButtonHeld) {
  GraphMouseMove(mouse_, MouseTarget(), x, y, leftButtonHeld);
}
void TGraphWindow::EvMouseWheel(int x, int y, int delta) { GraphWheel(mouse_, MouseTarget(), x, y, delta); }

// --- the formula buttons -------------------------------------------------

TFontSpec TGraphWindow::ControlFont() const {
  TFontSpec font;
  font.pixelHeight = layout_.controlTextPixels;
  return font;
}

void TGraphWindow::PlaceFormulaButton(int slot) {
  // A slot without a button is passed over, so Layout() can go through all of them.
  if (TButton* button = formulaButtons_[slot]) {
    const ControlRect& r = layout_.formulaButtons[slot];
    button->MoveWindow(r.x, r.y, r.width, r.height);
    button->SetFont(ControlFont());
  }
}

void TGraphWindow::ChooseLook(Look look) {
  plotvane::ChooseLook(state_.session, *this, look);
  KeepLook(state_.kept, *this, look);
  Layout();
  Invalidate();
}

void TGraphWindow::SwitchRelations(bool on) {
  plotvane::SwitchRelations(state_.session, on);
  KeepRelations(state_.kept, *this, on);
  ShowMenu();
}

void TGraphWindow::ShowMenu() {
  SetMenu(MainMenu([this](int command) { return MenuItemChecked(state_.session, command); }));
}

void TGraphWindow::RebuildFormulaButton(int slot) {
  if (formulaButtons_[slot]) formulaButtons_[slot]->Destroy();
  formulaButtons_[slot] = nullptr;
  focusRing_[kRingFirstButton + slot] = nullptr;
  const ButtonSlot& data = state_.buttons.entries[slot];
  if (!data.defined) return;
  auto* button = new TButton(this, kIdFirstFormulaButton + slot, data.name.Str(), 0, 0, 1, 1);
  button->SetTabStop(true);
  const std::string key = std::to_string(slot + 1);
  button->SetToolTip(WithArguments(ResourceText(kTextFormulaButtonTip), {key}));
  formulaButtons_[slot] = button;
  if (IsCreated()) button->Create();
  focusRing_[kRingFirstButton + slot] = button;
  Layout();  // on a wide screen the column follows the rows of buttons
  if (focusRing_[kRingEnterButton]) OrderTabsAsTheFocusRing();
}

void TGraphWindow::OrderTabsAsTheFocusRing() {
  SetTabOrder(std::vector<TWindow*>(focusRing_.begin(), focusRing_.end()));
}

void TGraphWindow::PressFormulaButton(int slot) {
  // The number field of the Buttons window takes part while that window is open; otherwise the
  // press gets null.
  auto* buttons = static_cast<TButtonsWindow*>(tools_[kButtonsWindow]);
  const ButtonPress press = plotvane::PressFormulaButton(state_.session, *this, state_.buttons, slot,
                                                         buttons ? &buttons->NumberField() : nullptr);
  if (press != ButtonPress::Evaluated) return;
  fields_[1]->SetFocus();
  (state_.buttons.entries[slot].formula2.Empty() ? *fields_[0] : *fields_[1]).CaretToEnd();
}

// --- keys and the focus ----------------------------------------------------

int TGraphWindow::FocusIndex() const {
  // The result is -1 when nothing has the focus, or a window outside the ring such as a tool
  // window's field. Slots without a button are null and are passed over.
  const TWindow* focus = FocusWindow();
  if (!focus) return -1;
  for (int i = 0; i < kFocusRingSize; ++i) {
    if (focusRing_[i] && focusRing_[i] == focus) return i;
  }
  return -1;
}

TFormulaEdit* TGraphWindow::FocusedField() const {
  const int index = FocusIndex();
  // Null for the Enter button, the formula buttons and -1, so InsertSign() and ClearFocusedField()
  // then do nothing.
  return index >= kRingFirstField && index <= kRingLastField ? fields_[index - kRingFirstField] : nullptr;
}

void TGraphWindow::FocusRingPlace(int index) {
  // The index must lie in the ring, as it is used without a test. The empty place of an undefined
  // slot leaves the focus alone.
  TWindow* target = focusRing_[index];
  if (!target) return;
  target->SetFocus();
  if (index >= kRingFirstField && index <= kRingLastField) fields_[index - kRingFirstField]->CaretToEnd();
}

void TGraphWindow::Enter() {
  CloseErrorWindow();
  const int index = FocusIndex();
  if (index < 0) {
    enter_->SetFocus();
  } else if (index >= kRingFirstButton) {
    PressFormulaButton(index - kRingFirstButton);
  } else {
    EnterCommand(state_.session, *this);
  }
}

void TGraphWindow::GoToValue(int field, char letter) {
  TFormulaEdit& edit = Edit(field);
  edit.SetFocus();
  const int caret = ValueCaretPosition(edit.Text(), letter);
  edit.SetSelection(caret, caret);
}

void TGraphWindow::InsertSign(const char* sign) {
  if (TFormulaEdit* field = FocusedField()) field->ReplaceSelection(sign);
}

void TGraphWindow::ClearFocusedField() {
  if (TFormulaEdit* field = FocusedField()) field->Clear();
}

void TGraphWindow::ShowDebugBox() {
  MessageBox(this, DebugInformationText(), ResourceText(kTextDebugTitle));
}

// --- export and setup files -------------------------------------------------

void TGraphWindow::Export() {
  // A true result from Recompute() ends the command before a dialog opens; the setup commands
  // below follow the same rule.
  if (Recompute(state_.session, *this)) return;
  // The dialog registers itself with this window and withdraws in its destructor, at the end of
  // this scope.
  TExportDialog dialog(*this, pictures_);
  GetApplication().ExecDialog(dialog);
}

void TGraphWindow::ReadSetupFile() {
  if (Recompute(state_.session, *this)) return;
  std::string path = DialogStart(state_, "*.tvo");
  if (!ChooseFile(this, FileDialogMode::Open, path, kHelpReadSetup, ResourceText(821))) return;
  RememberChosenFile(state_, path);
  const SetupRead read = ReadSetupCommand(state_, *this, path, ProgramSetupPlaces());
  SetupApplied(read.fontChanged);
  if (read.read) SetCaption(TitleWithSetup(GetApplication().Name(), path));  // the class sees it was read
}

void TGraphWindow::OpenSetup(const std::string& path) {
  std::string tried = path;
  RememberChosenFile(state_, path);
  const SetupRead read = OpenSetupFile(state_, *this, tried, ProgramSetupPlaces());
  SetupApplied(read.fontChanged);
  if (read.read) SetCaption(TitleWithSetup(GetApplication().Name(), tried));
}

void TGraphWindow::SaveSetupFile() {
  if (Recompute(state_.session, *this)) return;
  std::string path = DialogStart(state_, "*.tvo");
  if (!ChooseFile(this, FileDialogMode::Save, path, kHelpSaveSetup, ResourceText(837))) return;
  RememberChosenFile(state_, path);
  if (SaveSetup(state_, *this, path,
                [this](const std::string& existing) { return AskOverwrite(this, ResourceText(837), existing); })) {
    SetCaption(TitleWithSetup(GetApplication().Name(), path));
  }
}

void TGraphWindow::SetupApplied(bool fontChanged) {
  // All slots are rebuilt, defined or not, so that buttons of the setup before disappear.
  for (int slot = 0; slot < kButtonSlotCount; ++slot) RebuildFormulaButton(slot);
  if (!fontChanged) return;
  for (TFormulaEdit* field : fields_) ApplyFormulaFont(*field);
}

void TGraphWindow::ApplyFormulaFont(TFormulaEdit& field) const {
  const FormulaFont& font = state_.font;
  if (!font.created) return;
  // A tool window's field is made before its window opens and grows with
  // it: it takes the font once it has its size.
  if (!field.IsCreated()) {
    // The callback keeps this window's pointer and runs in the field's set-up, so this window must
    // still exist then.
    field.WhenSetUp([this](TFormulaEdit& created) { ApplyFormulaFont(created); });
    return;
  }
  TFontSpec spec;
  spec.faceName = font.name.Str();
  // The client height times ContentScale() gives the pixels: a height of 30 at a scale of 1.5
  // makes 45, and a fraction is cut off.
  const int fieldPixels = static_cast<int>(field.GetClientRect().Height() * field.ContentScale());
  spec.pixelHeight = FormulaFontPixels(font, scale_.height(), fieldPixels);
  spec.weight = font.weight;
  spec.fixedPitch = true;  // the modern family: strokes of one width
  field.SetFont(spec);
}

void TGraphWindow::AskExit() {
  int answer;
  {
    TExitDialog dialog(this);  // gone before the window it belongs to
    answer = GetApplication().ExecDialog(dialog);
  }
  if (answer == TExitDialog::kYes) CloseWindow();
}

// --- the UserInterface of the equation handling -----------------------------

std::uint32_t TGraphWindow::TickCount() { return plotvane::TickCount(); }

void TGraphWindow::ShowErrorWindow(int code, const char* text, int owner) {
  // One error window at a time: the old one is closed before its pointer is overwritten.
  CloseErrorWindow();
  // Numbers outside the tool range, and a tool that is not open, give null; the error window then
  // belongs to the export dialog or, failing that, to this window. The owner chosen here is also
  // the parent that CloseErrorWindowOf() compares, so an owner that goes away can take its error
  // window along.
  TToolWindow* tool = owner > kMainWindow && owner < kToolWindowCount ? tools_[owner] : nullptr;
  if (tool) {
    errorWindow_ = new TErrorWindow(tool, *tool, code, text ? text : "");
  } else if (owner == kExportDialog && dialogOwner_) {
    errorWindow_ = new TErrorWindow(dialogOwner_, *dialogHost_, code, text ? text : "");
  } else {
    errorWindow_ = new TErrorWindow(this, *this, code, text ? text : "");
  }
  // Next to the main-window field that holds the marked text (the
  // placer then keeps it off the other fields and the buttons).
  const int field = state_.session.language.error.field;
  if (!tool && field >= kEquationField1 && field <= kYField) {
    const TRect at = Edit(field).GetScreenRect();
    const TRect box = errorWindow_->GetWindowRect();
    const double scale = GetApplication().WindowScale();
    // The box has its unscaled size, while the field's rectangle is the one on the screen: at a
    // window scale of 1.5, a box of 300 by 280 is placed as 450 by 420.
    const ControlRect place =
        PlaceNextTo(ControlRect{at.left, at.top, at.Width(), at.Height()}, static_cast<int>(box.Width() * scale),
                    static_cast<int>(box.Height() * scale), ScreenWidth(), ScreenHeight());
    errorWindow_->MoveWindowOnScreen(place.x, place.y, place.width, place.height);
  }
  errorWindow_->Create();
}

void TGraphWindow::CloseErrorWindow() {
  // The pointer is not reset here: the window's destructor tells its host through
  // ErrorWindowGone().
  if (errorWindow_) errorWindow_->Destroy();
}

void TGraphWindow::SetBusy(bool busy) { GetApplication().BusyCursor(busy); }
void TGraphWindow::SetBusyKeepingInput(bool busy) {
  GetApplication().BusyCursor(busy, TApplication::QueuedInput::Keep);
}

// Every change of the curve table or the mark repaints the graph; the
// Colors / Freeze window's box follows the selected entry then.
void TGraphWindow::InvalidateGraph() {
  const SurfaceRect& area = state_.graph.graphArea;
  InvalidateRect(TRect{area.left, area.top, area.right, area.bottom});
  if (auto* colors = static_cast<TColorsWindow*>(tools_[kColorsWindow])) colors->ShowFrozenFlag();
  if (auto* sliders = static_cast<TSlidersWindow*>(tools_[kSlidersWindow])) sliders->Refresh();
  if (auto* table = static_cast<TTableWindow*>(tools_[kTableWindow])) table->Refresh();
  if (auto* area = static_cast<TAreaWindow*>(tools_[kAreaWindow])) area->Refresh();
}

// --- the tool windows --------------------------------------------------------

void TGraphWindow::OpenTool(int which) {
  const ToolOpening opening = OpenToolWindow(state_, *this, which);
  if (opening == ToolOpening::Focused && tools_[which]) tools_[which]->SetFocus();
  if (opening != ToolOpening::Opened) return;
  TToolWindow* tool = nullptr;
  switch (which) {
    case kAxesWindow: tool = new TAxesWindow(*this); break;
    case kColorsWindow: tool = new TColorsWindow(*this); break;
    case kButtonsWindow: tool = new TButtonsWindow(*this); break;
    case kDecimalsWindow: tool = new TDecimalsWindow(*this); break;
    case kLogFileWindow: tool = new TLogFileWindow(*this); break;
    case kSlidersWindow: tool = new TSlidersWindow(*this); break;
    case kTableWindow: tool = new TTableWindow(*this); break;
    case kAreaWindow: tool = new TAreaWindow(*this); break;
    default: ToolWindowClosed(state_, which); return;
  }
  tools_[which] = tool;
  // A lesson window gets its room beside the graph before it is shown.
  if (tool->DockedSize().width > 0) LessonWindowsChanged();
  tool->Create();
}

void TGraphWindow::ToolWindowGone(int which) {
  tools_[which] = nullptr;
  if (closing_) return;
  if (which == kSlidersWindow || which == kTableWindow) LessonWindowsChanged();  // the graph takes its room back
  SetFocus();
  const ErrorState& error = state_.session.language.error;
  if (error.Pending()) Edit(error.field).SetFocus();
}

void TGraphWindow::CloseErrorWindowOf(const TWindow* owner) {
  if (errorWindow_ && errorWindow_->Parent() == owner) errorWindow_->Destroy();
}

TApplication::Placement TGraphWindow::PlaceOtherWindow(const TRect& wanted, bool design) const {
  const TRect area = AvailableScreenArea();
  const ControlRect screen{area.left, area.top, area.Width(), area.Height()};
  // The client area's origin on the screen, and the frame the system
  // draws around a window (as around this one).
  int originX = 0, originY = 0;
  ClientOrigin(originX, originY);
  const std::vector<ControlRect> keepClear = ControlsToKeepClear(layout_, state_.buttons, originX, originY);
  const TRect frame = FrameThickness();
  const FrameMargins margins{frame.left, frame.top, frame.right, frame.bottom};
  const ControlRect asked{wanted.left, wanted.top, wanted.Width(), wanted.Height()};
  // A window at its designed place moves off the graph where it can; one
  // placed on purpose (the explanation of an error beside its field, a
  // message box) only keeps clear of the controls.
  const ControlRect graph = design ? GraphFrameOnScreen(layout_, originX, originY) : ControlRect{};
  const WindowPlace place =
      PlaceWindow(asked, design ? GetApplication().WindowScale() : 1.0, keepClear, screen, margins, graph);
  const ControlRect& r = place.rect;
  if (!design) return TApplication::Placement{TRect{r.x, r.y, r.x + r.width, r.y + r.height}, GetApplication().WindowScale()};
  return TApplication::Placement{TRect{r.x, r.y, r.x + r.width, r.y + r.height}, place.scale};
}

void TGraphWindow::ShowMessage(const std::string& text, const std::string& caption) {
  MessageBox(this, text, caption);
}

void TGraphWindow::MarkErrorField() {
  const ErrorState& error = state_.session.language.error;
  // Runs at each paint of the error window; with no error pending, the selections stay as they
  // are.
  if (error.Pending()) Edit(error.field).SetSelection(error.span.start, error.span.end);
}

void TGraphWindow::FocusAfterError() {
  // While this window is being destroyed the focus stays untouched. Otherwise the window takes it
  // first and keeps it when no error is pending.
  if (closing_) return;
  SetFocus();
  const ErrorState& error = state_.session.language.error;
  if (error.Pending()) Edit(error.field).SetFocus();
}

}  // namespace plotvane
