// The edge between the program's Windows-1252 text and Qt's strings.
#pragma once

#include <string>
#include <string_view>

class QString;

namespace plotvane {

QString QStringFromWindows1252(std::string_view text);
// Characters that Windows-1252 lacks become the byte 0x1A, one per character.
std::string Windows1252FromQString(const QString& text);

// Qt counts a character outside the Basic Multilingual Plane as two units,
// Windows-1252 text as one byte: positions in a field's text are converted.
int QStringIndexFromCharacterIndex(const QString& text, int characterIndex);
int CharacterIndexFromQStringIndex(const QString& text, int qstringIndex);

}  // namespace plotvane
