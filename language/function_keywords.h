// The function keywords of the formula language, in Windows-1252 capitals.
// They are part of the language, not texts people read: a translation of
// the program leaves them as they are.
#pragma once

#include <array>

namespace plotvane {

// Keyword k compiles to opcode k + 11. The two "//" hold the places of
// negation and squaring and can never match a typed word; the second
// "ROUND" is never reached because the search stops at the first.
constexpr std::array<const char*, 25> kFunctionKeywords = {
    "PI",  "//",  "//",  "SQRT", "SQUAREROOT", "ROUND",  "ROUND",  "MAGNITUDE", "ABS",
    "LN",  "LG",  "LOG", "EXP",  "ANTILOG",    "SIN",    "COS",    "TAN",       "COT",
    "ARCSIN", "ARCCOS", "ARCTAN", "SINH", "COSH", "TANH", "LINE",
};

}  // namespace plotvane
