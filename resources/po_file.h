// Reading the translations of po/: gettext's PO files, whose messages carry
// the catalog number of their text as their context (msgctxt).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plotvane {

// One message of a PO file, its strings still in the file's escaped form
// (the same escapes as the catalog's own data).
struct PoMessage {
  int line = 0;  // of its msgctxt, or of its msgid when it has none
  std::string context;
  std::string msgid;
  std::string msgstr;
  bool fuzzy = false;
};

struct PoFile {
  std::vector<PoMessage> messages;  // the header (empty msgid) left out
  int faultLine = 0;                // the first line that cannot be read, or 0
  std::string fault;
};

// The messages of `po`; reading stops at the first line it cannot read.
PoFile ReadPoFile(std::string_view po);

// The catalog number a message's context names, or -1.
int PoTextNumber(const PoMessage& message);

// Catalog data (resources/text_catalog.h) of the translated messages of
// `po`: neither fuzzy nor empty, with a number for context.
std::string CatalogDataFromPo(std::string_view po);

}  // namespace plotvane
