#include "tools/fuzz/fuzz_folder.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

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

constexpr char kPrefix[] = "plotvane_";

// The process number in a folder name "plotvane_KIND_fuzz.PID.XXXXXX", or 0.
long ProcessOf(const std::string& name) {
  if (name.rfind(kPrefix, 0) != 0) return 0;
  const std::size_t fuzz = name.find("_fuzz.");
  if (fuzz == std::string::npos) return 0;
  char* end = nullptr;
  const long pid = std::strtol(name.c_str() + fuzz + 6, &end, 10);
  return end && *end == '.' ? pid : 0;
}

// A fuzzer that found a crash ends without its destructors: the folders of
// fuzzers that are gone are removed when the next one starts.
void RemoveFoldersOfEndedFuzzers(const fs::path& temporary) {
  std::error_code error;
  for (fs::directory_iterator it(temporary, error), end; !error && it != end; it.increment(error)) {
    const long pid = ProcessOf(it->path().filename().string());
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    fs::remove_all(it->path(), ignored);
  }
}

}  // namespace

FuzzFolder::FuzzFolder(const char* kind) {
  RemoveFoldersOfEndedFuzzers(TemporaryFolder());
  std::string name = (TemporaryFolder() / (std::string(kPrefix) + kind + "_fuzz." + std::to_string(::getpid()) +
                                           ".XXXXXX")).string();
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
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
