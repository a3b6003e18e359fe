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
      if (setup.surface.FinePositions()) {
        TraceCurvesFinely(setup, kind, count);
      } else {
        TraceCurves(setup, kind, count);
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
