// Everything an Enter reads and changes: the language's tables, the curve
// entries, the user's settings and the log.
//
// The records live here, in the equations layer, because the analysis of an
// Enter needs all of them and includes run downward only: graph/,
// settings/, printing/ and app/ above take them from here.
#pragma once

#include "equations/equation_state.h"
#include "equations/log_file.h"
#include "language/language_state.h"
#include "language/number_format.h"
#include "language/shared_types.h"

namespace plotvane {

enum LogMode : int { kLogOff = 0, kLogErrors = 1, kLogEverything = 2 };

// How the program looks: its own look, or the classroom's (thick curves,
// each in a color of its own, numbers at the ticks, the grid, captions at
// the small fields and a clear focus frame), for a projector.
enum class Look { Program, Classroom };

// The user's choices that setup files keep.
struct Settings {
  NumberFormat numberFormat;
  Axes axes;
  int currentColor = 0;  // palette index the next curve entry receives
  int logMode = kLogOff;
  // Lines across the frame at the tick steps. Not kept in setup files:
  // their lines are read by position, and files must stay as older
  // readers know them.
  bool grid = false;
  // The tangent through the marked point, with its slope (the Tangent box).
  // Not kept in setup files either.
  bool tangent = false;
  // Whether the next curve entry has its derivative drawn (the Derivative
  // box, which the fields' entry keeps from Enter to Enter). Not kept in
  // setup files either.
  bool derivative = false;
  // A choice of the user's that the window keeps between runs, never in
  // setup files (which stay as every reader knows them).
  Look look = Look::Program;
  // Whether an input with x and y together, an inequality, a parametric or
  // a polar curve is taken as a curve (the Relations switch); off, every
  // input answers as it always has. Kept like the look.
  bool relations = false;
};

static_assert(ProgramCache::kEntryRanges >= kMaxCurveEntries,
              "the program cache keeps both sweeps of every curve entry");

struct Session {
  LanguageState language;
  EquationState equations;
  Settings settings;
  LogFile log;  // open exactly while settings.logMode is not kLogOff
};

}  // namespace plotvane
