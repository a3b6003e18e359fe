// What the Axes window does: its four limit fields read as constant
// expressions, the arrows that step a limit, Auto and Regret. The window
// and the terminal calculator only turn clicks and keys into these calls.
#pragma once

#include <array>

#include "equations/analysis.h"
#include "graph/axes.h"
#include "language/input_field.h"

namespace plotvane {

// The limit fields in the order x from, x to, y from, y to; field i edits
// limit i of the axes.
constexpr int kAxisLimitCount = 4;
constexpr int kAxisFieldTextLength = 40;  // at most 39 characters are read
using AxisLimitFields = std::array<InputField*, kAxisLimitCount>;
// The captions of the limit fields: "X-axis  FROM", "X-axis  TO", "Y-axis  FROM", "Y-axis  TO".
constexpr int kAxisLimitCaptions[kAxisLimitCount] = {786, 787, 788, 789};

// What the open Axes window keeps besides its fields.
struct AxesWindowState {
  Axes regret;          // the axes Regret exchanges with the current ones
  int markedLimit = -1;  // the field that shows the marker of the last error, -1 for none
  ErrorSpan marker;      // its position in that field's text
};

// Limit i of the axes.
float& AxisLimit(Axes& axes, int i);

// Writes every limit into its field as the labels of its axis show it, and
// clears the fields' modified marks. No normalizing: the window's set-up.
void WriteAxisFields(const Settings& settings, const AxisLimitFields& fields);

// Both axes normalized, every field rewritten, the graph repainted.
void ShowAxes(Session& session, UserInterface& ui, const AxisLimitFields& fields);

// Takes every modified field into the axes: an empty field is refilled, a
// constant becomes its limit, anything else is error 38 with the whole text
// marked; infinite limits, limits in the wrong order and axes that do not
// fit the frame leave the axes as they were. An input error is reported
// with the Axes window as owner; limits read from earlier fields keep their
// new values. Returns false after an input error.
bool ReadAxisFields(AxesWindowState& window, Session& session, UserInterface& ui, const AxisLimitFields& fields);

// Enter in one of the fields: the equations recomputed, the fields read and shown.
void EnterAxisFields(AxesWindowState& window, Session& session, UserInterface& ui, const AxisLimitFields& fields);

// An arrow of limit i (0 .. 3): direction +1 raises the limit one step,
// -1 lowers it. An axis of at most one step is not stepped. Returns
// whether the arrow was taken (the window then puts the focus into field i).
bool StepAxisLimit(AxesWindowState& window, Session& session, UserInterface& ui, const AxisLimitFields& fields,
                   int i, int direction);

// Fits the range of the dependent variable to the curves (y for y-curves,
// else x for x-curves); the other range stays.
void AutoScale(AxesWindowState& window, Session& session, UserInterface& ui, const AxisLimitFields& fields);

// Exchanges the axes with those the window was opened with (a second
// Regret brings the changes back).
void RegretAxes(AxesWindowState& window, Session& session, UserInterface& ui, const AxisLimitFields& fields);

// The Close button: false while an input error is pending or a field holds
// a wrong text (the window then stays open); otherwise the fields are read,
// the axes normalized and the graph repainted.
bool CloseAxesWindow(AxesWindowState& window, Session& session, UserInterface& ui, const AxisLimitFields& fields);

}  // namespace plotvane
