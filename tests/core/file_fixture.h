// A fresh folder for each test that writes files, and the helpers to read,
// put and limit files. The tests run as the administrator too, so the
// failures they provoke are ones that permission bits cannot lift.
#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace plotvane::testing {

namespace fs = std::filesystem;

inline std::string Read(const fs::path& path) {
  std::stringstream s;
  s << std::ifstream(path, std::ios::binary).rdbuf();
  return s.str();
}

inline void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A folder of the test's own, removed afterwards.
class TestFolder {
 public:
  explicit TestFolder(const std::string& kind)
      : path_(fs::path(::testing::TempDir()) / ("plotvane_" + kind + "_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TestFolder() { fs::remove_all(path_); }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const fs::path& Path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }
  // The names in the folder: a temporary file left behind shows here.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path path_;
};

// Lowers the largest file the process may write, as a full disk would stop
// a write part way; writes beyond it fail with EFBIG instead of a signal.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit lowered = previous_;
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    ::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

// Another user of a shared machine: "nobody".
constexpr uid_t kOtherUser = 65534;

// Runs `body` in a child process as a user without the administrator's
// rights (nobody, when the tests run as the administrator), so that a
// folder's permission bits hold; true when `body` returned true.
inline bool AsOrdinaryUser(const std::function<bool()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)) ::_exit(2);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file or folder the child of AsOrdinaryUser may change: its own.
inline void GiveToOrdinaryUser(const fs::path& path) {
  if (::geteuid() == 0) ::lchown(path.c_str(), kOtherUser, kOtherUser);
}

// A folder everybody may write to, where only owners may remove: /tmp.
inline void MakeShared(const fs::path& folder) { ::chmod(folder.c_str(), 01777); }

// A link that another user planted: only the administrator can make one.
inline bool PlantForeignLink(const fs::path& target, const fs::path& link) {
  if (::geteuid() != 0) return false;
  fs::create_symlink(target, link);
  return ::lchown(link.c_str(), kOtherUser, kOtherUser) == 0;
}

}  // namespace plotvane::testing
