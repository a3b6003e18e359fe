// Small helpers for writing JSON: the calculator's lines and the state the page shows.
#pragma once

#include <string>

namespace plotvane {

// A JSON string literal of UTF-8 text.
std::string JsonString(const std::string& utf8);

// A number as its shortest round-trip decimal; infinities and NaN as the
// strings "inf", "-inf" and "nan".
std::string JsonNumber(double v);

}  // namespace plotvane
