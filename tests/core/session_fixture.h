// A fresh program state with four plain fields, driven like the window.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "equations/analysis.h"
#include "language/plain_user_interface.h"

namespace plotvane::testing {

class SessionTest : public ::testing::Test {
 protected:
  // Types the two equation fields and presses Enter.
  void Enter(const std::string& field1, const std::string& field2 = "") {
    ui.Plain(kEquationField1).Type(field1);
    ui.Plain(kEquationField2).Type(field2);
    ui.CloseErrorWindow();
    ProcessEnter(session, ui);
  }

  std::string Text(int field) { return ui.Field(field).Text(); }
  std::string X() { return Text(kXField); }
  std::string Y() { return Text(kYField); }
  // The error shown by the last Enter, 0 for none.
  int Error() const { return ui.errorWindowOpen ? ui.shownCode : 0; }
  // The selected text of the field that holds the error.
  std::string Marked() {
    const ErrorState& e = session.language.error;
    if (!e.Pending()) return "<no field>";
    int s, t;
    ui.Field(e.field).GetSelection(s, t);
    return Text(e.field).substr(s, t - s);
  }
  int MarkStart() {
    int s, t;
    ui.Field(session.language.error.field).GetSelection(s, t);
    return s;
  }
  const CurveTable& Curves() const { return session.equations.curves; }
  double Letter(char c) const { return session.language.letters.values[LetterIndex(c)]; }
  // The code bytes of curve entry i.
  std::string EntryCode(int i) const {
    const CurveTable& t = Curves();
    const auto* bytes = session.language.code.bytes.data();
    return std::string(reinterpret_cast<const char*>(bytes + t.start[i]), t.start[i + 1] - t.start[i]);
  }

  Session session;
  PlainUserInterface ui;
};

}  // namespace plotvane::testing
