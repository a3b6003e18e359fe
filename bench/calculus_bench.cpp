// What the calculus costs: the repaint of the 1920 x 1080 main window's
// graph with a curve's derivative against the same repaint without it
// (target: the derivative adds at most 1.5 times the plain repaint).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/logic/program_state.h"
#include "app/logic/window_layout.h"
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
const char* const kCurves[][2] = {{"cubic", "y = x ^ 3 / 3 - x"},
                                  {"sine_and_line", "y = sin(x) + x / 2"},
                                  {"tan", "y = tan(x)"}};

struct Graph {
  ProgramState state;
  PlainUserInterface ui;
  MainWindowLayout layout = LayOutMainWindow(kScreenWidth, kScreenHeight);
  QImage image{kScreenWidth, kScreenHeight, QImage::Format_RGB32};

  Graph(const char* equation, bool derivative) {
    StartProgram(state);
    ui.Plain(kEquationField1).Type(equation);
    ProcessEnter(state.session, ui);
    DrawDerivative(state.session, ui, derivative);
    state.graph.graphAreaRight = layout.graphAreaRight;
  }
  void Repaint() {
    QPainter painter(&image);
    PainterSurface surface(painter, SurfaceLook::Smooth);
    const SurfaceRect& f = layout.graphFrame;
    DrawGraph(surface, PlotDevice::Screen, f.left, f.right, f.bottom, f.top, state.session, state.graph);
  }
};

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
  OffscreenApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  for (const auto& c : kCurves) {
    RegisterRepaint(std::string("repaint/") + c[0], c[1], false);
    RegisterRepaint(std::string("derivative/") + c[0], c[1], true);
  }
  TimeCollectingReporter reporter(1);
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("target: a derivative curve adds at most %.1f times its curve's repaint\n", kDerivativeTargetRatio);
  for (const auto& c : kCurves) {
    double plain = 0, with = 0;
    if (!reporter.NanosecondsPerEvaluation(std::string("repaint/") + c[0], plain) ||
        !reporter.NanosecondsPerEvaluation(std::string("derivative/") + c[0], with)) {
      std::printf("derivative/%s: n/a\n", c[0]);
      continue;
    }
    const double added = (with - plain) / plain;
    std::printf("derivative/%s added ratio: %.3f  (%.3f ms against %.3f ms)%s\n", c[0], added, with / 1e6,
                plain / 1e6, added > kDerivativeTargetRatio ? "  target missed" : "");
  }
  return 0;
}
