// Checks of the terminal calculator's output text, independent of the code
// that writes it.
#pragma once

#include <string_view>

namespace plotvane_fuzz {

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

// Exactly one JSON object (RFC 8259), blanks around it allowed.
bool IsJsonObject(std::string_view text);

}  // namespace plotvane_fuzz
