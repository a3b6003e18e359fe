// How long one repaint of the graph takes on the screen: DrawGraph onto an
// offscreen image with the main window's frame, for a simple line, for
// curves with poles and oscillation, and for the heaviest input the code
// area holds; drawn exactly on a 1024 x 768 screen, and smoothly (as the
// window paints) in the window's frame on a 1920 x 1080 screen. Each case also counts its statement runs and times those runs
// alone, so the ratio shows what tracing and drawing add to evaluation.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/frozen_entries.h"
#include "app/logic/window_layout.h"
#include "bench/time_collecting_reporter.h"
#include "equations/analysis.h"
#include "graph/plot.h"
#include "platform/painter_surface.h"

namespace plotvane_bench {
namespace {

using namespace plotvane;

// The main window's client area on a screen, and how its graph is drawn.
struct Screen {
  const char* name;
  int width, height;  // the client area, below the menu bar on the wide screen
  SurfaceLook look;
};
constexpr Screen kScreens[] = {{"", 1024, 768, SurfaceLook::Exact},
                               {"smooth_1920x1080/", 1920, 1050, SurfaceLook::Smooth}};

struct Case {
  const char* name;
  std::vector<std::string> entries;  // each one Enter; all but the last frozen
};

struct Graph {
  Session session;
  GraphView view;
  SurfaceLook look;
  SurfaceRect frame;
  QImage image;

  Graph(const Case& c, const Screen& screen)
      : look(screen.look), image(screen.width, screen.height, QImage::Format_RGB32) {
    EnterFrozenEntries(session, c.entries, c.name);
    const MainWindowLayout layout = LayOutMainWindow(screen.width, screen.height);
    frame = layout.graphFrame;
    view.graphAreaRight = layout.graphAreaRight;
  }
  void Repaint() {
    QPainter painter(&image);
    PainterSurface surface(painter, look);
    DrawGraph(surface, PlotDevice::Screen, frame.left, frame.right, frame.bottom, frame.top, session, view);
  }
};

std::vector<Case> Cases() {
  std::vector<std::string> heavy;
  for (int entry = 0; entry < 10; ++entry) {
    std::string text;
    for (int k = 0; k < 4; ++k) {
      if (k) text += ", ";
      text += "y = sin(x + " + std::to_string(entry * 4 + k) + ")";
    }
    heavy.push_back(text);
  }
  return {{"a_line", {"y = 2 * x - 3"}}, {"b_tan_and_sin_1_over_x", {"y = tan(x)", "y = sin(1 / x)"}},
          {"c_forty_curves", heavy}};
}

void Register(const Case& c, const Screen& screen, std::uint64_t& runsPerRepaint) {
  auto graph = std::make_shared<Graph>(c, screen);
  const std::uint64_t before = graph->session.language.results.runs;
  graph->Repaint();
  runsPerRepaint = graph->session.language.results.runs - before;

  const std::string name = std::string(screen.name) + c.name;
  benchmark::RegisterBenchmark(("repaint/" + name).c_str(), [graph](benchmark::State& state) {
    for (auto _ : state) graph->Repaint();
  })->Unit(benchmark::kMillisecond);

  // The same number of statement runs alone, shared out over the entries
  // (each entry is traced on its own) with x across the visible range.
  const std::uint64_t runs = runsPerRepaint;
  benchmark::RegisterBenchmark(("statements/" + name).c_str(), [graph, runs](benchmark::State& state) {
    Session& s = graph->session;
    const CurveTable& curves = s.equations.curves;
    const std::uint64_t perEntry = runs / static_cast<std::uint64_t>(curves.count);
    for (auto _ : state) {
      for (int e = 0; e < curves.count; ++e) {
        for (std::uint64_t i = 0; i < perEntry; ++i) {
          s.language.letters.values[kLetterX] = -10.0 + 20.0 * static_cast<double>(i) / static_cast<double>(perEntry);
          RunStatements(s.language.code, curves.start[e], curves.start[e + 1], s.language.letters, s.language.results);
        }
      }
      benchmark::DoNotOptimize(s.language.results.y[0]);
    }
  })->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace plotvane_bench

int main(int argc, char** argv) {
  using namespace plotvane_bench;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  const std::vector<Case> cases = Cases();
  std::vector<std::string> names;
  std::vector<std::uint64_t> runs;
  for (const Screen& screen : kScreens) {
    for (const Case& c : cases) {
      names.push_back(std::string(screen.name) + c.name);
      runs.emplace_back();
      Register(c, screen, runs.back());
    }
  }
  TimeCollectingReporter reporter(1);
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\n%-40s %12s %14s %14s %8s\n", "case", "repaint ms", "statement runs", "statements ms", "ratio");
  bool ok = true;
  for (std::size_t i = 0; i < names.size(); ++i) {
    double repaint = 0, statements = 0;
    const std::string& name = names[i];
    const bool smooth = name.rfind("smooth", 0) == 0;
    if (!reporter.NanosecondsPerEvaluation("repaint/" + name, repaint) ||
        !reporter.NanosecondsPerEvaluation("statements/" + name, statements))
      continue;
    const double ratio = repaint / statements;
    std::printf("%-40s %12.3f %14llu %14.3f %8.2f\n", name.c_str(), repaint / 1e6,
                static_cast<unsigned long long>(runs[i]), statements / 1e6, ratio);
    const bool heaviest = name.find("c_forty_curves") != std::string::npos;
    if (!smooth) ok = ok && ratio < 1.5;
    if (heaviest) ok = ok && repaint < (smooth ? 4e6 : 16e6);
  }
  std::printf("targets: case c under 16 ms, smooth at 1920 x 1080 under 4 ms, every exact ratio under 1.5: %s\n",
              ok ? "met" : "missed");
  return 0;
}
