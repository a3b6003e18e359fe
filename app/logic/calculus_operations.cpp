/*
 * Finds the turning points of the selected entry, shows them in a message box and returns the same
 * list, which TurningPointsJson turns into a JSON fragment.
 */
#include "app/logic/calculus_operations.h"

#include "app/logic/json_writer.h"
#include "resources/calculus_texts.h"
#include "resources/string_table.h"

namespace plotvane {

std::optional<TurningPointList> ShowTurningPoints(ProgramState& state, UserInterface& ui) {
  Session& session = state.session;
  // Has to precede the search, so that the list fits the fields as they now stand. A pending error
  // gives nullopt, which differs from an empty list.
  if (Recompute(session, ui)) return std::nullopt;
  TurningPointList list = TurningPointsOfSelectedEntry(session);
  const char* caption = StringText(kStrTurningPointsCaption);
  ui.ShowMessage(TurningPointsText(list, session.settings), caption ? caption : "");
  return list;
}

std::string TurningPointsJson(const TurningPointList& list) {
  // An empty list still gives the key, with [] as its value.
  std::string out = ", \"extrema\": [";
  for (std::size_t i = 0; i < list.points.size(); ++i) {
    const TurningPoint& p = list.points[i];
    out += std::string(i ? ", " : "") + "{\"kind\": \"" + (p.kind == TurnKind::Maximum ? "maximum" : "minimum") +
           "\", \"x\": " + JsonNumber(p.x) + ", \"y\": " + JsonNumber(p.y) + "}";
  }
  return out + "]";
}

}  // namespace plotvane
