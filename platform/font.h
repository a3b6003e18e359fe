// A font for the text of a window or control.
#pragma once

#include <string>

namespace plotvane {

struct TFontSpec {
  std::string faceName;  // Windows-1252; empty lets the system choose
  int pixelHeight = 0;   // 0 keeps the default size
  int weight = 400;      // 1 (thin) .. 1000 (black); 400 normal, 700 bold, 0 any
  bool fixedPitch = false;
};

}  // namespace plotvane
