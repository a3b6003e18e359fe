// How the menu commands that write files (Save setup, Export) report a
// write that failed: the file errors of the program.
#pragma once

#include <string>

#include "language/input_field.h"
#include "settings/atomic_file.h"

namespace plotvane {

// Error 52 for a protected file, 53 for one that cannot be made and 48 for
// one that was not completed, owned by window `owner`. Returns whether the
// file was written.
bool ReportWriteResult(UserInterface& ui, const FileWriteResult& result, const std::string& path,
                       int owner = kMainWindow);

}  // namespace plotvane
