// The terminal face of the program: every input line is one Enter, or one
// of the lines that stand for the other things a user does in the window
// (typing into the x or y field, clicking on the graph, the tool windows).
#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/logic/calculus_operations.h"
#include "app/logic/program_state.h"
#include "app/logic/slider_operations.h"
#include "app/logic/table_operations.h"
#include "app/calc/calc_text.h"
#include "app/logic/tool_window_fields.h"
#include "language/plain_user_interface.h"
#include "graph/graph_pictures.h"
#include "printing/pdf_printer.h"
#include "resources/calc_texts.h"
#include "resources/text_catalog.h"

namespace plotvane {

enum class CalcOutput { Plain, Json };

// What the calculator draws with besides the core: the PDF printer of
// >print and the pictures of >export (the metafile needs neither). Without
// them those lines are refused.
struct CalcDevices {
  PdfPrinterFactory* pdf = nullptr;
  GraphPictures* pictures = nullptr;
};

class CalcSession {
 public:
  explicit CalcSession(CalcOutput output, CalcDevices devices = {});
  // The tool windows' field pointers point into the session itself.
  CalcSession(const CalcSession&) = delete;
  CalcSession& operator=(const CalcSession&) = delete;

  // Takes one UTF-8 input line and returns what to print, ending in a
  // newline. The line is TEXT or TEXT1 <tab> TEXT2 for the equation fields,
  // or one of the command lines of the README (">x 2", ">axes 0 1 0 1", ...).
  std::string Enter(const std::string& line);
  // Whether the last line ended with an input error (a file line's
  // failure included) or was refused.
  bool LastLineFailed() const { return lastLineFailed_; }
  // True when the last >export wrote its file.
  bool LastExportWritten() const { return exportWritten_; }

  ProgramState& state() { return state_; }
  Session& session() { return state_.session; }
  PlainUserInterface& ui() { return ui_; }
  // The tool window the terminal has open (kMainWindow for none).
  int OpenWindow() const;

 private:
  // What the plain output of a line shows besides an error.
  enum class Shown { Fields, Axes, Colors, Buttons, Decimals, Window, Setup, Log, Export, Clipboard, Tangent, Sliders, Table, Area };

  // One line of the terminal face that is not an equation: its name, the
  // usage text that answers it when its arguments are wrong, and the member
  // that does it (false with `problem` set for wrong arguments). The table
  // of them, kLines in calc_lines.cpp, is what the dispatch looks lines up
  // in and what the answer to an unknown line lists: a new line is one row
  // and a member of its own.
  struct Line;
  using LineHandler = bool (CalcSession::*)(const Line& line, const std::string& arguments, std::string& problem);
  struct Line {
    const char* name;  // ">axes"
    int usage;  // the number of its usage text in the catalog
    LineHandler handler;
  };
  static const Line kLines[];
  static const std::size_t kLineCount;
  // A line that starts with ">": the row of its first word does it.
  bool CommandLine(const std::string& text, std::string& problem);

  void EnterEquations(const std::string& text);
  void EnterValue(int field, const std::string& text);
  // The usage of `line` as the problem; false.
  static bool Wrong(const Line& line, std::string& problem);

  // One member a row of kLines: the main window's fields and the graph.
  bool XLine(const Line& line, const std::string& arguments, std::string& problem);
  bool YLine(const Line& line, const std::string& arguments, std::string& problem);
  bool ClickLine(const Line& line, const std::string& arguments, std::string& problem);
  bool PrintFileLine(const Line& line, const std::string& arguments, std::string& problem);
  // The frame of the graph as the window paints it at scale 1: the mapping
  // clicks and the tracing keys are turned back with.
  PlotFrame ScreenFrame();
  // The Axes window; >regret and >esc in the Axes or the Colors / Freeze
  // window, whichever is open; >close.
  bool AxesLine(const Line& line, const std::string& arguments, std::string& problem);
  bool AxisLine(const Line& line, const std::string& arguments, std::string& problem);
  bool StepLine(const Line& line, const std::string& arguments, std::string& problem);
  bool AutoLine(const Line& line, const std::string& arguments, std::string& problem);
  bool RegretLine(const Line& line, const std::string& arguments, std::string& problem);
  bool EscLine(const Line& line, const std::string& arguments, std::string& problem);
  bool CloseLine(const Line& line, const std::string& arguments, std::string& problem);
  bool AxesWindowReady();
  void EnterAxes();
  // The mouse and keys on the graph; >look classroom|program, the look the
  // window's user chooses, so that >export and >print draw the graph in either.
  bool ZoomLine(const Line& line, const std::string& arguments, std::string& problem);
  bool PanLine(const Line& line, const std::string& arguments, std::string& problem);
  bool HomeLine(const Line& line, const std::string& arguments, std::string& problem);
  bool GridLine(const Line& line, const std::string& arguments, std::string& problem);
  bool LookLine(const Line& line, const std::string& arguments, std::string& problem);
  // >relations on|off: the Relations switch of the Define menu.
  bool RelationsLine(const Line& line, const std::string& arguments, std::string& problem);
  const AxisLimitFields* OpenAxisFields() const;
  // Colors / Freeze, Define button and Decimals.
  bool ColorLine(const Line& line, const std::string& arguments, std::string& problem);
  bool FreezeLine(const Line& line, const std::string& arguments, std::string& problem);
  bool DerivativeLine(const Line& line, const std::string& arguments, std::string& problem);
  bool ExtremaLine(const Line& line, const std::string& arguments, std::string& problem);
  bool AreaLine(const Line& line, const std::string& arguments, std::string& problem);
  bool DeleteLine(const Line& line, const std::string& arguments, std::string& problem);
  bool ColorsWindowReady();
  bool ButtonLine(const Line& line, const std::string& arguments, std::string& problem);
  bool UnbuttonLine(const Line& line, const std::string& arguments, std::string& problem);
  bool PressLine(const Line& line, const std::string& arguments, std::string& problem);
  bool ButtonsWindowReady(const std::string& number);
  bool DecimalsLine(const Line& line, const std::string& arguments, std::string& problem);
  bool DecimalsCancelLine(const Line& line, const std::string& arguments, std::string& problem);
  bool DecimalsWindowLine(const Line& line, const std::string& arguments, std::string& problem, bool cancel);
  // The lessons: tracing and the tangent, the sliders and the table.
  bool TraceLine(const Line& line, const std::string& arguments, std::string& problem);
  bool TangentBoxLine(const Line& line, const std::string& arguments, std::string& problem);
  bool SliderLine(const Line& line, const std::string& arguments, std::string& problem);
  bool SliderRangeLine(const Line& line, const std::string& arguments, std::string& problem);
  bool PlayLine(const Line& line, const std::string& arguments, std::string& problem);
  bool TableLine(const Line& line, const std::string& arguments, std::string& problem);
  bool TableExportLine(const Line& line, const std::string& arguments, std::string& problem);
  static bool SliderWords(const std::string& text, std::vector<Word>& words, int& letter, std::size_t least);
  const Slider* SliderOf(const Word& name, int letter, SliderList& list, std::string& problem);
  std::string PlainTable() const;
  std::string PlainSliders() const;
  // The marked field of an error in the Sliders or Table window.
  std::string PlainLessonError() const;
  std::string PlainTangent() const;
  // Export and the clipboard; the setup files and the log.
  bool ExportLine(const Line& line, const std::string& arguments, std::string& problem);
  bool CopyLine(const Line& line, const std::string& arguments, std::string& problem);
  bool ReadLine(const Line& line, const std::string& arguments, std::string& problem);
  bool SaveLine(const Line& line, const std::string& arguments, std::string& problem);
  bool SaveKeepLine(const Line& line, const std::string& arguments, std::string& problem);
  bool LogLine(const Line& line, const std::string& arguments, std::string& problem);
  bool LogCancelLine(const Line& line, const std::string& arguments, std::string& problem);
  bool SetupPath(const Line& line, const std::string& arguments, std::string& problem, std::string& path, bool& ready);
  bool SaveSetupLine(const Line& line, const std::string& arguments, std::string& problem, bool overwrite);
  bool SaveLessonLine(const Line& line, const std::string& arguments, std::string& problem);
  bool ReadLessonLine(const Line& line, const std::string& arguments, std::string& problem);
  // Opens `window` as its menu command does, closing another one first;
  // false when it cannot open.
  bool EnsureOpen(int window);
  // Closes the open tool window as its Close (or OK) button does; false
  // when the window refuses (an input error is pending).
  bool CloseOpenWindow();

  std::string Rejected(const std::string& problem) const;
  std::string PlainReport() const;
  std::string PlainError() const;
  std::string PlainState() const;
  std::string PlainColors() const;
  std::string JsonReport();

  CalcOutput output_;
  CalcDevices devices_;
  ProgramState state_;
  PlainUserInterface ui_;
  // The fields of the tool windows; the Sliders window's row is the one a line works on.
  PlainToolFields tools_;
  ToolWindowFields toolFields_ = tools_.Pointers();
  std::string tableReport_;  // what the last >table-export did
  // What the last line showed besides the fields.
  bool boxShown_ = false;
  std::optional<TurningPointList> extrema_;  // listed by this line
  std::string areaReport_;                   // what the Area window shows after >area
  bool lastLineFailed_ = false;
  Shown shown_ = Shown::Fields;
  std::string setupReport_;  // what the last >read or >save did
  std::string exportReport_;  // what the last >export did
  bool exportWritten_ = false;
  std::string clipboard_;     // the text >copy result put on the clipboard
};

// `plotvane --calc [--json] [--strict] [lines...]`. Returns the exit
// status: 0, 1 when the answers could not be written (or, with --strict,
// when a line failed), 2 for a wrong command line.
int RunCalculator(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err, bool interactive, CalcDevices devices = {});

// `plotvane --export FILE [LINE...]`: the lines as the calculator takes
// them, then the graph into FILE in the format of its extension. Returns 0,
// or 1 after printing the error (2 for a wrong command line).
int RunExporter(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, CalcDevices devices);

}  // namespace plotvane
