/*
 * Fetches catalog texts by id, asking for the chosen catalog anew at each call and keeping
 * nothing.
 */
#include "platform/resource_text.h"

#include <QString>

#include "resources/languages.h"

namespace plotvane {

std::string ResourceText(int id) {
  const char* text = ChosenCatalog().Windows1252(id);
  return text ? std::string(text) : std::string();
}

QString ResourceQString(int id) { return QString::fromUtf8(ChosenCatalog().Utf8(id)); }

}  // namespace plotvane
