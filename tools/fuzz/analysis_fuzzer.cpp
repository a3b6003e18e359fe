// libFuzzer target: a few Enters of arbitrary equation field texts into one
// session, checking after each Enter what must always hold.
//
// Input: up to four lines separated by '\n', each one Enter. A line is
// split at its first tab into equation field 1 and 2, or in two halves when
// it has none; each text is cut to 199 bytes. A line that starts with 0x01
// freezes the newest entry after its Enter; one that starts with 0x02 and a
// count byte repeats its Enter up to 60 times, freezing each new entry, so
// that the curve table and the code area fill up. A line that starts with
// 0x03 or 0x04 types the rest into the x or the y field and presses Enter
// (solving from the field); one that starts with 0x05 clicks the graph at
// the pixel its next two bytes give, anywhere in the frame and the margin
// around it. One that starts with 0x06 sets the axes from the raw floats of
// its next 16 bytes (as the Axes window does, through NormalizeAxis), one
// that starts with 0x07 the number format from its next four bytes. An
// empty line presses Enter without typing.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "equations/analysis.h"
#include "equations/curve_kind.h"
#include "equations/pick_point.h"
#include "graph/axes.h"
#include "graph/plot.h"
#include "graph/recording_surface.h"
#include "language/number_format.h"
#include "language/plain_user_interface.h"
#include "tools/fuzz/code_validator.h"

namespace plotvane_fuzz {
namespace {

using namespace plotvane;

constexpr int kMaxLines = 4;
constexpr std::uint8_t kFreezeMark = 0x01;
constexpr std::uint8_t kRepeatMark = 0x02;
constexpr int kMaxRepeats = 60;
constexpr std::uint8_t kXFieldMark = 0x03;
constexpr std::uint8_t kYFieldMark = 0x04;
constexpr std::uint8_t kClickMark = 0x05;
constexpr std::uint8_t kAxesMark = 0x06;
constexpr std::uint8_t kFormatMark = 0x07;
// The screen frame of the harness's drawing, and the margin within which a
// click outside it still counts (6 pixels), plus a little that does not.
constexpr int kFrameLeft = 60, kFrameRight = 380, kFrameTop = 6, kFrameBottom = 326;
constexpr int kClickReach = 8;
constexpr double kSampleValues[] = {-10.0, -0.5, 0.0, 0.5, 7.25};

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant violated: %s\n", what);
  __builtin_trap();
}

struct Harness {
  Session session;
  PlainUserInterface ui;
};

// The frozen entries as they stand, to compare after an Enter.
struct FrozenEntry {
  std::string code;
  std::int8_t color;
};

std::vector<FrozenEntry> FrozenEntries(const Session& s) {
  const CurveTable& curves = s.equations.curves;
  const std::uint8_t* bytes = s.language.code.bytes.data();
  std::vector<FrozenEntry> frozen;
  for (int i = 0; i < curves.count; ++i) {
    if (curves.frozen[i] == 0) continue;
    frozen.push_back({std::string(reinterpret_cast<const char*>(bytes) + curves.start[i],
                                  curves.start[i + 1] - curves.start[i]),
                      curves.color[i]});
  }
  return frozen;
}

bool SameLetters(const LetterTable& a, const LetterTable& b) {
  return std::memcmp(a.values.data(), b.values.data(), sizeof a.values) == 0 && a.flags == b.flags;
}

void CheckCurveTable(const Session& s) {
  const CurveTable& curves = s.equations.curves;
  const CodeArea& code = s.language.code;
  Require(curves.count >= 0 && curves.count <= kMaxCurveEntries, "at most 57 curve entries");
  for (int i = 0; i < curves.count; ++i) {
    Require(curves.start[i] <= curves.start[i + 1], "entry starts do not decrease");
  }
  Require(curves.End() <= kCodeAreaSize, "the curve table ends inside the code area");
  Require(code.position >= 0 && code.position <= kCodeAreaSize, "code position inside the code area");
  Require(code.position == curves.End(), "code position is the end of the curve table after an Enter");
  for (int i = 0; i < curves.count; ++i) {
    Require(WellFormedStatements(code, curves.start[i], curves.start[i + 1]),
            "every entry is a sequence of whole statements");
  }
}

void CheckError(Harness& h) {
  const ErrorState& error = h.session.language.error;
  if (!error.Pending()) return;
  Require(error.field >= kEquationField1 && error.field <= kYField, "an error is marked in one of the four fields");
  const int length = static_cast<int>(h.ui.Plain(error.field).Text().size());
  Require(error.span.start >= 0 && error.span.start < error.span.end && error.span.end <= length,
          "the error's marked text lies within its field");
}

// What the graph does with the table: run every statement for some x.
// The letters are put back afterwards so that the next Enter sees what the
// analysis left, not the harness's sample values.
void RunWholeTable(Session& s) {
  LanguageState& language = s.language;
  const CurveTable& curves = s.equations.curves;
  const LetterTable letters = language.letters;
  for (const double x : kSampleValues) {
    language.letters.values[kLetterX] = x;
    language.letters.values[kLetterY] = -x;
    RunStatements(language.code, curves.start[0], curves.End(), language.letters, language.results);
    for (const CurveKind kind : kCurveKinds) {
      Require(RulesOf(kind).CountIn(language.results) <= RulesOf(kind).Most(), "result counts stay within their lists");
    }
  }
  language.letters = letters;
}

void Enter(Harness& h, bool type, const std::string& field1, const std::string& field2) {
  Session& s = h.session;
  if (type) {
    h.ui.Plain(kEquationField1).Type(field1);
    h.ui.Plain(kEquationField2).Type(field2);
  }
  const std::vector<FrozenEntry> frozenBefore = FrozenEntries(s);
  const LetterTable lettersBefore = s.language.letters;

  ProcessEnter(s, h.ui);

  CheckCurveTable(s);
  CheckError(h);
  const CurveTable& curves = s.equations.curves;
  const int kept = static_cast<int>(frozenBefore.size());
  Require(curves.count == kept || (curves.count == kept + 1 && s.language.error.code == 0),
          "an Enter keeps the frozen entries and adds at most one, none on an error");
  for (int i = 0; i < kept; ++i) {
    const std::string code(reinterpret_cast<const char*>(s.language.code.bytes.data()) + curves.start[i],
                           curves.start[i + 1] - curves.start[i]);
    Require(code == frozenBefore[i].code && curves.color[i] == frozenBefore[i].color && curves.frozen[i] != 0,
            "frozen entries survive an Enter unchanged and in order");
  }
  if (s.language.error.code != 0) {
    Require(SameLetters(s.language.letters, lettersBefore), "a failed Enter leaves the letters as they were");
  }
  RunWholeTable(s);
}

// A byte spread over the pixels from `low` to `high`, widened by the reach
// of a click on both sides.
int Spread(std::uint8_t byte, int low, int high) {
  const int from = low - kClickReach, span = high - low + 2 * kClickReach;
  return from + byte * span / 255;
}

// Solving from the x or y field, or a click on the graph: the frozen
// entries stay, and what held after an Enter holds still.
void SolveOrClick(Harness& h, std::uint8_t mark, const std::uint8_t* data, std::size_t size) {
  Session& s = h.session;
  const std::vector<FrozenEntry> frozenBefore = FrozenEntries(s);
  if (mark == kClickMark) {
    RecordingSurface surface;
    GraphView view;
    view.graphAreaRight = 485;
    DrawGraph(surface, PlotDevice::Screen, kFrameLeft, kFrameRight, kFrameBottom, kFrameTop, s, view);
    PickPoint(s, h.ui, view.plotFrame, Spread(size > 0 ? data[0] : 128, kFrameLeft, kFrameRight),
              Spread(size > 1 ? data[1] : 128, kFrameTop, kFrameBottom));
  } else {
    const std::string text(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, kFieldTextLimit));
    h.ui.Plain(mark == kXFieldMark ? kXField : kYField).Type(text);
    ProcessEnter(s, h.ui);
  }
  CheckCurveTable(s);
  CheckError(h);
  Require(FrozenEntries(s).size() == frozenBefore.size(), "solving and clicking keep the frozen entries");
  RunWholeTable(s);
}

// The Axes window's limits from raw float bits: what NormalizeAxis makes of
// them, as long as they are numbers the window could have read.
void SetAxes(Harness& h, const std::uint8_t* data, std::size_t size) {
  float limits[4];
  if (size < sizeof limits) return;
  std::memcpy(limits, data, sizeof limits);
  for (const float v : limits) {
    if (!std::isfinite(v)) return;
  }
  Axes& axes = h.session.settings.axes;
  axes.xFrom = limits[0];
  axes.xTo = limits[1];
  axes.yFrom = limits[2];
  axes.yTo = limits[3];
  NormalizeAxis(axes.xFrom, axes.xTo, axes.xStep);
  NormalizeAxis(axes.yFrom, axes.yTo, axes.yStep);
}

// The Decimals window's four settings.
void SetNumberFormat(Harness& h, const std::uint8_t* data, std::size_t size) {
  if (size < 4) return;
  NumberFormat& format = h.session.settings.numberFormat;
  format.digits = static_cast<std::int16_t>(data[0] % 16);
  format.pointSeparator = data[1] & 1;
  format.floatingPoint = data[2] & 1;
  format.powerOfTen = data[3] & 1;
}

void ProcessLine(Harness& h, const std::uint8_t* data, std::size_t size) {
  if (size > 0 && (data[0] == kXFieldMark || data[0] == kYFieldMark || data[0] == kClickMark)) {
    SolveOrClick(h, data[0], data + 1, size - 1);
    return;
  }
  if (size > 0 && data[0] == kAxesMark) {
    SetAxes(h, data + 1, size - 1);
    return;
  }
  if (size > 0 && data[0] == kFormatMark) {
    SetNumberFormat(h, data + 1, size - 1);
    return;
  }
  bool freeze = false;
  int repeats = 1;
  if (size > 0 && data[0] == kFreezeMark) {
    freeze = true;
    ++data;
    --size;
  } else if (size > 0 && data[0] == kRepeatMark) {
    freeze = true;
    repeats = size > 1 ? data[1] % kMaxRepeats + 1 : 1;
    const std::size_t skip = size > 1 ? 2 : 1;
    data += skip;
    size -= skip;
  }
  const char* text = reinterpret_cast<const char*>(data);
  const void* tab = std::memchr(text, '\t', size);
  const std::size_t cut = tab ? static_cast<const char*>(tab) - text : size / 2;
  const std::size_t secondFrom = tab ? cut + 1 : cut;
  const std::string field1(text, std::min<std::size_t>(cut, kFieldTextLimit));
  const std::string field2(text + secondFrom, std::min<std::size_t>(size - secondFrom, kFieldTextLimit));

  for (int r = 0; r < repeats; ++r) {
    Enter(h, size > 0, field1, field2);
    CurveTable& curves = h.session.equations.curves;
    if (freeze && curves.count > 0) curves.frozen[curves.count - 1] = 1;
  }
}

}  // namespace
}  // namespace plotvane_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plotvane_fuzz;
  auto harness = std::make_unique<Harness>();
  for (int line = 0; line < kMaxLines && size > 0; ++line) {
    const void* newline = line + 1 < kMaxLines ? std::memchr(data, '\n', size) : nullptr;
    const std::size_t length = newline ? static_cast<const std::uint8_t*>(newline) - data : size;
    ProcessLine(*harness, data, length);
    const std::size_t consumed = newline ? length + 1 : length;
    data += consumed;
    size -= consumed;
  }
  return 0;
}
