// Writing a whole file so that it is either complete or not there: every
// file the program writes (setups, exported pictures) goes through here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plotvane {

enum class FileWriteError {
  None,
  // The file exists and may not be written (no write permission bit, or no
  // write access); nothing was touched.
  ReadOnly,
  // The file cannot be created: its folder does not exist, is not a
  // folder, or refuses new files; or the path names something that is not
  // a plain file.
  CannotCreate,
  // Writing, flushing or renaming failed part way (a full disk); the
  // temporary file is gone and an existing file is unchanged.
  Incomplete,
};

struct FileWriteResult {
  FileWriteError error = FileWriteError::None;
  int systemError = 0;  // the errno of the failing call, 0 if none

  bool Ok() const { return error == FileWriteError::None; }
};

// Writes `bytes` to a temporary file in the folder of `path`, flushes it to
// the disk and renames it over `path`. On success the file holds exactly
// `bytes` (an existing file keeps its permission bits); on failure an
// existing file is untouched and no temporary file is left behind. A path
// that is a symbolic link writes the file it points to.
FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes);

inline FileWriteResult WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Whether `path` names an existing file that may not be written: it has no
// write permission bit at all (read-only, even for the administrator) or
// the user has no write access to it.
bool FileIsReadOnly(const std::string& path);

}  // namespace plotvane
