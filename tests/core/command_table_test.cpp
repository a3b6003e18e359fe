#include "app/logic/command_table.h"
#include "resources/languages.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "resources/help_topics.h"
#include "resources/text_catalog.h"

namespace plotvane {
namespace {

TEST(CommandTableTest, HelpMenuCommandsShowTheirTopics) {
  const std::map<int, int> expected = {
      {651, 0}, {652, 4}, {653, 8}, {661, 12}, {654, 16},
      {655, 20}, {656, 24}, {657, 28}, {658, 32},
  };
  for (const auto& [command, topic] : expected) {
    SCOPED_TRACE(command);
    ASSERT_TRUE(HelpTopicForCommand(command).has_value());
    EXPECT_EQ(*HelpTopicForCommand(command), topic);
    EXPECT_NE(HelpTopicText(topic), "");
  }
  for (int command : {650, 659, 660, 662, 540, int{kCmdAxes}}) {
    EXPECT_FALSE(HelpTopicForCommand(command).has_value()) << command;
  }
}

// What one face shows of a popup: its items' texts, "-" for a separator.
std::vector<std::string> Shown(const std::vector<MenuEntry>& items, unsigned face) {
  std::vector<std::string> shown;
  for (const MenuEntry& item : items) {
    if (item.faces & face) shown.push_back(item.text ? CatalogText(item.text) : "-");
  }
  return shown;
}

// Leaving out another face's items must not leave a separator at either
// end of a popup or two in a row.
TEST(CommandTableTest, EachFaceSeesWholePopups) {
  using Texts = std::vector<std::string>;
  const std::vector<MenuEntry>& bar = MainMenuTable();
  ASSERT_EQ(bar.size(), 5u);
  EXPECT_EQ(Shown(bar[0].items, kOnDesktop),
            (Texts{"Read setup", "Save setup", "Read lesson", "Save lesson", "-", "Log-file", "-", "Print",
                   "Export", "-", "E&xit"}));
  EXPECT_EQ(Shown(bar[0].items, kOnPage),
            (Texts{"Read setup", "Save setup", "Read lesson", "Save lesson", "Share link", "-", "Log-file",
                   "Download log", "-", "Export as PNG", "Export as SVG", "Copy result"}));
  // The page has no Area window yet.
  EXPECT_EQ(Shown(bar[1].items, kOnDesktop),
            (Texts{"Decimals", "Buttons", "-", "Sliders", "Table", "-", "Turning points", "Area", "-", "Relations"}));
  EXPECT_EQ(Shown(bar[1].items, kOnPage),
            (Texts{"Decimals", "Buttons", "-", "Sliders", "Table", "-", "Turning points", "-", "Relations"}));
  EXPECT_TRUE(bar[1].items.back().check);
  EXPECT_TRUE(bar[4].atRightEnd);
  for (const MenuEntry& popup : bar) {
    for (unsigned face : {kOnDesktop, kOnPage}) {
      const Texts shown = Shown(popup.items, face);
      if (shown.empty()) continue;
      EXPECT_NE(shown.front(), "-");
      EXPECT_NE(shown.back(), "-");
      for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_FALSE(shown[i] == "-" && shown[i - 1] == "-");
    }
  }
}

TEST(CommandTableTest, EveryCommandHasATextOrANameAndOnePlace) {
  std::set<int> menuCommands;
  for (const MenuEntry* item : MenuCommands(kOnBoth)) {
    SCOPED_TRACE(item->command);
    ASSERT_NE(CatalogText(item->text), nullptr);
    EXPECT_NE(CommandName(item->command), nullptr);
    EXPECT_TRUE(menuCommands.insert(item->command).second) << "twice in the menu";
  }
  for (const KeyBinding& binding : MainKeyTable()) {
    SCOPED_TRACE(binding.key);
    EXPECT_NE(CommandName(binding.command), nullptr);
    EXPECT_NE(binding.faces, 0u);
  }
  EXPECT_EQ(CommandName(0), nullptr);
  EXPECT_STREQ(CommandName(kCmdFirstFormulaButton + 7), "formula-button-8");
}

// Each language's command chooses it, its item shows its name, and its
// name on the page ends in the language's code.
TEST(CommandTableTest, TheLanguageCommandsChooseEachLanguage) {
  std::vector<std::string> chosen;
  for (const MenuEntry* item : MenuCommands(kOnBoth)) {
    const std::optional<std::string> code = LanguageForCommand(item->command);
    if (!code) continue;
    chosen.push_back(*code);
    const std::string name = CommandName(item->command);
    EXPECT_EQ(name, "language-" + (code->empty() ? std::string("system") : *code));
    if (!code->empty()) EXPECT_STREQ(CatalogText(item->text), LanguageName(*code));
  }
  EXPECT_EQ(chosen, (std::vector<std::string>{"", "en", "de", "es", "fr", "it", "nl", "pl", "pt"}));
  EXPECT_EQ(LanguageForCommand(kCmdHelpAbout), std::nullopt);
  EXPECT_EQ(LanguageForCommand(kCmdFirstLanguage + static_cast<int>(ChoosableLanguages().size())), std::nullopt);
}

// Alt+F4 closes the window on the desktop, so formula button 4 has no
// Alt+F4 of its own; the other seven have F-key, Alt+F-key and Alt+digit.
TEST(CommandTableTest, FormulaButtonsHaveTheirKeysButAltF4) {
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    int keys = 0, altDigits = 0;
    for (const KeyBinding& b : MainKeyTable()) {
      if (b.command != kCmdFirstFormulaButton + k - 1) continue;
      if (b.isCharacter) {
        ++altDigits;
        EXPECT_EQ(b.key, '0' + k);
      } else {
        ++keys;
        EXPECT_EQ(b.key, kKeyNameF1 + k - 1);
      }
    }
    EXPECT_EQ(altDigits, 1);
    EXPECT_EQ(keys, k == 4 ? 1 : 2);
  }
}

}  // namespace
}  // namespace plotvane
