/*
 * Looks a text up by its id and turns a null result into an empty string, since std::string cannot
 * be built from null.
 */
#include "platform/resource_text.h"

#include <QString>

#include "platform/text_codec.h"
#include "resources/string_table.h"

namespace plotvane {

std::string ResourceText(int id) {
  const char* text = StringText(id);
  return text ? std::string(text) : std::string();
}

QString ResourceQString(int id) { return QStringFromWindows1252(ResourceText(id)); }

}  // namespace plotvane
