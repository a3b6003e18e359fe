/*
 * Stores each choice under its own key and reads the file again on every query, so nothing is
 * cached between calls. An absent key falls back to Look::Program, relations off or the system's
 * language. The setters share KeepChoice, whose problemShown flag lasts as long as the KeptChoices
 * object.
 */
#include "app/logic/kept_choices.h"

#include <cstdlib>
#include <filesystem>

#include "graph/view_operations.h"
#include "resources/languages.h"
#include "settings/file_names.h"
#include "settings/preferences_file.h"

namespace plotvane {
namespace {

namespace fs = std::filesystem;

constexpr char kLookKey[] = "look";
constexpr char kRelationsKey[] = "relations";
constexpr char kOn[] = "on";
constexpr char kOff[] = "off";
constexpr char kLanguageKey[] = "language";
constexpr char kSystemLanguage[] = "system";
constexpr int kErrChoiceNotKept = 54;

void KeepChoice(KeptChoices& kept, UserInterface& ui, const char* key, const std::string& value) {
  // The write comes before the problemShown test, so later choices are still tried after a failure
  // and only the message is held back.
  if (kept.path.empty() || WritePreference(kept.path, key, value).Ok() || kept.problemShown) return;
  kept.problemShown = true;
  ReportProblem(ui, kErrChoiceNotKept, ShownName(kept.path).c_str());
}

}  // namespace

KeptChoices UserKeptChoices() {
  return KeptChoices{PreferencesPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")), false};
}

Look KeptLook(const KeptChoices& kept) {
  Preferences preferences = ReadPreferences(kept.path);
  // Earlier versions kept the look in plotvane.ini beside it.
  std::error_code error;
  // symlink_status does not follow links, so a dangling link at the path still counts as present
  // and the older file is not read.
  if (!kept.path.empty() && !fs::exists(fs::symlink_status(kept.path, error)))
    preferences = ReadPreferences((fs::path(kept.path).parent_path() / "plotvane.ini").string());
  Look look = Look::Program;
  LookNamed(PreferenceValue(preferences, kLookKey, LookName(look)), look);
  return look;
}

void KeepLook(KeptChoices& kept, UserInterface& ui, Look look) { KeepChoice(kept, ui, kLookKey, LookName(look)); }

bool KeptRelations(const KeptChoices& kept) {
  // Only the exact text "on" switches it on; any other value reads as off.
  return PreferenceValue(ReadPreferences(kept.path), kRelationsKey, kOff) == kOn;
}

void KeepRelations(KeptChoices& kept, UserInterface& ui, bool on) {
  KeepChoice(kept, ui, kRelationsKey, on ? kOn : kOff);
}

std::string KeptLanguage(const KeptChoices& kept) {
  const std::string code = PreferenceValue(ReadPreferences(kept.path), kLanguageKey, kSystemLanguage);
  for (const ChoosableLanguage& language : ChoosableLanguages()) {
    if (code == language.code) return code;
  }
  return {};  // the system's, also for a name this version does not know
}

void KeepLanguage(KeptChoices& kept, UserInterface& ui, const std::string& code) {
  // An empty code is written as "system", so that going back to the system's language replaces an
  // earlier choice.
  KeepChoice(kept, ui, kLanguageKey, code.empty() ? kSystemLanguage : code);
}

}  // namespace plotvane
