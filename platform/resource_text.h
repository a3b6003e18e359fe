// Texts of the catalog for window titles, captions and messages.
#pragma once

#include <string>

class QString;

namespace plotvane {

// Text `id` of the catalog in the Windows-1252 that the platform's widgets
// take; empty when the catalog has none.
std::string ResourceText(int id);
// The same text as a Qt string, for the platform's own widgets.
QString ResourceQString(int id);

}  // namespace plotvane
