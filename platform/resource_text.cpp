#include "platform/resource_text.h"

#include <QString>

#include "resources/text_catalog.h"

namespace plotvane {

std::string ResourceText(int id) {
  const char* text = EnglishCatalog().Windows1252(id);
  return text ? std::string(text) : std::string();
}

QString ResourceQString(int id) { return QString::fromUtf8(EnglishCatalog().Utf8(id)); }

}  // namespace plotvane
