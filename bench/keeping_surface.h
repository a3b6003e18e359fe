// A drawing surface that passes every call on to another one and keeps the
// drawing calls, so that the same picture can be drawn again without the
// work that decided what to draw.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "graph/drawing_surface.h"

namespace plotvane_bench {

class KeepingSurface final : public plotvane::DrawingSurface {
 public:
  using Call = std::function<void(plotvane::DrawingSurface&)>;
  using Points = std::vector<plotvane::SurfacePoint>;

  explicit KeepingSurface(plotvane::DrawingSurface& inner) : inner_(inner) {}

  // The drawing calls in order; a polyline's points are also in polylines(),
  // its call refers to them by number.
  const std::vector<Call>& calls() const { return calls_; }
  const std::vector<Points>& polylines() const { return polylines_; }
  // For each call, the polyline it draws, or -1.
  const std::vector<int>& polylineOfCall() const { return polylineOfCall_; }

  int PageWidth() const override { return inner_.PageWidth(); }
  int ColorCount() const override { return inner_.ColorCount(); }
  bool CanDrawStyledLines() const override { return inner_.CanDrawStyledLines(); }
  bool Smooth() const override { return inner_.Smooth(); }
  plotvane::TextSize TextExtent(std::string_view text) const override { return inner_.TextExtent(text); }

  void FitFontToFrame(int w) override { Keep([w](DrawingSurface& s) { s.FitFontToFrame(w); }); }
  void SaveState() override { Keep([](DrawingSurface& s) { s.SaveState(); }); }
  void RestoreState() override { Keep([](DrawingSurface& s) { s.RestoreState(); }); }
  void SetPen(const plotvane::Pen& pen) override { Keep([pen](DrawingSurface& s) { s.SetPen(pen); }); }
  void SetFill(plotvane::Rgb color) override { Keep([color](DrawingSurface& s) { s.SetFill(color); }); }
  void SetTransparentText() override { Keep([](DrawingSurface& s) { s.SetTransparentText(); }); }
  void SetClipRect(const plotvane::SurfaceRect& r) override { Keep([r](DrawingSurface& s) { s.SetClipRect(r); }); }
  void Line(plotvane::SurfacePoint a, plotvane::SurfacePoint b) override {
    Keep([a, b](DrawingSurface& s) { s.Line(a, b); });
  }
  void Polyline(const plotvane::SurfacePoint* points, int count) override {
    polylines_.emplace_back(points, points + count);
    const Points& kept = polylines_.back();
    inner_.Polyline(points, count);
    calls_.push_back([kept](DrawingSurface& s) { s.Polyline(kept.data(), static_cast<int>(kept.size())); });
    polylineOfCall_.push_back(static_cast<int>(polylines_.size()) - 1);
  }
  void Rectangle(int l, int t, int r, int b) override {
    Keep([l, t, r, b](DrawingSurface& s) { s.Rectangle(l, t, r, b); });
  }
  void Ellipse(int l, int t, int r, int b) override {
    Keep([l, t, r, b](DrawingSurface& s) { s.Ellipse(l, t, r, b); });
  }
  void FillRect(const plotvane::SurfaceRect& r, plotvane::Rgb color) override {
    Keep([r, color](DrawingSurface& s) { s.FillRect(r, color); });
  }
  void Text(int x, int y, std::string_view text, plotvane::HorizontalAlign h, plotvane::VerticalAlign v) override {
    Keep([x, y, t = std::string(text), h, v](DrawingSurface& s) { s.Text(x, y, t, h, v); });
  }

 private:
  void Keep(Call call) {
    call(inner_);
    calls_.push_back(std::move(call));
    polylineOfCall_.push_back(-1);
  }

  plotvane::DrawingSurface& inner_;
  std::vector<Call> calls_;
  std::vector<Points> polylines_;
  std::vector<int> polylineOfCall_;
};

}  // namespace plotvane_bench
