// The small text helpers the calculator's lines and reports share.
#pragma once

#include <string>
#include <vector>

#include "language/input_field.h"

namespace plotvane {

struct Word {
  std::size_t at;
  std::string text;
};

// The blank- or tab-separated words of `text` from position `from` on.
std::vector<Word> SplitWords(const std::string& text, std::size_t from);

// A whole word as a number in C syntax (a point, no comma).
bool ReadNumber(const std::string& word, double& v);
// A whole word as a whole number.
bool ReadInteger(const std::string& word, int& v);

// A line of carets under the characters [start, end), one column per character.
std::string MarkerLine(int start, int end);
// The blanks that stand under a UTF-8 text, one a character, so that a
// marker line under the field after it meets its characters.
std::string BlanksUnder(const std::string& utf8);

std::string Utf8(const InputField& field);

// The rest of a line after its leading blanks, as a path: the system's
// bytes as they came, blanks inside included.
std::string PathArgument(const std::string& arguments);

// A path as the terminal shows it: as it is when it is UTF-8, else with
// "?" for what is not.
std::string ShownPath(const std::string& path);

}  // namespace plotvane
