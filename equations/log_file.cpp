#include "equations/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "equations/safe_paths.h"

namespace plotvane {

LogFile& LogFile::operator=(LogFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    path_ = other.path_;
    fallbackFolder_ = std::move(other.fallbackFolder_);
    openedPath_ = std::move(other.openedPath_);
    other.fd_ = -1;
  }
  return *this;
}

namespace {

namespace fs = std::filesystem;

std::string Absolute(const std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

// Whether a new or existing file at `path` can be appended to.
bool Writable(const std::string& path) {
  if (::access(path.c_str(), F_OK) == 0) return ::access(path.c_str(), W_OK) == 0;
  const fs::path folder = fs::path(path).parent_path();
  return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

}  // namespace

std::string LogFile::FallbackPath() const {
  if (fallbackFolder_.empty()) return {};
  return (fs::path(fallbackFolder_) / fs::path(path_.Str()).filename()).string();
}

std::string LogFile::Place() const {
  if (IsOpen()) return Absolute(std::string(Path()));
  const std::string own = path_.Str();
  return Absolute(Writable(own) || fallbackFolder_.empty() ? own : FallbackPath());
}

std::string LogFile::Folder() const {
  const fs::path folder = fs::path(Absolute(std::string(Path()))).parent_path();
  return folder.string();
}

bool LogFile::OpenAt(const std::string& path) {
  openedPath_ = path;
  std::string target;
  if (CheckPathToWrite(path) != 0 || FollowTrustedLinks(path, target) != 0) return false;
  // Not blocking: a pipe planted under the log's name must not stop the
  // program until someone reads it.
  const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  ::fcntl(fd, F_SETFL, O_APPEND);
  fd_ = fd;
  return true;
}

bool LogFile::Open() {
  Close();
  if (OpenAt(path_.Str())) return true;
  if (fallbackFolder_.empty()) return false;
  std::error_code error;
  fs::create_directories(fallbackFolder_, error);  // the state folder is made on first use
  return OpenAt(FallbackPath());
}

bool LogFile::Close() {
  if (fd_ < 0) return true;
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0;
}

bool LogFile::Write(std::string_view text) {
  if (fd_ < 0) return false;
  std::string bytes;
  bytes.reserve(text.size() + 8);
  for (const char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  ssize_t written;
  do {
    written = ::write(fd_, bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  // A short write is a full disk: what is missing is not sent after it,
  // where another program's entry may already stand.
  return written == static_cast<ssize_t>(bytes.size());
}

}  // namespace plotvane
