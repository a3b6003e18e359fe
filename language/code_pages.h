// Pages for machine code, kept for reuse. A program's block is written
// while it is only readable and writable, then made readable and
// executable, never both writable and executable; when the program ends the
// block comes back here, so that compiling again maps no new pages.
#pragma once

#include <cstddef>
#include <vector>

namespace plotvane {

class CodePages {
 public:
  struct Block {
    void* base = nullptr;
    std::size_t size = 0;  // whole pages
  };

  CodePages() = default;
  ~CodePages();
  CodePages(const CodePages&) = delete;
  CodePages& operator=(const CodePages&) = delete;

  // A writable block of at least `size` bytes: a kept one where one is
  // large enough, else new pages. Empty when the system refuses.
  Block Take(std::size_t size);
  // Makes the block readable and executable, no longer writable.
  static bool MakeExecutable(const Block& block);
  // The block of a program that has ended (or failed to be written).
  void Give(const Block& block);

  // How often Take had to map new pages: a measure for the tests.
  long mappings() const { return mappings_; }

 private:
  // More free blocks than this are unmapped: they would only be kept for
  // programs that are not coming.
  static constexpr std::size_t kMostKept = 64;

  std::vector<Block> free_;
  long mappings_ = 0;
};

}  // namespace plotvane
