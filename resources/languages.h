// The languages of the program's texts: English, the catalog's own, and the
// translations of po/ built into the program. The language is chosen once
// at start (from the user's choice or the environment) and every face then
// takes its texts from that language's catalog.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "resources/text_catalog.h"

namespace plotvane {

// A PO file built into the program (generated from po/ at build time).
struct EmbeddedTranslation {
  const char* code;  // "de", "pt_BR": the file's name
  const char* po;
  std::size_t size;
};

// The codes of the built-in translations, in the order of their files.
std::vector<std::string> TranslatedLanguages();

// The PO file of translation `code`, or empty when there is none.
std::string_view TranslationPo(std::string_view code);

// The languages a user can choose, English first, each with the catalog
// number of its name, which stands in its own language ("Deutsch").
struct ChoosableLanguage {
  const char* code;
  int nameText;
};
const std::vector<ChoosableLanguage>& ChoosableLanguages();

// The name of a language in that language ("Deutsch"); "English" for "en"
// and for an unknown code.
const char* LanguageName(std::string_view code);

// The built-in translation a locale or language name asks for ("de_DE.UTF-8",
// "pt_BR", "fr"), its territory tried first: the code of the translation,
// or empty for English (also for "C", "POSIX" and a language without one).
std::string TranslationFor(std::string_view name);

// The first language of `list` (names separated by ':' or ',', such as
// LANGUAGE or the browser's "de-DE,fr") that has a translation, or empty
// for English, also when English comes first.
std::string TranslationFromList(std::string_view list);

// The values of LANGUAGE, LC_ALL, LC_MESSAGES and LANG (nullptr when unset).
struct LanguageEnvironment {
  const char* language = nullptr;
  const char* lcAll = nullptr;
  const char* lcMessages = nullptr;
  const char* lang = nullptr;
};

// The translation the environment asks for, as gettext reads it: the first
// of LC_ALL, LC_MESSAGES and LANG that is set names the locale; under C or
// POSIX (or none) the texts are English; otherwise the first language of
// the colon-separated LANGUAGE that has a translation, or else the locale's.
std::string TranslationFromEnvironment(const LanguageEnvironment& environment);

// This process's environment.
LanguageEnvironment ProcessLanguageEnvironment();

// The catalog of translation `code`, built on first use and then never
// changed; the English catalog for an empty or unknown code.
const TextCatalog& LanguageCatalog(std::string_view code);

// Chooses the language of every text of this run. The program does so once,
// at start, before it shows any text; every later text comes from it.
void ChooseLanguage(std::string_view code);

// The catalog of the chosen language (English until one is chosen).
const TextCatalog& ChosenCatalog();

// The code of the chosen language, empty for English.
std::string ChosenLanguage();

}  // namespace plotvane
