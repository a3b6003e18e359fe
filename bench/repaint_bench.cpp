// How long one repaint of the graph takes on the screen: DrawGraph onto an
// offscreen image with the main window's frame, for a simple line, for
// curves with poles and oscillation, and for the heaviest input the code
// area holds; drawn exactly on a 1024 x 768 screen, and smoothly (as the
// window paints) in the window's frame on a 1920 x 1080 and a 3840 x 2160
// screen, and on the 1920 x 1080 one in the classroom's look too (against
// the program's own, the two repainted in turn so that both meet the same
// state of the machine: repaint/classroom). Each case also counts its
// statement runs and times those runs
// alone, so the ratio shows what tracing and drawing add to evaluation.
// Tables of 1 to 56 entries of one curve each show whether the cost of an
// entry stays the same however many there are. Per-point evaluations are
// timed just after a smooth repaint and warm, which must take about as long. With --images=DIR each
// case's repaint on each screen is also written there as a PNG file.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/logic/window_layout.h"
#include "bench/compiled_formula.h"
#include "bench/formulas.h"
#include "bench/frozen_entries.h"
#include "bench/offscreen_application.h"
#include "bench/image_folder.h"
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
  Look chosen = Look::Program;  // the program's look or the classroom's
};
constexpr Screen kExactScreen = {"", 1024, 768, SurfaceLook::Exact};
constexpr Screen kScreens[] = {kExactScreen,
                               {"smooth_1920x1080/", 1920, 1050, SurfaceLook::Smooth},
                               {"smooth_3840x2160/", 3840, 2130, SurfaceLook::Smooth},
                               {"classroom_1920x1080/", 1920, 1050, SurfaceLook::Smooth, Look::Classroom}};
const char* const kHeaviest = "c_forty_curves";

// The entry counts of the flatness cases: the largest table an Enter
// makes (every frozen entry and the new one), and the sizes around where a
// cache of programs could run out.
constexpr int kMostEntries = kMaxFrozenEntries + 1;
constexpr int kEntryCounts[] = {1, 8, 32, 33, kMostEntries};
constexpr int kFlatnessBase = 8;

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
    session.settings.look = screen.chosen;
    session.settings.grid = screen.chosen == Look::Classroom;  // as choosing it does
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
          {kHeaviest, heavy}};
}

std::string EntriesCaseName(int entries) { return "entries_" + std::to_string(entries); }

// `count` entries of one curve each, y = sin(x + k).
Case EntriesCase(int count) {
  Case c{"", {}};
  for (int k = 0; k < count; ++k) c.entries.push_back("y = sin(x + " + std::to_string(k) + ")");
  return c;
}

void RegisterRepaint(const std::string& name, const std::shared_ptr<Graph>& graph) {
  benchmark::RegisterBenchmark(("repaint/" + name).c_str(), [graph](benchmark::State& state) {
    for (auto _ : state) graph->Repaint();
  })->Unit(benchmark::kMillisecond);
}

void Register(const Case& c, const Screen& screen, const std::string& folder, std::uint64_t& runsPerRepaint) {
  auto graph = std::make_shared<Graph>(c, screen);
  const std::uint64_t before = graph->session.language.results.runs;
  graph->Repaint();
  runsPerRepaint = graph->session.language.results.runs - before;

  const std::string name = std::string(screen.name) + c.name;
  if (!folder.empty()) {
    std::string file = name;
    for (char& ch : file) ch = ch == '/' ? '_' : ch;
    graph->image.save(QString::fromStdString(folder + "/" + file + ".png"));
  }
  RegisterRepaint(name, graph);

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

// Per-point evaluations of some formulas, one sweep each, alone or each
// round after a smooth repaint of the heaviest case; only the evaluations
// are timed, reported as the counter "eval_ns" per evaluation.
class Evaluations {
 public:
  explicit Evaluations(const std::vector<const char*>& texts) {
    for (const char* text : texts) {
      formulas_.push_back(std::make_unique<CompiledFormula>(text));
      if (!formulas_.back()->ok()) {
        std::fprintf(stderr, "%s: %s\n", text, formulas_.back()->problem().c_str());
        std::exit(1);
      }
    }
    for (int i = 0; i < kValues; ++i) xs_[i] = -10.0 + 20.0 * i / (kValues - 1);
  }
  // The time of one round in nanoseconds.
  double Round() {
    const auto start = std::chrono::steady_clock::now();
    for (const auto& f : formulas_) {
      for (const double x : xs_) {
        double y = f->Evaluate(x);
        benchmark::DoNotOptimize(y);
      }
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  }
  double PerRound() const { return static_cast<double>(formulas_.size()) * kValues; }

 private:
  static constexpr int kValues = 1000;
  std::vector<std::unique_ptr<CompiledFormula>> formulas_;
  double xs_[kValues];
};

// The formulas of the evaluator benchmark, and the cheapest of them alone,
// whose round is shortest against the cost of caches a repaint has filled.
const std::vector<const char*> kBenchmarkFormulas = {Square::ours, SineTimesSquare::ours, RootQuotient::ours,
                                                     Cubic::ours,  Gauss::ours,           Linear::ours};
const std::vector<const char*> kCheapestFormula = {Square::ours};

// Each round: a repaint, a sweep of the formulas timed as "after_ns", and
// the same sweep again, warm, timed as "alone_ns" (both per evaluation),
// so that both are measured under the same load of the machine.
void RegisterInterleaved(const std::string& name, const std::shared_ptr<Graph>& graph,
                         const std::vector<const char*>& texts) {
  auto evaluations = std::make_shared<Evaluations>(texts);
  benchmark::RegisterBenchmark(("interleaved/" + name).c_str(), [graph, evaluations](benchmark::State& state) {
    double after = 0, alone = 0;
    for (auto _ : state) {
      graph->Repaint();
      after += evaluations->Round();
      alone += evaluations->Round();
    }
    const double evaluated = static_cast<double>(state.iterations()) * evaluations->PerRound();
    state.counters["after_ns"] = after / evaluated;
    state.counters["alone_ns"] = alone / evaluated;
  })->Unit(benchmark::kMillisecond);
}

// The classroom's look and the program's own on the same screen, repainted
// in turn each round, each timed as a counter (ns per repaint): separate
// runs minutes apart can differ by more than the looks do.
void RegisterLooksInTurn(const Case& c) {
  auto program = std::make_shared<Graph>(c, kScreens[1]);
  auto classroom = std::make_shared<Graph>(c, kScreens[3]);
  benchmark::RegisterBenchmark(("looks_in_turn/" + std::string(c.name)).c_str(), [program, classroom](benchmark::State& state) {
    double programNs = 0, classroomNs = 0;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      program->Repaint();
      const auto between = std::chrono::steady_clock::now();
      classroom->Repaint();
      const auto end = std::chrono::steady_clock::now();
      programNs += std::chrono::duration<double, std::nano>(between - start).count();
      classroomNs += std::chrono::duration<double, std::nano>(end - between).count();
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["program_ns"] = programNs / rounds;
    state.counters["classroom_ns"] = classroomNs / rounds;
  })->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace plotvane_bench

int main(int argc, char** argv) {
  using namespace plotvane_bench;
  OffscreenApplication application(argc, argv);
  const std::string folder = ImageFolder(argc, argv);
  benchmark::Initialize(&argc, argv);
  const std::vector<Case> cases = Cases();
  std::vector<std::string> names;
  std::vector<std::uint64_t> runs;
  for (const Screen& screen : kScreens) {
    for (const Case& c : cases) {
      names.push_back(std::string(screen.name) + c.name);
      runs.emplace_back();
      Register(c, screen, folder, runs.back());
    }
  }
  for (const int count : kEntryCounts) {
    const Case c = EntriesCase(count);
    auto graph = std::make_shared<Graph>(c, kExactScreen);
    RegisterRepaint(EntriesCaseName(count), graph);
  }
  for (const Case& c : cases) RegisterLooksInTurn(c);
  RegisterInterleaved("evaluations", std::make_shared<Graph>(cases[2], kScreens[1]), kBenchmarkFormulas);
  RegisterInterleaved("cheapest_4k", std::make_shared<Graph>(cases[2], kScreens[2]), kCheapestFormula);
  TimeCollectingReporter reporter(1);
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\n%-40s %12s %14s %14s %8s\n", "case", "repaint ms", "statement runs", "statements ms", "ratio");
  bool ok = true;
  for (std::size_t i = 0; i < names.size(); ++i) {
    double repaint = 0, statements = 0;
    const std::string& name = names[i];
    const bool smooth = name.rfind("smooth", 0) == 0 || name.rfind("classroom", 0) == 0;
    if (!reporter.NanosecondsPerEvaluation("repaint/" + name, repaint) ||
        !reporter.NanosecondsPerEvaluation("statements/" + name, statements))
      continue;
    const double ratio = repaint / statements;
    std::printf("%-40s %12.3f %14llu %14.3f %8.2f\n", name.c_str(), repaint / 1e6,
                static_cast<unsigned long long>(runs[i]), statements / 1e6, ratio);
    const bool heaviest = name == kHeaviest || name == std::string(kScreens[1].name) + kHeaviest;
    if (!smooth) ok = ok && ratio < 1.5;
    if (heaviest) ok = ok && repaint < (smooth ? 4e6 : 16e6);
  }
  std::printf("targets: case c under 16 ms, smooth at 1920 x 1080 under 4 ms, every exact ratio under 1.5: %s\n",
              ok ? "met" : "missed");

  // The cost of an entry at the largest table over that at eight entries.
  std::printf("\n%-40s %12s %14s\n", "entries", "repaint ms", "ms per entry");
  double perEntryBase = 0, perEntryMost = 0;
  for (const int count : kEntryCounts) {
    double repaint = 0;
    if (!reporter.NanosecondsPerEvaluation("repaint/" + EntriesCaseName(count), repaint)) continue;
    const double perEntry = repaint / count;
    std::printf("%-40s %12.3f %14.4f\n", EntriesCaseName(count).c_str(), repaint / 1e6, perEntry / 1e6);
    if (count == kFlatnessBase) perEntryBase = perEntry;
    if (count == kMostEntries) perEntryMost = perEntry;
  }
  double wide = 0, tall = 0;
  const bool haveWide = reporter.NanosecondsPerEvaluation("repaint/" + std::string(kScreens[1].name) + kHeaviest, wide);
  const bool have4k = reporter.NanosecondsPerEvaluation("repaint/" + std::string(kScreens[2].name) + kHeaviest, tall);
  const double flatness = perEntryBase > 0 ? perEntryMost / perEntryBase : 0;
  const double overWide = haveWide && have4k ? tall / wide : 0;
  std::printf("heaviest smooth repaint at 3840 x 2160: %.3f ms\n", tall / 1e6);
  std::printf("targets: entries-flatness at most 1.2, 4k-over-1080p at most 5, the heaviest 4K repaint at most "
              "16 ms: %s\n",
              flatness > 0 && flatness <= 1.2 && overWide > 0 && overWide <= 5 && have4k && tall <= 16e6 ? "met"
                                                                                                    : "missed");
  std::printf("repaint/entries-flatness ratio: %.3f\n", flatness);
  std::printf("repaint/4k-over-1080p ratio: %.3f\n", overWide);
  std::printf("repaint/4k-heaviest/16ms ratio: %.3f\n", tall / 16e6);

  // Per-point evaluations just after a smooth repaint against the same warm.
  const auto slowdown = [&reporter](const char* name, const char* what, const char* text) {
    const double after = reporter.Counter(name, "after_ns"), alone = reporter.Counter(name, "alone_ns");
    std::printf("per-point evaluation of %s: %.2f ns warm, %.2f ns after a smooth repaint of %s\n", text, alone,
                after, what);
    return alone > 0 ? after / alone : 0;
  };
  const double interleaved = slowdown("interleaved/evaluations", "1920 x 1080", "the six formulas");
  std::printf("target: interleaved/alone at most 1.1: %s\n", interleaved > 0 && interleaved <= 1.1 ? "met" : "missed");
  std::printf("interleaved/alone ratio: %.3f\n", interleaved);
  // The cheapest formula between 4K repaints, where a fixed cost of caches
  // that the repaint filled stands out most (no target).
  const double cheapest = slowdown("interleaved/cheapest_4k", "3840 x 2160", Square::ours);
  std::printf("interleaved-cheapest-4k/alone ratio: %.3f\n", cheapest);

  // The classroom's look against the program's own on the same screen,
  // case by case; the summary's is the heaviest case's, where the curves
  // (the classroom's widest strokes) weigh most.
  double classroomRatio = 0, classroomMs = 0;
  for (const Case& c : cases) {
    const std::string name = "looks_in_turn/" + std::string(c.name);
    const double classroom = reporter.Counter(name, "classroom_ns"), program = reporter.Counter(name, "program_ns");
    if (!(program > 0)) continue;
    std::printf("classroom over program look at 1920 x 1080, %s: %.3f (%.3f ms against %.3f ms)\n", c.name,
                classroom / program, classroom / 1e6, program / 1e6);
    if (c.name == std::string(kHeaviest)) {
      classroomRatio = classroom / program;
      classroomMs = classroom / 1e6;
    }
  }
  std::printf("targets: the classroom's look at most 1.6 times the program's and within 8 ms (case c): %s\n",
              classroomRatio > 0 && classroomRatio <= 1.6 && classroomMs <= 8 ? "met" : "missed");
  std::printf("repaint/classroom ratio: %.3f\n", classroomRatio);
  return 0;
}
