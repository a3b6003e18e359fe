/*
 * Converts text by way of UTF-8, and positions by walking the string from its start, one or two
 * units per character.
 */
#include "platform/text_codec.h"

#include <QString>

#include "language/windows1252.h"

namespace plotvane {

QString QStringFromWindows1252(std::string_view text) {
  return QString::fromStdString(Utf8FromWindows1252(text));
}

std::string Windows1252FromQString(const QString& text) {
  return Windows1252FromUtf8(text.toStdString());
}

int QStringIndexFromCharacterIndex(const QString& text, int characterIndex) {
  int index = 0;
  // With one surrogate pair between "a" and "b", character 2 is unit 3. An index past the end
  // stops at the text's size, a negative one gives 0.
  for (int character = 0; character < characterIndex && index < text.size(); ++character)
    index += (text.at(index).isHighSurrogate() && index + 1 < text.size()) ? 2 : 1;
  return index;
}

int CharacterIndexFromQStringIndex(const QString& text, int qstringIndex) {
  int characters = 0;
  // A position inside a surrogate pair counts the whole pair: in the same text units 2 and 3 both
  // give 2.
  for (int index = 0; index < qstringIndex && index < text.size(); ++characters)
    index += (text.at(index).isHighSurrogate() && index + 1 < text.size()) ? 2 : 1;
  return characters;
}

}  // namespace plotvane
