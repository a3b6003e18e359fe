// String numbers of the Sliders and Table windows, the tangent and their
// errors (the explanations are 256 + the error number, as for every error).
#pragma once

namespace plotvane {

enum LessonText : int {
  // Errors of the two windows' fields
  kErrRangeOrder = 30,        // From must be smaller than To
  kErrStepNotPositive = 31,   // a slider step of 0 or below
  kErrTooManyPositions = 36,  // more than kMaxSliderPositions positions
  kErrTableStepZero = 37,     // a table step of 0
  kErrTooManyRows = 44,       // a row count outside 1 .. kMaxTableRows
  kErrValueOutsideRange = 45, // a slider value typed below From or above To
  // Captions and result texts
  kStrSlidersTitle = 823,
  kStrFromCaption = 824,
  kStrToCaption = 825,
  kStrStepCaption = 826,
  kStrPlayCaption = 827,
  kStrStopCaption = 828,
  kStrTangentCaption = 829,
  kStrNoTangent = 830,
  kStrVerticalTangent = 831,
  kStrSlope = 1592,  // %1: the slope
  kStrTableTitle = 832,
  kStrCopyCaption = 833,
  kStrExportCaption = 834,
  kStrNoSliders = 835,
  kStrRowsCaption = 836,
  kStrClickForTangent = 877,  // the slope's place while no point of a curve is marked
  kStrRowsCopied = 878,       // after Copy: "21 rows copied: ..."
  kStrRowCopied = 879,
  kStrSavedAs = 880,          // after Export, before the file's name
};

}  // namespace plotvane
