// Builds the curve table of a benchmark case as a user would: every text is
// typed into equation field 1 and entered, and its entry frozen.
#pragma once

#include <string>
#include <vector>

#include "equations/analysis.h"

namespace plotvane_bench {

// Ends the program with a message when a text is an input error: the case
// would measure nothing.
void EnterFrozenEntries(plotvane::Session& session, const std::vector<std::string>& texts, const char* caseName);

// The heaviest repaint: ten entries of four curves, y = sin(x + k) for k = 0 .. 39.
std::vector<std::string> HeaviestRepaintEntries();

}  // namespace plotvane_bench
