/*
 * Turns a wish for a language, from a locale name, a list or the environment, into the code of an
 * embedded translation, and that code into a catalog. Translated catalogs are built from their PO
 * text on demand, under a mutex, and kept; English lies outside this cache. ChooseLanguage
 * publishes one catalog through an atomic pointer, which ChosenCatalog reads without a lock. The
 * chosen code beside it is a plain string, so the choice must be made before other threads ask for
 * it.
 */
#include "resources/languages.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "resources/po_file.h"

namespace plotvane {

// Generated from po/ by resources/translations.cmake; ends with a null code.
extern const EmbeddedTranslation kEmbeddedTranslations[];

namespace {

// English first; each name is a fixed text of the catalog.
const std::vector<ChoosableLanguage> kChoosable = {
    {"en", 1310}, {"de", 1311}, {"es", 1312}, {"fr", 1313}, {"it", 1314}, {"nl", 1315}, {"pl", 1316}, {"pt", 1317},
};

const EmbeddedTranslation* FindTranslation(std::string_view code) {
  for (const EmbeddedTranslation* t = kEmbeddedTranslations; t->code; ++t) {
    if (code == t->code) return t;
  }
  return nullptr;
}

bool IsSet(const char* value) { return value && *value; }

bool IsEnglish(std::string_view name) {
  return name.substr(0, 2) == "en" && (name.size() == 2 || name[2] == '_' || name[2] == '-');
}

// The catalogs built so far, each kept for the rest of the run.
struct CatalogCache {
  std::mutex mutex;
  // Entries are not removed, since LanguageCatalog hands out references to them and ChosenPointer
  // may hold one. std::less<> lets a string_view be looked up without making a string.
  std::map<std::string, std::unique_ptr<TextCatalog>, std::less<>> catalogs;
};

CatalogCache& Cache() {
  static CatalogCache cache;
  return cache;
}

std::atomic<const TextCatalog*>& ChosenPointer() {
  static std::atomic<const TextCatalog*> chosen{nullptr};
  return chosen;
}

std::string& ChosenCode() {
  static std::string code;
  return code;
}

}  // namespace

std::vector<std::string> TranslatedLanguages() {
  std::vector<std::string> codes;
  for (const EmbeddedTranslation* t = kEmbeddedTranslations; t->code; ++t) codes.emplace_back(t->code);
  return codes;
}

std::string_view TranslationPo(std::string_view code) {
  const EmbeddedTranslation* t = FindTranslation(code);
  return t ? std::string_view(t->po, t->size) : std::string_view();
}

const std::vector<ChoosableLanguage>& ChoosableLanguages() { return kChoosable; }

const char* LanguageName(std::string_view code) {
  for (const ChoosableLanguage& language : kChoosable) {
    // Read from the English catalog whatever language is chosen, so the names do not change with
    // the choice.
    if (code == language.code) return EnglishCatalog().Utf8(language.nameText);
  }
  return EnglishCatalog().Utf8(kChoosable.front().nameText);
}

std::string TranslationFor(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return {};
  if (FindTranslation(name)) return std::string(name);
  // Reached when the whole name has no translation: "de_DE.UTF-8", already cut to "de_DE", is
  // tried again as "de".
  const std::string_view language = name.substr(0, name.find_first_of("_-"));
  return FindTranslation(language) ? std::string(language) : std::string();
}

std::string TranslationFromList(std::string_view list) {
  while (!list.empty()) {
    const std::size_t end = list.find_first_of(":,");
    const std::string_view entry = list.substr(0, end);
    // English ends the search: "en:de" gives English even if "de" has a translation.
    if (IsEnglish(entry)) return {};
    if (std::string code = TranslationFor(entry); !code.empty()) return code;
    list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
  }
  return {};
}

std::string TranslationFromEnvironment(const LanguageEnvironment& environment) {
  const char* locale = IsSet(environment.lcAll)        ? environment.lcAll
                       : IsSet(environment.lcMessages) ? environment.lcMessages
                                                       : environment.lang;
  if (!IsSet(locale)) return {};
  const std::string_view locale_name(locale);
  if (TranslationFor(locale_name).empty() &&
      (locale_name.substr(0, locale_name.find('.')) == "C" || locale_name == "POSIX"))
    return {};
  if (IsSet(environment.language)) {
    const std::string_view list(environment.language);
    // An empty answer from TranslationFromList can mean English or no match, so this loop first
    // makes sure that some entry decides. With a "de" translation and LANG "de_DE.UTF-8", LANGUAGE
    // "en" gives English, while a LANGUAGE that matches nothing falls through to the locale and
    // gives "de".
    for (std::size_t start = 0; start < list.size();) {
      const std::size_t end = std::min(list.find_first_of(":,", start), list.size());
      const std::string_view entry = list.substr(start, end - start);
      if (IsEnglish(entry) || !TranslationFor(entry).empty()) return TranslationFromList(list);
      start = end + 1;
    }
  }
  return TranslationFor(locale_name);
}

LanguageEnvironment ProcessLanguageEnvironment() {
  // The pointers belong to the process environment, and a later change to it can invalidate them.
  return {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
}

const TextCatalog& LanguageCatalog(std::string_view code) {
  const std::string_view po = TranslationPo(code);
  if (po.empty()) return EnglishCatalog();
  CatalogCache& cache = Cache();
  // Held through the build as well, so two threads asking for the same language share one catalog.
  std::lock_guard<std::mutex> lock(cache.mutex);
  auto found = cache.catalogs.find(code);
  if (found == cache.catalogs.end())
    found = cache.catalogs.emplace(std::string(code), std::make_unique<TextCatalog>(CatalogDataFromPo(po))).first;
  return *found->second;
}

void ChooseLanguage(std::string_view code) {
  const TextCatalog& catalog = LanguageCatalog(code);
  // A code without a translation gets the English catalog, and the stored code is then emptied to
  // match.
  ChosenCode() = &catalog == &EnglishCatalog() ? std::string() : std::string(code);
  ChosenPointer().store(&catalog);
}

const TextCatalog& ChosenCatalog() {
  const TextCatalog* chosen = ChosenPointer().load();
  return chosen ? *chosen : EnglishCatalog();
}

std::string ChosenLanguage() { return ChosenCode(); }

}  // namespace plotvane
