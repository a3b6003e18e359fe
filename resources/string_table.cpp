/*
 * Turns the embedded string data into a lookup by number and can check such data for faults. Both
 * uses run the same line parser, which hands each good line to a callback: the table stores the
 * text, the checker ignores it and keeps only the first fault. The table is built on the first
 * call of StringText, and later calls only index into an array of pointers. These point into one
 * shared buffer, so that buffer must not change once they are taken.
 */
#include "resources/string_table.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace plotvane {

// The bytes of resources/strings.txt, generated at build time.
extern const unsigned char kEmbeddedStringData[];
extern const std::size_t kEmbeddedStringDataSize;

namespace {

std::string_view EmbeddedData() {
  return {reinterpret_cast<const char*>(kEmbeddedStringData), kEmbeddedStringDataSize};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A digit too large for the base fails like any other character: '8' in base 8 gives -1.
int DigitValue(char c, int base) {
  int value = -1;
  if (IsDigit(c)) {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value < base ? value : -1;
}

// Reads exactly `count` digits of `base` at `pos` and returns their value,
// or nothing when one of them is missing or not a digit.
std::optional<int> ReadDigits(std::string_view line, std::size_t pos, int count, int base) {
  if (pos + count > line.size()) return std::nullopt;
  int value = 0;
  for (int i = 0; i < count; ++i) {
    const int digit = DigitValue(line[pos + i], base);
    if (digit < 0) return std::nullopt;
    value = value * base + digit;
  }
  return value;
}

// At most one of `has_string` and `fault` is set; a blank or comment line sets neither. `text` may
// hold a partly decoded string when there is a fault, so test `has_string` before using it.
struct ParsedLine {
  bool has_string = false;  // false for blank and comment lines
  int id = 0;
  std::string text;
  const char* fault = nullptr;
};

// Decodes the quoted text that starts at `pos` (just after the opening quote)
// into `out`; returns a reason when the text is malformed.
const char* ParseQuotedText(std::string_view line, std::size_t pos, std::string& out) {
  while (pos < line.size()) {
    const char c = line[pos];
    if (c == '"') {
      for (++pos; pos < line.size(); ++pos) {
        if (!IsBlank(line[pos])) return "text after the closing quotation mark";
      }
      return nullptr;
    }
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) {
      return "character that is not printable ASCII: write it as an escape";
    }
    if (c != '\\') {
      out += c;
      ++pos;
      continue;
    }
    if (pos + 1 >= line.size()) return "escape at the end of the line";
    const char kind = line[pos + 1];
    // Characters the escape takes up, backslash included: two for the named ones, four for \xE4 or
    // \344.
    int length = 2;
    std::optional<int> byte;
    switch (kind) {
      case 'n': byte = '\n'; break;
      case 'r': byte = '\r'; break;
      case 't': byte = '\t'; break;
      case '"': byte = '"'; break;
      case '\\': byte = '\\'; break;
      case 'x':
        byte = ReadDigits(line, pos + 2, 2, 16);
        length = 4;
        if (!byte) return "\\x needs two hexadecimal digits";
        break;
      default:
        // The character after the backslash is already the first octal digit, so reading starts
        // there: \344 is 3 * 64 + 4 * 8 + 4 = 228, the same byte as \xE4.
        byte = ReadDigits(line, pos + 1, 3, 8);
        length = 4;
        if (!byte) return "unknown escape";
        break;
    }
    // The named escapes are exempt. For the numeric ones this also rules out a zero byte, which
    // would end the text early in the table, and octal values such as \400 that do not fit a byte.
    if ((kind == 'x' || DigitValue(kind, 8) >= 0) && (*byte < 0x80 || *byte > 0xFF)) {
      return "numeric escape outside 0x80 to 0xFF: write the character itself";
    }
    out += static_cast<char>(*byte);
    pos += length;
  }
  return "missing closing quotation mark";
}

ParsedLine ParseLine(std::string_view line) {
  ParsedLine parsed;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::size_t pos = 0;
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  // A comment needs its '#' in the first column; after a blank it is reported as a fault.
  if (pos == line.size() || (pos == 0 && line[0] == '#')) return parsed;
  if (pos != 0 || !IsDigit(line[0])) {
    parsed.fault = "line must start with a string number or #";
    return parsed;
  }
  for (; pos < line.size() && IsDigit(line[pos]); ++pos) {
    parsed.id = parsed.id * 10 + (line[pos] - '0');
    // Testing after each digit keeps a long run of digits from overflowing `id`, and later code
    // can use it as an array index without a further check.
    if (parsed.id >= kStringTableSize) {
      parsed.fault = "string number too large";
      return parsed;
    }
  }
  const std::size_t number_end = pos;
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  // At least one blank must separate the number from the quotation mark, so 12"a" is refused.
  if (pos == number_end || pos == line.size() || line[pos] != '"') {
    parsed.fault = "expected a blank and a quoted text after the number";
    return parsed;
  }
  parsed.fault = ParseQuotedText(line, pos + 1, parsed.text);
  parsed.has_string = parsed.fault == nullptr;
  return parsed;
}

// Calls `accept(id, text)` for every good line and returns the first fault.
template <typename Accept>
StringDataFault ParseStringData(std::string_view data, Accept accept) {
  StringDataFault first_fault;
  std::array<bool, kStringTableSize> seen{};
  int line_number = 0;
  while (!data.empty()) {
    ++line_number;
    const std::size_t end = data.find('\n');
    // Without a final newline `end` is npos, and the last line is simply the rest of the data.
    const std::string_view line = data.substr(0, end);
    data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    ParsedLine parsed = ParseLine(line);
    // The first text of a number wins. Only good lines are marked as seen, so a malformed line
    // does not block a later good one with the same number.
    if (parsed.has_string && seen[parsed.id]) {
      parsed.fault = "string number given twice";
      parsed.has_string = false;
    }
    if (parsed.fault && first_fault.line == 0) first_fault = {line_number, parsed.fault};
    if (parsed.has_string) {
      seen[parsed.id] = true;
      accept(parsed.id, parsed.text);
    }
  }
  return first_fault;
}

// The pointers refer to this object's own buffer, so a copied table would still point into the
// original.
class StringTable {
 public:
  StringTable() {
    // Appending may move the buffer, so positions are noted as offsets first. `present` is needed
    // besides them because 0 is a real offset, that of the first text.
    std::array<std::size_t, kStringTableSize> offsets{};
    std::array<bool, kStringTableSize> present{};
    ParseStringData(EmbeddedData(), [&](int id, const std::string& text) {
      offsets[id] = texts_.size();
      present[id] = true;
      texts_ += text;
      // The zero byte ends each text for callers that take a plain C string; an empty text thus
      // gets a valid pointer to "", distinct from the nullptr of an absent number.
      texts_ += '\0';
    });
    // Pointers are taken only now that the buffer no longer grows.
    for (int id = 0; id < kStringTableSize; ++id) {
      if (present[id]) by_id_[id] = texts_.data() + offsets[id];
    }
  }

  const char* Text(int id) const {
    return id >= 0 && id < kStringTableSize ? by_id_[id] : nullptr;
  }

 private:
  std::string texts_;  // every text, each ended by a zero byte
  std::array<const char*, kStringTableSize> by_id_{};
};

}  // namespace

const char* StringText(int id) {
  // A local static is initialised once even if several threads call at the same time, and the
  // returned pointers stay valid as long as the table exists.
  static const StringTable table;
  return table.Text(id);
}

StringDataFault FindStringDataFault(std::string_view data) {
  return ParseStringData(data, [](int, const std::string&) {});
}

StringDataFault FindEmbeddedStringDataFault() { return FindStringDataFault(EmbeddedData()); }

}  // namespace plotvane
