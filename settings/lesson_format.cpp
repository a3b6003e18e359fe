/*
 * Turns a lesson's contents into JSON text and back. LessonText builds an insertion-ordered JSON
 * object from small helpers that each return one piece, and turns every Windows-1252 text into
 * UTF-8 on the way. ReadLessonText goes the other way in stages: size check, prefix check, bounded
 * parse, version, then the values. A single LessonReader passes through all the Read functions and
 * holds the LessonParse being returned, so the first fault anywhere ends up in the result. The
 * values go into a copy of the caller's contents, which replaces the original after a reading
 * without a fault, so a helper may leave half-read data behind when it fails.
 */
#include "settings/lesson_format.h"

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>

#include "graph/colors_operations.h"
#include "graph/view_operations.h"
#include "language/letters.h"
#include "resources/number_chars.h"
#include "resources/windows1252.h"

namespace plotvane {
namespace {

// Insertion order, so that the format's name and version come first and the
// bytes are the same wherever they are written.
using Json = nlohmann::ordered_json;

// No lesson nests deeper than an entry's fields (3); a file that does is no
// lesson and is refused while it is read, long before it could be deep.
constexpr int kLessonDepthLimit = 8;
// The highest values ReadFont, ReadFormat and ReadTable accept. A font height counts in the 480
// units of the main window's height, so 480 is as tall as the window itself.
constexpr int kMaxFontHeight = 480;
constexpr int kMaxFontWeight = 1000;
constexpr int kMaxDigits = 15;
constexpr int kMaxTableRowsKept = 100000;

// Thrown out of the parser's callback to abandon a parse. It is a type of its own so that
// ParseBounded catches this case and nothing else.
struct TooDeep {};

Json Text(const std::string& windows1252) { return Utf8FromWindows1252(windows1252); }

// The shortest decimal that reads back as the same float, as a double, so
// that an axis of 0.1 is written "0.1" and not the float's 17 digits.
double ShortFloat(float v) {
  // Tries one significant digit, then two, and so on, until the text reads back as the same float.
  // For 2.55 two digits read back as a different float, while three give "2.55", which is then
  // read again as a double. Nine digits tell any two finite floats apart, so the loop need not go
  // further.
  char buffer[64];
  for (int precision = 1; precision < 10; ++precision) {
    const auto written = NumberToChars(buffer, buffer + sizeof buffer, static_cast<double>(v), NumberForm::General, precision);
    float back = 0;
    NumberFromChars(buffer, written.ptr, back);
    if (back == v) {
      double shortest = v;
      NumberFromChars(buffer, written.ptr, shortest);
      return shortest;
    }
  }
  // Reached by a value that no text reads back as, such as NaN, which is unequal even to itself.
  return v;
}

// The order from, to, step is the one ReadAxes expects by position.
Json AxisJson(float from, float to, float step) { return Json::array({ShortFloat(from), ShortFloat(to), ShortFloat(step)}); }

Json EntriesJson(const std::vector<LessonEntry>& entries) {
  Json out = Json::array();
  for (const LessonEntry& e : entries) {
    // The JSON library makes an object of a braced list when each element is a pair that starts
    // with a string, and an array otherwise. So the outer braces give an object here, while the
    // two texts under "fields" stay an array.
    out.push_back({{"fields", {Text(e.fields[0]), Text(e.fields[1])}}, {"color", e.color}, {"frozen", e.frozen}, {"derivative", e.derivative}});
  }
  return out;
}

Json ButtonsJson(const ButtonSlots& buttons) {
  Json out = Json::array();
  // Slots from count on are not in use and are left out, so reading packs the buttons from slot 0
  // again.
  for (int k = 0; k < buttons.count; ++k) {
    const ButtonSlot& slot = buttons.entries[k];
    out.push_back({{"name", Text(slot.name.Str())}, {"formulas", {Text(slot.formula1.Str()), Text(slot.formula2.Str())}}});
  }
  return out;
}

Json SlidersJson(const std::vector<LessonSlider>& sliders) {
  Json out = Json::array();
  for (const LessonSlider& s : sliders) {
    // The zero ends the one-character text. The letter is stored as its display character and not
    // as its index; ReadSlider turns it back with LetterIndex.
    const char letter[2] = {static_cast<char>(LetterDisplayChar(s.letter)), 0};
    out.push_back({{"letter", Text(letter)}, {"range", {s.from, s.to, s.step}}});
  }
  return out;
}

Json TableJson(const LessonTable& table) {
  // A table that follows the x axis is written as null, which ReadTable takes as not chosen. The
  // key is still there, so reading it also clears a table chosen before.
  if (!table.chosen) return nullptr;
  return {{"from", table.from}, {"step", table.step}, {"rows", table.rows}};
}

// Takes the values out of a parsed lesson. The first fault ends the
// reading; a key it does not know is noted and skipped.
class LessonReader {
 public:
  explicit LessonReader(LessonParse& parse) : parse_(parse) {}

  bool Ok() const { return parse_.fault == LessonFault::None; }
  void Fail(LessonFault fault) {
    // The first fault stays: a later one is often just a consequence of it, such as a slider
    // without a letter after its text was refused.
    if (Ok()) parse_.fault = fault;
  }

  // The object's keys that are not among `known` are a later version's.
  void NoteUnknownKeys(const Json& object, std::initializer_list<const char*> known) {
    for (auto it = object.begin(); it != object.end(); ++it) {
      bool found = false;
      for (const char* k : known) found = found || it.key() == k;
      if (!found) parse_.newer = true;
    }
  }

  void TextOf(const Json& v, std::string& out, std::size_t limit = kLessonTextLimit) {
    if (!v.is_string()) return Fail(LessonFault::Damaged);
    const std::string& utf8 = v.get_ref<const std::string&>();
    // The limit counts UTF-8 bytes as they stand in the file, before the conversion. Callers with
    // smaller buffers check the converted length themselves.
    if (utf8.size() > limit) return Fail(LessonFault::TooLarge);
    out = Windows1252FromUtf8(utf8);
  }

  void IntOf(const Json& v, int low, int high, int& out) {
    // A number with a fraction or exponent, such as 3.5 or 3.0, is a number but no integer and
    // counts as out of range; a string or boolean is damage.
    if (!v.is_number_integer()) return Fail(v.is_number() ? LessonFault::OutOfRange : LessonFault::Damaged);
    // The parser keeps non-negative integers as unsigned 64-bit values. They are capped at
    // INT64_MAX before the cast, since 18446744073709551615 would otherwise become -1 and could
    // pass a range that allows negative numbers.
    const long long n = v.is_number_unsigned() ? static_cast<long long>(std::min<std::uint64_t>(v.get<std::uint64_t>(), INT64_MAX))
                                               : v.get<long long>();
    if (n < low || n > high) return Fail(LessonFault::OutOfRange);
    out = static_cast<int>(n);
  }

  void NumberOf(const Json& v, double& out, double limit = DBL_MAX) {
    if (!v.is_number()) return Fail(LessonFault::Damaged);
    const double d = v.get<double>();
    // The default limit admits every finite double; ReadAxes passes a smaller one because its
    // target is a float.
    if (!std::isfinite(d) || std::fabs(d) > limit) return Fail(LessonFault::OutOfRange);
    out = d;
  }

  void BoolOf(const Json& v, bool& out) {
    if (!v.is_boolean()) return Fail(LessonFault::Damaged);
    out = v.get<bool>();
  }

  // An array of exactly `size` values, each read by `read(value, index)`.
  template <typename Read>
  void ArrayOf(const Json& v, std::size_t size, Read read) {
    // A wrong count is damage, because the values are told apart by position alone.
    if (!v.is_array() || v.size() != size) return Fail(LessonFault::Damaged);
    for (std::size_t i = 0; i < size && Ok(); ++i) read(v[i], i);
  }

  // An array of at most `limit` values.
  template <typename Read>
  void ListOf(const Json& v, std::size_t limit, Read read) {
    if (!v.is_array()) return Fail(LessonFault::Damaged);
    // The count is checked before the first element is read, so the callbacks may append without
    // checking for room.
    if (v.size() > limit) return Fail(LessonFault::OutOfRange);
    for (std::size_t i = 0; i < v.size() && Ok(); ++i) read(v[i]);
  }

  void TextsOf(const Json& v, EntryTexts& out) {
    ArrayOf(v, 2, [&](const Json& t, std::size_t i) { TextOf(t, out[i]); });
  }

  // An object's member, when it is there and the reading goes on.
  static const Json* Member(const Json& object, const char* key) {
    // The pointer leads into the parsed document and is valid as long as that document lives. Null
    // means the key is missing, which most callers treat as "keep the old value".
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
  }
  bool IsObject(const Json& v) {
    if (!v.is_object()) Fail(LessonFault::Damaged);
    // Also false when an earlier fault stands, so callers stop in that case too.
    return Ok();
  }

 private:
  LessonParse& parse_;
};

void ReadAxes(LessonReader& r, const Json& v, Axes& axes) {
  if (!r.IsObject(v)) return;
  r.NoteUnknownKeys(v, {"x", "y"});
  float* const limits[2][3] = {{&axes.xFrom, &axes.xTo, &axes.xStep}, {&axes.yFrom, &axes.yTo, &axes.yStep}};
  const char* const names[2] = {"x", "y"};
  for (int a = 0; a < 2; ++a) {
    if (const Json* axis = LessonReader::Member(v, names[a])) {
      r.ArrayOf(*axis, 3, [&](const Json& n, std::size_t i) {
        double d = 0;
        // Anything beyond FLT_MAX is refused here, since casting such a double to float is
        // undefined. For example, 1e39 is a fine double but no float.
        r.NumberOf(n, d, FLT_MAX);
        *limits[a][i] = static_cast<float>(d);
      });
    }
  }
}

void ReadEntry(LessonReader& r, const Json& v, std::vector<LessonEntry>& entries) {
  if (!r.IsObject(v)) return;
  r.NoteUnknownKeys(v, {"fields", "color", "frozen", "derivative"});
  // Starts from the defaults of LessonEntry, so a key missing from an entry means color 0 or
  // false, and not a value from an entry the caller had.
  LessonEntry e;
  if (const Json* m = LessonReader::Member(v, "fields")) r.TextsOf(*m, e.fields);
  if (const Json* m = LessonReader::Member(v, "color")) r.IntOf(*m, 0, kCurveColorCount - 1, e.color);
  if (const Json* m = LessonReader::Member(v, "frozen")) r.BoolOf(*m, e.frozen);
  if (const Json* m = LessonReader::Member(v, "derivative")) r.BoolOf(*m, e.derivative);
  entries.push_back(e);
}

void ReadButton(LessonReader& r, const Json& v, ButtonSlots& buttons) {
  if (!r.IsObject(v)) return;
  r.NoteUnknownKeys(v, {"name", "formulas"});
  std::string name;
  EntryTexts formulas;
  if (const Json* m = LessonReader::Member(v, "name")) r.TextOf(*m, name, kLessonTextLimit);
  if (const Json* m = LessonReader::Member(v, "formulas")) r.TextsOf(*m, formulas);
  // Lengths are counted after the conversion to Windows-1252, so "ä" takes two bytes in the file
  // but one here. A text as long as the buffer size itself is already too long.
  if (name.size() >= kButtonNameSize || formulas[0].size() >= kButtonFormulaSize ||
      formulas[1].size() >= kButtonFormulaSize) {
    r.Fail(LessonFault::TooLarge);
  }
  // The index stays in range because ReadSettings starts with fresh ButtonSlots and ListOf has
  // limited the list to kButtonSlotCount.
  ButtonSlot& slot = buttons.entries[buttons.count++];
  slot.name.Assign(name);
  slot.formula1.Assign(formulas[0]);
  slot.formula2.Assign(formulas[1]);
  slot.defined = true;
}

void ReadSlider(LessonReader& r, const Json& v, std::vector<LessonSlider>& sliders) {
  if (!r.IsObject(v)) return;
  r.NoteUnknownKeys(v, {"letter", "range"});
  LessonSlider s;
  std::string letter;
  if (const Json* m = LessonReader::Member(v, "letter")) r.TextOf(*m, letter);
  // Exactly one character must remain after the conversion. A missing "letter" leaves the text
  // empty and so ends as OutOfRange, whereas a missing "range" keeps the defaults of -10 to 10 in
  // steps of 0.1.
  s.letter = letter.size() == 1 ? LetterIndex(static_cast<unsigned char>(letter[0])) : kNotALetter;
  if (r.Ok() && s.letter == kNotALetter) r.Fail(LessonFault::OutOfRange);
  double* const range[3] = {&s.from, &s.to, &s.step};
  if (const Json* m = LessonReader::Member(v, "range")) {
    r.ArrayOf(*m, 3, [&](const Json& n, std::size_t i) { r.NumberOf(n, *range[i]); });
  }
  sliders.push_back(s);
}

void ReadTable(LessonReader& r, const Json& v, LessonTable& table) {
  // Reset first, so that null replaces a table already held in the contents.
  table = LessonTable{};
  if (v.is_null() || !r.IsObject(v)) return;
  r.NoteUnknownKeys(v, {"from", "step", "rows"});
  table.chosen = true;
  const Json* from = LessonReader::Member(v, "from");
  const Json* step = LessonReader::Member(v, "step");
  const Json* rows = LessonReader::Member(v, "rows");
  // Unlike most objects here, a table needs all its keys: the defaults of 0 for step and rows
  // describe no usable table.
  if (!from || !step || !rows) return r.Fail(LessonFault::Damaged);
  r.NumberOf(*from, table.from);
  r.NumberOf(*step, table.step);
  r.IntOf(*rows, 1, kMaxTableRowsKept, table.rows);
  // A step of 0 would give every row the same x. Negative steps are accepted.
  if (r.Ok() && table.step == 0) r.Fail(LessonFault::OutOfRange);
}

void ReadFormat(LessonReader& r, const Json& v, NumberFormat& format) {
  // The order matches the "numbers" array in LessonText. The first value may be 0 to 15, the other
  // three are switches of 0 or 1; [4, 2, 0, 0] is therefore out of range.
  std::int16_t* const values[4] = {&format.digits, &format.pointSeparator, &format.floatingPoint, &format.powerOfTen};
  r.ArrayOf(v, 4, [&](const Json& n, std::size_t i) {
    int k = 0;
    r.IntOf(n, 0, i == 0 ? kMaxDigits : 1, k);
    *values[i] = static_cast<std::int16_t>(k);
  });
}

void ReadFont(LessonReader& r, const Json& v, SetupContents& setup) {
  std::string name;
  // The three values are name, height and weight, in the order LessonText writes them.
  r.ArrayOf(v, 3, [&](const Json& n, std::size_t i) {
    if (i == 0) r.TextOf(n, name);
    if (i == 1) r.IntOf(n, 1, kMaxFontHeight, setup.fontHeight);
    if (i == 2) r.IntOf(n, 0, kMaxFontWeight, setup.fontWeight);
  });
  // A face name may have at most 31 characters; 32 are refused.
  if (name.size() >= kFontNameSize) r.Fail(LessonFault::TooLarge);
  setup.fontName.Assign(name);
}

void ReadLook(LessonReader& r, const Json& v, Look& look) {
  std::string name;
  r.TextOf(v, name);
  // A look name that LookNamed does not know fails the whole lesson, unlike an unknown key, which
  // is skipped.
  if (r.Ok() && !LookNamed(name, look)) r.Fail(LessonFault::OutOfRange);
}

// The keys of the main window and the curve table.
void ReadFieldsAndEntries(LessonReader& r, const Json& j, LessonContents& c) {
  if (const Json* m = LessonReader::Member(j, "fields")) r.TextsOf(*m, c.fields);
  if (const Json* m = LessonReader::Member(j, "x")) r.TextOf(*m, c.x);
  if (const Json* m = LessonReader::Member(j, "y")) r.TextOf(*m, c.y);
  if (const Json* m = LessonReader::Member(j, "entries")) {
    // A list in the file replaces the old entries instead of adding to them; without the key they
    // stay. Sliders and buttons below work the same way.
    c.entries.clear();
    r.ListOf(*m, kMaxCurveEntries, [&](const Json& e) { ReadEntry(r, e, c.entries); });
  }
  if (const Json* m = LessonReader::Member(j, "color")) r.IntOf(*m, 0, kCurveColorCount - 1, c.setup.color);
}

// The keys of the settings, the tool windows and the look.
void ReadSettings(LessonReader& r, const Json& j, LessonContents& c) {
  if (const Json* m = LessonReader::Member(j, "axes")) ReadAxes(r, *m, c.setup.axes);
  if (const Json* m = LessonReader::Member(j, "grid")) r.BoolOf(*m, c.grid);
  if (const Json* m = LessonReader::Member(j, "tangent")) r.BoolOf(*m, c.tangent);
  if (const Json* m = LessonReader::Member(j, "derivative")) r.BoolOf(*m, c.derivative);
  if (const Json* m = LessonReader::Member(j, "relations")) r.BoolOf(*m, c.relations);
  if (const Json* m = LessonReader::Member(j, "sliders")) {
    c.sliders.clear();
    r.ListOf(*m, kLetterCount, [&](const Json& s) { ReadSlider(r, s, c.sliders); });
  }
  if (const Json* m = LessonReader::Member(j, "table")) ReadTable(r, *m, c.table);
  if (const Json* m = LessonReader::Member(j, "numbers")) ReadFormat(r, *m, c.setup.format);
  if (const Json* m = LessonReader::Member(j, "buttons")) {
    c.setup.buttons = ButtonSlots{};
    r.ListOf(*m, kButtonSlotCount, [&](const Json& b) { ReadButton(r, b, c.setup.buttons); });
  }
  if (const Json* m = LessonReader::Member(j, "font")) ReadFont(r, *m, c.setup);
  if (const Json* m = LessonReader::Member(j, "look")) ReadLook(r, *m, c.look);
}

// The parsed JSON, or a discarded value for text that is none. Nesting
// deeper than any lesson's stops the parser at once.
Json ParseBounded(std::string_view bytes, bool& tooDeep) {
  // Runs during the parse, so deep nesting is stopped before the rest of the text is read.
  // Returning true keeps the value just parsed.
  const Json::parser_callback_t depthCheck = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kLessonDepthLimit) throw TooDeep{};
    return true;
  };
  try {
    // The last argument makes the library return a discarded value for bad syntax instead of
    // throwing. It does not hold back exceptions from the callback, hence the catch.
    return Json::parse(bytes.begin(), bytes.end(), depthCheck, false);
  } catch (const TooDeep&) {
    tooDeep = true;
    // From here on, deep nesting is handled like bad syntax, and ReadLessonText reports both as
    // Damaged.
    return Json(Json::value_t::discarded);
  }
}

}  // namespace

bool BeginsAsLesson(std::string_view bytes) {
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\n' || bytes[i] == '\r')) ++i;
  };
  auto take = [&](std::string_view word) {
    skipBlanks();
    // Near the end of the bytes substr returns a shorter piece, which then does not match, so a
    // cut text needs no check of its own.
    if (bytes.substr(i, word.size()) != word) return false;
    i += word.size();
    return true;
  };
  // The closing quote belongs to the match, so a longer name that merely starts with this one is
  // refused. Blanks may stand before each part, but another key ahead of "format" may not.
  return take("{") && take("\"format\"") && take(":") && take(std::string("\"") + kLessonFormatName + "\"");
}

std::string LessonText(const LessonContents& c) {
  Json j;
  // Must be set first: keys are written in the order they are added, and BeginsAsLesson looks for
  // this one at the front.
  j["format"] = kLessonFormatName;
  j["version"] = kLessonFormatVersion;
  j["fields"] = {Text(c.fields[0]), Text(c.fields[1])};
  j["x"] = Text(c.x);
  j["y"] = Text(c.y);
  j["entries"] = EntriesJson(c.entries);
  const SetupContents& setup = c.setup;
  j["color"] = setup.color;
  j["axes"] = {{"x", AxisJson(setup.axes.xFrom, setup.axes.xTo, setup.axes.xStep)},
               {"y", AxisJson(setup.axes.yFrom, setup.axes.yTo, setup.axes.yStep)}};
  j["grid"] = c.grid;
  j["tangent"] = c.tangent;
  j["derivative"] = c.derivative;
  j["relations"] = c.relations;
  j["sliders"] = SlidersJson(c.sliders);
  j["table"] = TableJson(c.table);
  const NumberFormat& f = setup.format;
  j["numbers"] = {f.digits, f.pointSeparator, f.floatingPoint, f.powerOfTen};
  j["buttons"] = ButtonsJson(setup.buttons);
  j["font"] = {Text(setup.fontName.Str()), setup.fontHeight, setup.fontWeight};
  j["look"] = LookName(c.look);
  // Indents by two blanks and writes non-ASCII letters as UTF-8, not as escapes. Invalid UTF-8 is
  // replaced by a substitute character, where the library's default would throw.
  return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

LessonParse ReadLessonText(std::string_view bytes, LessonContents& contents) {
  LessonParse parse;
  // The size and the beginning are checked before the parser sees anything, so a huge or foreign
  // file costs little.
  if (bytes.size() > kLessonSizeLimit) {
    parse.fault = LessonFault::TooLarge;
    return parse;
  }
  if (!BeginsAsLesson(bytes)) {
    parse.fault = LessonFault::NotALesson;
    return parse;
  }
  bool tooDeep = false;
  const Json j = ParseBounded(bytes, tooDeep);
  LessonReader r(parse);
  if (j.is_discarded() || !j.is_object()) {
    r.Fail(LessonFault::Damaged);
    return parse;
  }
  int version = 0;
  const Json* versionKey = LessonReader::Member(j, "version");
  if (!versionKey) r.Fail(LessonFault::Damaged);
  if (versionKey) r.IntOf(*versionKey, 1, INT32_MAX, version);
  // A later version is no fault: the keys known here are still read, and the caller learns from
  // `newer` that something may be lost. Version 0 or below fails as out of range.
  if (version > kLessonFormatVersion) parse.newer = true;
  // A key added to the format belongs in this list as well as in LessonText and a Read function;
  // otherwise the program's own files would be marked as newer.
  r.NoteUnknownKeys(j, {"format", "version", "fields", "x", "y", "entries", "color", "axes", "grid", "tangent",
                        "derivative", "relations", "sliders", "table", "numbers", "buttons", "font", "look"});
  // The copy supplies the values for missing keys, and it takes whatever the readers store after a
  // fault, so the caller's contents stay as they were.
  LessonContents read = contents;
  ReadFieldsAndEntries(r, j, read);
  ReadSettings(r, j, read);
  if (r.Ok()) contents = std::move(read);
  return parse;
}

}  // namespace plotvane
