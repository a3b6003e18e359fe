/*
 * Builds the usage and version texts from the catalog and writes them to the given streams,
 * turning the outcome into an exit status.
 */
#include "app/logic/command_line.h"

#include <ostream>

#include "resources/text_catalog.h"

#ifndef PLOTVANE_VERSION
// Stands in when the build defines no version.
#define PLOTVANE_VERSION "unknown"
#endif

namespace plotvane {

// The catalog's texts are UTF-8, as a terminal takes them.
constexpr int kUsageText = 1200;
constexpr int kVersionText = 1201;
constexpr int kCannotWriteText = 1202;

std::string UsageText() { return CatalogText(kUsageText); }

std::string VersionText() { return WithArguments(CatalogText(kVersionText), {PLOTVANE_VERSION}); }

int WriteAnswer(std::ostream& out, std::ostream& err, const std::string& text) {
  out << text;
  // Output may sit in the stream's buffer, so a full disk can show up as late as the flush; an
  // earlier failure of << is still seen here too.
  if (out.flush()) return kExitOk;
  err << CatalogText(kCannotWriteText);
  return kExitFailed;
}

int WrongUsage(std::ostream& err, const std::string& problem) {
  err << "plotvane: " << problem << "\n" << UsageText();
  return kExitWrongUsage;
}

}  // namespace plotvane
