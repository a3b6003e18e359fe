#include "graph/curve_drawing.h"

#include "graph/derivative_drawing.h"
#include "graph/fine_tracing.h"

namespace plotvane {

void DrawCurvesOfKind(const TraceSetup& setup, CurveKind kind, int count) {
  switch (kind) {
    case CurveKind::FunctionOfX:
    case CurveKind::FunctionOfY:
      // A function of one coordinate: one sweep along its argument, finer
      // than a unit where the surface can draw it.
      if (!setup.surface.FinePositions()) {
        TraceCurves(setup, kind, count);
        return;
      }
      for (int j = 0; j < count; ++j) {
        if (setup.beforeCurve) setup.beforeCurve(kind, j);
        TraceCurveFinely(setup, kind, j);
      }
      return;
  }
}

void DrawDerivativesOfKind(const TraceSetup& setup, CurveKind kind, int count) {
  switch (kind) {
    case CurveKind::FunctionOfX:
    case CurveKind::FunctionOfY:
      TraceDerivatives(setup, kind, count);
      return;
  }
}

}  // namespace plotvane
