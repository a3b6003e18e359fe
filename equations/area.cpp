#include "equations/area.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "equations/gauss_kronrod.h"
#include "equations/root_finder.h"
#include "equations/shortest_decimal.h"
#include "language/number_format.h"
#include "resources/calculus_texts.h"
#include "resources/string_table.h"

namespace plotvane {
namespace {

// The roots are looked for with this many scan steps: two crossings closer
// than a step may be missed, as for solving.
constexpr int kRootScanSteps = 2000;
constexpr double kRootToleranceFactor = 1e-12;
// Halving that stops on a piece this small against From .. To has met a pole.
constexpr double kPoleWidth = 1e-9;

// The integrand: the curve, or its difference from the second one.
CurveRun RunFor(const Session& session, const Curve& curve, const std::optional<Curve>& second) {
  CurveRun run = RunOf(session.equations.curves, curve);
  if (second) (RulesOf(curve).ArgumentLetter() == kLetterX ? run.secondYCurve : run.secondXCurve) = second->index;
  return run;
}

double Shortened(long double value, long double error) {
  const double v = static_cast<double>(value);
  if (!(error > 0)) return v;
  return ShortestDecimalWithin(static_cast<double>(value - error), static_cast<double>(value + error));
}

std::string Text(int id) {
  const char* text = StringText(id);
  return text ? text : "";
}

// The runs set x and y: they are put back when the measuring ends.
class KeptArguments {
 public:
  explicit KeptArguments(LetterTable& letters)
      : letters_(letters), x_(letters.values[kLetterX]), y_(letters.values[kLetterY]) {}
  ~KeptArguments() {
    letters_.values[kLetterX] = x_;
    letters_.values[kLetterY] = y_;
  }
  KeptArguments(const KeptArguments&) = delete;
  KeptArguments& operator=(const KeptArguments&) = delete;

 private:
  LetterTable& letters_;
  const double x_, y_;
};

}  // namespace

AreaResult AreaOf(Session& session, const Curve& curve, const std::optional<Curve>& second, double from, double to) {
  const KeptArguments kept(session.language.letters);
  const CurveKindRules& rules = RulesOf(curve);
  CurveFunction g(session, second ? rules.DifferenceFunction() : rules.ValueFunction(), RunFor(session, curve, second));
  const Axes& axes = session.settings.axes;
  const double valueRange = rules.ArgumentLetter() == kLetterX ? axes.yTo - axes.yFrom : axes.xTo - axes.xFrom;
  std::vector<double> ends(kMostAreaRoots + 2);
  const RootResult found = FindRoots(from, to, 0, (to - from) / kRootScanSteps, valueRange * kRootToleranceFactor,
                                     ends.data(), kMostAreaRoots, g);
  AreaResult result;
  if (found > kMostAreaRoots) {
    result.outcome = AreaOutcome::TooManyRoots;
    return result;
  }
  // A stretch where the curve is 0 adds nothing: its ends split like roots.
  ends.resize(found == kInfiniteRoots ? 2 : static_cast<std::size_t>(found));
  ends.erase(std::remove_if(ends.begin(), ends.end(), [&](double r) { return !(r > from && r < to); }), ends.end());
  std::sort(ends.begin(), ends.end());
  ends.insert(ends.begin(), from);
  ends.push_back(to);
  const std::function<long double(double)> f = [&g](double t) { return g(t); };
  long double integral = 0, area = 0, error = 0;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    if (!(ends[i + 1] > ends[i])) continue;
    const Quadrature q = Integrate(f, ends[i], ends[i + 1]);
    if (q.outcome == QuadratureOutcome::NotFinite ||
        (q.outcome == QuadratureOutcome::TooManyPieces && q.narrowestPiece < (to - from) * kPoleWidth)) {
      result.outcome = AreaOutcome::NotDefined;
      return result;
    }
    if (q.outcome == QuadratureOutcome::TooManyPieces) {
      result.outcome = AreaOutcome::TooFast;
      return result;
    }
    integral += q.value;
    area += std::fabs(q.value);
    error += q.error;
  }
  result.integral = Shortened(integral, error);
  result.area = Shortened(area, error);
  return result;
}

std::optional<AreaCurves> AreaCurvesOfSelectedEntry(Session& session) {
  if (session.equations.curves.count == 0) return std::nullopt;
  const int entry = session.equations.selectedEntry;
  for (const CurveKind kind : kCurveKinds) {
    const int count = CurveCount(session, kind, entry);
    if (count == 0) continue;
    // A run numbers its curves from the last one written: the first two
    // written are the last two numbers.
    AreaCurves curves{{kind, entry, count - 1}, std::nullopt};
    if (count >= 2) curves.second = Curve{kind, entry, count - 2};
    return curves;
  }
  return std::nullopt;
}

std::string AreaText(const AreaResult& result, const Settings& settings) {
  switch (result.outcome) {
    case AreaOutcome::NotDefined: return Text(kStrAreaNotDefined);
    case AreaOutcome::TooFast: return Text(kStrAreaTooFast);
    case AreaOutcome::TooManyRoots: return Text(kStrAreaTooManyRoots);
    case AreaOutcome::Found: break;
  }
  const auto number = [&](double v) { return FormatNumber(v, FormatKind::Result, settings.numberFormat, settings.axes); };
  return "integral = " + number(result.integral) + "\r\narea = " + number(result.area);
}

}  // namespace plotvane
