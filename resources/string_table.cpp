#include "resources/string_table.h"

#include "resources/text_catalog.h"

namespace plotvane {

const char* StringText(int id) { return EnglishCatalog().Windows1252(id); }

}  // namespace plotvane
