// The table of the terminal face's lines: every line that starts with ">"
// is looked up here by its first word, and the answer to an unknown line
// lists these names. A new line is one row and the member that does it,
// which no other row shares.
#include <string>

#include "app/calc/calc_session.h"
#include "language/windows1252.h"
#include "resources/calc_texts.h"
#include "resources/calculus_texts.h"
#include "resources/text_catalog.h"

namespace plotvane {

const CalcSession::Line CalcSession::kLines[] = {
    {">x", kTextXUsage, &CalcSession::XLine},
    {">y", kTextYUsage, &CalcSession::YLine},
    {">click", kTextClickUsage, &CalcSession::ClickLine},
    {">axes", kTextAxesUsage, &CalcSession::AxesLine},
    {">axis", kTextAxesUsage, &CalcSession::AxisLine},
    {">step", kTextAxesUsage, &CalcSession::StepLine},
    {">auto", kTextAxesUsage, &CalcSession::AutoLine},
    {">regret", kTextRegretUsage, &CalcSession::RegretLine},
    {">esc", kTextEscUsage, &CalcSession::EscLine},
    {">zoom", kTextViewUsage, &CalcSession::ZoomLine},
    {">pan", kTextViewUsage, &CalcSession::PanLine},
    {">home", kTextViewUsage, &CalcSession::HomeLine},
    {">grid", kTextViewUsage, &CalcSession::GridLine},
    {">look", kTextLookUsage, &CalcSession::LookLine},
    {">relations", kTextRelationsUsage, &CalcSession::RelationsLine},
    {">color", kTextColorsUsage, &CalcSession::ColorLine},
    {">freeze", kTextColorsUsage, &CalcSession::FreezeLine},
    {">delete", kTextColorsUsage, &CalcSession::DeleteLine},
    {">extrema", kStrExtremaUsage, &CalcSession::ExtremaLine},
    {">area", kStrAreaUsage, &CalcSession::AreaLine},
    {">derivative", kTextDerivativeUsage, &CalcSession::DerivativeLine},
    {">button", kTextButtonsUsage, &CalcSession::ButtonLine},
    {">unbutton", kTextButtonsUsage, &CalcSession::UnbuttonLine},
    {">press", kTextButtonsUsage, &CalcSession::PressLine},
    {">decimals", kTextDecimalsUsage, &CalcSession::DecimalsLine},
    {">decimals-cancel", kTextDecimalsUsage, &CalcSession::DecimalsCancelLine},
    {">close", kTextCloseUsage, &CalcSession::CloseLine},
    {">read", kTextFileUsage, &CalcSession::ReadLine},
    {">save", kTextFileUsage, &CalcSession::SaveLine},
    {">save-keep", kTextFileUsage, &CalcSession::SaveKeepLine},
    {">log", kTextFileUsage, &CalcSession::LogLine},
    {">log-cancel", kTextFileUsage, &CalcSession::LogCancelLine},
    {">save-lesson", kTextLessonFileUsage, &CalcSession::SaveLessonLine},
    {">read-lesson", kTextLessonFileUsage, &CalcSession::ReadLessonLine},
    {">export", kTextExportUsage, &CalcSession::ExportLine},
    {">copy", kTextExportUsage, &CalcSession::CopyLine},
    {">slider", kTextSliderUsage, &CalcSession::SliderLine},
    {">slider-range", kTextSliderUsage, &CalcSession::SliderRangeLine},
    {">play", kTextSliderUsage, &CalcSession::PlayLine},
    {">table", kTextTableUsage, &CalcSession::TableLine},
    {">table-export", kTextTableUsage, &CalcSession::TableExportLine},
    {">tangent", kTextTangentUsage, &CalcSession::TangentBoxLine},
    {">trace", kTextTraceUsage, &CalcSession::TraceLine},
    {">print", kTextPrintUsage, &CalcSession::PrintFileLine},
};
// Counted from the array, so a new row needs no second change. It has to stand after the rows,
// where the size of the array is known.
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
  std::string names;
  for (std::size_t i = 0; i < kLineCount; ++i) {
    names += i == 0 ? "" : i + 1 == kLineCount ? CatalogText(kTextListAnd) : ", ";
    names += kLines[i].name;
  }
  problem = WithArguments(CatalogText(kTextUnknownLine), {Utf8FromWindows1252(Windows1252FromUtf8(command)), names});
  return false;
}

}  // namespace plotvane
