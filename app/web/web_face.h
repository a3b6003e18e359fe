// The browser face: what the page's main window and tool windows hold,
// and every command of the page as one call of the core on the program
// state. The page (app/web/*.js) only turns events into these calls, by
// way of the C functions of web_api.cpp, and shows what they leave here.
#pragma once

#include <array>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "app/logic/calculus_operations.h"
#include "app/logic/graph_mouse.h"
#include "app/logic/program_state.h"
#include "app/logic/tool_window_fields.h"
#include "app/web/canvas_recording.h"
#include "graph/graph_pictures.h"
#include "language/input_field.h"

namespace plotvane {

// The mouse on the graph, as the page reports it.
enum class WebMouse { Down = 0, Move = 1, Up = 2, DoubleClick = 3, Wheel = 4 };

// What the explanation window shows while it is open.
struct WebErrorWindow {
  bool open = false;
  int code = 0;
  std::string text;  // what "%s" of the message receives
  int owner = kMainWindow;
  int report = 0;  // counts the reports, so that the page sees a new one in the same box
};

// The "Solutions" list and the other message boxes, until the page shows them.
struct WebMessage {
  bool pending = false;
  std::string text;
  std::string caption;
};

// The graph for the canvas: what was drawn, where the drawing is to be
// put on the canvas, and the frame side that filled it.
struct WebDrawing {
  CanvasRecording surface;
  int width = 0, height = 0;  // of the canvas, in CSS pixels
  int shiftX = 0, shiftY = 0;  // from drawing units to canvas pixels
  int side = 0;
};

class WebFace final : public UserInterface, public GraphPictures {
 public:
  // The program started; `standardSetup` (the bytes of a STANDARD.TVO
  // the site offers, or empty) read as the desktop reads its own.
  explicit WebFace(const std::vector<std::uint8_t>& standardSetup);
  // The tool windows' field pointers point into the face itself.
  WebFace(const WebFace&) = delete;
  WebFace& operator=(const WebFace&) = delete;

  // --- the main window -------------------------------------------------
  // Typing: the field's whole text (UTF-8) and its selection, marked modified.
  void Type(int field, const std::string& utf8, int selectionStart, int selectionEnd);
  // The Enter command with the focus at `focusIndex` of the focus ring
  // (0 the Enter button, 1 .. 4 the fields, 5 .. 12 the formula buttons, -1 elsewhere).
  void Enter(int focusIndex);
  void PressFormulaButton(int slot);
  // The caret of Ctrl+X and Ctrl+Y in field kXField or kYField.
  int ValueCaret(int field) const;
  void CloseErrorWindow() override;
  // The graph drawn for a canvas of width x height CSS pixels.
  const WebDrawing& Draw(int width, int height);
  void Mouse(WebMouse event, int x, int y, int value);
  // The look of the Axes window's box: the classroom's or the program's own.
  void ChooseLook(bool classroom);
  // The Relations switch of the Define menu.
  void SwitchRelations(bool on);
  // The tracing keys: the mark `steps` pixel columns along its curve
  // (Alt+Left and Alt+Right), or over to the previous or next curve at the
  // same x (Alt+Page Up and Alt+Page Down).
  void TraceAlong(int steps);
  void TraceToCurve(int direction);

  // --- the tool windows ------------------------------------------------
  // 0 focused (already open), 1 blocked by an input error, 2 opened.
  int OpenTool(int window);
  // The window's Close (or OK) button, or its Cancel: false while the
  // window refuses to close.
  bool CloseTool(int window, bool cancel);
  // Esc in the window, in limit field `limit` of the Axes window (-1
  // elsewhere): true when the window closed.
  bool EscapeTool(int window, int limit);
  // Typing into field `index` of the window (the Sliders window's: the
  // control of the row being worked on).
  void TypeToolField(int window, int index, const std::string& utf8);
  void AxesEnter();
  void AxesStep(int limit, int direction);
  void AxesAuto();
  void AxesRegret();
  void Grid(bool on);
  void PickColor(int k);
  void Freeze(bool on);
  void Derivative(bool on);
  void TurningPoints();
  void DeleteCurves(bool all);
  void ColorsRegret();
  void MakeButton();
  void DeleteButton();
  void DecimalsChoice(bool point, bool floatingPoint, bool powerOfTen);
  void ChooseLog(int choice);
  // The Sliders window: the row of `letter` written into the row fields
  // (before the page types what the user changed), Enter in the row, its
  // slider moved to `position`, Play or Stop and one frame of Play.
  void WriteSliderRow(int letter);
  void SliderEnter(int letter);
  void SliderMoved(int letter, int position);
  bool SliderPlay(int letter);
  bool PlayFrame();
  void Tangent(bool on);
  // The Table window: Enter in its fields, and the table as Copy and
  // Export give it (UTF-8).
  void TableEnter();
  std::string TableText(bool csv);
  // The table as the window shows it: tab-separated, a head row first.
  std::string TableView();
  // Whether the core asked for the graph to be repainted since the last call.
  bool TakeRepaint();

  // --- files -------------------------------------------------------------
  // Read setup of a file the user chose: its name and bytes.
  void ReadSetupFile(const std::string& nameUtf8, const std::vector<std::uint8_t>& bytes);
  // Save setup: true with `file` holding the bytes to download.
  bool SaveSetupFile(const std::string& nameUtf8);
  // Read lesson of a file the user chose, and Save lesson into `file`: the
  // bytes the desktop writes for the same lesson.
  void ReadLessonFile(const std::string& nameUtf8, const std::vector<std::uint8_t>& bytes);
  void SaveLessonFile();
  // Export: true with `picture` holding the drawing of the large picture.
  bool ExportPicture(bool svg);
  // Copy result: true with `clipboard` holding the text.
  bool CopyResult();
  // The log file as it is so far.
  std::vector<std::uint8_t> LogBytes();

  // The state the page shows, as one JSON object (UTF-8): the one
  // `plotvane --calc --json` prints.
  std::string StateJson();

  // --- UserInterface -------------------------------------------------------
  InputField& Field(int index) override { return fields_.at(index - kEquationField1); }
  std::uint32_t TickCount() override;
  void ShowErrorWindow(int code, const char* text, int owner) override;
  void SetBusy(bool busy) override {}
  void InvalidateGraph() override { repaint_ = true; }
  void ShowMessage(const std::string& text, const std::string& caption) override;

  // --- GraphPictures: the large picture, recorded for the page -----------
  std::vector<std::uint8_t> Draw(GraphFileFormat format, Session& session, PrintedEquations printed) override;

  ProgramState state;
  WebErrorWindow errorWindow;
  WebMessage message;
  WebDrawing drawing;
  CanvasRecording picture{kPictureStartFontPixels};
  int pictureWidth = 0, pictureHeight = 0, pictureShiftX = 0, pictureShiftY = 0;
  std::vector<std::uint8_t> file;
  std::string clipboard;  // Windows-1252, as the core wrote it

 private:
  GraphMouseTarget MouseTarget();
  void DrawScreen(int side);

  std::array<PlainField, 4> fields_;
  PlainToolFields tools_;
  ToolWindowFields toolFields_ = tools_.Pointers();
  GraphMouse mouse_;
  bool repaint_ = true;
  std::optional<TurningPointList> extremaShown_;  // listed since the state was last read
  bool clipboardShown_ = false;  // Copy result put a text there since the state was last read
};

}  // namespace plotvane
