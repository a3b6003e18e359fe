// File names of setups and of the log: the ".tvo" extension, the setup's
// name, and names that differ only in case. Setups come from systems whose
// names ignore case, so "STANDARD.TVO" and "standard.tvo" are one file.
#pragma once

#include <string>
#include <string_view>

namespace plotvane {

// The path with its extension replaced by (or completed with)
// `extension` (".tvo"); an extension that differs only in case stays as
// it was typed.
std::string WithExtension(std::string_view path, std::string_view extension);
inline std::string WithSetupExtension(std::string_view path) { return WithExtension(path, ".tvo"); }

// The file name without folder and extension.
std::string SetupName(std::string_view path);

// Whether two names are the same but for case, the case of the
// Windows-1252 letters.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Whether the setup is the standard configuration, in any case.
bool IsStandardSetup(std::string_view path);

// The path itself when it names an existing file; else the file of the
// same folder whose name differs from it only in case (the first in name
// order), or the path itself when there is none.
std::string ExistingNameIgnoringCase(const std::string& path);

// Whether a file of that name, in any case, exists.
bool FileExists(const std::string& path);

}  // namespace plotvane
