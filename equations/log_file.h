// The log file: a diary of the pupils' work appended to "TARVO.LOG" in
// the current folder, line ends written as CR LF, never truncated.
#pragma once

#include <cstdio>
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
  LogFile(LogFile&& other) noexcept : stream_(other.stream_), path_(other.path_) { other.stream_ = nullptr; }
  LogFile& operator=(LogFile&& other) noexcept;
  ~LogFile() { Close(); }

  // Where the log is kept: "TARVO.LOG" of the current folder unless set.
  void SetPath(std::string_view path) { path_.Assign(path); }
  std::string_view Path() const { return path_.View(); }

  bool IsOpen() const { return stream_ != nullptr; }
  // Opens the file for appending (creating it). False when that fails.
  bool Open();
  // Flushes and closes an open stream. False when flushing or closing
  // failed; the stream counts as closed either way.
  bool Close();
  // Appends `text` with every "\n" written as CR LF and flushes, so that a
  // full disk shows at once. False when the text did not reach the file.
  bool Write(std::string_view text);

 private:
  std::FILE* stream_ = nullptr;
  FixedText<kLogPathSize> path_{"TARVO.LOG"};
};

}  // namespace plotvane
