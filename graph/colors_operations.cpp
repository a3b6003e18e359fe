/*
 * Edits the session's curve table for the color window and can exchange it with a saved copy.
 * Operations on one entry go through the selected index, which is 0 even when the table is empty,
 * so they test the count before they use it. Deletion and Regret change which curves exist and
 * finish in a shared step that has the equation fields analysed again, while color and derivative
 * changes only ask for a redraw.
 */
#include "graph/colors_operations.h"

#include <utility>

namespace plotvane {
namespace {

// After a deletion or Regret the equation fields are analysed again by the
// next Recompute, and the graph shows the table as it is now.
void CurvesChanged(Session& session, UserInterface& ui) {
  const CurveTable& curves = session.equations.curves;
  // Read after the callers have changed the table, so the position fits the new contents and
  // replaces one that came in with a swapped code area.
  session.language.code.position = curves.End();
  ui.Field(kEquationField1).SetModified(true);
  ui.InvalidateGraph();
}

}  // namespace

void TakeColorsSnapshot(const Session& session, ColorsSnapshot& snapshot) {
  const CurveTable& curves = session.equations.curves;
  snapshot.code = session.language.code;
  snapshot.start = curves.start;
  snapshot.color = curves.color;
  snapshot.frozen = curves.frozen;
  snapshot.derivative = curves.derivative;
  snapshot.nextDerivative = session.settings.derivative;
  snapshot.typed = curves.typed;
  snapshot.count = curves.count;
  snapshot.selectedEntry = session.equations.selectedEntry;
  snapshot.currentColor = session.settings.currentColor;
  snapshot.mark = session.equations.mark;
}

bool FrozenFlagShown(const Session& session) {
  const EquationState& eq = session.equations;
  return eq.curves.count > 0 && eq.curves.frozen[eq.selectedEntry] != 0;
}

bool PickCurveColor(Session& session, UserInterface& ui, int k) {
  // A true result means a pending input error, and nothing is changed then. Count and selection
  // are read only afterwards, because the analysis can bring back an entry after a deletion.
  if (Recompute(session, ui)) return false;
  session.settings.currentColor = k;
  EquationState& eq = session.equations;
  if (eq.curves.count > 0) {
    eq.curves.color[eq.selectedEntry] = static_cast<std::int8_t>(k);
    ui.InvalidateGraph();
  }
  return true;
}

bool FreezeCurve(Session& session, bool ticked) {
  EquationState& eq = session.equations;
  if (eq.curves.count == 0) return false;
  eq.curves.frozen[eq.selectedEntry] = ticked ? 1 : 0;
  return ticked;
}

bool DerivativeFlagShown(const Session& session) {
  const EquationState& eq = session.equations;
  return eq.curves.count > 0 && eq.curves.derivative[eq.selectedEntry] != 0;
}

void DrawDerivative(Session& session, UserInterface& ui, bool ticked) {
  EquationState& eq = session.equations;
  // Leaves before the setting for later entries is touched, unlike a color pick, which is kept
  // even without curves.
  if (eq.curves.count == 0) return;
  session.settings.derivative = ticked;
  eq.curves.derivative[eq.selectedEntry] = ticked ? 1 : 0;
  ui.InvalidateGraph();
}

void DeleteCurve(Session& session, UserInterface& ui) {
  EquationState& eq = session.equations;
  CurveTable& curves = eq.curves;
  if (curves.count == 0) return;
  CodeArea& code = session.language.code;
  code.position = curves.End();
  curves.Remove(eq.selectedEntry, code);
  eq.mark.kind = kMarkNone;
  // The last remaining entry becomes selected: with 2 left that is index 1, with none it is 0.
  eq.selectedEntry = curves.count > 0 ? curves.count - 1 : 0;
  CurvesChanged(session, ui);
}

void DeleteAllCurves(Session& session, UserInterface& ui) {
  EquationState& eq = session.equations;
  eq.mark.kind = kMarkNone;
  eq.selectedEntry = 0;
  // The arrays keep their old contents, so a flag at index 0 means nothing until the count is
  // checked.
  eq.curves.count = 0;
  CurvesChanged(session, ui);
}

void RegretColors(ColorsSnapshot& saved, Session& session, UserInterface& ui) {
  CurveTable& curves = session.equations.curves;
  EquationState& eq = session.equations;
  // Swapping keeps the replaced state in the snapshot, so a second Regret brings it back. Code,
  // starts and count describe the same entries and must change together.
  std::swap(saved.code, session.language.code);
  std::swap(saved.start, curves.start);
  std::swap(saved.color, curves.color);
  std::swap(saved.frozen, curves.frozen);
  std::swap(saved.derivative, curves.derivative);
  std::swap(saved.nextDerivative, session.settings.derivative);
  std::swap(saved.typed, curves.typed);
  std::swap(saved.count, curves.count);
  std::swap(saved.selectedEntry, eq.selectedEntry);
  std::swap(saved.currentColor, session.settings.currentColor);
  std::swap(saved.mark, eq.mark);
  CurvesChanged(session, ui);
}

bool CloseColorsWindow(Session& session, UserInterface& ui) {
  if (Recompute(session, ui)) return false;
  ui.InvalidateGraph();
  return true;
}

}  // namespace plotvane
