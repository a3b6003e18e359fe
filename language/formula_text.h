// A compiled statement written back as a formula a pupil could type:
// "y = 3 * x + 300". Folded constants appear as the numbers they became.
#pragma once

#include <string>

#include "language/statement_tree.h"

namespace plotvane {

// The statement's letter, " = " and its expression in Windows-1252, with the
// fewest brackets that keep its meaning; numbers in their shortest form
// that reads back exactly, with `decimalSeparator` ('.' or ',').
std::string StatementText(const StatementTree& tree, const TreeStatement& statement, char decimalSeparator);

// `text` cut to at most `most` characters, ending in "..." when cut.
std::string Shortened(const std::string& text, std::size_t most);

}  // namespace plotvane
