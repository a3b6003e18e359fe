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
  // The file cannot be created: the path is no name the system takes, its
  // folder does not exist, is not a folder, or refuses new files; the path
  // names something that is not a plain file, or a link not to be followed.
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

// Writes `bytes` to a temporary file ".NAME.PID.XXXXXX.tmp" in the folder
// of `path`, flushes it to the disk and renames it over `path`. On success
// the file holds exactly `bytes` (an existing file keeps its permission
// bits); on failure an existing file is untouched and no temporary file is
// left behind. The user's temporary files of that folder that a killed
// program left (its process gone, the file older than a minute) or older
// than a day are removed first. A path the system
// cannot take (a zero byte, an overlong name, no such folder) or a link
// that another user planted in a shared folder is refused before anything
// is written; a link of the user's own writes the file it points to. When
// the folder takes no new file but the file itself may be written, the
// file is written over in place.
FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes);

inline FileWriteResult WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The first checks of WriteFileAtomically, for a command that asks
// questions before it writes: a path the system cannot take or a link not
// to be followed is CannotCreate.
FileWriteResult CheckFileToWrite(const std::string& path);

// Whether `path` names an existing file that may not be written: it has no
// write permission bit at all (read-only, even for the administrator) or
// the user has no write access to it.
bool FileIsReadOnly(const std::string& path);

}  // namespace plotvane
