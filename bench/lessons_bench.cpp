// What a lesson costs: a slider move on the heaviest repaint (the analysis
// of the fields again, the trace of every curve and the repaint of the
// 1920 x 1080 main window's graph) against that case's plain repaint, and
// a table of 1000 rows. Targets: the move at most 1.5 times the repaint and
// at most 8 ms (60 frames a second with room to spare), the table at most
// 2 ms; on a 3840 x 2160 screen, smooth, a slider step and an Enter with
// the forty frozen curves at most 1.5 times the same without them.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <string>
#include <vector>

#include "app/logic/slider_operations.h"
#include "app/logic/table_operations.h"
#include "app/logic/window_layout.h"
#include "bench/frozen_entries.h"
#include "bench/offscreen_application.h"
#include "bench/time_collecting_reporter.h"
#include "graph/plot.h"
#include "language/plain_user_interface.h"
#include "platform/painter_surface.h"

namespace plotvane_bench {
namespace {

using namespace plotvane;

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
constexpr int kCurves = 40;
constexpr double kSliderTargetRatio = 1.5;
constexpr double kSliderBudgetMs = 8;
constexpr double kTableBudgetMs = 2;
constexpr int kBenchTableRows = 1000;
constexpr int kTallWidth = 3840, kTallHeight = 2160;
constexpr double kHeavyOverLightTarget = 1.5;

// The heaviest repaint's forty sines, frozen in ten entries of four.
std::vector<std::string> HeaviestEntries() {
  std::vector<std::string> entries;
  for (int entry = 0; entry < kCurves / 4; ++entry) {
    std::string text;
    for (int k = 0; k < 4; ++k) text += (k ? ", " : "") + std::string("y = sin(x + ") + std::to_string(entry * 4 + k) + ")";
    entries.push_back(text);
  }
  return entries;
}

// The forty frozen sines and, in the fields, the curve of the lesson.
struct Lesson {
  ProgramState state;
  PlainUserInterface ui;
  MainWindowLayout layout;
  QImage image;
  SurfaceLook look;
  int letter = LetterIndex('a');
  int position = 0;

  explicit Lesson(bool heaviest = true, int width = kScreenWidth, int height = kScreenHeight,
                  SurfaceLook surfaceLook = SurfaceLook::Exact)
      : layout(LayOutMainWindow(width, height)), image(width, height, QImage::Format_RGB32), look(surfaceLook) {
    StartProgram(state);
    if (heaviest) EnterFrozenEntries(state.session, HeaviestEntries(), "lesson");
    ui.Plain(kEquationField1).Type("y = a * x ^ 2 + b, a = 1, b = -2");
    ProcessEnter(state.session, ui);
    state.graph.graphAreaRight = layout.graphAreaRight;
  }
  void Repaint() {
    QPainter painter(&image);
    PainterSurface surface(painter, look);
    const SurfaceRect& f = layout.graphFrame;
    DrawGraph(surface, PlotDevice::Screen, f.left, f.right, f.bottom, f.top, state.session, state.graph);
  }
  // A drag of the slider by one step, back and forth over its range.
  void MoveSlider() {
    position = (position + 1) % 200;
    MoveSliderTo(state, ui, letter, position);
    Repaint();
  }
  // Enter in the equation field, as it stands, and the repaint after it.
  void EnterAndRepaint() {
    ProcessEnter(state.session, ui);
    Repaint();
  }
};

// A slider step and an Enter with the forty frozen curves and without,
// on the tall screen.
void RegisterTallLessons() {
  for (const bool heavy : {true, false}) {
    auto lesson = std::make_shared<Lesson>(heavy, kTallWidth, kTallHeight, SurfaceLook::Smooth);
    const std::string weight = heavy ? "heavy" : "light";
    benchmark::RegisterBenchmark(("4k/slider_" + weight).c_str(), [lesson](benchmark::State& state) {
      for (auto _ : state) lesson->MoveSlider();
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("4k/enter_" + weight).c_str(), [lesson](benchmark::State& state) {
      for (auto _ : state) lesson->EnterAndRepaint();
    })->Unit(benchmark::kMillisecond);
  }
}

// "LABEL ratio: heavy over light" of one action; true when within the target.
bool PrintHeavyOverLight(const TimeCollectingReporter& reporter, const char* action) {
  double heavy = 0, light = 0;
  const std::string name = std::string("4k/") + action;
  if (!reporter.NanosecondsPerEvaluation(name + "_heavy", heavy) ||
      !reporter.NanosecondsPerEvaluation(name + "_light", light) || !(light > 0)) {
    std::printf("4k-%s/heavy-over-light ratio: n/a\n", action);
    return false;
  }
  std::printf("4k-%s/heavy-over-light ratio: %.3f  (%.2f ms against %.2f ms)\n", action, heavy / light, heavy / 1e6,
              light / 1e6);
  return heavy / light <= kHeavyOverLightTarget;
}

}  // namespace
}  // namespace plotvane_bench

int main(int argc, char** argv) {
  using namespace plotvane_bench;
  OffscreenApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);

  auto lesson = std::make_shared<Lesson>();
  lesson->Repaint();
  if (lesson->state.session.equations.curves.count != kCurves / 4 + 1) {
    std::printf("the lesson's curves did not come out; no times taken\n");
    return 1;
  }
  benchmark::RegisterBenchmark("repaint/forty_curves_1920x1080", [lesson](benchmark::State& state) {
    for (auto _ : state) lesson->Repaint();
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("slider/move_and_repaint", [lesson](benchmark::State& state) {
    for (auto _ : state) lesson->MoveSlider();
  })->Unit(benchmark::kMillisecond);
  // The table a pupil copies: the lesson's curve, 1000 rows as text.
  auto alone = std::make_shared<Lesson>(false);
  alone->state.lessons.table = {true, -10, 0.02, kBenchTableRows};
  benchmark::RegisterBenchmark("table/1000_rows", [alone](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TableTsv(alone->state));
  })->Unit(benchmark::kMillisecond);
  // The values alone of 1000 rows of all 41 curves of the heaviest case.
  benchmark::RegisterBenchmark("table/1000_rows_of_41_curves_values", [lesson](benchmark::State& state) {
    Session& session = lesson->state.session;
    const TableColumns columns = ValueTableColumns(session);
    std::vector<double> values(static_cast<std::size_t>(columns.count));
    for (auto _ : state) {
      for (int r = 0; r < kBenchTableRows; ++r) ValueTableRow(session, columns, -10 + r * 0.02, values.data());
      benchmark::DoNotOptimize(values.data());
    }
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("table/1000_rows_of_41_curves_text", [lesson](benchmark::State& state) {
    ProgramState& program = lesson->state;
    program.lessons.table = {true, -10, 0.02, kBenchTableRows};
    for (auto _ : state) benchmark::DoNotOptimize(TableTsv(program));
  })->Unit(benchmark::kMillisecond);
  RegisterTallLessons();
  TimeCollectingReporter reporter(1);
  benchmark::RunSpecifiedBenchmarks(&reporter);

  double repaint = 0, move = 0, table = 0, heavyValues = 0, heavyText = 0;
  std::printf("targets: a slider move at most %.1f times the plain repaint and %.0f ms; %d rows at most %.0f ms\n",
              kSliderTargetRatio, kSliderBudgetMs, kBenchTableRows, kTableBudgetMs);
  if (reporter.NanosecondsPerEvaluation("repaint/forty_curves_1920x1080", repaint) &&
      reporter.NanosecondsPerEvaluation("slider/move_and_repaint", move)) {
    std::printf("slider/repaint ratio: %.3f\n", move / repaint);
    std::printf("slider/budget ratio: %.3f  (%.2f ms of %.0f)\n", move / 1e6 / kSliderBudgetMs, move / 1e6,
                kSliderBudgetMs);
    if (move / repaint > kSliderTargetRatio || move / 1e6 > kSliderBudgetMs) std::printf("slider move: target missed\n");
  } else {
    std::printf("slider/repaint ratio: n/a\n");
  }
  if (reporter.NanosecondsPerEvaluation("table/1000_rows", table)) {
    std::printf("table/budget ratio: %.3f  (%.3f ms of %.0f)\n", table / 1e6 / kTableBudgetMs, table / 1e6,
                kTableBudgetMs);
    if (table / 1e6 > kTableBudgetMs) std::printf("table of values: target missed\n");
  } else {
    std::printf("table/budget ratio: n/a\n");
  }
  if (reporter.NanosecondsPerEvaluation("table/1000_rows_of_41_curves_values", heavyValues) &&
      reporter.NanosecondsPerEvaluation("table/1000_rows_of_41_curves_text", heavyText)) {
    std::printf("the heaviest case's 1000 rows of 41 curves: %.3f ms the values, %.3f ms as text\n", heavyValues / 1e6,
                heavyText / 1e6);
  }
  std::printf("targets: at 3840 x 2160 a slider step and an Enter with forty frozen curves at most %.1f times "
              "without them\n", kHeavyOverLightTarget);
  const bool slider = PrintHeavyOverLight(reporter, "slider");
  const bool enter = PrintHeavyOverLight(reporter, "enter");
  if (!slider || !enter) std::printf("heavy over light at 4K: target missed\n");
  return 0;
}
