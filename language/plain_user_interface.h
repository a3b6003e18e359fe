// A user interface without windows: four plain fields and a record of the
// explanation window. The terminal calculator and the tests use it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "language/input_field.h"

namespace plotvane {

class PlainUserInterface final : public UserInterface {
 public:
  InputField& Field(int index) override { return fields_.at(index - kEquationField1); }
  PlainField& Plain(int index) { return fields_.at(index - kEquationField1); }
  std::uint32_t TickCount() override { return tickCount; }
  void ShowErrorWindow(int code, const char* text, int owner) override {
    errorWindowOpen = true;
    shownOwner = owner;
    shownCode = code;
    shownText = text ? text : "";
    ++errorReports;
  }
  void CloseErrorWindow() override { errorWindowOpen = false; }
  void SetBusy(bool busy) override { busyCount += busy ? 1 : 0; }
  void InvalidateGraph() override { ++graphInvalidations; }
  void ShowMessage(const std::string& text, const std::string& caption) override {
    messageText = text;
    messageCaption = caption;
    ++messageCount;
  }

  std::uint32_t tickCount = 0;
  bool errorWindowOpen = false;
  int shownCode = 0;
  int shownOwner = kMainWindow;
  std::string shownText;
  int errorReports = 0;  // how many explanations were shown
  int busyCount = 0;
  int graphInvalidations = 0;
  std::string messageText;
  std::string messageCaption;
  int messageCount = 0;

 private:
  std::array<PlainField, 4> fields_;
};

}  // namespace plotvane
