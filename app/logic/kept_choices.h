// The look and the Relations switch kept for the next run in the user's
// preferences file; a choice that cannot be kept is said once a run.
#pragma once

#include <string>

#include "equations/analysis.h"

namespace plotvane {

struct KeptChoices {
  std::string path;           // the preferences file; empty: nothing is kept
  bool problemShown = false;  // the user has been told that a choice is not kept
};

// The preferences file of this user, from the environment.
KeptChoices UserKeptChoices();

// The look of the last run, or the program's own.
Look KeptLook(const KeptChoices& kept);

// Keeps `look` for the next run. The first choice of a run that cannot be
// written is error 54, naming the file; later ones are silent.
void KeepLook(KeptChoices& kept, UserInterface& ui, Look look);

// The Relations switch of the last run (off when none was kept), and
// keeping it as KeepLook keeps the look.
bool KeptRelations(const KeptChoices& kept);
void KeepRelations(KeptChoices& kept, UserInterface& ui, bool on);

// The language chosen in the Help menu ("de"; "en" for English), or empty
// when the program follows the system's.
std::string KeptLanguage(const KeptChoices& kept);

// Keeps `code` (empty: follow the system) for the next start, told as
// KeepLook tells a choice that cannot be kept.
void KeepLanguage(KeptChoices& kept, UserInterface& ui, const std::string& code);

}  // namespace plotvane
