// The calculus commands every face shares: the turning points of the
// selected entry (Define / Turning points, >extrema) and their JSON.
#pragma once

#include <optional>
#include <string>

#include "app/logic/program_state.h"
#include "equations/turning_points.h"

namespace plotvane {

// Recomputes the equation fields, then shows the turning points of the
// selected entry inside the view in the "Turning points" box, as the
// Solutions are shown. Nothing while an input error is pending.
std::optional<TurningPointList> ShowTurningPoints(ProgramState& state, UserInterface& ui);

// `"extrema": [{"kind": "maximum", "x": X, "y": Y}, ...]`, led by ", ".
std::string TurningPointsJson(const TurningPointList& list);

}  // namespace plotvane
