// What the fields of the Sliders and Table windows share: a number typed
// as a constant expression, and an error marked in the field it is about.
#pragma once

#include "app/logic/program_state.h"

namespace plotvane {

constexpr int kLessonFieldTextLength = 40;  // at most 39 characters are read

// The field's text as a constant: false for an empty field; error 38 with
// the text marked (raised) for anything that is not a constant.
bool ReadConstantField(LanguageState& language, const InputField& field, double& value);

// Marks error `code` in `field`, the control `control` of the window (of
// the slider of `letter` in the Sliders window), and reports it as that
// window's error.
void ReportLessonFieldError(ProgramState& state, UserInterface& ui, int window, int letter, int control,
                            InputField& field, int code);

// The number as the windows show it: the number format's result form.
std::string LessonNumberText(const Settings& settings, double v);

}  // namespace plotvane
