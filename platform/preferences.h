// The user's choices that the program keeps between runs, in the user's
// configuration (QSettings, a file under the XDG config folder, normally
// ~/.config/plotvane/plotvane.conf); never in setup files.
#pragma once

#include <string>

namespace plotvane {

// The text kept under `key`, or `fallback` when there is none.
std::string ReadPreference(const std::string& key, const std::string& fallback);
void WritePreference(const std::string& key, const std::string& value);

}  // namespace plotvane
