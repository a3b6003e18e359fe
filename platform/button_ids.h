// The ids of the buttons that end dialogs and message boxes.
#pragma once

namespace plotvane {

constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

}  // namespace plotvane
