/*
 * Writes single JSON values, a string or a number, as text; putting objects together is left to
 * the caller.
 */
#include "app/logic/json_writer.h"

#include <cmath>
#include <cstdio>

#include "resources/number_chars.h"

namespace plotvane {

std::string JsonString(const std::string& utf8) {
  std::string out = "\"";
  for (const char ch : utf8) {
    // Unsigned, because UTF-8 bytes from 0x80 up may be negative as char and would then pass for
    // control characters below.
    const unsigned char c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

std::string JsonNumber(double v) {
  // JSON has no number for NaN or the infinities, so they go out as strings.
  if (std::isnan(v)) return "\"nan\"";
  if (std::isinf(v)) return v > 0 ? "\"inf\"" : "\"-inf\"";
  char buffer[32];
  const auto result = NumberToChars(buffer, buffer + sizeof buffer, v);
  // The length comes from the returned end pointer, not from a terminating null.
  return std::string(buffer, result.ptr);
}

}  // namespace plotvane
