#include "settings/file_names.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "language/windows1252.h"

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


// The bytes of the character at the start of a UTF-8 name: a lead byte and
// the continuation bytes that follow it, or one stray byte.
std::size_t CharacterLength(std::string_view name) {
  const auto lead = static_cast<unsigned char>(name[0]);
  const std::size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  std::size_t length = 1;
  while (length < wanted && length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) ++length;
  return length;
}

// The Windows-1252 letter a character of a name is, lowered, or 0 when it
// is none that the code page holds.
unsigned char LowerLetter(std::string_view character) {
  const std::string byte = Windows1252FromUtf8(character);
  if (byte.size() != 1 || static_cast<unsigned char>(byte[0]) == kUnmappableByte) return 0;
  return Lower(static_cast<unsigned char>(byte[0]));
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

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty()) {
    const std::string_view x = a.substr(0, CharacterLength(a));
    const std::string_view y = b.substr(0, CharacterLength(b));
    if (x != y) {
      const unsigned char lower = LowerLetter(x);
      if (lower == 0 || lower != LowerLetter(y)) return false;
    }
    a.remove_prefix(x.size());
    b.remove_prefix(y.size());
  }
  return a.empty() && b.empty();
}

std::string ShownName(std::string_view path) {
  std::string shown = Windows1252FromUtf8(path);
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20) c = '?';  // what has no letter (kUnmappableByte), a zero byte
  }
  return shown;
}

bool EndsWithExtension(std::string_view path, std::string_view extension) {
  const std::size_t start = NameStart(path);
  if (path.size() - start <= extension.size()) return false;  // ".tvo" alone is a name, not an extension
  return SameNameIgnoringCase(path.substr(path.size() - extension.size()), extension);
}

std::string WithExtension(std::string_view path, std::string_view extension) {
  if (EndsWithExtension(path, extension)) return std::string(path);
  return std::string(path) + std::string(extension);
}

std::vector<std::string> SetupNamesFor(std::string_view path) {
  std::vector<std::string> names;
  if (!EndsWithExtension(path, kSetupExtension)) names.emplace_back(path);
  names.push_back(WithSetupExtension(path));
  return names;
}

std::string SetupName(std::string_view path) {
  std::string_view name = path.substr(NameStart(path));
  if (EndsWithExtension(name, kSetupExtension)) name.remove_suffix(sizeof kSetupExtension - 1);
  return std::string(name);
}

bool IsStandardSetup(std::string_view path) { return SameNameIgnoringCase(SetupName(path), "standard"); }

std::string ExistingNameIgnoringCase(const std::string& path) {
  std::error_code error;
  if (fs::exists(path, error)) return path;
  const std::size_t start = NameStart(path);
  const std::string folder = start == 0 ? "." : path.substr(0, start);
  const std::string_view name = std::string_view(path).substr(start);
  std::vector<std::string> matches;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string candidate = it->path().filename().string();
    if (SameNameIgnoringCase(candidate, name)) matches.push_back(candidate);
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
