/*
 * Builds the debug text by putting two byte counts, available physical memory and the calling
 * thread's remaining stack, into a format from the resources. Either count is 0 when the system
 * cannot supply it.
 */
#include "app/window/debug_info.h"

#include <pthread.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "platform/resource_text.h"
#include "resources/text_catalog.h"
#include "resources/window_texts.h"

namespace plotvane {
namespace {

unsigned long FreeMemoryBytes() {
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // sysconf returns -1 for a value it cannot give, so both are checked before the cast to
  // unsigned.
  return pages > 0 && pageSize > 0 ? static_cast<unsigned long>(pages) * static_cast<unsigned long>(pageSize) : 0;
}

// Bytes between the current stack position and the lowest address the
// stack may grow to.
unsigned FreeStackBytes() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
  void* lowest = nullptr;
  size_t size = 0;
  const bool known = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
  // The attributes must be destroyed whether or not the stack's bounds were read, so this comes
  // before the early return.
  pthread_attr_destroy(&attributes);
  if (!known) return 0;
  // The address of a local variable stands for the current stack position.
  char here;
  const auto current = reinterpret_cast<std::uintptr_t>(&here);
  const auto bottom = reinterpret_cast<std::uintptr_t>(lowest);
  return current > bottom ? static_cast<unsigned>(current - bottom) : 0;
}

}  // namespace

std::string DebugInformationText() {
  return WithArguments(ResourceText(kTextDebugFormat),
                       {std::to_string(FreeMemoryBytes()), std::to_string(FreeStackBytes())});
}

}  // namespace plotvane
