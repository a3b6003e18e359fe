#include "equations/log_file.h"

#include <string>

namespace plotvane {

LogFile& LogFile::operator=(LogFile&& other) noexcept {
  if (this != &other) {
    Close();
    stream_ = other.stream_;
    path_ = other.path_;
    other.stream_ = nullptr;
  }
  return *this;
}

bool LogFile::Open() {
  Close();
  stream_ = std::fopen(path_.Str().c_str(), "ab");
  return stream_ != nullptr;
}

bool LogFile::Close() {
  if (!stream_) return true;
  std::FILE* stream = stream_;
  stream_ = nullptr;
  const bool flushed = std::fflush(stream) == 0;
  return std::fclose(stream) == 0 && flushed;
}

bool LogFile::Write(std::string_view text) {
  if (!stream_) return false;
  std::string bytes;
  bytes.reserve(text.size() + 8);
  for (const char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream_) == bytes.size();
  return std::fflush(stream_) == 0 && written;
}

}  // namespace plotvane
