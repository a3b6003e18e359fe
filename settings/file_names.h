// File names of setups and of the log: the ".tvo" extension, the setup's
// name, and names that differ only in case. Setups come from systems whose
// names ignore case, so "STANDARD.TVO" and "standard.tvo" are one file.
// Paths are the system's bytes (UTF-8): only what is shown of them is
// turned into the program's Windows-1252 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plotvane {

constexpr char kSetupExtension[] = ".tvo";

// Whether the file name of `path` ends in `extension` (in any case) after
// at least one character of its own.
bool EndsWithExtension(std::string_view path, std::string_view extension);

// The path with `extension` (".tvo") added unless its name already ends in
// it, in any case. Nothing is cut: "Klasse 7.1" becomes "Klasse 7.1.tvo".
std::string WithExtension(std::string_view path, std::string_view extension);
inline std::string WithSetupExtension(std::string_view path) { return WithExtension(path, kSetupExtension); }

// The names a setup asked for as `path` is looked for under, in order: the
// name as given (a setup opened from the file manager may have no
// extension), then with ".tvo" added when it lacks it.
std::vector<std::string> SetupNamesFor(std::string_view path);

// The file name without folder and without the ".tvo" ending.
std::string SetupName(std::string_view path);

// Whether two texts of the program (Windows-1252) are the same but for
// case, the case of the Windows-1252 letters.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Whether two UTF-8 file names are the same but for the case of the
// letters that Windows-1252 holds; every other character, and every byte
// that is no UTF-8, must be the same.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// A path as a message or field shows it, in the program's Windows-1252
// text: a character the code page lacks, a byte that is no UTF-8 and a
// control character (a zero byte, a line end) show as "?".
std::string ShownName(std::string_view path);

// Whether the setup is the standard configuration, in any case.
bool IsStandardSetup(std::string_view path);

// The path itself when it names an existing file; else the file of the
// same folder whose name differs from it only in case (the first in name
// order), or the path itself when there is none.
std::string ExistingNameIgnoringCase(const std::string& path);

// Whether a file of that name, in any case, exists.
bool FileExists(const std::string& path);

}  // namespace plotvane
