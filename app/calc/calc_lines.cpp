// The table of the terminal face's lines: every line that starts with ">"
// is looked up here by its first word, and the answer to an unknown line
// lists these names. A new line is one row and the member that does it,
// which no other row shares.
#include <string>

#include "app/calc/calc_session.h"
#include "language/windows1252.h"

namespace plotvane {
namespace {

// The lines of one window share the usage text that answers a wrong one.
const char kAxesUsage[] =
    "usage: >axes XFROM XTO YFROM YTO  (four constants, each written without blanks), "
    ">axis I TEXT, >step I up|down (I: 0 x from, 1 x to, 2 y from, 3 y to), >auto, >regret";
const char kViewUsage[] =
    "usage: >zoom X Y FACTOR (the ranges times FACTOR about the point X, Y; 0.5 is a wheel notch forward), "
    ">pan DX DY (the view moved by whole ticks), >home, >grid on|off";
const char kColorsUsage[] = "usage: >color K (0 .. 8), >freeze on|off, >delete, >delete all, >regret";
const char kButtonsUsage[] = "usage: >button N NAME<tab>FORMULA1<tab>FORMULA2, >unbutton N, >press N (N: 1 .. 8)";
const char kDecimalsUsage[] =
    "usage: >decimals DIGITS POINT FLOAT POWER (POINT 0 comma, 1 point; FLOAT 0 fixed, 1 floating; "
    "POWER 0 1E6, 1 1*10^6), >decimals-cancel with the same arguments";
const char kFileUsage[] =
    "usage: >read PATH, >save PATH, >save-keep PATH (No to the overwrite question), "
    ">log MODE (2 save all equations, 1 save only errors, 0 no log-file, 3 delete log-file), >log-cancel";
const char kSliderUsage[] =
    "usage: >slider LETTER VALUE (a number or constant expression), >slider-range LETTER FROM TO STEP "
    "(each without blanks), >play LETTER N (N frames of Play)";
const char kTableUsage[] =
    "usage: >table FROM STEP ROWS (each without blanks; the JSON gains \"table\"), >table-export FILE.csv";
const char kExportUsage[] = "usage: >export FILE (FILE ending in .bmp, .wmf, .png, .svg or .pdf), >copy result";

}  // namespace

const CalcSession::Line CalcSession::kLines[] = {
    {">x", "usage: >x TEXT  (typed into the x field, then Enter)", &CalcSession::XLine},
    {">y", "usage: >y TEXT  (typed into the y field, then Enter)", &CalcSession::YLine},
    {">click", "usage: >click X Y  (X and Y: a point of the coordinate system, such as 2 or -0.5)",
     &CalcSession::ClickLine},
    {">axes", kAxesUsage, &CalcSession::AxesLine},
    {">axis", kAxesUsage, &CalcSession::AxisLine},
    {">step", kAxesUsage, &CalcSession::StepLine},
    {">auto", kAxesUsage, &CalcSession::AutoLine},
    {">regret", "usage: >regret  (the Regret of the open Axes or Colors / Freeze window)", &CalcSession::RegretLine},
    {">esc",
     "usage: >esc [I]  (Esc in the open Axes or Colors / Freeze window: with I it empties limit field I of the Axes "
     "window, without it closes the window)",
     &CalcSession::EscLine},
    {">zoom", kViewUsage, &CalcSession::ZoomLine},
    {">pan", kViewUsage, &CalcSession::PanLine},
    {">home", kViewUsage, &CalcSession::HomeLine},
    {">grid", kViewUsage, &CalcSession::GridLine},
    {">look",
     "usage: >look classroom (thick curves in colors of their own, numbers at the ticks, the grid) or "
     ">look program (the program's own look)",
     &CalcSession::LookLine},
    {">color", kColorsUsage, &CalcSession::ColorLine},
    {">freeze", kColorsUsage, &CalcSession::FreezeLine},
    {">delete", kColorsUsage, &CalcSession::DeleteLine},
    {">derivative", "usage: >derivative on|off  (the Derivative box of the Colors / Freeze window)",
     &CalcSession::DerivativeLine},
    {">button", kButtonsUsage, &CalcSession::ButtonLine},
    {">unbutton", kButtonsUsage, &CalcSession::UnbuttonLine},
    {">press", kButtonsUsage, &CalcSession::PressLine},
    {">decimals", kDecimalsUsage, &CalcSession::DecimalsLine},
    {">decimals-cancel", kDecimalsUsage, &CalcSession::DecimalsCancelLine},
    {">close", "usage: >close  (closes the open tool window with its Close or OK button)", &CalcSession::CloseLine},
    {">read", kFileUsage, &CalcSession::ReadLine},
    {">save", kFileUsage, &CalcSession::SaveLine},
    {">save-keep", kFileUsage, &CalcSession::SaveKeepLine},
    {">log", kFileUsage, &CalcSession::LogLine},
    {">log-cancel", kFileUsage, &CalcSession::LogCancelLine},
    {">export", kExportUsage, &CalcSession::ExportLine},
    {">copy", kExportUsage, &CalcSession::CopyLine},
    {">slider", kSliderUsage, &CalcSession::SliderLine},
    {">slider-range", kSliderUsage, &CalcSession::SliderRangeLine},
    {">play", kSliderUsage, &CalcSession::PlayLine},
    {">table", kTableUsage, &CalcSession::TableLine},
    {">table-export", kTableUsage, &CalcSession::TableExportLine},
    {">tangent",
     "usage: >tangent [on|off]  (the Tangent box: the tangent and slope at the marked point; on when omitted)",
     &CalcSession::TangentBoxLine},
    {">trace",
     "usage: >trace right N, >trace left N (the mark N pixel columns along its curve), >trace next, "
     ">trace previous (the next or previous curve at the same x)",
     &CalcSession::TraceLine},
    {">print",
     "usage: >print FILE.pdf [SIZE]  (FILE.pdf: the rest of the line, blanks and all; SIZE: the side of the "
     "printed square in millimeters, 10 up to what the page allows; 0 the largest)",
     &CalcSession::PrintFileLine},
};
const std::size_t CalcSession::kLineCount = sizeof kLines / sizeof kLines[0];

// The first word ends at the first blank; the arguments are what follows it.
bool CalcSession::CommandLine(const std::string& text, std::string& problem) {
  const std::size_t blank = text.find(' ');
  const std::string command = text.substr(0, blank);
  const std::string arguments = blank == std::string::npos ? std::string() : text.substr(blank + 1);
  for (std::size_t i = 0; i < kLineCount; ++i) {
    if (command == kLines[i].name) return (this->*kLines[i].handler)(kLines[i], arguments, problem);
  }
  // The word as the program reads it, so that no broken UTF-8 is echoed.
  problem = "unknown line " + Utf8FromWindows1252(Windows1252FromUtf8(command)) + ": the lines are ";
  for (std::size_t i = 0; i < kLineCount; ++i) {
    problem += i == 0 ? "" : i + 1 == kLineCount ? " and " : ", ";
    problem += kLines[i].name;
  }
  return false;
}

}  // namespace plotvane
