/*
 * Checks the translations from their PO text to the strings the program shows. ReadPoFile splits a
 * PO text into messages, CatalogDataFromPo turns the usable ones into catalog lines, and
 * LanguageCatalog gives the finished catalog, which is compared here with the English one text by
 * text. Further tests cover how a language is picked from environment values or from a list.
 * ChooseLanguage changes what CatalogText and StringText return for the whole process, so a test
 * that calls it has to go back to English at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "resources/languages.h"
#include "resources/po_file.h"
#include "resources/string_table.h"
#include "resources/text_catalog.h"
#include "resources/windows1252.h"

namespace plotvane {
namespace {

// The numbers of the catalog's texts that a translation must translate.
std::vector<int> TranslatableNumbers() {
  std::vector<int> numbers;
  for (int id = 0; id < kCatalogSize; ++id) {
    // Fixed texts are left out because they stay English in every catalog and would look
    // untranslated.
    if (EnglishCatalog().Utf8(id) && !EnglishCatalog().IsFixed(id)) numbers.push_back(id);
  }
  return numbers;
}

// The format places of a text: %1 to %9 in any order, the C ones in order.
std::string FormatPlaces(const std::string& text) {
  // Matches either one digit from 1 to 9 or a C conversion with optional digits and point before
  // its letter.
  static const std::regex kPlace("%([1-9]|[0-9.]*[sicugf])");
  std::vector<std::string> numbered;
  std::string ordered;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlace); it != std::sregex_iterator(); ++it) {
    const std::string place = it->str();
    // The length alone does not tell %1 from %s, so the second character is looked at as well.
    if (place.size() == 2 && place[1] >= '1' && place[1] <= '9')
      numbered.push_back(place);
    else
      ordered += place;
  }
  // C places take their arguments in sequence, so their order must count; numbered ones may move
  // and are sorted. "%2 of %1" and "%1 von %2" both give "%1%2", while "%s %i" and "%i %s" differ.
  // Repeated places are kept, so a translation that uses %1 once where English has it twice is
  // noticed.
  std::sort(numbered.begin(), numbered.end());
  for (const std::string& place : numbered) ordered += place;
  return ordered;
}

long Words(const std::string& text) {
  // Single letters do not count as words, so a formula such as "y = a * x + b" has none. Only
  // unaccented letters match, which suits the English texts this is used on.
  static const std::regex kWord("[A-Za-z]{2,}");
  return std::distance(std::sregex_iterator(text.begin(), text.end(), kWord), std::sregex_iterator());
}

long Ampersands(const std::string& text) { return std::count(text.begin(), text.end(), '&'); }

TEST(TranslationsTest, TheSevenLanguagesAreBuiltIn) {
  // Only the presence of these seven is asked for; a further language does not fail the test.
  const std::vector<std::string> languages = TranslatedLanguages();
  for (const char* code : {"de", "es", "fr", "it", "nl", "pl", "pt"}) {
    EXPECT_NE(std::find(languages.begin(), languages.end(), code), languages.end()) << code;
    EXPECT_STRNE(LanguageName(code), "English") << code;
  }
}

// Every language translates every text, keeps its format places and its
// menu letter, and reaches the formula language's code page readably.
TEST(TranslationsTest, EveryTextIsTranslatedWhole) {
  for (const std::string& code : TranslatedLanguages()) {
    const PoFile po = ReadPoFile(TranslationPo(code));
    EXPECT_EQ(po.faultLine, 0) << code << ".po:" << po.faultLine << ": " << po.fault;
    for (const PoMessage& message : po.messages) {
      // A fuzzy message is not taken into the catalog, so its text would be shown in English.
      EXPECT_FALSE(message.fuzzy) << code << ".po:" << message.line << ": fuzzy";
      EXPECT_GE(PoTextNumber(message), 0) << code << ".po:" << message.line << ": no text number";
    }
    const TextCatalog& catalog = LanguageCatalog(code);
    for (const int id : TranslatableNumbers()) {
      const std::string english = EnglishCatalog().Utf8(id);
      const std::string translated = catalog.Utf8(id);
      // A word or two may be the same in both languages ("Solutions",
      // "error %1: %2"); a sentence left the same is an untranslated copy.
      const bool same_allowed = Words(english) < 3;
      // A text the PO file lacks comes back in English from the catalog, so this comparison finds
      // missing translations as well as copied ones.
      EXPECT_TRUE(translated != english || same_allowed) << code << ": text " << id << " is still English";
      EXPECT_EQ(FormatPlaces(translated), FormatPlaces(english)) << code << ": text " << id;
      EXPECT_EQ(Ampersands(translated), Ampersands(english)) << code << ": text " << id;
      const std::string bytes = catalog.Windows1252(id);
      // A letter with a plain substitute, such as ł written as l, passes; only a character that
      // had to be replaced by the mark fails.
      EXPECT_EQ(bytes.find(static_cast<char>(kUnmappableByte)), std::string::npos)
          << code << ": text " << id << " loses a character in Windows-1252";
    }
  }
}

TEST(TranslationsTest, PoFilesAreReadWithContinuationsFuzzyAndFaults) {
  // The header with its empty msgid is not among the four messages. Message 3 follows message 2
  // without a blank line, so msgctxt alone must begin a new message and end the effect of the
  // fuzzy flag.
  const std::string po =
      "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n\n"
      "#. a comment\nmsgctxt \"1\"\nmsgid \"Unknown sign.\"\nmsgstr \"Unbekanntes \"\n\"Zeichen.\"\n\n"
      "#, fuzzy\nmsgctxt \"2\"\nmsgid \"Symbol is not defined.\"\nmsgstr \"Vielleicht\"\n"
      "msgctxt \"3\"\nmsgid \"x\"\nmsgstr \"\"\n\n"
      "msgctxt \"4\"\nmsgid \"Same\"\nmsgstr \"Gleich \\\"zitiert\\\"\\n\"\n";
  const PoFile file = ReadPoFile(po);
  EXPECT_EQ(file.faultLine, 0);
  ASSERT_EQ(file.messages.size(), 4u);
  EXPECT_EQ(file.messages[0].msgstr, "Unbekanntes Zeichen.");
  // A message's line is that of its msgctxt, here the sixth, and not that of the comment before
  // it.
  EXPECT_EQ(file.messages[0].line, 6);
  EXPECT_TRUE(file.messages[1].fuzzy);
  EXPECT_FALSE(file.messages[2].fuzzy);
  // The fuzzy and the empty message are left to English.
  EXPECT_EQ(CatalogDataFromPo(po), "1 \"Unbekanntes Zeichen.\"\n4 \"Gleich \\\"zitiert\\\"\\n\"\n");

  struct Broken {
    std::string po;
    int line;
  };
  // In order: a quote left open, a string that continues nothing, a line with an unknown keyword,
  // and a second string on the same line. A continuation is accepted only on a line of its own.
  for (const Broken& broken : {Broken{"msgid \"a\"\nmsgstr \"b\n", 2}, Broken{"\n\n\"stray\"\n", 3},
                               Broken{"msgid \"a\"\nmsgstr \"b\"\nnonsense\n", 3},
                               Broken{"msgid \"a\"\nmsgstr \"b\" \"c\"\n", 2}}) {
    EXPECT_EQ(ReadPoFile(broken.po).faultLine, broken.line) << broken.po;
  }
}

TEST(TranslationsTest, TheEnvironmentChoosesAsGettextDoes) {
  struct Case {
    LanguageEnvironment environment;
    const char* expected;
  };
  // Among the last three values the first that is set and not empty gives the locale. The list in
  // the first value goes before it: "sv:es" passes over the untranslated sv and gives es, and "sv"
  // alone falls back to the locale's de. English in the list ends the search, so "en_GB:de" gives
  // "", which stands for English. With no locale set the list is ignored, as under C.
  const std::vector<Case> cases = {
      {{nullptr, nullptr, nullptr, nullptr}, ""},
      {{nullptr, nullptr, nullptr, "de_DE.UTF-8"}, "de"},
      {{nullptr, nullptr, nullptr, "fr_CA.UTF-8@latin"}, "fr"},
      {{nullptr, nullptr, "pl_PL.UTF-8", "de_DE.UTF-8"}, "pl"},
      {{nullptr, "it_IT.UTF-8", "pl_PL.UTF-8", "de_DE.UTF-8"}, "it"},
      {{nullptr, "", "", "nl_NL"}, "nl"},
      {{"pt:de", nullptr, nullptr, "de_DE.UTF-8"}, "pt"},
      {{"sv:es", nullptr, nullptr, "de_DE.UTF-8"}, "es"},
      {{"en_GB:de", nullptr, nullptr, "de_DE.UTF-8"}, ""},
      {{"sv", nullptr, nullptr, "de_DE.UTF-8"}, "de"},
      // C and POSIX keep English whatever LANGUAGE asks.
      {{"de", nullptr, nullptr, "C"}, ""},
      {{"de", "POSIX", nullptr, "de_DE.UTF-8"}, ""},
      {{"de", nullptr, nullptr, "C.UTF-8"}, ""},
      {{"de", nullptr, nullptr, nullptr}, ""},
      {{nullptr, nullptr, nullptr, "sv_SE.UTF-8"}, ""},
      {{nullptr, nullptr, nullptr, "en_US.UTF-8"}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TranslationFromEnvironment(c.environment), c.expected)
        << (c.environment.language ? c.environment.language : "-") << " "
        << (c.environment.lcAll ? c.environment.lcAll : "-") << " "
        << (c.environment.lang ? c.environment.lang : "-");
  }
}

TEST(TranslationsTest, TheChosenLanguageGivesEveryText) {
  ChooseLanguage("de");
  EXPECT_EQ(ChosenLanguage(), "de");
  EXPECT_STREQ(CatalogText(1), "Unbekanntes Zeichen.");
  EXPECT_STREQ(StringText(kStrNotDefined), "nicht definiert");
  EXPECT_STREQ(CatalogText(838), EnglishCatalog().Utf8(838));  // a file format stays
  ChooseLanguage("pl");
  // Polish letters outside Windows-1252 reach the fields as plain letters.
  const std::string utf8 = CatalogText(kStrNotDefined);
  const std::string bytes = StringText(kStrNotDefined);
  EXPECT_EQ(utf8, "nieokre\u015Blone");
  EXPECT_EQ(bytes, "nieokreslone");
  // An unknown code goes back to English instead of keeping the Polish chosen before.
  ChooseLanguage("xx");
  EXPECT_EQ(ChosenLanguage(), "");
  EXPECT_STREQ(CatalogText(1), "Unknown sign.");
  // The checks above do not stop the test when they fail, so this resets the language for later
  // tests in any case.
  ChooseLanguage("");
}

// The browser's list, with territories and English anywhere in it.
TEST(TranslationsTest, TheFirstTranslatedLanguageOfAListIsChosen) {
  struct Case {
    const char* list;
    const char* expected;
  };
  // An empty result means English, whether English was met first, as in "en-US,de", or nothing in
  // the list is translated, as in "sv,fi". Territories follow a hyphen here, and a colon separates
  // entries as well as a comma does.
  for (const Case& c : {Case{"de-DE,en-US", "de"}, Case{"en-US,de", ""}, Case{"sv,pt-BR,fr", "pt"},
                        Case{"", ""}, Case{"sv,fi", ""}, Case{"pl", "pl"}, Case{"it:nl", "it"}}) {
    EXPECT_EQ(TranslationFromList(c.list), c.expected) << c.list;
  }
}

TEST(TranslationsTest, PlainLettersStandForThoseWindows1252Lacks) {
  // The ó stays because Windows-1252 has it, while ż, ł and ć around it are replaced.
  EXPECT_EQ(WithPlainLetters("Zażółć gęślą jaźń ŁĘ"), "Zazólc gesla jazn LE");
  // Letters the code page has itself stay, so nothing is lost on the way.
  EXPECT_EQ(WithPlainLetters("Œuvre Š ž Ÿ é"), "Œuvre Š ž Ÿ é");
  // The plain letters must be put in before the conversion: ś is then already an s and has a byte
  // of its own.
  EXPECT_EQ(Windows1252FromUtf8(WithPlainLetters("oś")), "os");
}

}  // namespace
}  // namespace plotvane
