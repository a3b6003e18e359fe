#include "settings/preferences_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace plotvane {
namespace {

namespace fs = std::filesystem;

// The program writes a few short lines: a larger file is read no further,
// so that a huge one cannot hold up the window.
constexpr std::size_t kReadLimit = 4096;
constexpr std::size_t kMaxEntries = 32;
constexpr std::size_t kMaxValueLength = 200;

bool IsKey(const std::string& key) {
  if (key.empty() || key.size() > 32) return false;
  for (const char c : key) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')) return false;
  }
  return true;
}

bool IsValue(const std::string& value) {
  if (value.size() > kMaxValueLength) return false;
  for (const char c : value) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

// The first bytes of a plain file; nothing for anything else. Opened
// without blocking, so that a pipe under the name cannot stop the program.
std::string ReadStart(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string bytes;
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    bytes.resize(kReadLimit);
    ssize_t got;
    do {
      got = ::read(fd, bytes.data(), bytes.size());
    } while (got < 0 && errno == EINTR);
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  }
  ::close(fd);
  return bytes;
}

void Keep(Preferences& preferences, const std::string& key, const std::string& value) {
  for (auto& entry : preferences) {
    if (entry.first == key) {
      entry.second = value;
      return;
    }
  }
  if (preferences.size() < kMaxEntries) preferences.emplace_back(key, value);
}

}  // namespace

std::string PreferencesPath(const char* configHome, const char* home) {
  if (configHome && configHome[0] == '/') return std::string(configHome) + "/plotvane/plotvane.conf";
  if (home && home[0] == '/') return std::string(home) + "/.config/plotvane/plotvane.conf";
  return {};
}

Preferences ReadPreferences(const std::string& path) {
  const std::string bytes = ReadStart(path);
  Preferences preferences;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) {
      if (bytes.size() == kReadLimit) break;  // a line cut by the limit is no line
      end = bytes.size();
    }
    const std::string line = bytes.substr(start, end - start);
    start = end + 1;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;  // a section head of older versions, a comment
    const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
    if (IsKey(key) && IsValue(value)) Keep(preferences, key, value);
  }
  return preferences;
}

std::string PreferenceValue(const Preferences& preferences, const std::string& key, const std::string& fallback) {
  for (const auto& entry : preferences) {
    if (entry.first == key) return entry.second;
  }
  return fallback;
}

FileWriteResult WritePreference(const std::string& path, const std::string& key, const std::string& value) {
  if (path.empty() || !IsKey(key) || !IsValue(value)) return {FileWriteError::CannotCreate, EINVAL};
  Preferences preferences = ReadPreferences(path);
  Keep(preferences, key, value);
  std::string text;
  for (const auto& entry : preferences) text += entry.first + "=" + entry.second + "\n";
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  return WriteFileAtomically(path, text);
}

}  // namespace plotvane
