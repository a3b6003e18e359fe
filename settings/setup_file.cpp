#include "settings/setup_file.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "resources/number_chars.h"
#include "resources/string_table.h"

namespace plotvane {
namespace {

constexpr std::size_t kLineLength = 299;
constexpr int kStrSetupHeader = 838;
constexpr int kStrSetupButton = 844;
constexpr std::size_t kStoredButtonNameLength = 19;
constexpr std::size_t kStoredFormulaLength = 199;

// Reads lines of at most 299 characters; the rest of a longer line is
// skipped, so that a hand-edited overlong line cannot fill the lines after
// it. CR LF counts as one line end; the text of a line ends at a zero
// byte. At the end is set once a read met the end of the bytes.
class SetupLines {
 public:
  explicit SetupLines(std::string_view bytes) : rest_(bytes) {}

  // False (and nothing read) at the end of the bytes.
  bool Next(std::string& line) {
    line.clear();
    if (rest_.empty()) {
      atEnd_ = true;
      return false;
    }
    const std::size_t end = rest_.find('\n');
    std::string_view text = rest_.substr(0, end);
    if (end == std::string_view::npos) {
      atEnd_ = true;
      rest_ = {};
    } else {
      rest_.remove_prefix(end + 1);
    }
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    text = text.substr(0, std::min(text.find('\0'), kLineLength));
    line.assign(text);
    return true;
  }
  void Skip() {
    std::string ignored;
    Next(ignored);
  }
  bool AtEnd() const { return atEnd_; }

 private:
  std::string_view rest_;
  bool atEnd_ = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Up to `count` numbers of a line; a number that cannot be read ends it.
// Returns how many were read.
int ReadNumbers(SetupLines& lines, float* values, int count) {
  std::string line;
  lines.Next(line);
  for (char& c : line) {
    if (c == ',') c = ' ';
  }
  const char* at = line.data();
  const char* end = line.data() + line.size();
  for (int k = 0; k < count; ++k) {
    while (at < end && IsBlank(*at)) ++at;
    if (at < end && *at == '+') ++at;
    float v = 0;
    const auto [next, error] = NumberFromChars(at, end, v);
    if (error != std::errc()) return k;
    values[k] = v;
    at = next;
  }
  return count;
}

// A setting read as a number, truncated toward zero, taken only when it is
// in its range.
void ReadSetting(SetupLines& lines, std::initializer_list<std::pair<int*, std::pair<int, int>>> targets) {
  float values[4];
  const int read = ReadNumbers(lines, values, static_cast<int>(targets.size()));
  int k = 0;
  for (const auto& [target, range] : targets) {
    if (k >= read) return;
    const float v = std::trunc(values[k++]);
    if (v >= static_cast<float>(range.first) && v <= static_cast<float>(range.second)) *target = static_cast<int>(v);
  }
}

template <std::size_t N>
void ReadQuoted(SetupLines& lines, FixedText<N>& target, std::size_t limit) {
  std::string line;
  lines.Next(line);
  const std::size_t open = line.find('"');
  if (open == std::string::npos) return;
  const std::size_t close = line.find('"', open + 1);
  target.Assign(std::string_view(line).substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1),
                limit);
}

// "%g" of the C library without the user's locale: six significant digits.
std::string GeneralNumber(double v) {
  char buffer[32];
  const auto [end, error] = NumberToChars(buffer, buffer + sizeof buffer, v, NumberForm::General, 6);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Fills a text of the string table: each conversion ("%s", "%u", "%g",
// "%i") takes the next of `values`, already written out.
std::string FillTemplate(int id, std::initializer_list<std::string> values) {
  const char* text = StringText(id);
  std::string out;
  auto value = values.begin();
  for (const char* p = text ? text : ""; *p; ++p) {
    if (*p == '%' && p[1] != '\0') {
      ++p;
      if (*p == '%') {
        out += '%';
      } else if (value != values.end()) {
        out += *value++;
      }
    } else {
      out += *p;
    }
  }
  return out;
}

std::string WithCrLf(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

bool IsSetupText(std::string_view bytes) {
  constexpr std::string_view kStart = "tarvo setup";
  if (bytes.size() < kStart.size()) return false;
  for (std::size_t i = 0; i < kStart.size(); ++i) {
    const char c = bytes[i] >= 'A' && bytes[i] <= 'Z' ? static_cast<char>(bytes[i] - 'A' + 'a') : bytes[i];
    if (c != kStart[i]) return false;
  }
  return true;
}

void ReadSetupText(std::string_view bytes, SetupContents& contents) {
  SetupLines lines(bytes);
  lines.Skip();  // the setup's name
  ReadQuoted(lines, contents.fontName, kFontNameSize - 1);
  ReadSetting(lines, {{&contents.fontHeight, {1, 480}}, {&contents.fontWeight, {0, 1000}}});
  float limits[4];
  const int read = ReadNumbers(lines, limits, 4);
  float* axes[4] = {&contents.axes.xFrom, &contents.axes.xTo, &contents.axes.yFrom, &contents.axes.yTo};
  for (int k = 0; k < read; ++k) *axes[k] = limits[k];
  ReadSetting(lines, {{&contents.color, {0, 8}}});
  ReadSetting(lines, {{&contents.logMode, {0, 2}}});
  int format[4] = {contents.format.digits, contents.format.pointSeparator, contents.format.floatingPoint,
                   contents.format.powerOfTen};
  ReadSetting(lines, {{&format[0], {0, 15}}, {&format[1], {0, 1}}, {&format[2], {0, 1}}, {&format[3], {0, 1}}});
  contents.format = NumberFormat{static_cast<std::int16_t>(format[0]), static_cast<std::int16_t>(format[1]),
                                 static_cast<std::int16_t>(format[2]), static_cast<std::int16_t>(format[3])};

  ButtonSlots& buttons = contents.buttons;
  buttons.entries = {};
  buttons.count = 0;
  while (buttons.count < kButtonSlotCount) {
    lines.Skip();  // "Button number k:"
    lines.Skip();  // the empty line
    if (lines.AtEnd()) break;
    ButtonSlot& slot = buttons.entries[buttons.count++];
    ReadQuoted(lines, slot.name, kStoredButtonNameLength);
    ReadQuoted(lines, slot.formula1, kStoredFormulaLength);
    ReadQuoted(lines, slot.formula2, kStoredFormulaLength);
    slot.defined = true;
  }
}

std::string SetupText(std::string_view name, const SetupContents& c) {
  const NumberFormat& f = c.format;
  std::string text = FillTemplate(
      kStrSetupHeader,
      {std::string(name), c.fontName.Str(), std::to_string(c.fontHeight), std::to_string(c.fontWeight),
       GeneralNumber(c.axes.xFrom), GeneralNumber(c.axes.xTo), GeneralNumber(c.axes.yFrom), GeneralNumber(c.axes.yTo),
       std::to_string(c.color), std::to_string(c.logMode), std::to_string(f.digits), std::to_string(f.pointSeparator),
       std::to_string(f.floatingPoint), std::to_string(f.powerOfTen)});
  for (int k = 0; k < c.buttons.count; ++k) {
    const ButtonSlot& slot = c.buttons.entries[k];
    std::string buttonName = slot.name.Str();
    for (char& ch : buttonName) {
      if (ch == '"') ch = '\'';  // a quote would end the name when it is read
    }
    text += FillTemplate(kStrSetupButton, {std::to_string(k + 1), buttonName, slot.formula1.Str(), slot.formula2.Str()});
  }
  return WithCrLf(text);
}

}  // namespace plotvane
