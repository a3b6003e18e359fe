// >print FILE.pdf [SIZE]: the print job on the PDF printer, for scripts.
#pragma once

#include <string>

#include "app/logic/program_state.h"
#include "language/plain_user_interface.h"
#include "printing/pdf_printer.h"

namespace plotvane {

// SIZE is typed into the size dialog and taken with its OK, so it is read
// and bounded as there; without SIZE the size stays. The job prints the
// graph with the two equation fields' texts into FILE.pdf. A printed file
// is told in a box; a failed job shows error 42, a pending input error
// prints nothing. False with `problem` set (to `usage`
// for wrong arguments) or when there is no PDF printer (`pdf` null).
bool PrintLine(ProgramState& state, PlainUserInterface& ui, PdfPrinterFactory* pdf, const std::string& arguments,
               const char* usage, std::string& problem);

}  // namespace plotvane
