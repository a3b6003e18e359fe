// Text on the system clipboard, in Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plotvane {

void SetClipboardText(const std::string& text);
std::string ClipboardText();

// A picture on the clipboard: the PNG that every program can paste, and
// the metafile under "image/x-wmf" for programs that read it.
constexpr char kMetafileMimeType[] = "image/x-wmf";
void SetClipboardPicture(const std::vector<std::uint8_t>& png, const std::vector<std::uint8_t>& metafile);

}  // namespace plotvane
