/*
 * Hands out page blocks for machine code through asmjit's virtual memory calls. A block goes from
 * Take, writable, through MakeExecutable to Give, which keeps it in free_ for the next Take.
 * Without asmjit or off x86-64, Take gives an empty block and MakeExecutable fails.
 */
#include "language/code_pages.h"

#include <algorithm>

#if defined(PLOTVANE_HAVE_ASMJIT) && defined(__x86_64__)
#include <asmjit/core.h>
#define PLOTVANE_CODE_PAGES 1
#endif

namespace plotvane {

#ifdef PLOTVANE_CODE_PAGES

namespace {

using asmjit::VirtMem::MemoryFlags;

void Release(const CodePages::Block& block) { asmjit::VirtMem::release(block.base, block.size); }

}  // namespace

CodePages::~CodePages() {
  // Only returned blocks are known here; those still handed out are not released.
  for (const Block& block : free_) Release(block);
}

CodePages::Block CodePages::Take(std::size_t size) {
  // The smallest kept block that fits, so that large ones stay for large
  // programs.
  auto best = free_.end();
  for (auto it = free_.begin(); it != free_.end(); ++it) {
    if (it->size >= size && (best == free_.end() || it->size < best->size)) best = it;
  }
  if (best != free_.end()) {
    const Block block = *best;
    free_.erase(best);
    // A kept block may still be executable, so it is made writable first; if that fails, it is
    // released and new pages are mapped.
    if (asmjit::VirtMem::protect(block.base, block.size, MemoryFlags::kAccessRW) == asmjit::kErrorOk) return block;
    Release(block);
  }
  const std::size_t page = asmjit::VirtMem::info().pageSize;
  Block block;
  // Rounds up to whole pages: with 4096-byte pages, 5000 bytes take 8192, and 0 bytes still take
  // one page.
  block.size = std::max<std::size_t>(page, (size + page - 1) / page * page);
  if (asmjit::VirtMem::alloc(&block.base, block.size, MemoryFlags::kAccessRW) != asmjit::kErrorOk) return Block{};
  ++mappings_;
  return block;
}

bool CodePages::MakeExecutable(const Block& block) {
  if (asmjit::VirtMem::protect(block.base, block.size, MemoryFlags::kAccessRX) != asmjit::kErrorOk) return false;
  asmjit::VirtMem::flushInstructionCache(block.base, block.size);
  return true;
}

void CodePages::Give(const Block& block) {
  if (block.base == nullptr) return;
  if (free_.size() >= kMostKept) return Release(block);
  free_.push_back(block);
}

#else  // no machine code is made here

CodePages::~CodePages() = default;
CodePages::Block CodePages::Take(std::size_t) { return Block{}; }
bool CodePages::MakeExecutable(const Block&) { return false; }
void CodePages::Give(const Block&) {}

#endif

}  // namespace plotvane
