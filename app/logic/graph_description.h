// The graph in words, for those who cannot see it: the part of the axes
// shown, each curve's formula and the color it is drawn in, and the
// marked point. The page gives it to screen readers after every change;
// any face may show it.
#pragma once

#include <string>

#include "equations/session.h"

namespace plotvane {

// UTF-8, one sentence a line, from the texts of the catalog.
std::string GraphDescription(Session& session);

}  // namespace plotvane
