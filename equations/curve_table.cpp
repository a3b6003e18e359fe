/*
 * Keeps the entries and their code packed without gaps when some are removed.
 */
#include "equations/curve_table.h"

#include <cstring>
#include <utility>

namespace plotvane {

void CurveTable::Remove(int i, CodeArea& code) {
  const int length = start[i + 1] - start[i];
  std::memmove(&code.bytes[start[i]], &code.bytes[start[i + 1]], End() - start[i + 1]);
  for (int k = i; k < count; ++k) {
    // With starts 0, 10, 25, 40, removing entry 1 takes away length 15 and leaves 0, 10, 25.
    start[k] = static_cast<std::uint16_t>(start[k + 1] - length);
    if (k + 1 < count) {
      color[k] = color[k + 1];
      frozen[k] = frozen[k + 1];
      derivative[k] = derivative[k + 1];
      typed[k] = std::move(typed[k + 1]);
    }
  }
  --count;
}

void CurveTable::RemoveUnfrozen(CodeArea& code) {
  for (int i = 0; i < count;) {
    if (frozen[i] == 0) {
      // The next entry has moved down to i, so i stays.
      Remove(i, code);
    } else {
      ++i;
    }
  }
}

}  // namespace plotvane
