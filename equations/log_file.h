// The log file: a diary of the pupils' work appended to "TARVO.LOG" in
// the current folder, or in a folder of the user's own where the current
// one takes no file; line ends written as CR LF, never truncated. Each
// piece of an entry goes to the file in one write on a descriptor opened
// for appending, so that two programs logging to one file never mix their
// lines.
#pragma once

#include <string>
#include <string_view>

#include "language/fixed_text.h"

namespace plotvane {

constexpr std::size_t kLogPathSize = 256;

class LogFile {
 public:
  LogFile() = default;
  // One stream for the whole run: the program opens and closes it itself.
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  LogFile(LogFile&& other) noexcept
      : fd_(other.fd_), path_(other.path_), fallbackFolder_(std::move(other.fallbackFolder_)),
        openedPath_(std::move(other.openedPath_)) {
    other.fd_ = -1;
  }
  LogFile& operator=(LogFile&& other) noexcept;
  ~LogFile() { Close(); }

  // Where the log is kept: "TARVO.LOG" of the current folder unless set.
  void SetPath(std::string_view path) {
    path_.Assign(path);
    openedPath_.clear();
  }
  // Where the log goes when its place cannot be written (the folder takes
  // no file, a pipe stands there): the file of that name in `folder`,
  // which is made when missing. Empty: nowhere else.
  void SetFallbackFolder(std::string folder) { fallbackFolder_ = std::move(folder); }
  // The file the log is written to: where it was opened last (or last
  // tried, after a failure), else its own place.
  std::string_view Path() const { return openedPath_.empty() ? path_.View() : std::string_view(openedPath_); }
  // Where the next Open will write while the log is closed, where it
  // writes while open: an absolute path, for the user to read.
  std::string Place() const;
  // The folder of Path(), absolute, for messages.
  std::string Folder() const;

  bool IsOpen() const { return fd_ >= 0; }
  // Opens the file for appending (creating it), at its place or else in
  // the fallback folder. A link at the path is followed only as far as the
  // program follows links it writes through (see FollowTrustedLinks).
  // False when that fails.
  bool Open();
  // Closes an open log. False when closing failed; the log counts as
  // closed either way.
  bool Close();
  // Appends `text` with every "\n" written as CR LF, in one write, so that
  // a full disk shows at once. False when the text did not reach the file.
  bool Write(std::string_view text);

 private:
  bool OpenAt(const std::string& path);
  std::string FallbackPath() const;

  int fd_ = -1;
  FixedText<kLogPathSize> path_{"TARVO.LOG"};
  std::string fallbackFolder_;
  std::string openedPath_;
};

}  // namespace plotvane
