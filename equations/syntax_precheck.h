// The check of an equation field's characters before anything is compiled:
// misplaced commas, equal signs and operators get a precise marker.
#pragma once

#include "language/compiler.h"

namespace plotvane {

// Checks the working copy [start, end) of one field; raises an input error.
void SyntaxPrecheck(Compiler& compiler, int start, int end);

}  // namespace plotvane
