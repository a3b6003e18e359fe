// The checks a path gets before the program writes there. Paths are the
// system's bytes (UTF-8 on a desktop) and never the program's own text.
#pragma once

#include <string>
#include <string_view>

namespace plotvane {

// 0 when `path` can name a file to be read, else the errno that says why
// not: empty (ENOENT) or holding a zero byte, which the system would take
// as its end (EINVAL).
int CheckPathToRead(std::string_view path);

// 0 when `path` can name a file to be written, else the errno that says why
// not: empty (ENOENT), holding a zero byte, which the system would take as
// its end (EINVAL), a name longer than the system allows (ENAMETOOLONG),
// or a folder that does not exist or is no folder (ENOENT, ENOTDIR).
int CheckPathToWrite(std::string_view path);

// Follows the symbolic links at `path` as the kernel's protected_symlinks
// rule does, which the program cannot count on being set: a link is
// followed only when the user owns it, when its folder is not a
// world-writable folder with the sticky bit (a shared /tmp), or when the
// folder's owner owns the link. `target` becomes the path that is no link
// (or does not exist). 0, or EACCES for a link another user planted and
// ELOOP for a chain that does not end.
int FollowTrustedLinks(const std::string& path, std::string& target);

}  // namespace plotvane
