/*
 * Compacts argv in place over the folder flag, so later parsing sees only the other arguments; of
 * repeated flags the last wins.
 */
#include "bench/image_folder.h"

#include <cstring>

namespace plotvane_bench {

std::string ImageFolder(int& argc, char** argv) {
  const char* const flag = "--images=";
  std::string folder;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) {
      folder = argv[i] + std::strlen(flag);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return folder;
}

}  // namespace plotvane_bench
