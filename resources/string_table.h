// The core's view of the catalog of texts: the texts by number in the
// formula language's Windows-1252, for messages, results, setup files and
// the log, where they meet typed text. The faces take the UTF-8 texts of
// resources/text_catalog.h.
#pragma once

namespace plotvane {

// String numbers the core refers to by name.
enum StringId : int {
  kStrUnknownSignMessage = 1,
  kStrReplyCount = 57,
  kStrExplanationBase = 256,
  kStrAppName = 768,
  kStrOkCaption = 769,
  kStrEnterCaption = 774,
  kStrHelpButtonCaption = 780,
  kStrErrorCaption = 792,
  kStrHelpBoxCaption = 793,
  kStrDefaultButtonName = 776,
  kStrDefaultButtonFormula1 = 777,
  kStrDefaultButtonFormula2 = 778,
  kStrInfinity = 801,
  kStrMinusInfinity = 802,
  kStrNotDefined = 803,
};

// The text of number `id` of the chosen language's catalog as Windows-1252
// bytes, or nullptr when the catalog has none. The texts never change.
const char* StringText(int id);

}  // namespace plotvane
