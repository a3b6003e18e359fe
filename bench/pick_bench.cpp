// What a click on the graph costs: the time and the statement runs of a
// click next to a curve, and of the worst case, a click that nothing lies
// near in a full table (55 frozen entries and a new one), so that the finer
// search runs FindRoots for every curve and the snapping then compares the
// point with forty others.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/frozen_entries.h"
#include "bench/time_collecting_reporter.h"
#include "equations/analysis.h"
#include "equations/pick_point.h"
#include "graph/plot.h"
#include "graph/recording_surface.h"
#include "language/plain_user_interface.h"

namespace plotvane_bench {
namespace {

using namespace plotvane;

struct Case {
  const char* name;
  std::vector<std::string> entries;  // each one Enter; all but the last frozen
  double x, y;                       // the point clicked
};

// A session with the entries and the mapping of a screen drawing into the
// main window's frame at 640 x 480 with an 8 x 16 font.
struct Board {
  Session session;
  PlainUserInterface ui;
  PlotFrame frame;
  int column = 0, row = 0;

  explicit Board(const Case& c) {
    EnterFrozenEntries(session, c.entries, c.name);
    session.equations.curves.frozen[session.equations.curves.count - 1] = 0;
    RecordingSurface surface;
    GraphView view;
    view.graphAreaRight = 485;
    DrawGraph(surface, PlotDevice::Screen, 60, 380, 326, 6, session, view);
    frame = view.plotFrame;
    column = ColumnOf(frame, session.settings.axes, c.x);
    row = RowOf(frame, session.settings.axes, c.y);
  }
  // Every click starts from the same state: no curve picked yet.
  void Click() {
    session.equations.pickedKind = kPickedNothing;
    session.equations.currentCurve = 0;
    PickPoint(session, ui, frame, column, row);
  }
};

std::vector<Case> Cases() {
  // Sixteen x-curves far right and forty y-curves far down: at (-5, 5) the
  // nearest line of the frame is 80 pixels away, no curve is near, and the
  // finer search scans five units around the click for every curve.
  std::vector<std::string> full;
  for (int k = 0; k < 16; ++k) full.push_back("x = sin(y + " + std::to_string(k) + ") + 8");
  for (int k = 0; k < 40; ++k) full.push_back("y = sin(x + " + std::to_string(k) + ") - 8");
  return {{"a_next_to_a_curve", {"y = x ^ 2"}, 3, 9.2},
          {"b_intersection", {"y = x ^ 3, y = 8"}, 2.1, 8.1},
          {"c_nothing_near_56_curves", full, -5, 5}};
}

std::uint64_t Register(const Case& c) {
  auto board = std::make_shared<Board>(c);
  const std::uint64_t before = board->session.language.results.runs;
  board->Click();
  const std::uint64_t runs = board->session.language.results.runs - before;
  std::printf("%s: point (%s, %s), kind %d\n", c.name, board->ui.Field(kXField).Text().c_str(),
              board->ui.Field(kYField).Text().c_str(), board->session.equations.mark.kind);
  benchmark::RegisterBenchmark((std::string("click/") + c.name).c_str(), [board](benchmark::State& state) {
    for (auto _ : state) board->Click();
  })->Unit(benchmark::kMicrosecond);
  return runs;
}

}  // namespace
}  // namespace plotvane_bench

int main(int argc, char** argv) {
  using namespace plotvane_bench;
  benchmark::Initialize(&argc, argv);
  const std::vector<Case> cases = Cases();
  std::vector<std::uint64_t> runs;
  for (const Case& c : cases) runs.push_back(Register(c));
  TimeCollectingReporter reporter(1);
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\n%-28s %12s %16s\n", "case", "click us", "statement runs");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    double ns = 0;
    if (!reporter.NanosecondsPerEvaluation(std::string("click/") + cases[i].name, ns)) continue;
    std::printf("%-28s %12.1f %16llu\n", cases[i].name, ns / 1e3, static_cast<unsigned long long>(runs[i]));
  }
  return 0;
}
