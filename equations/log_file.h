// The log file: a diary of the pupils' work appended to "TARVO.LOG" in
// the current folder, line ends written as CR LF, never truncated. Each
// piece of an entry goes to the file in one write on a descriptor opened
// for appending, so that two programs logging to one file never mix their
// lines.
#pragma once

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
  LogFile(LogFile&& other) noexcept : fd_(other.fd_), path_(other.path_) { other.fd_ = -1; }
  LogFile& operator=(LogFile&& other) noexcept;
  ~LogFile() { Close(); }

  // Where the log is kept: "TARVO.LOG" of the current folder unless set.
  void SetPath(std::string_view path) { path_.Assign(path); }
  std::string_view Path() const { return path_.View(); }

  bool IsOpen() const { return fd_ >= 0; }
  // Opens the file for appending (creating it). A link at the path is
  // followed only as far as the program follows links it writes through
  // (see FollowTrustedLinks). False when that fails.
  bool Open();
  // Closes an open log. False when closing failed; the log counts as
  // closed either way.
  bool Close();
  // Appends `text` with every "\n" written as CR LF, in one write, so that
  // a full disk shows at once. False when the text did not reach the file.
  bool Write(std::string_view text);

 private:
  int fd_ = -1;
  FixedText<kLogPathSize> path_{"TARVO.LOG"};
};

}  // namespace plotvane
