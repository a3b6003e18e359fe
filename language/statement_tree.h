// The statements of a code range read into a tree, for the forms that run
// a range over many values at once. Reading declines what the evaluator
// would treat as damaged code, so those ranges stay with RunStatements.
#pragma once

#include <cstdint>
#include <vector>

#include "language/expression_code.h"
#include "language/letters.h"

namespace plotvane {

struct ExpressionNode {
  std::uint8_t op = kOpInvalid;
  std::uint8_t letter = 0;  // kOpLetter
  double number = 0;        // kOpConstant
  int left = -1;            // the operand of a one-operand operation
  int right = -1;
  bool calls = false;       // somewhere below, a library function is called
};

struct TreeStatement {
  std::uint8_t letter;
  int root;
};

struct StatementTree {
  std::vector<ExpressionNode> nodes;
  std::vector<TreeStatement> statements;
  // Every letter a statement reads is the argument, a letter the range never
  // sets, or one an earlier statement of the same run has set: each run then
  // depends on its argument alone, and runs may be made ahead of time.
  bool dependsOnArgumentOnly = true;
  int depth = 0;  // the most operations nested in one another
};

inline bool IsLeaf(const ExpressionNode& n) { return n.op == kOpConstant || n.op == kOpLetter; }

// A number as exponent that the power multiplies out inline (0 ^ 0 aside).
bool ConstantWholeExponent(const ExpressionNode& exponent);

// False for code the compiler never writes (unknown opcodes, a statement
// that runs past the end).
bool ReadStatementTree(const CodeArea& code, int start, int end, StatementTree& tree);

}  // namespace plotvane
