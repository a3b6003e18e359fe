/*
 * Keeps the path of the last chosen file in the program state and derives the start of the next
 * dialog from its folder.
 */
#include "app/logic/dialog_folder.h"

#include <filesystem>

namespace plotvane {

std::string DialogStart(const ProgramState& state, const std::string& pattern) {
  if (state.filePath.Empty()) return pattern;
  const std::filesystem::path folder = std::filesystem::path(state.filePath.Str()).parent_path();
  return folder.empty() ? pattern : (folder / pattern).string();
}

void RememberChosenFile(ProgramState& state, const std::string& chosen) {
  std::error_code error;
  // Stored as an absolute path, so a later change of the current folder does not move it.
  state.filePath.Assign(std::filesystem::absolute(chosen, error).string());
}

}  // namespace plotvane
