// What the Colors / Freeze window does to the curve table: colors, the
// frozen flag, deleting entries, and Regret over everything since it was
// opened. The window and the terminal calculator only turn clicks into
// these calls.
#pragma once

#include "equations/analysis.h"

namespace plotvane {

constexpr int kCurveColorCount = 9;

// The state the window saves when it opens; Regret exchanges it with the
// current one.
struct ColorsSnapshot {
  CodeArea code;
  std::array<std::uint16_t, kMaxCurveEntries + 1> start{};
  std::array<std::int8_t, kMaxCurveEntries> color{};
  std::array<std::int8_t, kMaxCurveEntries> frozen{};
  std::array<std::int8_t, kMaxCurveEntries> derivative{};
  bool nextDerivative = false;
  std::array<EntryTexts, kMaxCurveEntries> typed{};
  int count = 0;
  int selectedEntry = 0;
  int currentColor = 0;
  PointMark mark;
};

void TakeColorsSnapshot(const Session& session, ColorsSnapshot& snapshot);

// Whether the "Freeze curve" box shows a tick: the selected entry is frozen.
bool FrozenFlagShown(const Session& session);

// A color button (0 .. 8): the current color and the selected entry's
// color. False when a pending input error blocks it.
bool PickCurveColor(Session& session, UserInterface& ui, int k);

// The box toggled to `ticked`: the selected entry's frozen flag. Returns
// what the box shows afterwards (cleared again with no curves).
bool FreezeCurve(Session& session, bool ticked);

// Whether the "Derivative" box shows a tick: the selected entry's
// derivative is drawn.
bool DerivativeFlagShown(const Session& session);

// The box toggled to `ticked`: the selected entry's derivative drawn or
// not, and the same for the entries the next Enter makes, as a color is.
// Without curves it does nothing, as the "Freeze curve" box.
void DrawDerivative(Session& session, UserInterface& ui, bool ticked);

// Removes the selected entry, or every entry; the fields' own curve comes
// back with the next analysis.
void DeleteCurve(Session& session, UserInterface& ui);
void DeleteAllCurves(Session& session, UserInterface& ui);

// Exchanges the saved state with the current one.
void RegretColors(ColorsSnapshot& saved, Session& session, UserInterface& ui);

// The Close button: false while an input error is pending.
bool CloseColorsWindow(Session& session, UserInterface& ui);

}  // namespace plotvane
