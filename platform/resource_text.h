// Texts of the program's string table for window titles, captions and messages.
#pragma once

#include <string>

class QString;

namespace plotvane {

// The Windows-1252 text of string `id`; empty when the table has none.
std::string ResourceText(int id);
// The same text as a Qt string, for the platform's own widgets.
QString ResourceQString(int id);

}  // namespace plotvane
