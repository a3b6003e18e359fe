// The lines of the Export dialog: the graph into a file of the format its
// extension names, and the last results on the clipboard. And the command
// line's export: lines as the calculator takes them, then the file.
#include <ostream>

#include "app/calc/calc_session.h"
#include "app/calc/calc_text.h"
#include "app/logic/command_line.h"
#include "app/logic/export_operations.h"

namespace plotvane {

bool CalcSession::CopyLine(const Line& line, const std::string& arguments, std::string& problem) {
  if (PathArgument(arguments) != "result") return Wrong(line, problem);
  shown_ = Shown::Clipboard;
  clipboard_.clear();
  if (Recompute(state_.session, ui_)) return true;  // the dialog waits for a mended equation
  if (const std::optional<std::string> result = ResultForClipboard(state_, ui_, kMainWindow)) clipboard_ = *result;
  return true;
}

bool CalcSession::ExportLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::string argument = PathArgument(arguments);  // a path stays the system's bytes
  GraphFileFormat format;
  if (argument.empty() || !GraphFileFormatOf(argument, format)) return Wrong(line, problem);
  if (!devices_.pictures && format != GraphFileFormat::Wmf) {
    problem = WithArguments(CatalogText(kTextNoPainter), {ShownPath(argument)});
    return false;
  }
  shown_ = Shown::Export;
  exportReport_.clear();
  exportWritten_ = false;
  if (Recompute(state_.session, ui_)) return true;
  std::string path = argument;
  GraphPictures* pictures = devices_.pictures;
  struct NoPictures final : GraphPictures {
    std::vector<std::uint8_t> Draw(GraphFileFormat, Session&, PrintedEquations) override { return {}; }
  } none;
  const bool written = ExportGraphFile(state_, ui_, path, format, pictures ? *pictures : none,
                                       [](const std::string&) { return true; }, kMainWindow);
  exportWritten_ = written;
  exportReport_ = WithArguments(CatalogText(written ? kTextExported : kTextNotExported), {ShownPath(path)});
  return true;
}

int RunExporter(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, CalcDevices devices) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) return WriteAnswer(out, err, UsageText());
  if (args.empty()) return WrongUsage(err, CatalogText(kTextExportNeedsFile));
  if (args[0].rfind("--", 0) == 0) return WrongUsage(err, WithArguments(CatalogText(kTextUnknownOption), {args[0]}));
  CalcSession calc(CalcOutput::Plain, devices);
  for (std::size_t i = 1; i < args.size(); ++i) calc.Enter(args[i]);
  const std::string answer = calc.Enter(">export " + args[0]);
  if (calc.ui().errorWindowOpen || !calc.LastExportWritten()) {
    err << answer;
    return kExitFailed;
  }
  return WriteAnswer(out, err, answer);
}

}  // namespace plotvane
