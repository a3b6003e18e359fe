#include "language/x87_program.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "language/evaluator.h"
#include "language/math_functions.h"

#if defined(PLOTVANE_HAVE_ASMJIT) && defined(__x86_64__)
#include <asmjit/x86.h>
#define PLOTVANE_X87_JIT 1
#endif

namespace plotvane {

#ifdef PLOTVANE_X87_JIT
namespace {

using namespace asmjit;

// The library entries the machine code calls, with the evaluator's meaning.
long double CallPower(long double b, long double e) { return PowerOperator(b, e); }
long double CallFunction(std::uint8_t opcode, long double operand) { return ApplyFunction(opcode, operand); }

constexpr int kRegisters = 8;  // the floating-point unit's register stack
constexpr int kMaxSpills = 16;
// The frame: two long double arguments of a call, a double to pass values
// through, then the slots where a value waits while a call is made.
constexpr int kArgumentOffset = 0;
constexpr int kTempOffset = 32;
constexpr int kSpillOffset = 48;
constexpr int kFrameSize = kSpillOffset + 16 * kMaxSpills + 8;  // keeps calls 16-byte aligned
static_assert((kFrameSize + 6 * 8) % 16 == 8, "six pushes and the frame leave rsp aligned");
static_assert((kFrameSize + 8 + 3 * 8) % 16 == 8, "three pushes and the larger frame too");

class FailureFlag : public ErrorHandler {
 public:
  void handleError(Error, const char*, BaseEmitter*) override { failed = true; }
  bool failed = false;
};

// Emits the loop. An expression is emitted so that its value ends in st0;
// library calls are only made with an empty register stack, which the order
// of the operands arranges, or a slot of the frame where one operand waits.
class LoopEmitter {
 public:
  LoopEmitter(x86::Assembler& a, const StatementTree& tree) : a_(a), tree_(tree) {}

  // The loop over a batch, then the entry for a single run; false where
  // the expressions need more than the unit has.
  bool EmitLoop(int argumentLetter, bool tracesY, int width);
  bool EmitOnce(int argumentLetter, Label& entry);
  void EmitNumbers();

 private:
  void Push() {
    if (++depth_ > kRegisters) failed_ = true;
  }
  x86::Mem Number(double v);
  x86::Mem LeafOperand(const ExpressionNode& n) {
    if (n.op != kOpLetter) return Number(n.number);
    // In the loop the argument is read where it comes from, not from the
    // letter it has just been stored to.
    if (inLoop_ && n.letter == argumentLetter_) return x86::qword_ptr(arguments_);
    return x86::qword_ptr(letters_, 8 * n.letter);
  }
  // The registers that hold the letters and the two lists while the
  // statements run: callee-saved ones where library calls are made.
  void UseRegisters(bool callsLibrary) {
    letters_ = callsLibrary ? x86::rbx : x86::rdi;
    xList_ = callsLibrary ? x86::r15 : x86::rsi;
    yList_ = callsLibrary ? x86::rbp : x86::rdx;
  }
  void Statements();
  void SaveRegisters();
  void RestoreRegistersAndReturn();
  x86::Mem Spill(int k) { return x86::tword_ptr(x86::rsp, kSpillOffset + 16 * k); }
  x86::Mem Argument(int k) { return x86::tword_ptr(x86::rsp, kArgumentOffset + 16 * k); }
  void Expression(int node);
  void Arithmetic(const ExpressionNode& n);
  void ArithmeticWithMemory(std::uint8_t op, const x86::Mem& m, bool reversed);
  void ArithmeticAndPop(std::uint8_t op, bool reversed);
  void MultiplyOut(int exponent);
  void PowerCall(const ExpressionNode& n);
  bool PowerInline(const ExpressionNode& left, const ExpressionNode& right, const Label& slow);
  void Log2OfSt0();
  void Exp2OfSt0();
  x86::Mem Extended(long double v);
  void PushSpilled(int node);
  void PopSpilled();
  void CallWithEmptyStack(const void* function);
  void FunctionCall(std::uint8_t op);

  x86::Assembler& a_;
  const StatementTree& tree_;
  x86::Gp letters_ = x86::rbx, xList_ = x86::r15, yList_ = x86::rbp;
  const x86::Gp arguments_ = x86::r12, out_ = x86::r14;
  // In the loop the traced values up to the width go straight to the row.
  bool inLoop_ = false;
  bool tracesY_ = true;
  int width_ = 0;
  int argumentLetter_ = -1;
  int xCount_ = 0, yCount_ = 0;
  int depth_ = 0;
  int spills_ = 0;
  bool failed_ = false;
  std::map<std::uint64_t, Label> numbers_;
  std::vector<std::pair<long double, Label>> extended_;  // 80-bit numbers
  Label pi_;
  bool usesPi_ = false;
};

x86::Mem LoopEmitter::Number(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  auto it = numbers_.find(bits);
  if (it == numbers_.end()) it = numbers_.emplace(bits, a_.newLabel()).first;
  return x86::qword_ptr(it->second);
}

x86::Mem LoopEmitter::Extended(long double v) {
  extended_.emplace_back(v, a_.newLabel());
  return x86::tword_ptr(extended_.back().second);
}

void LoopEmitter::CallWithEmptyStack(const void* function) {
  if (depth_ != 0) failed_ = true;
  a_.mov(x86::rax, imm(reinterpret_cast<std::uint64_t>(function)));
  a_.call(x86::rax);
}

// op st0, m64; reversed: the memory operand is the left one.
void LoopEmitter::ArithmeticWithMemory(std::uint8_t op, const x86::Mem& m, bool reversed) {
  switch (op) {
    case kOpAdd: a_.fadd(m); break;
    case kOpMultiply: a_.fmul(m); break;
    case kOpSubtract: reversed ? a_.fsubr(m) : a_.fsub(m); break;
    default: reversed ? a_.fdivr(m) : a_.fdiv(m); break;
  }
}

// st1 := st1 op st0 and pop; reversed: st0 is the left operand.
void LoopEmitter::ArithmeticAndPop(std::uint8_t op, bool reversed) {
  switch (op) {
    case kOpAdd: a_.faddp(x86::st1); break;
    case kOpMultiply: a_.fmulp(x86::st1); break;
    case kOpSubtract: reversed ? a_.fsubrp(x86::st1) : a_.fsubp(x86::st1); break;
    default: reversed ? a_.fdivrp(x86::st1) : a_.fdivp(x86::st1); break;
  }
  --depth_;
}

// The value in st0 waits in the next slot of the frame.
void LoopEmitter::PushSpilled(int node) {
  Expression(node);
  if (spills_ == kMaxSpills) {
    failed_ = true;
    return;
  }
  a_.fstp(Spill(spills_++));
  --depth_;
}

void LoopEmitter::PopSpilled() {
  a_.fld(Spill(--spills_));
  Push();
}

// A divisor whose reciprocal is exact: dividing by it and multiplying by
// the reciprocal round the same exact quotient, so give the same value, and
// the multiplication takes a fraction of the time.
bool ExactReciprocal(const ExpressionNode& n) {
  if (n.op != kOpConstant || !std::isnormal(n.number) || !std::isnormal(1 / n.number)) return false;
  int exponent;
  return std::fabs(std::frexp(n.number, &exponent)) == 0.5;
}

void LoopEmitter::Arithmetic(const ExpressionNode& n) {
  const ExpressionNode& left = tree_.nodes[n.left];
  const ExpressionNode& right = tree_.nodes[n.right];
  if (n.op == kOpDivide && ExactReciprocal(right)) {
    Expression(n.left);
    a_.fmul(Number(1 / right.number));
  } else if (IsLeaf(right)) {
    Expression(n.left);
    ArithmeticWithMemory(n.op, LeafOperand(right), false);
  } else if (IsLeaf(left)) {
    Expression(n.right);
    ArithmeticWithMemory(n.op, LeafOperand(left), true);
  } else if (left.calls && right.calls) {
    PushSpilled(n.left);
    Expression(n.right);
    PopSpilled();
    ArithmeticAndPop(n.op, true);
  } else if (right.calls) {
    Expression(n.right);
    Expression(n.left);
    ArithmeticAndPop(n.op, true);
  } else {
    Expression(n.left);
    Expression(n.right);
    ArithmeticAndPop(n.op, false);
  }
}

// IntegerPower for a constant exponent, instruction by instruction: st0
// holds the running square, st1 the result once a bit has been multiplied in.
void LoopEmitter::MultiplyOut(int exponent) {
  unsigned bits = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  bool haveResult = false;
  for (;;) {
    if (bits == 1u) {  // the highest bit: the last product, or the square alone
      if (haveResult) {
        a_.fmulp(x86::st1);
        --depth_;
      }
      break;
    }
    if (bits & 1u) {
      if (haveResult) {
        a_.fmul(x86::st1, x86::st0);
      } else {
        a_.fld(x86::st0);  // 1 * square is the square itself
        Push();
        haveResult = true;
      }
    }
    bits >>= 1;
    a_.fmul(x86::st0, x86::st0);
  }
  if (exponent < 0) a_.fdivr(Number(1.0));
}

// Power. Where the base is a positive finite number and the exponent a
// finite fraction, the power is computed here as the library computes
// 2^(e * log2 b), instruction for instruction; every other case calls
// Power with both operands in the frame as long doubles.
void LoopEmitter::PowerCall(const ExpressionNode& n) {
  const ExpressionNode& left = tree_.nodes[n.left];
  const ExpressionNode& right = tree_.nodes[n.right];
  const auto toArgument = [this](int k) {
    a_.fstp(Argument(k));
    --depth_;
  };
  const auto fromArgument = [this](int k) {
    a_.fld(Argument(k));
    Push();
  };
  // The exponent in st0 and the base in st1.
  if (left.calls && right.calls) {
    PushSpilled(n.left);
    Expression(n.right);
    toArgument(1);
    PopSpilled();
    fromArgument(1);
  } else if (right.calls) {
    // The right operand's calls use the argument slots; the left one makes none.
    Expression(n.right);
    toArgument(1);
    Expression(n.left);
    fromArgument(1);
  } else {
    Expression(n.left);
    Expression(n.right);
  }
  if (depth_ != 2) failed_ = true;
  const Label slow = a_.newLabel(), done = a_.newLabel();
  if (PowerInline(left, right, slow)) {
    a_.jmp(done);
    a_.bind(slow);
    depth_ = 2;  // both operands are still there
  }
  toArgument(1);
  toArgument(0);
  CallWithEmptyStack(reinterpret_cast<const void*>(&CallPower));
  a_.bind(done);
  Push();
}

// A positive number that log2 and the power may be taken of here.
bool PositiveFinite(const ExpressionNode& n) {
  return n.op == kOpConstant && n.number > 0 && n.number <= std::numeric_limits<double>::max();
}

// With the exponent in st0 and the base in st1: their power into st0, or a
// jump to `slow` with both still there. The library's exp2 and log2 of
// extended numbers are these instructions; its special cases are left to
// Power (a base that is not a positive finite number, an exponent that is
// whole, infinite or not a number), so that the product stays finite.
// False where the operands are such a case whatever their value.
bool LoopEmitter::PowerInline(const ExpressionNode& left, const ExpressionNode& right, const Label& slow) {
  const bool constantBase = left.op == kOpConstant;
  const bool constantExponent = right.op == kOpConstant;
  if ((constantBase && !PositiveFinite(left)) ||
      (constantExponent && (WholeExponent(right.number) || !std::isfinite(right.number)))) {
    return false;
  }
  if (!constantExponent) {
    a_.fld(x86::st0);
    a_.frndint();
    a_.fucomip(x86::st1);  // e against its whole part
    a_.jp(slow);
    a_.je(slow);
  }
  if (constantBase) {
    // log2 of the base once, as Power takes it; e * 1 is e itself.
    const long double log2Base = std::log2(static_cast<long double>(left.number));
    if (log2Base != 1) {
      a_.fld(Extended(log2Base));
      a_.fmulp(x86::st1);  // t = e * log2 b, b
    }
    a_.fstp(x86::st1);
  } else {
    a_.fldz();
    a_.fucomip(x86::st2);  // 0 against b
    a_.jp(slow);
    a_.jae(slow);
    // b is a number above 0 here, so finite unless it equals infinity.
    a_.fld(Number(std::numeric_limits<double>::infinity()));
    a_.fucomip(x86::st2);
    a_.je(slow);
    a_.fxch(x86::st1);  // b e
    Log2OfSt0();
    a_.fmulp(x86::st1);  // t = e * log2 b
  }
  --depth_;
  Exp2OfSt0();
  --depth_;  // the caller pushes the result
  return true;
}

// st0 := log2 st0 for a positive finite st0, as the library's log2l: near
// 1 through log2(1 + (st0 - 1)), which keeps the digits of the difference.
void LoopEmitter::Log2OfSt0() {
  const Label far = a_.newLabel(), done = a_.newLabel();
  a_.fld1();                       // 1 b
  a_.fld(x86::st1);                // b 1 b
  a_.fsub(x86::st0, x86::st1);     // d = b - 1, 1, b
  a_.fld(Number(0.29));            // limit d 1 b
  a_.fld(x86::st1);                // d limit d 1 b
  a_.fabs();
  a_.fucomip(x86::st1);            // |d| against the limit
  a_.fstp(x86::st0);               // d 1 b
  a_.ja(far);
  a_.fyl2xp1();                    // log2(1 + d), b
  a_.fstp(x86::st1);
  a_.jmp(done);
  a_.bind(far);
  a_.fstp(x86::st0);               // 1 b
  a_.fxch(x86::st1);               // b 1
  a_.fyl2x();                      // log2 b
  a_.bind(done);
  depth_ += 4;  // the deepest point above, for the register count
  if (depth_ > kRegisters) failed_ = true;
  depth_ -= 4;
}

// st0 := 2^st0 for a finite st0, as the library's exp2l: the fraction
// through f2xm1, the whole part by scaling.
void LoopEmitter::Exp2OfSt0() {
  a_.fld(x86::st0);              // t t
  a_.frndint();                  // i t
  a_.fsub(x86::st1, x86::st0);   // i, f = t - i
  a_.fxch(x86::st1);             // f i
  a_.f2xm1();                    // 2^f - 1, i
  a_.fld1();
  a_.faddp(x86::st1);            // 2^f, i
  a_.fscale();                   // 2^f * 2^i, i
  a_.fstp(x86::st1);
  depth_ += 2;
  if (depth_ > kRegisters) failed_ = true;
  depth_ -= 2;
}

// A function keyword applied to st0, through the library.
void LoopEmitter::FunctionCall(std::uint8_t op) {
  --depth_;
  if (TakesDoubleArgument(op)) {
    const x86::Mem temp = x86::qword_ptr(x86::rsp, kTempOffset);
    a_.fstp(temp);
    a_.movsd(x86::xmm0, temp);
    CallWithEmptyStack(reinterpret_cast<const void*>(DoubleFunctionOf(op)));
    a_.movsd(temp, x86::xmm0);
    a_.fld(temp);
  } else {
    a_.fstp(Argument(0));
    a_.mov(x86::edi, imm(op));
    CallWithEmptyStack(reinterpret_cast<const void*>(&CallFunction));
  }
  Push();
}

void LoopEmitter::Expression(int node) {
  if (failed_) return;
  const ExpressionNode& n = tree_.nodes[node];
  switch (n.op) {
    case kOpConstant:
    case kOpLetter:
      a_.fld(LeafOperand(n));
      Push();
      return;
    case kOpPi:
      usesPi_ = true;
      a_.fld(x86::tword_ptr(pi_));
      Push();
      return;
    case kOpAdd:
    case kOpSubtract:
    case kOpMultiply:
    case kOpDivide:
      Arithmetic(n);
      return;
    case kOpPower:
      if (ConstantWholeExponent(tree_.nodes[n.right])) {
        Expression(n.left);
        MultiplyOut(static_cast<int>(tree_.nodes[n.right].number));
      } else {
        PowerCall(n);
      }
      return;
    default:
      break;
  }
  Expression(n.left);
  switch (n.op) {
    case kOpNegate: a_.fchs(); return;
    case kOpSquare: a_.fmul(x86::st0, x86::st0); return;
    case kOpSqrt:
    case kOpSquareRoot: a_.fsqrt(); return;
    case kOpMagnitude:
    case kOpAbs: a_.fabs(); return;
    default: FunctionCall(n.op); return;
  }
}

// The loop needs six callee-saved registers, a single run three; the frame
// keeps calls 16-byte aligned either way.
void LoopEmitter::SaveRegisters() {
  a_.push(x86::rbx);
  a_.push(x86::rbp);
  a_.push(x86::r15);
  if (inLoop_) {
    a_.push(x86::r12);
    a_.push(x86::r13);
    a_.push(x86::r14);
  }
  a_.sub(x86::rsp, inLoop_ ? kFrameSize : kFrameSize + 8);
}

void LoopEmitter::RestoreRegistersAndReturn() {
  a_.add(x86::rsp, inLoop_ ? kFrameSize : kFrameSize + 8);
  if (inLoop_) {
    a_.pop(x86::r14);
    a_.pop(x86::r13);
    a_.pop(x86::r12);
  }
  a_.pop(x86::r15);
  a_.pop(x86::rbp);
  a_.pop(x86::rbx);
  a_.ret();
}

// Each statement's value stored where RunStatements stores it.
void LoopEmitter::Statements() {
  xCount_ = yCount_ = 0;
  for (const TreeStatement& s : tree_.statements) {
    Expression(s.root);
    const bool traced = s.letter == (tracesY_ ? kLetterY : kLetterX);
    int& count = s.letter == kLetterX ? xCount_ : yCount_;
    if (inLoop_ && traced && count < width_) {
      a_.fstp(x86::qword_ptr(out_, 8 * count++));
    } else if (s.letter == kLetterX) {
      if (xCount_ < kMaxXResults) {
        a_.fstp(x86::qword_ptr(xList_, 8 * xCount_++));
      } else {
        a_.fstp(x86::st0);  // the list is full: the value is dropped
      }
    } else if (s.letter == kLetterY) {
      if (yCount_ < kMaxYResults) {
        a_.fstp(x86::qword_ptr(yList_, 8 * yCount_++));
      } else {
        a_.fstp(x86::st0);
      }
    } else {
      a_.fstp(x86::qword_ptr(letters_, 8 * s.letter));
    }
    --depth_;
    if (failed_) return;
  }
}

// void (double* letters, const double* arguments, size_t n, double* out,
//       double* xList, double* yList)
bool LoopEmitter::EmitLoop(int argumentLetter, bool tracesY, int width) {
  const x86::Gp arguments = arguments_, remaining = x86::r13, out = out_;
  inLoop_ = true;
  tracesY_ = tracesY;
  width_ = width;
  argumentLetter_ = argumentLetter;
  pi_ = a_.newLabel();
  const Label loop = a_.newLabel(), done = a_.newLabel();
  UseRegisters(true);
  SaveRegisters();
  a_.mov(letters_, x86::rdi);
  a_.mov(arguments, x86::rsi);
  a_.mov(remaining, x86::rdx);
  a_.mov(out, x86::rcx);
  a_.mov(xList_, x86::r8);
  a_.mov(yList_, x86::r9);
  a_.test(remaining, remaining);
  a_.jz(done);

  // The statements read the argument where it comes from, so that the
  // letter is set only once, to the last argument.
  a_.bind(loop);
  Statements();
  if (failed_) return false;
  // The row past the traced list's count is not defined.
  const int count = tracesY ? yCount_ : xCount_;
  std::uint64_t notDefinedBits;
  std::memcpy(&notDefinedBits, &kNotDefined, sizeof notDefinedBits);
  if (count < width) a_.mov(x86::rax, imm(notDefinedBits));
  for (int j = count; j < width; ++j) a_.mov(x86::qword_ptr(out, 8 * j), x86::rax);
  a_.add(arguments, 8);
  if (width > 0) a_.add(out, 8 * width);
  a_.dec(remaining);
  a_.jnz(loop);
  a_.mov(x86::rax, x86::qword_ptr(arguments, -8));
  a_.mov(x86::qword_ptr(letters_, 8 * argumentLetter), x86::rax);

  a_.bind(done);
  RestoreRegistersAndReturn();
  inLoop_ = false;
  return !failed_;
}

// void (double* letters, double argument, double* xList, double* yList):
// one run with nothing around it where no library function is called.
bool LoopEmitter::EmitOnce(int argumentLetter, Label& entry) {
  bool callsLibrary = false;
  for (const TreeStatement& s : tree_.statements) callsLibrary = callsLibrary || tree_.nodes[s.root].calls;
  entry = a_.newLabel();
  a_.bind(entry);
  UseRegisters(callsLibrary);
  if (callsLibrary) {
    SaveRegisters();
    a_.mov(letters_, x86::rdi);
    a_.mov(xList_, x86::rsi);
    a_.mov(yList_, x86::rdx);
  }
  a_.movsd(x86::qword_ptr(letters_, 8 * argumentLetter), x86::xmm0);
  Statements();
  if (callsLibrary) {
    RestoreRegistersAndReturn();
  } else {
    a_.ret();
  }
  return !failed_;
}

// The numbers, read-only once the pages are made executable.
void LoopEmitter::EmitNumbers() {
  a_.align(AlignMode::kData, 16);
  a_.bind(pi_);
  if (usesPi_) {
    const long double pi = kPi;
    a_.embed(&pi, 10);
    a_.align(AlignMode::kData, 16);
  }
  for (const auto& [bits, label] : numbers_) {
    a_.bind(label);
    a_.embed(&bits, sizeof bits);
  }
  for (const auto& [value, label] : extended_) {
    a_.align(AlignMode::kData, 16);
    a_.bind(label);
    a_.embed(&value, 10);
  }
}

}  // namespace

std::unique_ptr<X87Program> X87Program::Compile(const StatementTree& tree, int argumentLetter, bool tracesY,
                                                int width, std::shared_ptr<CodePages> pages) {
  FailureFlag failure;
  CodeHolder code;
  if (code.init(Environment::host()) != kErrorOk) return nullptr;
  code.setErrorHandler(&failure);
  x86::Assembler assembler(&code);
  LoopEmitter emitter(assembler, tree);
  Label once;
  if (!emitter.EmitLoop(argumentLetter, tracesY, width) || !emitter.EmitOnce(argumentLetter, once) || failure.failed)
    return nullptr;
  emitter.EmitNumbers();
  if (code.flatten() != kErrorOk || code.resolveUnresolvedLinks() != kErrorOk) return nullptr;
  const std::size_t size = code.codeSize();
  // Written while writable, then made executable and no longer writable.
  const CodePages::Block block = pages->Take(size);
  if (block.base == nullptr) return nullptr;
  if (code.relocateToBase(reinterpret_cast<std::uint64_t>(block.base)) != kErrorOk ||
      code.copyFlattenedData(block.base, size, CopySectionFlags::kPadSectionBuffer) != kErrorOk ||
      !CodePages::MakeExecutable(block)) {
    pages->Give(block);
    return nullptr;
  }
  auto* const base = static_cast<std::uint8_t*>(block.base);
  return std::unique_ptr<X87Program>(new X87Program(std::move(pages), block, reinterpret_cast<X87Loop>(base),
                                                    reinterpret_cast<X87Once>(base + code.labelOffset(once))));
}

X87Program::~X87Program() { pages_->Give(block_); }

bool X87Program::Available() { return true; }

#else  // another machine, or no assembler: the portable forms serve

std::unique_ptr<X87Program> X87Program::Compile(const StatementTree&, int, bool, int, std::shared_ptr<CodePages>) {
  return nullptr;
}

X87Program::~X87Program() = default;

bool X87Program::Available() { return false; }

#endif

}  // namespace plotvane
