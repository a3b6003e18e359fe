// String numbers of the derivative curve, the Area window and the turning
// points.
#pragma once

namespace plotvane {

enum CalculusText : int {
  kStrDerivativeCaption = 1250,
  // The turning points' box
  kStrTurningPointsCaption = 1251,
  kStrMaximumAt = 1252,
  kStrMinimumAt = 1253,
  kStrMoreTurningPoints = 1254,
  kStrFlatStretch = 1255,
  kStrNoTurningPoints = 1256,
  // The calculator's
  kStrTurningPointColor = 1262,
  kStrExtremaUsage = 1263,
  // The Area window
  kErrAreaRangeOrder = 62,  // From at or above To; its explanation is 318
  kStrAreaTitle = 1257,
  kStrAreaNoCurve = 1258,
  kStrAreaNotDefined = 1259,
  kStrAreaTooFast = 1260,
  kStrAreaTooManyRoots = 1261,
  kStrAreaUsage = 1264,
  kStrInAreaControl = 1265,
};

}  // namespace plotvane
