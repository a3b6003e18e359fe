#include "app/calc/calc_text.h"

#include <algorithm>
#include <charconv>

#include "language/windows1252.h"
#include "resources/number_chars.h"

namespace plotvane {

std::vector<Word> SplitWords(const std::string& text, std::size_t from) {
  std::vector<Word> words;
  std::size_t i = from;
  while (true) {
    i = text.find_first_not_of(" \t", i);
    if (i == std::string::npos) return words;
    const std::size_t end = std::min(text.find_first_of(" \t", i), text.size());
    words.push_back({i, text.substr(i, end - i)});
    i = end;
  }
}

bool IsCommand(const std::string& line, const char* word) {
  const std::size_t n = std::char_traits<char>::length(word);
  return line.compare(0, n, word) == 0 && (line.size() == n || line[n] == ' ');
}

bool ReadNumber(const std::string& word, double& v) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = NumberFromChars(word.data(), end, v);
  return ec == std::errc() && ptr == end;
}

bool ReadInteger(const std::string& word, int& v) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, v);
  return ec == std::errc() && ptr == end;
}

std::string MarkerLine(int start, int end) {
  std::string line(static_cast<std::size_t>(std::max(start, 0)), ' ');
  line.append(static_cast<std::size_t>(end > start ? end - start : 1), '^');
  return line;
}

std::string Utf8(const InputField& field) { return Utf8FromWindows1252(field.Text()); }

}  // namespace plotvane
