/*
 * Keeps compiled statement programs in a fixed set of slots and hands them out as shared pointers.
 * Both find methods ask Lookup first and go to Compile only on a miss, which overwrites the slot
 * used longest ago. A running clock stamps a slot on each hit and each compilation, and that stamp
 * alone decides which slot is given up.
 */
#include "language/program_cache.h"

#include <algorithm>
#include <cstring>

namespace plotvane {

ProgramCache::ProgramCache() : pages_(std::make_shared<CodePages>()) {}

void ProgramCache::Clear() {
  for (Kept& k : kept_) k = Kept{};
  compiled_ = 0;
}

ProgramCache::Kept* ProgramCache::Lookup(const CodeArea& code, int start, int end, BatchArgument argument,
                                         int width, bool atLeast) {
  const std::uint8_t* bytes = code.bytes.data() + start;
  const std::size_t size = static_cast<std::size_t>(end - start);
  Kept* found = nullptr;
  for (Kept& k : kept_) {
    // The end is not stored: an equal start and byte count imply it, and the equal count also
    // keeps the memcmp below within both buffers.
    if (!k.program || k.code != &code || k.start != start || k.argument != argument || k.bytes.size() != size)
      continue;
    if (atLeast ? k.width < width : k.width != width) continue;
    // Code areas can be rewritten in place, so the same address and range do not prove the same
    // program; the bytes do.
    if (std::memcmp(k.bytes.data(), bytes, size) != 0) continue;
    // The narrowest that serves: the one a sweep over this range uses.
    if (found == nullptr || k.width < found->width) found = &k;
  }
  // Stamps start at 1, so slots never filled, still at 0, are taken before a used one is given up.
  if (found != nullptr) found->lastUse = ++clock_;
  return found;
}

std::shared_ptr<const StatementProgram> ProgramCache::Compile(const CodeArea& code, int start, int end,
                                                              BatchArgument argument, int width) {
  Kept& k = *std::min_element(kept_.begin(), kept_.end(),
                              [](const Kept& a, const Kept& b) { return a.lastUse < b.lastUse; });
  k.program.reset();  // its pages go back to the pool before the new program takes some
  k.program = std::make_shared<const StatementProgram>(code, start, end, argument, width, BatchForm::Fastest, pages_);
  k.code = &code;
  k.start = start;
  k.argument = argument;
  k.width = width;
  k.bytes.assign(code.bytes.data() + start, code.bytes.data() + end);
  k.lastUse = ++clock_;
  ++compiled_;
  // The caller shares ownership, so its program survives the reuse of this slot.
  return k.program;
}

std::shared_ptr<const StatementProgram> ProgramCache::Find(const CodeArea& code, int start, int end,
                                                           BatchArgument argument, int width) {
  if (Kept* k = Lookup(code, start, end, argument, width, false)) return k->program;
  return Compile(code, start, end, argument, width);
}

std::shared_ptr<const StatementProgram> ProgramCache::FindAtLeast(const CodeArea& code, int start, int end,
                                                                  BatchArgument argument, int width) {
  if (Kept* k = Lookup(code, start, end, argument, width, true)) return k->program;
  return Compile(code, start, end, argument, width);
}

}  // namespace plotvane
