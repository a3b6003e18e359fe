// libFuzzer target: lines of the terminal calculator, fed one by one through
// CalcSession::Enter as the terminal reads them, checking that every answer
// ends in a newline, is UTF-8 (in plain output, when the line was) and, with
// --json, is one JSON object on one line. The lines that read and write
// files (>save, >read, >export, >log) work in a folder of the fuzzer's own,
// emptied before each input: the fuzz build keeps every path inside it.
//
// Input: the first byte chooses the output (odd: JSON). The rest is up to
// eight lines separated by '\n', each passed on as it is (valid UTF-8 or
// not). A line that starts with 0x10 becomes ">axes A B C D" from the raw
// doubles of its next 32 bytes, one that starts with 0x11 ">click X Y" from
// the raw doubles of its next 16: written as %.17g writes them, so that
// infinities, not-a-number and values beyond the range of a float reach the
// calculator's reading of its arguments.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/calc/calc_session.h"
#include "tools/fuzz/fuzz_folder.h"
#include "tools/fuzz/text_checks.h"

namespace plotvane_fuzz {
namespace {

using namespace plotvane;

constexpr int kMaxLines = 8;
constexpr std::uint8_t kAxesMark = 0x10;
constexpr std::uint8_t kClickMark = 0x11;

void Require(bool holds, const char* what, const std::string& line, const std::string& answer) {
  if (holds) return;
  std::fprintf(stderr, "invariant violated: %s\nline: %s\nanswer: %s\n", what, line.c_str(), answer.c_str());
  __builtin_trap();
}

// ">axes" or ">click" followed by `count` raw doubles, when the line holds them.
std::string CommandOfDoubles(const char* command, int count, const std::uint8_t* data, std::size_t size) {
  std::string line = command;
  for (int i = 0; i < count; ++i) {
    double v = 0;
    if (size >= (i + 1) * sizeof v) std::memcpy(&v, data + i * sizeof v, sizeof v);
    char number[40];
    std::snprintf(number, sizeof number, " %.17g", v);
    line += number;
  }
  return line;
}

std::string LineOf(const std::uint8_t* data, std::size_t size) {
  if (size > 0 && data[0] == kAxesMark) return CommandOfDoubles(">axes", 4, data + 1, size - 1);
  if (size > 0 && data[0] == kClickMark) return CommandOfDoubles(">click", 2, data + 1, size - 1);
  return std::string(reinterpret_cast<const char*>(data), size);
}

void Check(bool json, const std::string& line, const std::string& answer) {
  Require(!answer.empty() && answer.back() == '\n', "an answer ends in a newline", line, answer);
  // The plain answer may echo a line as it came; JSON is UTF-8 whatever came.
  Require(IsUtf8(answer) || (!json && !IsUtf8(line)), "an answer is UTF-8", line, answer);
  if (!json) return;
  Require(answer.find('\n') == answer.size() - 1, "a JSON answer is one line", line, answer);
  Require(IsJsonObject(answer.substr(0, answer.size() - 1)), "a JSON answer is one JSON object", line, answer);
}

}  // namespace
}  // namespace plotvane_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plotvane_fuzz;
  if (size == 0) return 0;
  const bool json = (data[0] & 1) != 0;
  ++data;
  --size;
  static const FuzzFolder folder("calc");
  folder.Empty();
  const FuzzFolder::Inside inside(folder);
  CalcSession calc(json ? CalcOutput::Json : CalcOutput::Plain);
  for (int line = 0; line < kMaxLines && size > 0; ++line) {
    const void* newline = line + 1 < kMaxLines ? std::memchr(data, '\n', size) : nullptr;
    const std::size_t length = newline ? static_cast<const std::uint8_t*>(newline) - data : size;
    const std::string text = LineOf(data, length);
    Check(json, text, calc.Enter(text));
    const std::size_t consumed = newline ? length + 1 : length;
    data += consumed;
    size -= consumed;
  }
  return 0;
}
