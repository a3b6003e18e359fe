// The user's choices that the program keeps between runs (the look), in
// the user's configuration folder: $XDG_CONFIG_HOME/plotvane/plotvane.conf,
// normally ~/.config/plotvane/plotvane.conf; never in setup files. Lines
// "key=value". The file is read only as far as the program writes it, only
// when it is a plain file, and written whole through the atomic writer.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "settings/atomic_file.h"

namespace plotvane {

// The preferences file for the values of $XDG_CONFIG_HOME and $HOME; empty
// when neither is a full path.
std::string PreferencesPath(const char* configHome, const char* home);

// The choices kept in a file, in the order they were written.
using Preferences = std::vector<std::pair<std::string, std::string>>;

// What `path` holds: the well-formed lines of its first few kilobytes. A
// missing file, one that is no plain file (a pipe, a device, a folder) or
// one that cannot be read holds nothing.
Preferences ReadPreferences(const std::string& path);

// The value kept under `key`, or `fallback` when there is none.
std::string PreferenceValue(const Preferences& preferences, const std::string& key, const std::string& fallback);

// Keeps `value` under `key` (a lower-case word; the value one line of
// printable text): the file written again with the other choices it holds,
// its folder made when missing.
FileWriteResult WritePreference(const std::string& path, const std::string& key, const std::string& value);

}  // namespace plotvane
