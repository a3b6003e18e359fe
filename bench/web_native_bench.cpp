// The desktop's side of `make web-bench`: the same two pieces of work the
// browser benchmark times, done as the main window does them, on an image
// as large as the page's canvas and with the frame side the page uses
// there. Enter of y = x ^ 2 - 4 to the painted curve, and the heaviest
// repaint (40 frozen sines). Prints one JSON object: the medians in
// milliseconds, the frame side and the texts of the heaviest case, which
// the browser side enters too.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/logic/json_writer.h"
#include "app/web/web_face.h"
#include "bench/frozen_entries.h"
#include "graph/plot.h"
#include "graph/plot_colors.h"
#include "language/plain_user_interface.h"
#include "platform/painter_surface.h"

namespace {

using namespace plotvane;

constexpr int kCanvas = 1000;
constexpr int kMargin = 4;  // the page's room around the graph

double MedianMilliseconds(int repetitions, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < repetitions; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

struct Screen {
  QImage image{kCanvas, kCanvas, QImage::Format_RGB32};
  int side = 0;

  void Paint(Session& session, GraphView& view) {
    QPainter painter(&image);
    PainterSurface surface(painter, SurfaceLook::Smooth);
    surface.FillRect({0, 0, kCanvas, kCanvas}, BackgroundColor);
    DrawGraph(surface, PlotDevice::Screen, 0, side, kMargin + side, kMargin, session, view);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);
  Screen screen;
  WebFace page({});
  screen.side = page.Draw(kCanvas, kCanvas).side;

  const double enter = MedianMilliseconds(200, [&screen] {
    Session session;
    GraphView view;
    PlainUserInterface ui;
    ui.Plain(kEquationField1).Type("y = x ^ 2 - 4");
    ProcessEnter(session, ui);
    screen.Paint(session, view);
  });

  const std::vector<std::string> heaviest = plotvane_bench::HeaviestRepaintEntries();
  Session session;
  GraphView view;
  plotvane_bench::EnterFrozenEntries(session, heaviest, "web-bench");
  const double repaint = MedianMilliseconds(40, [&] { screen.Paint(session, view); });

  std::string texts;
  for (const std::string& text : heaviest) texts += (texts.empty() ? "" : ", ") + JsonString(text);
  std::printf("{\"enter\": %s, \"repaint\": %s, \"side\": %d, \"heaviest\": [%s]}\n", JsonNumber(enter).c_str(),
              JsonNumber(repaint).c_str(), screen.side, texts.c_str());
  return 0;
}
