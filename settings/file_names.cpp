#include "settings/file_names.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace plotvane {
namespace {

namespace fs = std::filesystem;

// Windows-1252 letters ignore case as the program's letters do: A to Z
// and the accented capitals of the code page.
unsigned char Lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}


std::size_t NameStart(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(static_cast<unsigned char>(a[i])) != Lower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

std::string WithExtension(std::string_view path, std::string_view extension) {
  const std::size_t start = NameStart(path);
  const std::size_t dot = path.find_last_of('.');
  const bool hasExtension = dot != std::string_view::npos && dot > start;
  if (hasExtension && EqualIgnoringCase(path.substr(dot), extension)) return std::string(path);
  return std::string(hasExtension ? path.substr(0, dot) : path) + std::string(extension);
}

std::string SetupName(std::string_view path) {
  const std::string_view name = path.substr(NameStart(path));
  const std::size_t dot = name.find_last_of('.');
  return std::string(dot != std::string_view::npos && dot > 0 ? name.substr(0, dot) : name);
}

bool IsStandardSetup(std::string_view path) { return EqualIgnoringCase(SetupName(path), "standard"); }

std::string ExistingNameIgnoringCase(const std::string& path) {
  std::error_code error;
  if (fs::exists(path, error)) return path;
  const std::size_t start = NameStart(path);
  const std::string folder = start == 0 ? "." : path.substr(0, start);
  const std::string_view name = std::string_view(path).substr(start);
  std::vector<std::string> matches;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string candidate = it->path().filename().string();
    if (EqualIgnoringCase(candidate, name)) matches.push_back(candidate);
  }
  if (matches.empty()) return path;
  std::sort(matches.begin(), matches.end());
  return path.substr(0, start) + matches.front();
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::exists(ExistingNameIgnoringCase(path), error);
}

}  // namespace plotvane
