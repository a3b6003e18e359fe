// Export: the graph as a file (WMF, BMP, and the large PNG, SVG and PDF
// pictures), the graph for the clipboard and the last results as text. The
// faces run the dialogs and own the clipboard; the rules are here.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/logic/program_state.h"
#include "app/logic/setup_operations.h"
#include "graph/graph_pictures.h"

namespace plotvane {

// The path with the extension of `format`: ".WMF" and ".BMP" as the old
// file dialogs write them, ".png", ".svg" and ".pdf"; one typed in
// another case stays as typed.
std::string WithGraphExtension(std::string_view path, GraphFileFormat format);

// Writes the graph to `path` (its extension made that of `format`): error
// 47 without curves, 52 for a protected file, the overwrite question for
// an existing one, 53 when the file cannot be made, 48 when it was not
// completed (the old file stays). Errors belong to window `owner`. Returns
// whether the file was written; `path` ends as written.
bool ExportGraphFile(ProgramState& state, UserInterface& ui, std::string& path, GraphFileFormat format,
                     GraphPictures& pictures, const OverwriteQuestion& askOverwrite, int owner);

// Writes the bytes `bytesOf` makes to `path` through the atomic writer,
// with the checks and errors of ExportGraphFile after its curve check.
bool WriteExportFile(UserInterface& ui, const std::string& path, const std::function<std::vector<std::uint8_t>()>& bytesOf,
                     const OverwriteQuestion& askOverwrite, int owner);

// The picture for the clipboard: the metafile and a PNG of it. Error 47
// without curves.
struct ClipboardPicture {
  std::vector<std::uint8_t> metafile;
  std::vector<std::uint8_t> png;
};
std::optional<ClipboardPicture> GraphForClipboard(ProgramState& state, UserInterface& ui, GraphPictures& pictures,
                                                 int owner);

// The last results as the clipboard gets them: each as a result is shown,
// separated by ",  " with the decimal point and ";  " with the comma.
// Error 46 when there is none.
std::optional<std::string> ResultForClipboard(ProgramState& state, UserInterface& ui, int owner);

}  // namespace plotvane
