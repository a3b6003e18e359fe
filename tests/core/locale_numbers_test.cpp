#include "app/logic/locale_numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace plotvane {
namespace {

TEST(LocaleNumbersTest, TheLocalesMarkChoosesPointOrComma) {
  struct Case {
    const char* locale;
    char mark;
    std::optional<bool> point;
  };
  for (const Case& c : {Case{"en_US.UTF-8", '.', true}, Case{"de_DE.UTF-8", ',', false}, Case{"fr_FR", ',', false},
                        Case{"C", '.', std::nullopt}, Case{"C.UTF-8", '.', std::nullopt},
                        Case{"POSIX", '.', std::nullopt}, Case{"", '.', std::nullopt},
                        Case{"ar_EG.UTF-8", '\xD9', std::nullopt}}) {
    EXPECT_EQ(LocaleDecimalPoint(c.locale, c.mark), c.point) << c.locale;
  }
}

// The German locale the test set-up builds (LOCPATH) gives the comma; the
// C locale gives nothing, so the program's own default stays.
TEST(LocaleNumbersTest, TheProcessLocaleIsRead) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
  EXPECT_EQ(ProcessLocaleDecimalPoint(), std::nullopt);
  // Where the system has a German locale with its comma (the browser's C
  // library keeps the point in every locale).
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && std::localeconv()->decimal_point[0] == ',')
    EXPECT_EQ(ProcessLocaleDecimalPoint(), false);
  std::setlocale(LC_NUMERIC, before.c_str());
}

}  // namespace
}  // namespace plotvane
