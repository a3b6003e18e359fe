// The catalog of texts: every text a person reads, in one place, as UTF-8,
// each under a number that is its key for good. The desktop window, the
// terminal calculator and the page all take their texts from it.
//
// The English texts come from resources/texts.txt, built into the program.
// A translation is data of the same form holding the numbers it translates;
// a catalog made with it answers those from the translation and every
// other number in English. Texts marked "fixed" (file formats, file names,
// formulas) keep their English form whatever a translation holds.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace plotvane {

// Text numbers run from 0 to kCatalogSize - 1.
constexpr int kCatalogSize = 2048;

// The first malformed line of catalog data (lines counted from 1), or line
// 0 and no reason when every line is good.
struct CatalogDataFault {
  int line = 0;
  const char* reason = nullptr;
};

// Checks `data` line by line as a catalog reads it: a number below
// kCatalogSize, blanks, an optional "fixed", one quoted UTF-8 text with
// known escapes, each number once. A catalog skips bad lines, so a fault
// here means missing texts.
CatalogDataFault FindCatalogDataFault(std::string_view data);

// The same check for the English texts built into the program.
CatalogDataFault FindEnglishDataFault();

class TextCatalog {
 public:
  // The English texts, with those of `translation` (catalog data, possibly
  // empty) in place of the ones it holds, fixed texts excepted.
  explicit TextCatalog(std::string_view translation = {});

  // The UTF-8 text of number `id`, or nullptr when the catalog has none.
  const char* Utf8(int id) const;
  // The same text in the formula language's Windows-1252, for the places
  // where it meets typed text (fields, setup files, the log); a letter
  // that code page lacks stands as its plain letter (WithPlainLetters), any
  // other such character as kUnmappableByte.
  const char* Windows1252(int id) const;
  // True for a text a translation never replaces.
  bool IsFixed(int id) const;

 private:
  struct Entry {
    std::string utf8;
    std::string windows1252;
    bool present = false;
    bool fixed = false;
  };
  const Entry* Find(int id) const;
  std::array<Entry, kCatalogSize> entries_;
};

// The catalog of the English texts, built once; it never changes.
const TextCatalog& EnglishCatalog();

// Text `id` of the chosen language's catalog (resources/languages.h) in
// UTF-8, or nullptr when it has none.
const char* CatalogText(int id);

// `text` with every "%1" replaced by the first of `arguments`, "%2" by the
// second and so on up to "%9": a translation may put each wherever its
// language wants it. A place with no argument stays as it stands.
std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

}  // namespace plotvane
