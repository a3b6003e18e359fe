// What the Area window does: From and To, the integral and the enclosed
// area of the selected entry's curve (or between its two curves), and the
// shading of that region on the graph. The window, the calculator and the
// page only turn keys and clicks into these calls.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/logic/program_state.h"
#include "equations/area.h"

namespace plotvane {

enum AreaControl : int { kAreaFrom = 0, kAreaTo = 1, kAreaControls = 2 };
using AreaFields = std::array<InputField*, kAreaControls>;
// The controls' names in the JSON and the calculator's answers.
extern const char* const kAreaControlNames[kAreaControls];

// As the user chose them, or, until then, the range of the curve's argument
// on the axes.
GraphArea CurrentAreaRange(ProgramState& state);

// The fields as the range is now, in the number format; modified marks cleared.
void WriteAreaFields(ProgramState& state, const AreaFields& fields);

// Enter in one of the fields: the modified ones read as constants. A text
// that is no constant or not finite (38), or From at or above To (1270), is
// the window's error, with the text marked, and changes nothing. Returns
// false after an error.
bool EnterAreaFields(ProgramState& state, UserInterface& ui, const AreaFields& fields);

// The window opened or closed: the graph shades the region while it is open.
void AreaWindowOpened(ProgramState& state);
void AreaWindowClosed(ProgramState& state);

struct AreaMeasure {
  GraphArea range;
  std::optional<AreaResult> result;  // nothing without a curve
};
AreaMeasure MeasureArea(ProgramState& state);

// What the window shows: "integral = -3\r\narea = 7,333", the message, or
// that there is no curve.
std::string AreaWindowText(ProgramState& state);

// `, "area": {"from": A, "to": B, "integral": I, "area": S}` (or the
// message) while the window is open; empty otherwise.
std::string AreaJson(ProgramState& state);

}  // namespace plotvane
