// How long one repaint of the graph takes on the screen: DrawGraph onto an
// offscreen image with the main window's frame, for a simple line, for
// curves with poles and oscillation, and for the heaviest input the code
// area holds. Each case also counts its statement runs and times those runs
// alone, so the ratio shows what tracing and drawing add to evaluation.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/frozen_entries.h"
#include "bench/time_collecting_reporter.h"
#include "equations/analysis.h"
#include "graph/plot.h"
#include "platform/painter_surface.h"

namespace plotvane_bench {
namespace {

using namespace plotvane;

// The main window on a 1024 x 768 screen: the frame at 60, 6 and 320
// design units square.
constexpr int kImageWidth = 1024;
constexpr int kImageHeight = 768;
constexpr int kFrameLeft = 96, kFrameTop = 10, kFrameSize = 512;

struct Case {
  const char* name;
  std::vector<std::string> entries;  // each one Enter; all but the last frozen
};

struct Graph {
  Session session;
  GraphView view;
  QImage image{kImageWidth, kImageHeight, QImage::Format_RGB32};

  explicit Graph(const Case& c) {
    EnterFrozenEntries(session, c.entries, c.name);
    view.graphAreaRight = kImageWidth * 485 / 640;
  }
  void Repaint() {
    QPainter painter(&image);
    PainterSurface surface(painter);
    DrawGraph(surface, PlotDevice::Screen, kFrameLeft, kFrameLeft + kFrameSize, kFrameTop + kFrameSize, kFrameTop,
              session, view);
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

void Register(const Case& c, std::uint64_t& runsPerRepaint) {
  auto graph = std::make_shared<Graph>(c);
  const std::uint64_t before = graph->session.language.results.runs;
  graph->Repaint();
  runsPerRepaint = graph->session.language.results.runs - before;

  benchmark::RegisterBenchmark((std::string("repaint/") + c.name).c_str(), [graph](benchmark::State& state) {
    for (auto _ : state) graph->Repaint();
  })->Unit(benchmark::kMillisecond);

  // The same number of statement runs alone, shared out over the entries
  // (each entry is traced on its own) with x across the visible range.
  const std::uint64_t runs = runsPerRepaint;
  benchmark::RegisterBenchmark((std::string("statements/") + c.name).c_str(), [graph, runs](benchmark::State& state) {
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
  std::vector<std::uint64_t> runs(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) Register(cases[i], runs[i]);
  TimeCollectingReporter reporter(1);
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\n%-24s %12s %14s %14s %8s\n", "case", "repaint ms", "statement runs", "statements ms", "ratio");
  bool ok = true;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    double repaint = 0, statements = 0;
    const std::string name = cases[i].name;
    if (!reporter.NanosecondsPerEvaluation("repaint/" + name, repaint) ||
        !reporter.NanosecondsPerEvaluation("statements/" + name, statements))
      continue;
    const double ratio = repaint / statements;
    std::printf("%-24s %12.3f %14llu %14.3f %8.2f\n", name.c_str(), repaint / 1e6,
                static_cast<unsigned long long>(runs[i]), statements / 1e6, ratio);
    ok = ok && ratio < 1.5;
    if (name[0] == 'c') ok = ok && repaint < 16e6;
  }
  std::printf("targets: case c under 16 ms, every ratio under 1.5: %s\n", ok ? "met" : "missed");
  return 0;
}
