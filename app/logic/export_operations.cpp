/*
 * Turns the graph and the last results into files and clipboard contents. ExportGraphFile checks
 * for curves, settles the file name and passes a function that draws to WriteExportFile, which
 * calls it only after its checks and the overwrite question. The two clipboard functions return
 * their data instead, or nothing after reporting an error. Failures are reported here through the
 * user interface, so a caller needs just the result.
 */
#include "app/logic/export_operations.h"

#include <filesystem>

#include "app/logic/file_reports.h"
#include "language/number_format.h"
#include "settings/atomic_file.h"
#include "settings/file_names.h"

namespace plotvane {
namespace {

constexpr int kErrNoResult = 46;
constexpr int kErrNoCurve = 47;
constexpr std::size_t kResultTextLimit = 399;

const char* Extension(GraphFileFormat format) {
  switch (format) {
    case GraphFileFormat::Wmf: return ".WMF";
    case GraphFileFormat::Bmp: return ".BMP";
    case GraphFileFormat::Png: return ".png";
    case GraphFileFormat::Svg: return ".svg";
    case GraphFileFormat::Pdf: return ".pdf";
  }
  return "";
}

bool HasCurves(ProgramState& state, UserInterface& ui, int owner) {
  if (state.session.equations.curves.count > 0) return true;
  ReportProblem(ui, kErrNoCurve, nullptr, owner);
  return false;
}

// The metafile is recorded straight from the session; the other formats are drawn by `pictures`.
// An empty result counts as a failure in WriteExportFile.
std::vector<std::uint8_t> FileOf(ProgramState& state, GraphFileFormat format, GraphPictures& pictures) {
  Session& session = state.session;
  if (format == GraphFileFormat::Wmf) return RecordGraphMetafile(session);
  return pictures.Draw(format, session, {});
}

}  // namespace

std::string WithGraphExtension(std::string_view path, GraphFileFormat format) {
  return WithExtension(path, Extension(format));
}

bool ExportGraphFile(ProgramState& state, UserInterface& ui, std::string& path, GraphFileFormat format,
                     GraphPictures& pictures, const OverwriteQuestion& askOverwrite, int owner) {
  if (!HasCurves(state, ui, owner)) return false;
  // The extension comes before the checks, so that they and the overwrite question concern the
  // file really written. `path` is the caller's string, which therefore changes even when the
  // export then fails.
  path = WithGraphExtension(path, format);
  return WriteExportFile(
      ui, path, [&] { return FileOf(state, format, pictures); }, askOverwrite, owner);
}

bool WriteExportFile(UserInterface& ui, const std::string& path, const std::function<std::vector<std::uint8_t>()>& bytesOf,
                     const OverwriteQuestion& askOverwrite, int owner) {
  if (const FileWriteResult checked = CheckFileToWrite(path); !checked.Ok())
    return ReportWriteResult(ui, checked, path, owner);
  std::error_code error;
  // With an error code this call does not throw; when the state of the file cannot be found out it
  // returns false, and the write goes ahead without a question.
  if (std::filesystem::exists(path, error)) {
    if (FileIsReadOnly(path)) {
      ReportProblem(ui, kErrFileProtected, ShownName(path).c_str(), owner);
      return false;
    }
    // A refusal is the user's choice, so it returns false with no error report.
    if (!askOverwrite(path)) return false;
  }
  ui.SetBusy(true);
  // Drawn after the last question, so a refused export costs no drawing time.
  const std::vector<std::uint8_t> bytes = bytesOf();
  // Nothing is written when there are no bytes, so an existing file is not replaced by an empty
  // one; the report is then error 53.
  const FileWriteResult written =
      bytes.empty() ? FileWriteResult{FileWriteError::CannotCreate, 0} : WriteFileAtomically(path, bytes);
  ui.SetBusy(false);
  return ReportWriteResult(ui, written, path, owner);
}

std::optional<ClipboardPicture> GraphForClipboard(ProgramState& state, UserInterface& ui, GraphPictures& pictures,
                                                 int owner) {
  if (!HasCurves(state, ui, owner)) return std::nullopt;
  ui.SetBusy(true);
  ClipboardPicture picture{RecordGraphMetafile(state.session), pictures.Draw(GraphFileFormat::Png, state.session, {})};
  ui.SetBusy(false);
  return picture;
}

std::optional<std::string> ResultForClipboard(ProgramState& state, UserInterface& ui, int owner) {
  const Session& session = state.session;
  const ResultValues& results = session.equations.resultValues;
  if (results.count == 0) {
    ReportProblem(ui, kErrNoResult, nullptr, owner);
    return std::nullopt;
  }
  const Settings& settings = session.settings;
  // Where the comma is the decimal sign it cannot also part the numbers, hence the semicolon.
  const char* separator = settings.numberFormat.pointSeparator ? ",  " : ";  ";
  std::string text;
  for (int i = 0; i < results.count; ++i) {
    if (i > 0) text += separator;
    text += FormatNumber(results.values[i], FormatKind::Result, settings.numberFormat, settings.axes);
  }
  // The limit holds for the joined text, not for each result.
  return text.substr(0, kResultTextLimit);
}

}  // namespace plotvane
