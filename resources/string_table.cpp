/*
 * Looks a text up in whichever language's catalog is currently chosen.
 */
#include "resources/string_table.h"

#include "resources/languages.h"

namespace plotvane {

const char* StringText(int id) { return ChosenCatalog().Windows1252(id); }

}  // namespace plotvane
