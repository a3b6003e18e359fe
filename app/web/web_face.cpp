/*
 * Carries out the page's commands on one program state. Texts are converted from UTF-8 to
 * Windows-1252, the shared operations run with this object as the face they report to, and the
 * outcome stays in members such as errorWindow, drawing, file and clipboard until the page fetches
 * it. Draw records the graph and the shifts that centre it; Mouse takes the same shifts off again,
 * so a drawing must come before mouse input. Setup files, picture export and the table text first
 * need a Recompute that reports no error.
 */
#include "app/web/web_face.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/logic/enter_command.h"
#include "app/logic/export_operations.h"
#include "app/logic/focus_ring.h"
#include "app/logic/formula_buttons.h"
#include "app/logic/log_operations.h"
#include "app/logic/lesson_file.h"
#include "app/logic/relations_switch.h"
#include "app/logic/setup_operations.h"
#include "app/logic/lesson_fields.h"
#include "app/logic/slider_operations.h"
#include "app/logic/table_operations.h"
#include "graph/tangent_line.h"
#include "app/logic/tool_windows.h"
#include "graph/colors_operations.h"
#include "graph/extent_surface.h"
#include "equations/trace_mark.h"
#include "graph/plot.h"
#include "graph/view_operations.h"
#include "language/decimals_operations.h"
#include "language/windows1252.h"
#include "settings/file_names.h"

namespace plotvane {
namespace {

// The large picture of Export, as the desktop draws its PNG and SVG: a
// frame of 1200 units with a blank margin of a thirty-second of it.
constexpr int kPictureFrame = 1200;
// Integer division cuts 37.5 to 37.
constexpr int kPictureMargin = kPictureFrame / 32;
// Room around the graph on the canvas.
constexpr int kCanvasMargin = 4;

// A file of the page lives in the browser's memory only for the call that needs it.
bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // Binary keeps the bytes as they are, and trunc drops the contents of an earlier file of that
  // name. If opening fails, the write does nothing and the result is false.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Only the name of a chosen file: the page's files have no folders.
std::string BaseName(const std::string& name) {
  // Either kind of slash ends the folder part: "C:\work\a.txt" gives "a.txt".
  const std::size_t slash = name.find_last_of("/\\");
  std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  // A name that ends in a slash leaves nothing, and the dots would name a folder, so these get a
  // plain file name instead.
  return base.empty() || base == "." || base == ".." ? std::string("setup") : base;
}

}  // namespace

// The program's own start values come first and the standard setup is read over them; with no
// setup bytes the start values stand.
WebFace::WebFace(const std::vector<std::uint8_t>& standardSetup) {
  StartProgram(state);
  std::string path = kStandardSetup;
  if (!standardSetup.empty() && WriteBytes(path, standardSetup)) {
    ReadSetup(state, *this, path, SetupPlaces{});
    std::remove(kStandardSetup);
  }
  // Done last, so that texts put into the fields during the start do not count as modified.
  for (PlainField& field : fields_) field.SetModified(false);
}

// Milliseconds of a clock that never goes back. The 32 bits wrap after about 49.7 days, so compare
// two ticks by their unsigned difference, not by which is larger.
std::uint32_t WebFace::TickCount() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void WebFace::ShowErrorWindow(int code, const char* text, int owner) {
  // The right side is built from the old window, so the report number goes on counting, and the
  // same error shown twice can be told apart.
  errorWindow = WebErrorWindow{true, code, text ? text : "", owner, errorWindow.report + 1};
}

// The rest stays, above all the report number that the next error counts on from.
void WebFace::CloseErrorWindow() { errorWindow.open = false; }

// There is room for one message: a new one replaces one still pending.
void WebFace::ShowMessage(const std::string& text, const std::string& caption) {
  message = WebMessage{true, text, caption};
}

// --- the main window ---------------------------------------------------------

void WebFace::Type(int field, const std::string& utf8, int selectionStart, int selectionEnd) {
  // Field numbers start at kEquationField1; at() throws for one outside the fields.
  PlainField& f = fields_.at(field - kEquationField1);
  // Cut after the conversion, so that the limit counts characters and not UTF-8 bytes.
  f.Type(Windows1252FromUtf8(utf8).substr(0, kFieldTextLimit));
  f.SetSelection(selectionStart, selectionEnd);
}

// Tested from the higher index down: from kRingFirstButton on, the distance to it is the button's
// slot; from kRingEnterButton up to there it is the Enter command; a lower index just closes the
// error window.
void WebFace::Enter(int focusIndex) {
  CloseErrorWindow();
  if (focusIndex >= kRingFirstButton) {
    PressFormulaButton(focusIndex - kRingFirstButton);
  } else if (focusIndex >= kRingEnterButton) {
    EnterCommand(state.session, *this);
  }
}

// The number field is handed over only while the buttons window is open. The plotvane:: prefix is
// needed here and below where a method hides the free function of the same name.
void WebFace::PressFormulaButton(int slot) {
  plotvane::PressFormulaButton(state.session, *this, state.buttons, slot,
                               IsToolWindowOpen(state, kButtonsWindow) ? &tools_.buttonNumber : nullptr);
}

int WebFace::ValueCaret(int field) const {
  return ValueCaretPosition(fields_.at(field - kEquationField1).Text(), field == kXField ? 'x' : 'y');
}

// The square frame as large as the canvas allows with the labels around
// it: the side of the last drawing is kept while it fits, and corrected
// from the extent of a drawing that did not.
const WebDrawing& WebFace::Draw(int width, int height) {
  // A new canvas size starts from a guess of 7/8 of the shorter side: 800 x 600 gives 525.
  if (width != drawing.width || height != drawing.height || drawing.side <= 0) {
    drawing.width = width;
    drawing.height = height;
    drawing.side = std::max(16, std::min(width, height) * 7 / 8);
  }
  // The lower bound keeps the room positive on a canvas smaller than its margins.
  const int roomX = std::max(16, width - 2 * kCanvasMargin), roomY = std::max(16, height - 2 * kCanvasMargin);
  // Labels need not shrink in step with the frame, so one correction may not be enough; the bound
  // ends a search that does not settle.
  for (int attempt = 0; attempt < 4; ++attempt) {
    // Drops the previous attempt, and also the header that pv_draw puts in front of the
    // operations.
    drawing.surface.Clear();
    ExtentSurface extent(drawing.surface);
    state.graph.graphAreaRight = 0;  // the page paints the canvas grey itself
    DrawGraph(extent, PlotDevice::Screen, 0, drawing.side, kCanvasMargin + drawing.side, kCanvasMargin,
              state.session, state.graph);
    const SurfaceRect box = extent.Empty() ? SurfaceRect{0, 0, drawing.side, drawing.side} : extent.Extent();
    const int usedX = box.right - box.left, usedY = box.bottom - box.top;
    // Centres the whole extent, labels included: on a width of 800, a box from -40 to 560 gets the
    // shift 140 and runs from 100 to 700.
    drawing.shiftX = (width - usedX) / 2 - box.left;
    drawing.shiftY = (height - usedY) / 2 - box.top;
    const double scale = std::min(static_cast<double>(roomX) / usedX, static_cast<double>(roomY) / usedY);
    // Good enough when everything fits and less than 3 percent of the room is left over.
    if (scale >= 1.0 && scale < 1.03) break;
    // When shrinking, one pixel more is taken off, so that rounding cannot leave the drawing too
    // large: 525 at 0.95 gives 498, then 497.
    const int side = static_cast<int>(drawing.side * scale) - (scale < 1.0 ? 1 : 0);
    if (side == drawing.side || side < 16) break;
    drawing.side = side;
  }
  return drawing;
}

GraphMouseTarget WebFace::MouseTarget() {
  // Built anew for each event, because the axes window may have opened or closed since the last
  // one.
  return GraphMouseTarget{state.session, *this, state.graph.plotFrame,
                          IsToolWindowOpen(state, kAxesWindow) ? &toolFields_.axes : nullptr};
}

void WebFace::Mouse(WebMouse event, int x, int y, int value) {
  const GraphMouseTarget target = MouseTarget();
  // From canvas to graph positions: with a shift of 140, canvas x 300 is column 160. For Move,
  // value is a yes or no, for Wheel an amount; the other events ignore it.
  const int column = x - drawing.shiftX, row = y - drawing.shiftY;
  switch (event) {
    case WebMouse::Down: GraphButtonDown(mouse_, target, column, row); break;
    case WebMouse::Move: GraphMouseMove(mouse_, target, column, row, value != 0); break;
    case WebMouse::Up: GraphButtonUp(mouse_, target, column, row); break;
    case WebMouse::DoubleClick: GraphDoubleClick(mouse_, target); break;
    case WebMouse::Wheel: GraphWheel(mouse_, target, column, row, value); break;
  }
}

void WebFace::ChooseLook(bool classroom) {
  plotvane::ChooseLook(state.session, *this, classroom ? Look::Classroom : Look::Program);
}

void WebFace::SwitchRelations(bool on) { plotvane::SwitchRelations(state.session, on); }

void WebFace::TraceAlong(int steps) { TraceAlongCurve(state.session, *this, state.graph.plotFrame, steps); }
void WebFace::TraceToCurve(int direction) { plotvane::TraceToCurve(state.session, *this, direction); }

// --- the tool windows ----------------------------------------------------------

int WebFace::OpenTool(int window) {
  const ToolOpening opening = OpenToolWithFields(state, *this, window, toolFields_);
  // 0 for Focused, 1 for Blocked and 2 for any other result; the page receives these numbers, so
  // keep them in step with it.
  return opening == ToolOpening::Focused ? 0 : opening == ToolOpening::Blocked ? 1 : 2;
}

// True means the window is closed, also when it already was. A cancel cannot be refused here; a
// plain close can, and then the error window stays up.
bool WebFace::CloseTool(int window, bool cancel) {
  if (!IsToolWindowOpen(state, window)) return true;
  if (cancel) {
    CancelToolWindow(state, *this, window);
  } else if (!CloseToolWindow(state, *this, window, toolFields_)) {
    return false;
  }
  // An error that belongs to another window stays open.
  if (errorWindow.open && errorWindow.owner == window) CloseErrorWindow();
  return true;
}

bool WebFace::EscapeTool(int window, int limit) {
  if (!IsToolWindowOpen(state, window)) return true;
  // A limit outside the axis fields, such as -1, stands for no field.
  InputField* field = limit >= 0 && limit < kAxisLimitCount ? toolFields_.axes[limit] : nullptr;
  if (!EscapeToolWindow(state, *this, window, field)) return false;
  if (errorWindow.open && errorWindow.owner == window) CloseErrorWindow();
  return true;
}

// The text is converted before it is cut, so the lengths count characters. A window or index that
// matches no branch is ignored.
void WebFace::TypeToolField(int window, int index, const std::string& utf8) {
  const std::string text = Windows1252FromUtf8(utf8);
  if (window == kAxesWindow && index >= 0 && index < kAxisLimitCount) {
    tools_.axes[index].Type(text.substr(0, kAxisFieldTextLength - 1));
  } else if (window == kButtonsWindow && index == 0) {
    tools_.buttonNumber.Type(text.substr(0, kButtonFieldTextLength - 1));
    // Must follow the typing, since it works from the new number and may concern the name field
    // too.
    ButtonNumberChanged(state.buttons, tools_.buttonNumber, tools_.buttonName);
  } else if (window == kButtonsWindow && index == 1) {
    tools_.buttonName.Type(text.substr(0, kButtonFieldTextLength - 1));
  } else if (window == kDecimalsWindow) {
    tools_.digits.Type(text.substr(0, kDigitsFieldTextLength - 1));
    // The digits are read into the number format at once, without waiting for Enter.
    ReadDigits(tools_.digits.Text(), state.session.settings.numberFormat);
  } else if (window == kSlidersWindow && index >= 0 && index < kSliderControls) {
    tools_.slider[index].Type(text.substr(0, kLessonFieldTextLength - 1));
  } else if (window == kTableWindow && index >= 0 && index < kTableControls) {
    tools_.table[index].Type(text.substr(0, kLessonFieldTextLength - 1));
  }
}

void WebFace::AxesEnter() { EnterAxisFields(state.tools.axes, state.session, *this, toolFields_.axes); }
void WebFace::AxesStep(int limit, int direction) {
  StepAxisLimit(state.tools.axes, state.session, *this, toolFields_.axes, limit, direction);
}
void WebFace::AxesAuto() { AutoScale(state.tools.axes, state.session, *this, toolFields_.axes); }
void WebFace::AxesRegret() { RegretAxes(state.tools.axes, state.session, *this, toolFields_.axes); }
void WebFace::Grid(bool on) { ShowGrid(state.session, *this, on); }
void WebFace::PickColor(int k) { PickCurveColor(state.session, *this, k); }
void WebFace::Freeze(bool on) { FreezeCurve(state.session, on); }
void WebFace::Derivative(bool on) { DrawDerivative(state.session, *this, on); }
void WebFace::TurningPoints() { extremaShown_ = ShowTurningPoints(state, *this); }
void WebFace::DeleteCurves(bool all) {
  if (all) {
    DeleteAllCurves(state.session, *this);
  } else {
    DeleteCurve(state.session, *this);
  }
}
void WebFace::ColorsRegret() { RegretColors(state.tools.colors, state.session, *this); }
void WebFace::MakeButton() { PressMakeButton(state, *this, toolFields_); }
void WebFace::DeleteButton() { PressDeleteButton(state, *this, toolFields_); }

void WebFace::DecimalsChoice(bool point, bool floatingPoint, bool powerOfTen) {
  ChooseDecimals(state, {point, floatingPoint, powerOfTen}, tools_.digits);
}

void WebFace::ChooseLog(int choice) { PressLogChoice(state, *this, choice); }

void WebFace::WriteSliderRow(int letter) {
  const SliderList list = ListSliders(state, *this);
  // A letter without a slider leaves the fields as they are.
  if (const Slider* slider = list.Find(letter)) WriteSliderFields(state, *slider, toolFields_.slider);
}

void WebFace::SliderEnter(int letter) {
  // Play stops first, so that no later frame moves a slider away from the value being entered.
  StopPlay(state);
  EnterSliderFields(state, *this, letter, toolFields_.slider);
}

void WebFace::SliderMoved(int letter, int position) { MoveSliderTo(state, *this, letter, position); }

// Play of a row that plays stops it; of another row, stops that and starts this one.
bool WebFace::SliderPlay(int letter) {
  // Must be read before StopPlay, which ends the very state it asks about.
  const bool wasPlaying = IsPlaying(state) && state.lessons.sliders.playing == letter;
  StopPlay(state);
  return !wasPlaying && StartPlay(state, *this, letter);
}

bool WebFace::PlayFrame() { return plotvane::PlayFrame(state, *this); }
void WebFace::Tangent(bool on) { ShowTangent(state.session, *this, on); }
void WebFace::TableEnter() { EnterTableFields(state, *this, toolFields_.table); }

// An empty text means that Recompute stopped with an error. The CSV goes out as TableCsv makes it;
// the tab-separated text still has to be converted from Windows-1252.
std::string WebFace::TableText(bool csv) {
  CloseErrorWindow();
  if (Recompute(state.session, *this)) return "";
  return csv ? TableCsv(state) : Utf8FromWindows1252(TableTsv(state));
}

// Unlike TableText it neither recomputes nor closes the error window, so showing the table does
// not disturb an error on view.
std::string WebFace::TableView() { return Utf8FromWindows1252(TableTsv(state)); }

// Asking also clears the mark, so several requests between two calls lead to one painting.
bool WebFace::TakeRepaint() {
  const bool repaint = repaint_;
  repaint_ = false;
  return repaint;
}

// --- files -----------------------------------------------------------------

// The chosen file is put where Read setup looks for the name, so that the
// core reads it as the desktop reads a file from its disk.
void WebFace::ReadSetupFile(const std::string& nameUtf8, const std::vector<std::uint8_t>& bytes) {
  CloseErrorWindow();
  if (Recompute(state.session, *this)) return;
  std::string path = Windows1252FromUtf8(BaseName(nameUtf8));  // read as given, as the desktop does
  // The command gets path as a variable, and path is what is shown afterwards; this copy makes
  // sure that the file written here is the one removed.
  const std::string stored = path;
  WriteBytes(stored, bytes);
  ReadSetupCommand(state, *this, path, SetupPlaces{});
  state.filePath.Assign(path);
  std::remove(stored.c_str());
}

bool WebFace::SaveSetupFile(const std::string& nameUtf8) {
  CloseErrorWindow();
  if (Recompute(state.session, *this)) return false;
  std::string path = Windows1252FromUtf8(BaseName(nameUtf8));
  // A leftover under the completed name goes first, and the callback answers yes to whatever
  // SaveSetup asks, as nobody can be asked in the middle of the call.
  std::remove(WithSetupExtension(path).c_str());
  const bool saved = SaveSetup(state, *this, path, [](const std::string&) { return true; });
  // A failed save empties file, so that the page cannot take the bytes of an earlier save for this
  // one.
  file = saved ? ReadBytes(path) : std::vector<std::uint8_t>();
  std::remove(path.c_str());
  state.filePath.Assign(path);
  return saved;
}

void WebFace::ReadLessonFile(const std::string& nameUtf8, const std::vector<std::uint8_t>& bytes) {
  CloseErrorWindow();
  const std::string name = Windows1252FromUtf8(BaseName(nameUtf8));
  // A view into bytes, with no copy and no file on the way; it must not be kept beyond this call.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  ReadLessonBytes(state, *this, text, ShownName(name));
}

// Setups, lessons and the log share file, so the page has to fetch the bytes before the next of
// these commands.
void WebFace::SaveLessonFile() {
  const std::string text = CurrentLessonText(state, *this);
  file.assign(text.begin(), text.end());
}

bool WebFace::ExportPicture(bool svg) {
  CloseErrorWindow();
  if (Recompute(state.session, *this)) return false;
  std::string path = "graph";
  const GraphFileFormat format = svg ? GraphFileFormat::Svg : GraphFileFormat::Png;
  std::remove(WithGraphExtension(path, format).c_str());
  const bool written =
      ExportGraphFile(state, *this, path, format, *this, [](const std::string&) { return true; }, kMainWindow);
  std::remove(path.c_str());
  return written;
}

// The page makes the file of the recording (a canvas for PNG, SVG
// elements); the core's export gets the recording's bytes to write.
std::vector<std::uint8_t> WebFace::Draw(GraphFileFormat format, Session& session, PrintedEquations printed) {
  GraphView view;  // only a Screen drawing writes to it
  CanvasRecording measure(picture.FontPixels());
  ExtentSurface extent(measure);
  DrawGraph(extent, PlotDevice::Printer, 0, kPictureFrame, kPictureFrame, 0, session, view, printed);
  // Leaves before picture and its measures are touched, so those of an earlier export stay as they
  // were.
  if (extent.Empty()) return {};
  const SurfaceRect box = extent.Extent();
  // The margin counts on both sides: a box from -50 to 1240 gives a width of 1290 + 74 = 1364 and
  // a shift of 37 + 50 = 87.
  pictureWidth = box.right - box.left + 2 * kPictureMargin;
  pictureHeight = box.bottom - box.top + 2 * kPictureMargin;
  pictureShiftX = kPictureMargin - box.left;
  pictureShiftY = kPictureMargin - box.top;
  picture = measure;
  // Four bytes for each integer, in the machine's own byte order.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(picture.Ops().data());
  return std::vector<std::uint8_t>(bytes, bytes + picture.Ops().size() * sizeof(std::int32_t));
}

bool WebFace::CopyResult() {
  CloseErrorWindow();
  const std::optional<std::string> text = ResultForClipboard(state, *this, kMainWindow);
  // Emptied when there is no result, so that an older one is not copied again; clipboardShown_
  // tells that case from a result that is an empty text.
  clipboard = text ? *text : std::string();
  clipboardShown_ = text.has_value();
  return text.has_value();
}

// Read from the log's file at each call, and empty when that cannot be opened.
std::vector<std::uint8_t> WebFace::LogBytes() { return ReadBytes(std::string(state.session.log.Path())); }

}  // namespace plotvane
