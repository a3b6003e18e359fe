// The values of every curve of one entry at the sample positions of a sweep,
// computed in one batch before the sweeps instead of one run per sample.
#pragma once

#include <memory>
#include <vector>

#include "equations/curve_kind.h"
#include "equations/session.h"
#include "language/shared_types.h"
#include "language/statement_batch.h"

namespace plotvane {

// The positions a sweep samples: from `first` in steps of direction * s
// while not beyond `last`. A y-curve sweeps columns left to right, an
// x-curve rows bottom to top.
struct SweepPositions {
  int first, last, direction;

  SweepPositions(const PlotFrame& frame, bool yCurve)
      : first(yCurve ? frame.frameLeft : frame.frameBottom),
        last(yCurve ? frame.frameRight : frame.frameTop),
        direction(yCurve ? 1 : -1) {}
  bool Before(int position, int limit) const { return direction * position < direction * limit; }
};

// The argument of the curve at a position: x at a column, y at a row.
inline double SweepArgument(const PlotFrame& frame, const Axes& axes, bool yCurve, int position) {
  return yCurve ? XAtColumn(frame, axes, position) : YAtRow(frame, axes, position);
}

class SampleColumns {
 public:
  // Runs the batch for `curves` curves of `kind` of `statements`. Nothing is computed
  // ahead when a run depends on more than its argument (a letter read
  // before the statements set it): the sweeps then run each sample.
  SampleColumns(Session& session, const StatementRange& statements, const PlotFrame& frame, int sampleStep,
                CurveKind kind, int curves);

  bool Ready() const { return ready_; }
  // Curve j at the k-th sample of the sweep.
  double Value(int k, int curve) const { return values_[static_cast<std::size_t>(k) * width_ + curve]; }
  // The letters and lists as a run at this argument leaves them, which is
  // what a sweep that ran its samples itself would leave.
  void RunAt(double argument) const;

 private:
  Session& session_;
  std::shared_ptr<const StatementProgram> program_;
  int width_;
  bool ready_ = false;
  std::vector<double> values_;
};

}  // namespace plotvane
