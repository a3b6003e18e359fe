/*
 * Turns a range of statements into values for a whole batch of arguments, in one of three forms
 * that the constructor settles on once. The constructor reads the code into a tree, counts the
 * values each run appends, then tries machine code, then blocks of arguments, and otherwise keeps
 * to single runs. Run follows that choice; the block form hands the tree to an evaluator that
 * works on one statement at a time across the block. Whatever the form, the caller's letter table
 * and result lists carry the state out of a batch and into the next.
 */
#include "language/statement_batch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "language/math_functions.h"
#include "language/x87_program.h"

namespace plotvane {
namespace {


// The portable form works on blocks of this many arguments; deeper
// expressions than kPortableDepth would need too much stack for the blocks
// of their operands, and run run by run.
constexpr int kBlock = 32;
constexpr int kPortableDepth = 48;

using Block = std::array<long double, kBlock>;

// The values of one block, letter by letter and list by list.
struct BlockState {
  // Not initialized: a row of letters holds values only once its perArgument flag is set, and rows
  // of x and y only below the counts that RunPortable keeps.
  std::array<std::array<double, kBlock>, kLetterCount> letters;
  std::array<bool, kLetterCount> perArgument{};  // letters[l] holds one value per argument
  std::array<std::array<double, kBlock>, kMaxXResults> x;
  std::array<std::array<double, kBlock>, kMaxYResults> y;
};

// Each operation over a block of arguments: the same operations on the same
// operands as the evaluator, so the same values.
class BlockEvaluator {
 public:
  // Keeps references, so a letter that RunPortable stores after one statement is seen by the next
  // call to Evaluate.
  BlockEvaluator(const StatementTree& tree, const LetterTable& letters, const BlockState& state, int m)
      : tree_(tree), letters_(letters), state_(state), m_(m) {}

  // Leaves m_ values of the node in v. Leaves and two-operand operations return from the first
  // switch; the others compute their operand into v and change it in place. Values stay long
  // double throughout, and are narrowed only where a function takes a double.
  void Evaluate(int node, long double* v) const {
    const ExpressionNode& n = tree_.nodes[node];
    switch (n.op) {
      case kOpConstant: return Fill(v, n.number);
      case kOpLetter:
        // A letter without its own row has the same value for the whole block, so the shared table
        // supplies it.
        if (!state_.perArgument[n.letter]) return Fill(v, letters_.values[n.letter]);
        for (int i = 0; i < m_; ++i) v[i] = state_.letters[n.letter][i];
        return;
      case kOpPi: return Fill(v, kPi);
      case kOpAdd: return Binary(n, v, [](long double a, long double b) { return a + b; });
      case kOpSubtract: return Binary(n, v, [](long double a, long double b) { return a - b; });
      case kOpMultiply: return Binary(n, v, [](long double a, long double b) { return a * b; });
      case kOpDivide: return Binary(n, v, [](long double a, long double b) { return a / b; });
      case kOpPower: return Binary(n, v, PowerOperator);
      default: break;
    }
    Evaluate(n.left, v);
    switch (n.op) {
      case kOpNegate:
        for (int i = 0; i < m_; ++i) v[i] = -v[i];
        return;
      case kOpSquare:
        for (int i = 0; i < m_; ++i) v[i] = v[i] * v[i];
        return;
      case kOpSqrt:
      case kOpSquareRoot:
        for (int i = 0; i < m_; ++i) v[i] = std::sqrt(v[i]);
        return;
      default:
        if (TakesDoubleArgument(n.op)) {
          const DoubleFunction f = DoubleFunctionOf(n.op);
          for (int i = 0; i < m_; ++i) v[i] = f(static_cast<double>(v[i]));
        } else {
          for (int i = 0; i < m_; ++i) v[i] = ApplyFunction(n.op, v[i]);
        }
        return;
    }
  }

 private:
  void Fill(long double* v, long double value) const { std::fill(v, v + m_, value); }

  template <typename Operation>
  void Binary(const ExpressionNode& n, long double* v, Operation op) const {
    // The left operand is computed in v itself, so each nested operation adds only this block to
    // the stack: 512 bytes where a long double takes 16, or about 24 KB at 48 levels.
    Block right;
    Evaluate(n.left, v);
    Evaluate(n.right, right.data());
    for (int i = 0; i < m_; ++i) v[i] = op(v[i], right[i]);
  }

  const StatementTree& tree_;
  const LetterTable& letters_;
  const BlockState& state_;
  int m_;
};

}  // namespace

// Keeps a reference to the code, which must outlive the program because single runs still read it.
// The width is clamped, so rows of out are width() values apart, which can be fewer than the
// caller asked for.
StatementProgram::StatementProgram(const CodeArea& code, int start, int end, BatchArgument argument, int width,
                                   BatchForm form, std::shared_ptr<CodePages> pages)
    : code_(code),
      start_(start),
      end_(end),
      argumentLetter_(argument == BatchArgument::X ? kLetterX : kLetterY),
      tracesY_(argument == BatchArgument::X),
      width_(std::clamp(width, 0, kMaxYResults)),
      read_(ReadStatementTree(code, start, end, tree_)),
      form_(BatchForm::RunByRun) {
  if (!read_) return;
  for (const TreeStatement& s : tree_.statements) {
    if (s.letter == kLetterX) ++xCount_;
    if (s.letter == kLetterY) ++yCount_;
  }
  // Values beyond a full list are dropped, so the counts stop at its size. They are the same for
  // every run, and the machine code relies on them because it stores no counts itself.
  xCount_ = std::min(xCount_, kMaxXResults);
  yCount_ = std::min(yCount_, kMaxYResults);
  if (form == BatchForm::Fastest) {
    machineCode_ = X87Program::Compile(tree_, argumentLetter_, tracesY_, width_, std::move(pages));
    if (machineCode_) {
      form_ = BatchForm::Fastest;
      once_ = machineCode_->once();
      return;
    }
  }
  // Blocks finish one statement for all arguments before starting the next, so a range that reads
  // a letter left by the previous run cannot use them. Machine code has no such condition, as it
  // makes the runs in order.
  if (form != BatchForm::RunByRun && tree_.dependsOnArgumentOnly && tree_.depth <= kPortableDepth) {
    form_ = BatchForm::Portable;
  }
}

// Defined here because the header only declares X87Program, and the unique_ptr needs the complete
// type to delete it.
StatementProgram::~StatementProgram() = default;

void StatementProgram::Run(LetterTable& letters, StatementResults& results, const double* arguments, int n,
                           double* out) const {
  if (n <= 0) return;
  switch (form_) {
    case BatchForm::Fastest:
      machineCode_->loop()(letters.values.data(), arguments, static_cast<std::size_t>(n), out, results.x.data(),
                           results.y.data());
      {
        // The loop writes traced values below the width to out only, so the last row is copied
        // back into the list. With width 2 and three y-statements, y[0] and y[1] come from that
        // row, while the loop has already stored y[2] in the list.
        const double* last = out + static_cast<std::ptrdiff_t>(n - 1) * width_;
        double* list = tracesY_ ? results.y.data() : results.x.data();
        std::copy(last, last + std::min(width_, tracesY_ ? yCount_ : xCount_), list);
      }
      results.xCount = xCount_;
      results.yCount = yCount_;
      results.runs += static_cast<std::uint64_t>(n);
      return;
    case BatchForm::Portable:
      // For n = 70 the blocks hold 32, 32 and 6 arguments.
      for (int done = 0; done < n; done += kBlock) {
        const int m = std::min(kBlock, n - done);
        RunPortable(letters, results, arguments + done, m, out + static_cast<std::ptrdiff_t>(done) * width_);
      }
      return;
    case BatchForm::RunByRun:
      RunEach(letters, results, arguments, n, out);
      return;
  }
}

void StatementProgram::RunOnceWithoutMachineCode(LetterTable& letters, StatementResults& results,
                                                 double argument) const {
  letters.values[argumentLetter_] = argument;
  RunStatements(code_, start_, end_, letters, results);
}

// Strictly in order, so a run may read letters that the run before it has set.
void StatementProgram::RunEach(LetterTable& letters, StatementResults& results, const double* arguments, int n,
                               double* out) const {
  for (int i = 0; i < n; ++i) {
    letters.values[argumentLetter_] = arguments[i];
    RunStatements(code_, start_, end_, letters, results);
    const double* list = tracesY_ ? results.y.data() : results.x.data();
    const int count = tracesY_ ? results.yCount : results.xCount;
    for (int j = 0; j < width_; ++j) out[static_cast<std::ptrdiff_t>(i) * width_ + j] = j < count ? list[j] : kNotDefined;
  }
}

// One block: the statements one after the other, each over all arguments.
// Allowed because every run depends on its argument alone.
void StatementProgram::RunPortable(LetterTable& letters, StatementResults& results, const double* arguments, int m,
                                   double* out) const {
  BlockState state;
  state.perArgument[argumentLetter_] = true;
  std::copy(arguments, arguments + m, state.letters[argumentLetter_].begin());
  const BlockEvaluator evaluator(tree_, letters, state, m);
  Block v;
  int xCount = 0, yCount = 0;
  for (const TreeStatement& s : tree_.statements) {
    evaluator.Evaluate(s.root, v.data());
    double* to = nullptr;
    if (s.letter == kLetterX) {
      // With the list full, the pointer stays null and the value is dropped.
      if (xCount < kMaxXResults) to = state.x[xCount++].data();
    } else if (s.letter == kLetterY) {
      if (yCount < kMaxYResults) to = state.y[yCount++].data();
    } else {
      state.perArgument[s.letter] = true;
      to = state.letters[s.letter].data();
    }
    if (to != nullptr) {
      // Narrowed to double as a stored letter or list entry is, so later statements read the same
      // rounded value as in a single run.
      for (int i = 0; i < m; ++i) to[i] = static_cast<double>(v[i]);
    }
  }
  const int count = tracesY_ ? yCount : xCount;
  for (int j = 0; j < width_; ++j) {
    const double* traced = j >= count ? nullptr : tracesY_ ? state.y[j].data() : state.x[j].data();
    // State is kept value by value, out run by run: with width 2, value 1 of argument 3 lands at
    // index 7.
    for (int i = 0; i < m; ++i) out[i * width_ + j] = traced ? traced[i] : kNotDefined;
  }
  // What the last run leaves behind.
  const int last = m - 1;
  // This includes the argument letter, which ends at the block's last argument. Letters the range
  // never sets keep their table value.
  for (int l = 0; l < kLetterCount; ++l) {
    if (state.perArgument[l]) letters.values[l] = state.letters[l][last];
  }
  for (int k = 0; k < xCount; ++k) results.x[k] = state.x[k][last];
  for (int k = 0; k < yCount; ++k) results.y[k] = state.y[k][last];
  results.xCount = xCount;
  results.yCount = yCount;
  results.runs += static_cast<std::uint64_t>(m);
}

}  // namespace plotvane
