/*
 * Vets file paths and resolves symbolic links, reporting each outcome as 0 or an errno value. The
 * write check runs the read check first, then adds length limits and requires an existing folder.
 * Link resolution walks one link at a time, so ownership is tested at each hop before the link is
 * read.
 */
#include "equations/safe_paths.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace plotvane {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinks = 40;  // as many as the kernel follows

// A bare name has an empty parent, which stat would reject, so it becomes ".".
fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

bool MayFollow(const struct stat& link, const struct stat& folder) {
  // Sticky and writable by everyone, as mode 1777: there a link counts only if this process's
  // effective user or the folder's owner made it.
  const bool sharedFolder = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return !sharedFolder || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

#ifdef PLOTVANE_FUZZ_CONFINED
// In the fuzz build only: fuzzed paths name no file outside the folder the
// fuzzer runs in.
bool LeavesTheFolder(std::string_view path) {
  if (path.front() == '/') return true;
  for (std::size_t start = 0; start <= path.size();) {
    // Without the min, npos + 1 would wrap to 0 and the loop would never end.
    const std::size_t slash = std::min(path.find('/', start), path.size());
    if (path.substr(start, slash - start) == "..") return true;
    start = slash + 1;
  }
  return false;
}
#endif

}  // namespace

int CheckPathToRead(std::string_view path) {
  if (path.empty()) return ENOENT;
  // c_str() callers would see the path end at the null byte, a different name from the one
  // checked.
  if (path.find('\0') != std::string_view::npos) return EINVAL;
#ifdef PLOTVANE_FUZZ_CONFINED
  if (LeavesTheFolder(path)) return EACCES;
#endif
  return 0;
}

int CheckPathToWrite(std::string_view path) {
  if (const int e = CheckPathToRead(path)) return e;
  // PATH_MAX counts the terminating null, hence >=.
  if (path.size() >= PATH_MAX) return ENAMETOOLONG;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    if (slash - start > NAME_MAX) return ENAMETOOLONG;
    start = slash + 1;
  }
  const fs::path folder = FolderOf(fs::path(std::string(path)));
  struct stat info;
  if (::stat(folder.c_str(), &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

int FollowTrustedLinks(const std::string& path, std::string& target) {
  fs::path at(path);
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat link;
    // A failing lstat also ends the walk with success, so a file yet to be created is a valid
    // target.
    if (::lstat(at.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
      target = at.string();
      return 0;
    }
    struct stat folder;
    if (::stat(FolderOf(at).c_str(), &folder) != 0) return errno;
    if (!MayFollow(link, folder)) return EACCES;
    std::error_code error;
    const fs::path next = fs::read_symlink(at, error);
    if (error) return error.value();
#ifdef PLOTVANE_FUZZ_CONFINED
    if (LeavesTheFolder(next.string())) return EACCES;
#endif
    // A relative link counts from its own folder: a/b pointing to ../c becomes a/../c.
    at = next.is_absolute() ? next : FolderOf(at) / next;
  }
  // A chain of 40 links still resolves; a 41st ends here, with target untouched.
  return ELOOP;
}

}  // namespace plotvane
