/*
 * Switches the graph to the look named on the line and reports the axes; an unknown name changes
 * nothing and gives the usage.
 */
#include "app/calc/calc_session.h"
#include "graph/view_operations.h"

namespace plotvane {

bool CalcSession::LookLine(const Line& line, const std::string& arguments, std::string& problem) {
  Look look;
  if (!LookNamed(arguments, look)) {
    problem = CatalogText(line.usage);
    return false;
  }
  ChooseLook(state_.session, ui_, look);
  shown_ = Shown::Axes;
  return true;
}

}  // namespace plotvane
