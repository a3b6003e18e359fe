// The fields of the tool windows as one face shows them. The desktop points
// them at the edit controls of its windows; the calculator and the page,
// which have no controls of their own, keep them in PlainToolFields. A
// window's fields are only read while it is open.
#pragma once

#include <array>

#include "app/logic/area_operations.h"
#include "app/logic/slider_operations.h"
#include "app/logic/table_operations.h"
#include "graph/axes_operations.h"
#include "language/input_field.h"

namespace plotvane {

struct ToolWindowFields {
  AxisLimitFields axes{};
  InputField* buttonNumber = nullptr;
  InputField* buttonName = nullptr;
  InputField* digits = nullptr;
  SliderFields slider{};  // the row of the slider being worked on
  TableFields table{};
  AreaFields area{};
};

struct PlainToolFields {
  std::array<PlainField, kAxisLimitCount> axes;
  PlainField buttonNumber, buttonName, digits;
  std::array<PlainField, kSliderControls> slider;
  std::array<PlainField, kTableControls> table;
  std::array<PlainField, kAreaControls> area;

  ToolWindowFields Pointers();
};

}  // namespace plotvane
