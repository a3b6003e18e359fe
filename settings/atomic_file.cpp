#include "settings/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <limits>
#include <random>
#include <string>

#include "equations/safe_paths.h"

namespace plotvane {
namespace {

namespace fs = std::filesystem;

FileWriteResult Failure(FileWriteError error, int systemError) { return {error, systemError}; }

// A full disk while creating is a write that could not be completed, not a
// wrong name.
FileWriteError CreateError(int error) {
  return error == ENOSPC || error == EDQUOT ? FileWriteError::Incomplete : FileWriteError::CannotCreate;
}

// The program's temporary files are ".NAME.PID.XXXXXX.tmp" beside the file
// NAME they become, PID the process writing it: recognisable, so that one
// left behind by a kill can be removed by a later run.
constexpr char kTemporaryEnd[] = ".tmp";
constexpr std::size_t kRandomLength = 6;
constexpr char kRandomLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A temporary file this old is no write in progress, whoever made it
// (names without a process number come from older versions).
constexpr std::chrono::hours kStaleAge{24};
// A write takes far less than this: a file of a process that is gone and
// this old is no write of a program of the same number on another computer
// sharing the folder.
constexpr std::chrono::minutes kOrphanAge{1};

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

struct TemporaryName {
  bool ours = false;
  pid_t pid = 0;  // 0: a name without a process number
};

TemporaryName ParseTemporaryName(const std::string& name) {
  const std::size_t suffix = kRandomLength + 1 + sizeof kTemporaryEnd - 1;  // ".XXXXXX.tmp"
  if (name.size() < 2 + suffix || name[0] != '.') return {};
  const std::size_t dot = name.size() - suffix;
  if (name[dot] != '.' || name.compare(name.size() - 4, 4, kTemporaryEnd) != 0) return {};
  for (std::size_t i = dot + 1; i < dot + 1 + kRandomLength; ++i) {
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return {};
  }
  TemporaryName parsed{true, 0};
  const std::size_t pidDot = name.rfind('.', dot - 1);
  if (pidDot == std::string::npos || pidDot == 0 || dot - pidDot < 2 || dot - pidDot > 11) return parsed;
  long long pid = 0;
  for (std::size_t i = pidDot + 1; i < dot; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return parsed;
    pid = pid * 10 + (name[i] - '0');
  }
  if (pid > 0 && pid <= std::numeric_limits<pid_t>::max()) parsed.pid = static_cast<pid_t>(pid);
  return parsed;
}

bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Removes the user's own temporary files of the folder whose process is
// gone, and any older than a day; other users' files and anything that is
// not a plain file stay.
void RemoveStaleTemporaries(const fs::path& folder) {
  const auto now = std::chrono::system_clock::now();
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const TemporaryName name = ParseTemporaryName(it->path().filename().string());
    if (!name.ours) continue;
    struct stat info;
    if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    const auto age = now - std::chrono::system_clock::from_time_t(info.st_mtime);
    if (age > kStaleAge || (name.pid != 0 && age > kOrphanAge && ProcessIsGone(name.pid))) ::unlink(it->path().c_str());
  }
}

// Removes the temporary file unless it has been renamed into place.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  // Creates a new file next to `target` with a name of its own; the
  // permission bits are those a new file gets (umask applied).
  int Create(const fs::path& target) {
    // The name keeps within the system's limit for one name.
    const std::string pid = std::to_string(::getpid());
    const std::string base = target.filename().string().substr(0, NAME_MAX - 2 - pid.size() - 1 - kRandomLength - 5);
    std::random_device seed;
    std::minstd_rand random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = "." + base + "." + pid + ".";
      for (std::size_t i = 0; i < kRandomLength; ++i) name += kRandomLetters[random() % (sizeof kRandomLetters - 1)];
      const fs::path candidate = FolderOf(target) / (name + kTemporaryEnd);
      const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) {
        fd_ = fd;
        path_ = candidate.string();
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

  // Closes the file; errno on failure, else 0.
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }
  // The file now has its final name: nothing to clean up.
  void Release() { path_.clear(); }

 private:
  int fd_ = -1;
  std::string path_;
};

// errno of the first failing write, or 0 when all bytes went out.
int WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return 0;
}

void SyncFolder(const fs::path& file) {
  const int fd = ::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is already done
  ::close(fd);
}

// The whole of what the file holds now, to put back if the new bytes do
// not fit.
bool ReadAll(int fd, std::string& bytes) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

int Rewrite(int fd, std::string_view bytes) {
  if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
  if (const int e = WriteAll(fd, bytes)) return e;
  if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return errno;
  return ::fsync(fd) == 0 ? 0 : errno;
}

// For a writable file in a folder that takes no new files: the file itself
// is written over. That cannot be atomic, so the old bytes are put back
// when the new ones do not all reach the disk.
FileWriteResult WriteInPlace(const fs::path& target, std::string_view bytes) {
  const int fd = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return Failure(FileWriteError::Incomplete, errno);
  std::string old;
  int e = ReadAll(fd, old) ? Rewrite(fd, bytes) : errno;
  if (e != 0) Rewrite(fd, old);
  if (::close(fd) != 0 && e == 0) e = errno;
  return e == 0 ? FileWriteResult{} : Failure(FileWriteError::Incomplete, e);
}

// The path the bytes go to, after the checks of the path and its links.
FileWriteResult ResolveFileToWrite(const std::string& path, std::string& resolved) {
  if (const int e = CheckPathToWrite(path)) return Failure(FileWriteError::CannotCreate, e);
  if (const int e = FollowTrustedLinks(path, resolved)) return Failure(FileWriteError::CannotCreate, e);
  return {};
}

// The folder refuses a new file, not the disk.
bool FolderRefusesNewFiles(int error) { return error == EACCES || error == EPERM; }

}  // namespace

bool FileIsReadOnly(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return false;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::access(path.c_str(), W_OK) != 0;
}

FileWriteResult CheckFileToWrite(const std::string& path) {
  std::string resolved;
  return ResolveFileToWrite(path, resolved);
}

FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
  std::string resolved;
  if (const FileWriteResult checked = ResolveFileToWrite(path, resolved); !checked.Ok()) return checked;
  const fs::path target(resolved);

  struct stat existing;
  const bool exists = ::lstat(target.c_str(), &existing) == 0;
  if (exists) {
    // Replacing a device or a folder by a plain file would be wrong.
    if (!S_ISREG(existing.st_mode)) return Failure(FileWriteError::CannotCreate, EINVAL);
    if (FileIsReadOnly(target.string())) return Failure(FileWriteError::ReadOnly, EACCES);
  }

  RemoveStaleTemporaries(FolderOf(target));
  TemporaryFile temporary;
  if (const int e = temporary.Create(target)) {
    if (exists && FolderRefusesNewFiles(e)) return WriteInPlace(target, bytes);
    return Failure(CreateError(e), e);
  }
  if (const int e = WriteAll(temporary.fd(), bytes)) return Failure(FileWriteError::Incomplete, e);
  if (exists) ::fchmod(temporary.fd(), existing.st_mode & 07777);
  if (::fsync(temporary.fd()) != 0) return Failure(FileWriteError::Incomplete, errno);
  if (const int e = temporary.Close()) return Failure(FileWriteError::Incomplete, e);
  if (::rename(temporary.path().c_str(), target.c_str()) != 0) return Failure(FileWriteError::Incomplete, errno);
  temporary.Release();
  SyncFolder(target);
  return {};
}

}  // namespace plotvane
