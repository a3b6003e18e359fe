// Counts the heap allocations of the whole benchmark binary, so that a
// timed loop can show that it allocates nothing.
#pragma once

namespace plotvane_bench {

// Number of calls to operator new since the program started.
long AllocationCount();

}  // namespace plotvane_bench
