// What the calculus costs: the repaint of the 1920 x 1080 main window's
// graph with a curve's derivative against the same repaint without it
// (target: the derivative adds at most 1.5 times the plain repaint), and
// the integral and area of the Area window (target: at most 2 ms each).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/logic/program_state.h"
#include "app/logic/window_layout.h"
#include "equations/area.h"
#include "bench/offscreen_application.h"
#include "bench/time_collecting_reporter.h"
#include "graph/colors_operations.h"
#include "graph/plot.h"
#include "language/plain_user_interface.h"
#include "platform/painter_surface.h"

namespace plotvane_bench {
namespace {

using namespace plotvane;

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
constexpr double kDerivativeTargetRatio = 1.5;
constexpr double kAreaBudgetMs = 2;
// The area cases: a polynomial, a smooth oscillation with roots to split
// at, an endpoint where the slope is infinite, and two curves.
const char* const kAreas[][4] = {{"polynomial", "y = x ^ 2 - 2", "-1", "2"},
                                 {"sine_and_line", "y = sin(x) + x / 2", "-10", "10"},
                                 {"root", "y = sqrt(x)", "0", "4"},
                                 {"between_two_curves", "y = x ^ 2, y = x", "-1", "2"}};
const char* const kCurves[][2] = {{"cubic", "y = x ^ 3 / 3 - x"},
                                  {"sine_and_line", "y = sin(x) + x / 2"},
                                  {"tan", "y = tan(x)"}};

// Everything one benchmark case works on, kept alive between iterations so that the timed loops
// reuse the same session and image.
struct Graph {
  ProgramState state;
  PlainUserInterface ui;
  MainWindowLayout layout = LayOutMainWindow(kScreenWidth, kScreenHeight);
  QImage image{kScreenWidth, kScreenHeight, QImage::Format_RGB32};

  // Does the once-only work outside the timing: starts the state, types the equation, enters it
  // and sets the derivative on or off. The typing has to precede ProcessEnter, and both follow
  // StartProgram, which prepares the state they work on.
  Graph(const char* equation, bool derivative) {
    StartProgram(state);
    ui.Plain(kEquationField1).Type(equation);
    ProcessEnter(state.session, ui);
    DrawDerivative(state.session, ui, derivative);
    state.graph.graphAreaRight = layout.graphAreaRight;
  }
  // The painter and its surface are built anew on each call, so their cost is in both the plain
  // and the derivative time and drops out of the difference main takes.
  void Repaint() {
    QPainter painter(&image);
    PainterSurface surface(painter, SurfaceLook::Smooth);
    const SurfaceRect& f = layout.graphFrame;
    DrawGraph(surface, PlotDevice::Screen, f.left, f.right, f.bottom, f.top, state.session, state.graph);
  }
};

// Finds the curves and converts the limits before the timing, so an iteration is one AreaOf call.
// An equation that yields no curves registers nothing, and main then prints n/a for it. The lambda
// shares ownership of the graph because it runs long after this function has returned.
void RegisterArea(const char* const (&c)[4]) {
  auto graph = std::make_shared<Graph>(c[1], false);
  const std::optional<AreaCurves> curves = AreaCurvesOfSelectedEntry(graph->state.session);
  if (!curves) return;
  const double from = std::stod(c[2]), to = std::stod(c[3]);
  benchmark::RegisterBenchmark((std::string("area/") + c[0]).c_str(), [graph, curves, from, to](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(AreaOf(graph->state.session, curves->curve, curves->second, from, to));
  })->Unit(benchmark::kMillisecond);
}

// The name has to be spelled exactly as main builds it for its lookup, or the summary finds no
// time for the case.
void RegisterRepaint(const std::string& name, const char* equation, bool derivative) {
  auto graph = std::make_shared<Graph>(equation, derivative);
  benchmark::RegisterBenchmark(name.c_str(), [graph](benchmark::State& state) {
    for (auto _ : state) graph->Repaint();
  })->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace plotvane_bench

int main(int argc, char** argv) {
  using namespace plotvane_bench;
  // Comes before the registrations because each of them builds its Graph, image included, at once.
  OffscreenApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  for (const auto& c : kCurves) {
    RegisterRepaint(std::string("repaint/") + c[0], c[1], false);
    RegisterRepaint(std::string("derivative/") + c[0], c[1], true);
  }
  for (const auto& c : kAreas) RegisterArea(c);
  // One iteration is one repaint or one area, so the time per evaluation is the time per
  // iteration.
  TimeCollectingReporter reporter(1);
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("target: a derivative curve adds at most %.1f times its curve's repaint\n", kDerivativeTargetRatio);
  for (const auto& c : kCurves) {
    double plain = 0, with = 0;
    // The ratio needs both times; a run that left out either benchmark, by a filter for instance,
    // gets n/a instead of a number.
    if (!reporter.NanosecondsPerEvaluation(std::string("repaint/") + c[0], plain) ||
        !reporter.NanosecondsPerEvaluation(std::string("derivative/") + c[0], with)) {
      std::printf("derivative/%s: n/a\n", c[0]);
      continue;
    }
    // With 4 ms plain and 9 ms with the derivative this is (9 - 4) / 4 = 1.25, within the target;
    // 11 ms would give 1.75 and miss it.
    const double added = (with - plain) / plain;
    std::printf("derivative/%s added ratio: %.3f  (%.3f ms against %.3f ms)%s\n", c[0], added, with / 1e6,
                plain / 1e6, added > kDerivativeTargetRatio ? "  target missed" : "");
  }
  for (const auto& c : kAreas) {
    double ns = 0;
    if (!reporter.NanosecondsPerEvaluation(std::string("area/") + c[0], ns)) {
      std::printf("area/%s: n/a\n", c[0]);
      continue;
    }
    // Times are in nanoseconds: 3,000,000 become 3 ms, a budget ratio of 1.5 and a miss, while
    // exactly 2 ms still passes.
    std::printf("area/%s budget ratio: %.3f  (%.3f ms of %.0f)%s\n", c[0], ns / 1e6 / kAreaBudgetMs, ns / 1e6,
                kAreaBudgetMs, ns / 1e6 > kAreaBudgetMs ? "  target missed" : "");
  }
  // A missed target shows only in the printed text; the exit status stays 0.
  return 0;
}
