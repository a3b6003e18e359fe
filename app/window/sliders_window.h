// TSlidersWindow: a row for every letter the equation fields give a plain
// number (its value, a slider, From, To, Step and Play), the Tangent box
// with the slope, Close and Help. Every command is a call of the slider
// operations; the rows follow the fields after every change of the graph.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/logic/slider_operations.h"
#include "app/window/formula_edit.h"
#include "app/window/tool_window.h"
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/static_text.h"
#include "platform/timer.h"
#include "platform/track_bar.h"

namespace plotvane {

// The window shows at most this many sliders, the first of the fields.
constexpr int kShownSliders = 8;

class TSlidersWindow final : public TToolWindow {
 public:
  explicit TSlidersWindow(TGraphWindow& main);

  // The rows follow the equation fields, the values and the slope the graph.
  void Refresh();

  int RowCount() const { return static_cast<int>(rows_.size()); }
  int RowLetter(int row) const { return rows_.at(row).letter; }
  TFormulaEdit& Field(int row, int control) { return *rows_.at(row).fields.at(control); }
  TTrackBar& Track(int row) { return *rows_.at(row).slider; }
  TButton& PlayButton(int row) { return *rows_.at(row).play; }
  TCheckBox& TangentBox() { return *tangent_; }
  std::string SlopeText() const { return slope_->Text(); }
  // One frame of Play, as the timer gives it.
  void PlayTick() { timer_.Fire(); }
  bool TimerRunning() const { return timer_.IsRunning(); }

  void MarkErrorField() override;
  DockedWindow DockedSize() const override;

 protected:
  void SetupWindow() override;
  void Paint(QPainter& painter, const TRect& area) override;
  TWindow* FocusAfterErrorControl() override;

 private:
  struct Row {
    int letter = kNotALetter;
    TStatic* name = nullptr;
    std::array<TFormulaEdit*, kSliderControls> fields{};
    TTrackBar* slider = nullptr;
    TButton* play = nullptr;
    Slider shown;  // what the row shows, for screen readers
  };

  void BuildRows(const SliderList& list);
  void PlaceFooter();
  void ShowRow(Row& row, const Slider& slider);
  SliderFields FieldsOf(Row& row);
  int FocusedRow() const;
  void Enter();
  void Moved(int row);
  void PageFocusedSlider(int direction);
  void Play(int row);
  void Tick();
  void StopPlaying();
  void MoveFocus(int direction);

  std::vector<Row> rows_;
  TStatic* empty_ = nullptr;
  TCheckBox* tangent_ = nullptr;
  TStatic* slope_ = nullptr;
  TButton* close_ = nullptr;
  TButton* help_ = nullptr;
  TTimer timer_;
  // The rows are made anew after the event that changed the letters: a
  // row's own control may be the one whose handler runs.
  TTimer rebuild_;
  bool refreshing_ = false;
  bool inRowHandler_ = false;
};

}  // namespace plotvane
