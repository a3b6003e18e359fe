#include "settings/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

namespace plotvane {
namespace {

namespace fs = std::filesystem;

FileWriteResult Failure(FileWriteError error, int systemError) { return {error, systemError}; }

// A full disk while creating is a write that could not be completed, not a
// wrong name.
FileWriteError CreateError(int error) {
  return error == ENOSPC || error == EDQUOT ? FileWriteError::Incomplete : FileWriteError::CannotCreate;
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
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Keep the name short enough for any file system.
    const std::string base = target.filename().string().substr(0, 200);
    std::random_device seed;
    std::minstd_rand random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string name = "." + base + "." + std::to_string(random() % 1000000) + ".tmp";
      const fs::path candidate = folder / name;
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
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is already done
  ::close(fd);
}

}  // namespace

bool FileIsReadOnly(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return false;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::access(path.c_str(), W_OK) != 0;
}

FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) return Failure(FileWriteError::CannotCreate, ENOENT);
  fs::path target(path);
  std::error_code error;
  if (fs::is_symlink(fs::symlink_status(target, error))) {
    const fs::path resolved = fs::weakly_canonical(target, error);
    if (error) return Failure(FileWriteError::CannotCreate, error.value());
    target = resolved;
  }

  struct stat existing;
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists) {
    // Replacing a device or a folder by a plain file would be wrong.
    if (!S_ISREG(existing.st_mode)) return Failure(FileWriteError::CannotCreate, EINVAL);
    if (FileIsReadOnly(target.string())) return Failure(FileWriteError::ReadOnly, EACCES);
  }

  TemporaryFile temporary;
  if (const int e = temporary.Create(target)) return Failure(CreateError(e), e);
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
