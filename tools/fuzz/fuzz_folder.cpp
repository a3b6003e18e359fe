/*
 * Creates a uniquely named directory, then moves the process's working directory into it and back.
 * That setting is process-wide, so nested Inside objects must end in reverse order, and before
 * their folder is destroyed.
 */
#include "tools/fuzz/fuzz_folder.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace plotvane_fuzz {

namespace fs = std::filesystem;

namespace {

// The fuzzers write and flush files by the thousand: a folder in memory
// when there is one and TMPDIR names no other.
fs::path TemporaryFolder() {
  std::error_code error;
  if (!std::getenv("TMPDIR") && fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0)
    return "/dev/shm";
  return fs::temp_directory_path();
}

}  // namespace

FuzzFolder::FuzzFolder(const char* kind) {
  std::string name = (TemporaryFolder() / (std::string("plotvane_") + kind + "_fuzz.XXXXXX")).string();
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  // mkdtemp overwrites the six X's in place, so it needs a writable, terminated copy, which then
  // holds the real name.
  if (!::mkdtemp(buffer.data())) {
    std::perror("plotvane fuzz folder");
    std::abort();
  }
  path_ = buffer.data();
}

FuzzFolder::~FuzzFolder() {
  std::error_code error;
  fs::remove_all(path_, error);
}

// The old directory is recorded before the change, since the destructor has only previous_ to
// return by.
FuzzFolder::Inside::Inside(const FuzzFolder& folder) : previous_(fs::current_path().string()) {
  if (::chdir(folder.Path().c_str()) != 0) std::abort();
}

FuzzFolder::Inside::~Inside() {
  if (::chdir(previous_.c_str()) != 0) std::abort();
}

void FuzzFolder::Empty() const {
  std::error_code error;
  for (fs::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    fs::remove_all(it->path(), ignored);
  }
}

}  // namespace plotvane_fuzz
