#include "app/calc/calc_print_line.h"

#include <cerrno>

#include "app/calc/calc_text.h"
#include "resources/calc_texts.h"
#include "resources/string_table.h"
#include "resources/text_catalog.h"
#include "app/logic/file_reports.h"
#include "app/logic/print_command.h"
#include "printing/print_size.h"
#include "settings/file_names.h"

namespace plotvane {
namespace {

bool EndsWithPdf(const std::string& name) {
  if (name.size() <= 4) return false;
  std::string end = name.substr(name.size() - 4);
  for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return end == ".pdf";
}

// The path and the size of a >print line: the whole rest of the line when
// it ends in ".pdf", else the rest up to a last word that is the size.
bool SplitPrintArguments(const std::string& arguments, std::string& path, std::string& size) {
  path = PathArgument(arguments);
  size.clear();
  if (EndsWithPdf(path)) return true;
  const std::size_t blank = path.find_last_of(" \t");
  if (blank == std::string::npos) return false;
  size = path.substr(blank + 1);
  const std::size_t end = path.find_last_not_of(" \t", blank);
  path = end == std::string::npos ? std::string() : path.substr(0, end + 1);
  return EndsWithPdf(path) && !size.empty();
}

// The job without windows: the PDF printer for the named file, no printing
// window and no messages to dispatch, so nothing can set the abort flag.
class FilePrintHost final : public PrintJobHost {
 public:
  FilePrintHost(PdfPrinterFactory& pdf, std::string path) : pdf_(pdf), path_(std::move(path)) {}
  std::unique_ptr<PrinterDevice> OpenPrinter(const PrinterChoice&, bool& cancelled) override {
    cancelled = false;
    return pdf_.OpenPdfPrinter(path_);
  }
  void OpenPrintingWindow(const std::string&) override {}
  void ClosePrintingWindow() override {}
  void DispatchMessages() override {}

 private:
  PdfPrinterFactory& pdf_;
  std::string path_;
};

}  // namespace

bool PrintLine(ProgramState& state, PlainUserInterface& ui, PdfPrinterFactory* pdf, const std::string& arguments,
               const char* usage, std::string& problem) {
  std::string path, size;
  if (!SplitPrintArguments(arguments, path, size)) {
    problem = usage;
    return false;
  }
  if (!pdf) {
    problem = CatalogText(kTextNoPdfPrinter);
    return false;
  }
  if (!ReadyToPrint(state, ui)) return true;  // the pending error is the answer
  // The system would take the path only up to a zero byte: another file.
  if (path.find('\0') != std::string::npos) {
    ReportWriteResult(ui, {FileWriteError::CannotCreate, EINVAL}, path);
    return true;
  }
  if (!size.empty()) EnterPrintSize(state.print, size);
  FilePrintHost host(*pdf, path);
  if (RunPrintJob(state.session, state.print, host, ui) == PrintOutcome::Printed) {
    ui.ShowMessage(WithArguments(StringText(kTextPrintedBox), {ShownName(path), PrintSizeText(state.print.printSize)}),
                   StringText(kTextPrintedCaption));
  }
  return true;
}

}  // namespace plotvane
