/*
 * Parses the numbered lines of the English texts and of a translation, and serves the results by
 * number in two encodings. Each line passes through ParseLine, which uses SkipToQuote and
 * ParseQuotedText, while ParseCatalogData counts lines, refuses repeated numbers and hands good
 * lines to a callback. The fault finders pass a callback that does nothing and keep the returned
 * fault; the TextCatalog constructor stores the texts and ignores it. English must be loaded
 * before the translation, because its entries decide which numbers exist and which are fixed.
 */
#include "resources/text_catalog.h"

#include <algorithm>
#include <cstddef>

#include "resources/languages.h"
#include "resources/windows1252.h"

namespace plotvane {

// The bytes of resources/texts.txt, generated at build time.
extern const unsigned char kEmbeddedTextData[];
extern const std::size_t kEmbeddedTextDataSize;

namespace {

std::string_view EnglishData() {
  return {reinterpret_cast<const char*>(kEmbeddedTextData), kEmbeddedTextDataSize};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

struct ParsedLine {
  bool has_text = false;  // false for blank and comment lines
  int id = 0;
  bool fixed = false;
  std::string text;
  const char* fault = nullptr;
};

const char* Unescaped(char kind, char& out) {
  switch (kind) {
    case 'n': out = '\n'; return nullptr;
    case 'r': out = '\r'; return nullptr;
    case 't': out = '\t'; return nullptr;
    case '"': out = '"'; return nullptr;
    case '\\': out = '\\'; return nullptr;
    default: return "unknown escape";
  }
}

// Decodes the quoted text that starts at `pos` (just after the opening quote)
// into `out`; returns a reason when the text is malformed.
const char* ParseQuotedText(std::string_view line, std::size_t pos, std::string& out) {
  for (; pos < line.size(); ++pos) {
    const char c = line[pos];
    if (c == '"') {
      for (++pos; pos < line.size(); ++pos) {
        if (!IsBlank(line[pos])) return "text after the closing quotation mark";
      }
      return IsWellFormedUtf8(out) ? nullptr : "text that is not UTF-8";
    }
    // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would otherwise
    // be negative and be refused as control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "control character: write it as an escape";
    if (c != '\\') {
      out += c;
      continue;
    }
    // Steps onto the escape letter, which the loop then passes over, so an escaped quotation mark
    // does not end the text.
    if (++pos == line.size()) return "escape at the end of the line";
    char byte = 0;
    if (const char* fault = Unescaped(line[pos], byte)) return fault;
    out += byte;
  }
  return "missing closing quotation mark";
}

// After the number: blanks, an optional "fixed" and blanks, the opening quote.
std::size_t SkipToQuote(std::string_view line, std::size_t pos, bool& fixed) {
  const std::size_t start = pos;
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  constexpr std::string_view kFixed = "fixed";
  if (pos > start && line.substr(pos, kFixed.size()) == kFixed) {
    fixed = true;
    const std::size_t word_end = pos + kFixed.size();
    for (pos = word_end; pos < line.size() && IsBlank(line[pos]);) ++pos;
    // "fixed" needs a blank after it as well as before it: 12 fixed"a" is refused.
    if (pos == word_end) return std::string_view::npos;
  }
  if (pos == start || pos == line.size() || line[pos] != '"') return std::string_view::npos;
  return pos;
}

ParsedLine ParseLine(std::string_view line) {
  ParsedLine parsed;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::size_t pos = 0;
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  // A # opens a comment only in the first column; after blanks it is a fault.
  if (pos == line.size() || (pos == 0 && line[0] == '#')) return parsed;
  if (pos != 0 || !IsDigit(line[0])) {
    parsed.fault = "line must start with a text number or #";
    return parsed;
  }
  for (; pos < line.size() && IsDigit(line[pos]); ++pos) {
    parsed.id = parsed.id * 10 + (line[pos] - '0');
    // Checked after every digit, so the value never exceeds 2047 * 10 + 9 = 20479 and a long run
    // of digits cannot overflow int.
    if (parsed.id >= kCatalogSize) {
      parsed.fault = "text number too large";
      return parsed;
    }
  }
  pos = SkipToQuote(line, pos, parsed.fixed);
  if (pos == std::string_view::npos) {
    parsed.fault = "expected a blank and a quoted text after the number";
    return parsed;
  }
  parsed.fault = ParseQuotedText(line, pos + 1, parsed.text);
  parsed.has_text = parsed.fault == nullptr;
  return parsed;
}

// Calls `accept(parsed)` for every good line and returns the first fault.
template <typename Accept>
CatalogDataFault ParseCatalogData(std::string_view data, Accept accept) {
  CatalogDataFault first_fault;
  std::array<bool, kCatalogSize> seen{};
  int line_number = 0;
  while (!data.empty()) {
    ++line_number;
    const std::size_t end = data.find('\n');
    const std::string_view line = data.substr(0, end);
    data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    ParsedLine parsed = ParseLine(line);
    if (parsed.has_text && seen[parsed.id]) {
      parsed.fault = "text number given twice";
      parsed.has_text = false;
    }
    if (parsed.fault && first_fault.line == 0) first_fault = {line_number, parsed.fault};
    if (parsed.has_text) {
      seen[parsed.id] = true;
      accept(parsed);
    }
  }
  return first_fault;
}

}  // namespace

CatalogDataFault FindCatalogDataFault(std::string_view data) {
  return ParseCatalogData(data, [](const ParsedLine&) {});
}

CatalogDataFault FindEnglishDataFault() { return FindCatalogDataFault(EnglishData()); }

TextCatalog::TextCatalog(std::string_view translation) {
  ParseCatalogData(EnglishData(), [this](ParsedLine& line) {
    entries_[line.id] = Entry{std::move(line.text), {}, true, line.fixed};
  });
  ParseCatalogData(translation, [this](ParsedLine& line) {
    Entry& entry = entries_[line.id];
    // A number that English lacks is dropped, and the word "fixed" in a translation has no effect.
    if (entry.present && !entry.fixed) entry.utf8 = std::move(line.text);
  });
  // Runs after both passes so that both encodings hold the same final text. Plain letters come
  // first, since the conversion would turn a letter such as ł into kUnmappableByte.
  for (Entry& entry : entries_) entry.windows1252 = Windows1252FromUtf8(WithPlainLetters(entry.utf8));
}

const TextCatalog::Entry* TextCatalog::Find(int id) const {
  if (id < 0 || id >= kCatalogSize || !entries_[id].present) return nullptr;
  return &entries_[id];
}

// The pointer refers to the catalog's own string, so it must not outlive the catalog. An empty
// text gives "", not nullptr.
const char* TextCatalog::Utf8(int id) const {
  const Entry* entry = Find(id);
  return entry ? entry->utf8.c_str() : nullptr;
}

const char* TextCatalog::Windows1252(int id) const {
  const Entry* entry = Find(id);
  return entry ? entry->windows1252.c_str() : nullptr;
}

bool TextCatalog::IsFixed(int id) const {
  const Entry* entry = Find(id);
  return entry && entry->fixed;
}

const TextCatalog& EnglishCatalog() {
  static const TextCatalog catalog;
  return catalog;
}

const char* CatalogText(int id) { return ChosenCatalog().Utf8(id); }

std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments) {
  std::string out;
  std::size_t pos = 0;
  for (std::size_t found = text.find('%'); found != std::string_view::npos; found = text.find('%', pos)) {
    // "%1" gives index 0. "%0" gives -1, which wraps to a huge index and so counts as having no
    // argument, as does a % at the very end.
    const std::size_t n = found + 1 < text.size() ? static_cast<std::size_t>(text[found + 1] - '1') : arguments.size();
    out += text.substr(pos, found - pos);
    out += n < arguments.size() ? arguments.begin()[n] : text.substr(found, 2);
    // Continues behind the place in `text`, so a "%1" inside an argument is not replaced. The
    // limit keeps the last substr in range when % is the final character.
    pos = std::min(found + 2, text.size());
  }
  out += text.substr(pos);
  return out;
}

}  // namespace plotvane
