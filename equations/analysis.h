// Enter: the analysis of the two equation fields into remembered letters,
// a new curve entry, result texts in the x and y fields, or one input error.
#pragma once

#include "equations/session.h"
#include "language/input_field.h"

namespace plotvane {

// The Enter dispatcher: analyses the equation fields, or solves from the
// x and y fields when only those were modified.
void ProcessEnter(Session& session, UserInterface& ui);

// Runs the analysis again when an equation field was modified or an error
// is pending (the menu commands that open a settings window call it first).
// Returns true when an input error is pending afterwards.
bool Recompute(Session& session, UserInterface& ui);

void AnalyseEquations(Session& session, UserInterface& ui);

// Collapses each field's selection to a caret at its end.
void CollapseSelections(UserInterface& ui);

// Chooses the entry the Colors / Freeze window acts on and sets the
// statement range to the whole curve table.
void SelectEntry(Session& session);

// Masks all floating-point exceptions: arithmetic yields infinities and NaNs.
void MaskFloatingPointExceptions();

}  // namespace plotvane
