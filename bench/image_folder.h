// The benchmarks' --images=DIR flag: where to write the pictures they draw,
// to compare builds by eye or byte for byte.
#pragma once

#include <string>

namespace plotvane_bench {

// Takes --images=DIR out of the arguments; empty when it is not given.
std::string ImageFolder(int& argc, char** argv);

}  // namespace plotvane_bench
