// What the core needs of the input fields and of the windows around them.
// The main window backs this with edit controls; tests and the terminal
// calculator with plain structs.
#pragma once

#include <cstdint>
#include <string>

namespace plotvane {

// A single-line text field holding Windows-1252 text of at most 199 characters.
class InputField {
 public:
  virtual ~InputField() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual bool IsModified() const = 0;
  virtual void SetModified(bool modified) = 0;
  virtual void GetSelection(int& start, int& end) const = 0;
  virtual void SetSelection(int start, int end) = 0;
  // Replaces the selection by `text`, as typing does.
  virtual void ReplaceSelection(const std::string& text) = 0;
  // Takes back the last change as the field's own undo does; false for a
  // field without undo (then nothing changes).
  virtual bool UndoLastChange() { return false; }
};

// Field numbers, also the values of the error field.
enum FieldIndex : int {
  kNoField = 0,
  kEquationField1 = 1,
  kEquationField2 = 2,
  kXField = 3,
  kYField = 4,
};

constexpr int kFieldTextLimit = 199;

// The windows an explanation window can belong to: the focus goes back
// there when it closes.
enum WindowOwner : int {
  kMainWindow = 0,
  kAxesWindow = 1,
  kColorsWindow = 2,
  kButtonsWindow = 3,
  kDecimalsWindow = 4,
  kLogFileWindow = 5,
  kSlidersWindow = 6,
  kTableWindow = 7,
  kAreaWindow = 8,
  kExportDialog = 9,  // a modal dialog: its explanations belong to it
};

// The services of the user interface that the equation handling calls.
class UserInterface {
 public:
  virtual ~UserInterface() = default;
  virtual InputField& Field(int index) = 0;  // kEquationField1 .. kYField
  // Milliseconds since the system started.
  virtual std::uint32_t TickCount() = 0;
  // Shows the explanation window for an input error (closing an open one
  // first), owned by the window `owner`.
  virtual void ShowErrorWindow(int code, const char* text, int owner) = 0;
  virtual void CloseErrorWindow() = 0;
  // The hourglass around long work; ending it drops the input that queued up.
  virtual void SetBusy(bool busy) = 0;
  // The hourglass around a step of a drag or of an animation: ending it
  // keeps the input that queued up (the drag's own, a key typed elsewhere).
  virtual void SetBusyKeepingInput(bool busy) {}
  // Asks for the graph to be painted again, without erasing.
  virtual void InvalidateGraph() = 0;
  // The platform's message box with an OK button (the "Solutions" list).
  virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
};

// A field without a window: the terminal calculator and the tests use it.
class PlainField final : public InputField {
 public:
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override;
  bool IsModified() const override { return modified_; }
  void SetModified(bool modified) override { modified_ = modified; }
  void GetSelection(int& start, int& end) const override {
    start = selStart_;
    end = selEnd_;
  }
  void SetSelection(int start, int end) override;
  void ReplaceSelection(const std::string& text) override;
  // The last replacement taken back, as an edit control's undo does; a
  // new text (SetText, Type) leaves nothing to take back.
  bool UndoLastChange() override;

  // Typing into the field: replaces the text and marks it modified.
  void Type(const std::string& text) {
    SetText(text);
    modified_ = true;
  }

 private:
  std::string text_;
  std::string undoText_;  // the text before the last replacement
  bool canUndo_ = false;
  bool modified_ = false;
  int selStart_ = 0;
  int selEnd_ = 0;
};

}  // namespace plotvane
