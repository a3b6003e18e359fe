// What the page and the core agree on beyond the calls themselves: the
// integers in front of a drawing and of the export picture. The page reads
// these, the drawing operations and the mouse codes from tables.js, which
// app/web/web_tables.cpp writes from the C++ side at build time.
#pragma once

namespace plotvane {

// The longest address File / Share link gives: what mail, chats and
// learning platforms take whole. A longer lesson goes as its file.
constexpr int kShareLinkMaxChars = 8000;

// The integers in front of the operations that pv_draw returns, all in
// canvas pixels (an axis at 0 is no axis).
enum DrawHeader : int {
  kDrawCount,  // the number of integers of operations
  kDrawShiftX,
  kDrawShiftY,
  kDrawSide,
  kDrawFontPixels,
  kDrawFrameLeft,
  kDrawFrameRight,
  kDrawFrameTop,
  kDrawFrameBottom,
  kDrawYAxisColumn,
  kDrawXAxisRow,
  kDrawHeaderSize,
};

// The integers in front of the operations that pv_picture returns.
enum PictureHeader : int {
  kPictureCount,
  kPictureWidth,
  kPictureHeight,
  kPictureShiftX,
  kPictureShiftY,
  kPictureHeaderSize,
};

}  // namespace plotvane
