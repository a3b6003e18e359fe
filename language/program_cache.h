// The compiled programs of the statement ranges that drawing, sampling and
// the root searches run, each kept while its range holds the same code.
// There is a slot for both sweeps of every curve entry the table can hold
// and a few more, so that a repaint compiles nothing that the last one
// compiled; the programs' code pages are pooled and used again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "language/code_pages.h"
#include "language/expression_code.h"
#include "language/statement_batch.h"

namespace plotvane {

class ProgramCache {
 public:
  // Two sweeps (over x and over y) for each of the largest table's entries,
  // and room for the whole table's range and the input being compiled.
  static constexpr int kEntryRanges = 57;
  static constexpr int kSlots = 2 * kEntryRanges + 8;

  ProgramCache();
  // A copied or assigned state starts without programs: each refers to the
  // code area it was compiled from, not to the copy's.
  ProgramCache(const ProgramCache&) : ProgramCache() {}
  ProgramCache& operator=(const ProgramCache&) {
    Clear();
    return *this;
  }

  // Forgets every program, as a new cache (their pages stay in the pool).
  void Clear();

  // The program of [start, end) of `code` that traces `width` values per
  // run, compiled now unless a slot holds it; the least recently used slot
  // makes room. The program refers to `code`, which must stay where it is.
  std::shared_ptr<const StatementProgram> Find(const CodeArea& code, int start, int end, BatchArgument argument,
                                               int width);
  // The same, content with a kept program that traces more values than
  // asked for (callers that read a row by its program's width).
  std::shared_ptr<const StatementProgram> FindAtLeast(const CodeArea& code, int start, int end,
                                                      BatchArgument argument, int width);

  // How many programs have been compiled: a measure for tests and benchmarks.
  long compiled() const { return compiled_; }
  const CodePages& pages() const { return *pages_; }

 private:
  struct Kept {
    std::shared_ptr<const StatementProgram> program;
    const CodeArea* code = nullptr;
    int start = 0;
    BatchArgument argument = BatchArgument::X;
    int width = 0;
    std::vector<std::uint8_t> bytes;
    unsigned long lastUse = 0;
  };
  Kept* Lookup(const CodeArea& code, int start, int end, BatchArgument argument, int width, bool atLeast);
  std::shared_ptr<const StatementProgram> Compile(const CodeArea& code, int start, int end, BatchArgument argument,
                                                  int width);

  std::shared_ptr<CodePages> pages_;
  std::array<Kept, kSlots> kept_;
  unsigned long clock_ = 0;
  long compiled_ = 0;
};

}  // namespace plotvane
