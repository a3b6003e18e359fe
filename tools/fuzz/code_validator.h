// Walks expression code by its structure, without evaluating it, to tell
// whether every statement and operand lies inside a given range.
#pragma once

#include "language/expression_code.h"

namespace plotvane_fuzz {

// True when [start, end) is a sequence of statements (header, letter,
// expression) with valid opcodes and letter indices, ending exactly at end.
bool WellFormedStatements(const plotvane::CodeArea& code, int start, int end);

}  // namespace plotvane_fuzz
