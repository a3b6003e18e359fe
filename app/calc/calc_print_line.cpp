#include "app/calc/calc_print_line.h"

#include "app/calc/calc_text.h"
#include "app/logic/print_command.h"
#include "language/windows1252.h"
#include "printing/print_size.h"

namespace plotvane {
namespace {

const char kPrintUsage[] =
    "usage: >print FILE.pdf [SIZE]  (SIZE: the side of the printed square in millimeters, 10 up to what the "
    "page allows; 0 the largest)";

bool EndsWithPdf(const std::string& name) {
  if (name.size() <= 4) return false;
  std::string end = name.substr(name.size() - 4);
  for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return end == ".pdf";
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
               std::string& problem) {
  const std::vector<Word> words = SplitWords(arguments, 0);
  if (words.empty() || words.size() > 2 || !EndsWithPdf(words[0].text)) {
    problem = kPrintUsage;
    return false;
  }
  if (!pdf) {
    problem = "this build of plotvane has no PDF printer: >print needs the desktop program (PLOTVANE_GUI)";
    return false;
  }
  if (!ReadyToPrint(state, ui)) return true;  // the pending error is the answer
  if (words.size() == 2) EnterPrintSize(state.print, words[1].text);
  FilePrintHost host(*pdf, words[0].text);
  if (RunPrintJob(state.session, state.print, host, ui) == PrintOutcome::Printed) {
    ui.ShowMessage(Windows1252FromUtf8(words[0].text) + ": a square of " + PrintSizeText(state.print.printSize) +
                       " mm",
                   "Printed");
  }
  return true;
}

}  // namespace plotvane
