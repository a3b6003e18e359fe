// Save lesson and Read lesson on the whole program state, and a lesson
// named on the command line. A lesson keeps the typed texts; reading one
// makes every curve entry again exactly as Enter does, in its order, so
// that it shows what its texts mean in this version. The faces run the
// file dialogs and the overwrite question; everything else happens here.
#pragma once

#include <string>

#include "app/logic/program_state.h"
#include "app/logic/setup_operations.h"
#include "settings/lesson_format.h"

namespace plotvane {

struct LessonRead {
  bool read = false;         // the lesson was read and applied
  bool fontChanged = false;  // a new formula font is to be made
};

// What a lesson holds, taken from the state and the fields.
LessonContents CurrentLesson(const ProgramState& state, UserInterface& ui);

// The lesson's bytes for the state, as Save lesson writes them.
std::string CurrentLessonText(const ProgramState& state, UserInterface& ui);

// Puts a lesson into the state: the settings, sliders, table and look, then
// every entry made again from its texts as Enter makes it (the frozen ones
// frozen, each in its color), then the fields. An entry whose text is an
// error in this version is left out, and comes last into the equation
// fields, where Enter shows its error. The faces make the formula buttons
// again afterwards, as after Read setup.
void ApplyLesson(ProgramState& state, UserInterface& ui, const LessonContents& lesson, LessonRead& result);

// Reads a lesson from its bytes (`shownName` names it in the errors): a
// file that is none is error 70 to 73 and changes nothing; a lesson with
// parts of a later version is read and noted with 74.
LessonRead ReadLessonBytes(ProgramState& state, UserInterface& ui, std::string_view bytes,
                           const std::string& shownName);

// Read lesson after its dialog returned `path` (the name as given, then
// with ".pvl" added): error 50 for a file that cannot be read. `path` ends
// as the file read, or as it was asked for.
LessonRead ReadLessonCommand(ProgramState& state, UserInterface& ui, std::string& path);

// Save lesson after its dialog returned `path`: ".pvl" added when missing,
// a protected file refused (52), an existing file overwritten only when
// `askOverwrite` agrees, written whole or not at all (53, 48).
bool SaveLesson(const ProgramState& state, UserInterface& ui, std::string& path, const OverwriteQuestion& askOverwrite);

// Whether the command line's file is to be read as a lesson: it ends in
// ".pvl" or begins as a lesson does.
bool NamesLesson(const std::string& path);

}  // namespace plotvane
