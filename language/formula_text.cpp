/*
 * Turns a statement tree back into formula text that keeps the tree's grouping with few brackets.
 * StatementText writes the letter and the equal sign, then FormulaWriter descends from the root.
 * Each Text call reports through `binds` how tightly its result holds together, and Operand
 * compares that with what the surrounding operator demands. The writer keeps a reference to the
 * tree, which must outlive it.
 */
#include "language/formula_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "language/function_keywords.h"
#include "language/letters.h"

namespace plotvane {
namespace {

// How tightly each form binds; an operand that binds less gets brackets.
constexpr int kSum = 1, kProduct = 2, kNegation = 3, kPower = 5, kAtom = 6;

// The fewest digits that read back as v: plain decimals from 0.00001 to
// below 10^15, otherwise with the language's "E".
std::string NumberText(double v, char separator) {
  char buffer[40];
  int digits = 1;
  // 17 significant digits identify any double, so that precision needs no test; 0.1 already stops
  // at 1.
  for (; digits < 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, v);
    if (std::strtod(buffer, nullptr) == v) break;
  }
  const double size = std::fabs(v);
  if (v == 0 || (size >= 1e-5 && size < 1e15)) {
    // Turns significant digits into places after the point: 0.025 has 2 digits and exponent -2,
    // giving 3 places; 1200 gives -2, raised to 0. Zero uses 1 because log10(0) is infinite.
    const int decimals = std::max(0, digits - 1 - static_cast<int>(std::floor(std::log10(size > 0 ? size : 1))));
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, v);
  }
  std::string out;
  for (const char* p = buffer; *p; ++p) {
    // Drops the plus sign and leading zeros of the exponent: 1e-07 becomes 1E-7, 1e+20 becomes
    // 1E20.
    if (*p == 'e') {
      out += 'E';
      ++p;
      if (*p == '-') out += '-';
      if (*p == '+' || *p == '-') ++p;
      while (p[0] == '0' && p[1] != '\0') ++p;
      out += p;
      break;
    }
    out += *p == '.' ? separator : *p;
  }
  return out;
}

class FormulaWriter {
 public:
  FormulaWriter(const StatementTree& tree, char separator) : tree_(tree), separator_(separator) {}

  // The text of node i, and how tightly it binds.
  std::string Text(int i, int& binds) const;
  // The text of node i, in brackets when it binds less than `least`.
  std::string Operand(int i, int least) const {
    int binds;
    const std::string text = Text(i, binds);
    return binds < least ? "(" + text + ")" : text;
  }

 private:
  std::string Binary(const ExpressionNode& n, int& binds) const;

  const StatementTree& tree_;
  char separator_;
};

std::string FormulaWriter::Binary(const ExpressionNode& n, int& binds) const {
  const ExpressionNode& right = tree_.nodes[n.right];
  switch (n.op) {
    case kOpAdd:
      binds = kSum;
      // A folded negative number: "x - 3" rather than "x + -3".
      if (right.op == kOpConstant && std::signbit(right.number) && right.number != 0)
        return Operand(n.left, kSum) + " - " + NumberText(-right.number, separator_);
      // The right side demands more than the left, so a + (b + c) keeps its brackets while (a + b)
      // + c loses them.
      return Operand(n.left, kSum) + " + " + Operand(n.right, kProduct);
    case kOpSubtract:
      binds = kSum;
      return Operand(n.left, kSum) + " - " + Operand(n.right, kProduct);
    case kOpMultiply:
    case kOpDivide:
      binds = kProduct;
      // On the right, products and negations get brackets: a / (b * c), a * (-b).
      return Operand(n.left, kProduct) + (n.op == kOpMultiply ? " * " : " / ") + Operand(n.right, kNegation + 1);
    default:  // the power, which groups from the left
      binds = kPower;
      // A power on the right is bracketed, one on the left is not: x ^ 2 ^ 3 stands for (x ^ 2) ^
      // 3.
      return Operand(n.left, kPower) + " ^ " + Operand(n.right, kAtom);
  }
}

std::string FormulaWriter::Text(int i, int& binds) const {
  const ExpressionNode& n = tree_.nodes[i];
  binds = kAtom;
  switch (n.op) {
    case kOpConstant:
      // A negative number binds like a negation, so squaring -2 gives (-2) ^ 2.
      if (std::signbit(n.number) && n.number != 0) binds = kNegation;
      return NumberText(n.number, separator_);
    case kOpLetter:
      return std::string(1, static_cast<char>(LetterDisplayChar(n.letter)));
    case kOpPi:
      return "pi";
    case kOpNegate:
      binds = kNegation;
      return "-" + Operand(n.left, kNegation + 1);
    case kOpSquare:
      binds = kPower;
      return Operand(n.left, kPower) + " ^ 2";
    case kOpAdd:
    case kOpSubtract:
    case kOpMultiply:
    case kOpDivide:
    case kOpPower:
      return Binary(n, binds);
    default: {
      // Relies on every remaining opcode being a function; kOpSqrt, 14, picks keyword 3.
      std::string name = kFunctionKeywords[n.op - 11];
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return name + "(" + Operand(n.left, 0) + ")";
    }
  }
}

}  // namespace

std::string StatementText(const StatementTree& tree, const TreeStatement& statement, char decimalSeparator) {
  const FormulaWriter writer(tree, decimalSeparator);
  int binds;
  return std::string(1, static_cast<char>(LetterDisplayChar(statement.letter))) + " = " +
         writer.Text(statement.root, binds);
}

std::string Shortened(const std::string& text, std::size_t most) {
  // `most` includes the three dots; below 3 they cannot fit and the text comes back whole.
  if (text.size() <= most || most < 3) return text;
  return text.substr(0, most - 3) + "...";
}

}  // namespace plotvane
