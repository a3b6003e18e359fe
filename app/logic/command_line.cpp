/*
 * Supplies the texts the program prints about itself and turns the outcome of printing into an
 * exit status. UsageText and VersionText only build strings and touch no stream. WriteAnswer sends
 * a finished text to a stream and checks that it got through, while WrongUsage puts the usage
 * below a message on the error stream.
 */
#include "app/logic/command_line.h"

#include <ostream>

#ifndef PLOTVANE_VERSION
// Has to be a string literal, also when the build defines it: VersionText joins it to its
// neighbours by placing literals side by side.
#define PLOTVANE_VERSION "unknown"
#endif

namespace plotvane {

std::string UsageText() {
  return "usage: plotvane [SETUP.tvo]     the program in its window, with SETUP read after\n"
         "                                the standard setup\n"
         "       plotvane --calc [--json] [--strict] [LINE...]\n"
         "                                the calculator in the terminal: every line is one\n"
         "                                Enter; a tab separates the two equation fields;\n"
         "                                --json writes one JSON object per line; --strict\n"
         "                                ends with status 1 when a line had an error\n"
         "       plotvane --export FILE [LINE...]\n"
         "                                the lines as --calc takes them, then the graph\n"
         "                                into FILE (.bmp, .wmf, .png, .svg or .pdf)\n"
         "       plotvane -h, --help      this text\n"
         "       plotvane -v, --version   the version\n"
         "exit status: 0 done, 1 a failed export, print or write, 2 a wrong command line\n";
}

std::string VersionText() {
  return "plotvane " PLOTVANE_VERSION "\n"
         "License GPL-3.0-or-later: the GNU General Public License, version 3 or later.\n"
         "This is free software: you are free to change and redistribute it.\n";
}

int WriteAnswer(std::ostream& out, std::ostream& err, const std::string& text) {
  out << text;
  // A stream buffers, so a full disk may show up only at the flush. The test also catches a
  // failure of the insertion before it, because the stream keeps its error state.
  if (out.flush()) return kExitOk;
  err << "plotvane: cannot write the answer: the output is full or closed\n";
  return kExitFailed;
}

int WrongUsage(std::ostream& err, const std::string& problem) {
  err << "plotvane: " << problem << "\n" << UsageText();
  return kExitWrongUsage;
}

}  // namespace plotvane
