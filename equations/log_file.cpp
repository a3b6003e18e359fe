#include "equations/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "equations/safe_paths.h"

namespace plotvane {

LogFile& LogFile::operator=(LogFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    path_ = other.path_;
    other.fd_ = -1;
  }
  return *this;
}

bool LogFile::Open() {
  Close();
  const std::string path = path_.Str();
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
