/*
 * Turns a range of statement code into a flat vector of nodes and one root index per statement, by
 * recursive descent over prefix code. Reader and caller share one cursor, which a successful read
 * leaves just past the expression it consumed; a negative index passes up through the recursion
 * and ends the whole read. Once the statements are in, a second pass over the finished trees
 * decides whether one run can see letters left by another.
 */
#include "language/statement_tree.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "language/math_functions.h"

namespace plotvane {
namespace {

// Operations done inline by a machine instruction; every other function
// keyword goes through a call of the library.
bool Inline(std::uint8_t op) {
  return op == kOpNegate || op == kOpSquare || op == kOpSqrt || op == kOpSquareRoot || op == kOpMagnitude ||
         op == kOpAbs;
}

class TreeReader {
 public:
  TreeReader(const CodeArea& code, int end, StatementTree& tree) : bytes_(code.bytes.data()), end_(end), tree_(tree) {}

  // The node of the expression at `at`, or -1 for damaged code.
  int Read(int& at) {
    if (at >= end_) return -1;
    const Nesting nesting(level_, tree_.depth);
    ExpressionNode n;
    n.op = bytes_[at];
    switch (n.op) {
      case kOpConstant:
        if (at + kConstantSize > end_) return -1;
        std::memcpy(&n.number, bytes_ + at + 1, sizeof n.number);
        at += kConstantSize;
        return Add(n);
      case kOpLetter:
        if (at + 2 > end_ || bytes_[at + 1] >= kLetterCount) return -1;
        n.letter = bytes_[at + 1];
        at += 2;
        return Add(n);
      case kOpPi:
        ++at;
        return Add(n);
      case kOpAdd:
      case kOpSubtract:
      case kOpMultiply:
      case kOpDivide:
      case kOpPower: {
        ++at;
        // Operands are added before their operator, so children have smaller indices than their
        // parent. The node stays in a local meanwhile, because reading an operand may grow the
        // vector and move its elements.
        n.left = Read(at);
        if (n.left < 0) return -1;
        n.right = Read(at);
        if (n.right < 0) return -1;
        // x ^ 0 and x ^ a both set the flag, since neither exponent can be multiplied out.
        n.calls = tree_.nodes[n.left].calls || tree_.nodes[n.right].calls ||
                  (n.op == kOpPower && !ConstantWholeExponent(tree_.nodes[n.right]));
        return Add(n);
      }
      default:
        if (n.op < kOpNegate || n.op > kOpLastFunction) return -1;
        ++at;
        n.left = Read(at);
        if (n.left < 0) return -1;
        n.calls = tree_.nodes[n.left].calls || !Inline(n.op);
        return Add(n);
    }
  }

 private:
  int Add(const ExpressionNode& n) {
    tree_.nodes.push_back(n);
    return static_cast<int>(tree_.nodes.size()) - 1;
  }

  // Counts the levels of the recursion while one is open.
  struct Nesting {
    // Leaves count as levels too: 1 + 2 * 3 opens the sum, the product and a number, giving depth
    // 3.
    Nesting(int& level, int& deepest) : level_(level) { deepest = std::max(deepest, ++level_); }
    ~Nesting() { --level_; }
    int& level_;
  };

  const std::uint8_t* bytes_;
  int end_;
  StatementTree& tree_;
  int level_ = 0;
};

void CollectReads(const StatementTree& tree, int node, std::array<bool, kLetterCount>& reads) {
  const ExpressionNode& n = tree.nodes[node];
  if (n.op == kOpLetter) reads[n.letter] = true;
  if (n.left >= 0) CollectReads(tree, n.left, reads);
  if (n.right >= 0) CollectReads(tree, n.right, reads);
}

// Values for x and y go to the result lists, so a later read of either letter does not see them.
bool StoresLetter(std::uint8_t letter) { return letter != kLetterX && letter != kLetterY; }

}  // namespace

bool ConstantWholeExponent(const ExpressionNode& exponent) {
  return exponent.op == kOpConstant && WholeExponent(exponent.number) && exponent.number != 0;
}

bool ReadStatementTree(const CodeArea& code, int start, int end, StatementTree& tree) {
  // After a false return the tree holds whatever was read before the damage, with
  // dependsOnArgumentOnly still true.
  tree = StatementTree{};
  TreeReader reader(code, end, tree);
  int at = start;
  while (at < end) {
    if (at + kStatementHeaderSize > end || code.bytes[at + 1] >= kLetterCount) return false;
    const std::uint8_t letter = code.bytes[at + 1];
    at += kStatementHeaderSize;
    const int root = reader.Read(at);
    if (root < 0) return false;
    tree.statements.push_back({letter, root});
  }
  std::array<bool, kLetterCount> setByRange{}, setSoFar{};
  for (const TreeStatement& s : tree.statements) {
    if (StoresLetter(s.letter)) setByRange[s.letter] = true;
  }
  for (const TreeStatement& s : tree.statements) {
    std::array<bool, kLetterCount> reads{};
    CollectReads(tree, s.root, reads);
    for (int l = 0; l < kLetterCount; ++l) {
      // For y = a followed by a = x, the second run's y reads the a of the first, so the flag is
      // cleared; in the opposite order it stays true.
      if (reads[l] && setByRange[l] && !setSoFar[l]) tree.dependsOnArgumentOnly = false;
    }
    // Marked only after the reads are checked, so a = a + 1 counts as reading the previous run's
    // a.
    if (StoresLetter(s.letter)) setSoFar[s.letter] = true;
  }
  return true;
}

}  // namespace plotvane
