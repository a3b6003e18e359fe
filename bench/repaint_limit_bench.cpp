// The heaviest repaint against its physical limit: the same frame, ticks,
// labels and curve segments drawn with QPainter onto the same image, the
// curves' rows computed by native C++ at the same sample columns. The limit
// must give the same image, pixel for pixel, or the ratio means nothing.
// With --images=DIR both images, and those of repaint_bench's other two
// cases, are also written there as PNG files (to compare builds).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/frozen_entries.h"
#include "bench/offscreen_application.h"
#include "bench/image_folder.h"
#include "bench/keeping_surface.h"
#include "bench/time_collecting_reporter.h"
#include "equations/analysis.h"
#include "graph/plot.h"
#include "platform/painter_surface.h"

namespace plotvane_bench {
namespace {

using namespace plotvane;

// The main window on a 1024 x 768 screen, as repaint_bench draws it.
constexpr int kImageWidth = 1024;
constexpr int kImageHeight = 768;
constexpr int kFrameLeft = 96, kFrameTop = 10, kFrameSize = 512;
constexpr int kCurves = 40;

struct Graph {
  Session session;
  GraphView view;
  QImage image{kImageWidth, kImageHeight, QImage::Format_RGB32};

  explicit Graph(const std::vector<std::string>& entries = HeaviestRepaintEntries()) {
    EnterFrozenEntries(session, entries, "repaint");
    view.graphAreaRight = kImageWidth * 485 / 640;
  }
  void Draw(DrawingSurface& surface) {
    DrawGraph(surface, PlotDevice::Screen, kFrameLeft, kFrameLeft + kFrameSize, kFrameTop + kFrameSize, kFrameTop,
              session, view);
  }
  void Repaint() {
    QPainter painter(&image);
    PainterSurface surface(painter);
    Draw(surface);
  }
};

// The repaint's drawing calls, and for every curve the columns of its
// points: what a hand-written plotter of these 40 sines would draw.
class Limit {
 public:
  explicit Limit(Graph& graph) : frame_(graph.view.plotFrame), axes_(graph.session.settings.axes) {
    QPainter painter(&image_);
    PainterSurface surface(painter);
    KeepingSurface keeping(surface);
    graph.Draw(keeping);
    frame_ = graph.view.plotFrame;
    calls_ = keeping.calls();
    curveOfCall_.assign(calls_.size(), -1);
    // The curves' polylines are the long ones; Matches finds which is which.
    int curve = 0;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
      const int p = keeping.polylineOfCall()[i];
      if (p < 0 || keeping.polylines()[p].size() <= 2) continue;
      if (curve < kCurves) curveOfCall_[i] = curve;
      recorded_.push_back(keeping.polylines()[p]);
      ++curve;
    }
    points_ = recorded_;
  }

  // Each polyline is one of the curves, every point of it on the curve:
  // otherwise the limit would draw something else than the repaint.
  bool Matches() {
    if (recorded_.size() != kCurves) {
      std::printf("%zu curve polylines instead of %d\n", recorded_.size(), kCurves);
      return false;
    }
    for (std::size_t i = 0; i < calls_.size(); ++i) {
      const int p = curveOfCall_[i];
      if (p < 0) continue;
      int found = -1;
      for (int k = 0; k < kCurves && found < 0; ++k) {
        ComputeCurve(p, k);
        if (points_[p] == recorded_[p]) found = k;
      }
      if (found < 0) {
        std::printf("polyline %d is none of the curves\n", p);
        return false;
      }
      shiftOfCurve_[p] = found;
    }
    return true;
  }

  void Draw() {
    QPainter painter(&image_);
    PainterSurface surface(painter);
    for (std::size_t i = 0; i < calls_.size(); ++i) {
      const int k = curveOfCall_[i];
      if (k < 0) {
        calls_[i](surface);
      } else {
        ComputeCurve(k, shiftOfCurve_[k]);
        surface.Polyline(points_[k].data(), static_cast<int>(points_[k].size()));
      }
    }
  }

  const QImage& image() const { return image_; }

 private:
  // The rows of y = sin(x + k) at the columns of polyline p, in double
  // arithmetic.
  void ComputeCurve(int p, int k) {
    for (SurfacePoint& point : points_[p]) {
      const double x = XAtColumn(frame_, axes_, point.x);
      point.y = static_cast<std::int16_t>(RowOf(frame_, axes_, std::sin(x + k)));
    }
  }

  QImage image_{kImageWidth, kImageHeight, QImage::Format_RGB32};
  PlotFrame frame_;
  const Axes& axes_;
  std::vector<KeepingSurface::Call> calls_;
  std::vector<int> curveOfCall_;  // the polyline of a curve a call draws, or -1
  int shiftOfCurve_[kCurves] = {};  // the k of y = sin(x + k) of each polyline
  std::vector<KeepingSurface::Points> recorded_, points_;
};

long DifferentPixels(const QImage& a, const QImage& b) {
  long different = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) different += p[x] != q[x];
  }
  return different;
}

}  // namespace
}  // namespace plotvane_bench

int main(int argc, char** argv) {
  using namespace plotvane_bench;
  OffscreenApplication application(argc, argv);
  const std::string folder = ImageFolder(argc, argv);
  benchmark::Initialize(&argc, argv);

  auto graph = std::make_shared<Graph>();
  graph->Repaint();
  auto limit = std::make_shared<Limit>(*graph);
  if (!limit->Matches()) {
    std::printf("the native curves do not give the repaint's points; no times taken\n");
    return 1;
  }
  limit->Draw();
  const long different = DifferentPixels(graph->image, limit->image());
  if (!folder.empty()) {
    graph->image.save(QString::fromStdString(folder + "/repaint.png"));
    limit->image().save(QString::fromStdString(folder + "/limit.png"));
    Graph line({"y = 2 * x - 3"}), poles({"y = tan(x)", "y = sin(1 / x)"});
    line.Repaint();
    poles.Repaint();
    line.image.save(QString::fromStdString(folder + "/a_line.png"));
    poles.image.save(QString::fromStdString(folder + "/b_tan_and_sin_1_over_x.png"));
  }
  std::printf("pixels different between the repaint and its limit: %ld\n", different);
  if (different != 0) return 1;

  benchmark::RegisterBenchmark("repaint/c_forty_curves", [graph](benchmark::State& state) {
    for (auto _ : state) graph->Repaint();
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("limit/c_forty_curves", [limit](benchmark::State& state) {
    for (auto _ : state) limit->Draw();
  })->Unit(benchmark::kMillisecond);
  TimeCollectingReporter reporter(1);
  benchmark::RunSpecifiedBenchmarks(&reporter);

  double repaint = 0, physical = 0;
  std::printf("target: the heaviest repaint at most 1.3 times its limit\n");
  if (reporter.NanosecondsPerEvaluation("repaint/c_forty_curves", repaint) &&
      reporter.NanosecondsPerEvaluation("limit/c_forty_curves", physical)) {
    std::printf("repaint/limit ratio: %.3f\n", repaint / physical);
  } else {
    std::printf("repaint/limit ratio: n/a\n");
  }
  return 0;
}
