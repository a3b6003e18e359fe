/*
 * Cuts and joins numbered catalog texts into one string. A single joining loop takes its texts
 * through a lookup function, so the desktop topics, the page topics and the About text differ just
 * in the lookup, the first number and the count. The About text then passes through a small
 * formatter that fills in the version.
 */
#include "resources/help_topics.h"

#include <algorithm>
#include <utility>

#include "resources/number_chars.h"
#include "resources/text_catalog.h"
#include "resources/windows1252.h"

namespace plotvane {

std::string JoinTexts(int first_id, int count, StringLookup lookup) {
  // The box shows a zero-terminated buffer, so one place stays free.
  constexpr std::size_t kCapacity = kHelpBufferChars - 1;
  std::string joined;
  for (int i = 0; i < count; ++i) {
    const char* text = lookup(first_id + i);
    if (text == nullptr || *text == '\0') break;
    // The joined text stays at or below 1023 characters, so the subtraction cannot wrap; four
    // texts of 255 make 1020 and fit. The limits count characters, while append needs the bytes
    // they take.
    const std::size_t room = std::min(std::size_t{kHelpTextMaxChars}, kCapacity - Utf8CharacterCount(joined));
    joined.append(text, Utf8CharactersIn(text, room));
  }
  return joined;
}

std::string HelpTopicText(int topic) {
  return JoinTexts(kHelpTextBase + topic, kHelpTextsPerTopic, &CatalogText);
}

namespace {

// Desktop text, the page's text in its place.
constexpr std::pair<int, int> kPageVariants[] = {
    {522, 1194}, {544, 1190}, {545, 1191}, {547, 1193}, {665, 1195},
};

const char* PageCatalogText(int id) {
  for (const auto& [desktop, page] : kPageVariants) {
    if (id == desktop) return CatalogText(page);
  }
  return CatalogText(id);
}

}  // namespace

std::string PageHelpTopicText(int topic) {
  return JoinTexts(kHelpTextBase + topic, kHelpTextsPerTopic, &PageCatalogText);
}

std::string FormatVersionText(std::string_view format, double version) {
  constexpr std::string_view kConversion = "%4.2f";
  constexpr std::size_t kWidth = 4;
  std::string out;
  std::size_t pos = 0;
  while (pos < format.size()) {
    // Tested before the conversion, so "%%4.2f" gives the literal "%4.2f".
    if (format.compare(pos, 2, "%%") == 0) {
      out += '%';
      pos += 2;
    } else if (format.compare(pos, kConversion.size(), kConversion) == 0) {
      char digits[64];
      const auto result = NumberToChars(digits, digits + sizeof digits, version, NumberForm::Fixed, 2);
      const std::size_t length = result.ec == std::errc() ? result.ptr - digits : 0;
      // 1.16 already fills the four places; a number too long for the buffer has length 0 here and
      // leaves four blanks.
      if (length < kWidth) out.append(kWidth - length, ' ');
      out.append(digits, length);
      pos += kConversion.size();
    } else {
      out += format[pos];
      ++pos;
    }
  }
  return out;
}

std::string AboutText() {
  return FormatVersionText(JoinTexts(kAboutFirstText, 2, &CatalogText), kProgramVersion);
}

}  // namespace plotvane
