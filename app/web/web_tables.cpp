// Writes tables.js, the page's module of what the C++ side decides: the
// menu, the keys and the Help topics of app/logic/command_table.h, the
// tool windows' numbers, the places of the focus ring, and the protocol of
// the drawing and the mouse.
// Run under Node at build time: web_tables OUTPUT-FILE.
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/logic/command_table.h"
#include "app/logic/focus_ring.h"
#include "app/logic/json_writer.h"
#include "app/web/canvas_recording.h"
#include "app/web/web_face.h"
#include "app/web/web_protocol.h"
#include "language/windows1252.h"
#include "resources/languages.h"
#include "resources/text_catalog.h"
#include "settings/formula_font.h"
#include "language/input_field.h"

namespace plotvane {
namespace {

using Names = std::vector<std::pair<const char*, int>>;

std::string Object(const Names& names) {
  std::string out = "Object.freeze({";
  for (std::size_t i = 0; i < names.size(); ++i) {
    out += std::string(i ? ", " : "") + names[i].first + ": " + std::to_string(names[i].second);
  }
  return out + "})";
}

// Texts are catalog numbers: the page asks the core for them, in the
// language it speaks.
std::string MenuJs(const std::vector<MenuEntry>& entries, const std::string& indent) {
  std::string out = "[";
  for (const MenuEntry& entry : entries) {
    if (!(entry.faces & kOnPage)) continue;
    out += "\n" + indent + "{text: " + std::to_string(entry.text);
    if (entry.command) out += ", command: " + JsonString(CommandName(entry.command));
    if (entry.helpTopic >= 0) out += ", help: " + std::to_string(entry.helpTopic);
    if (entry.atRightEnd) out += ", atRightEnd: true";
    if (entry.check) out += ", check: true";
    if (!entry.items.empty()) out += ", items: " + MenuJs(entry.items, indent + "  ");
    out += "},";
  }
  return out + "]";
}

// The DOM's name of a key: event.key for keys that type nothing, event.code
// for letters, digits and the keypad's point, which the layout may change.
std::string KeyField(int key) {
  static const std::pair<int, const char*> kNamed[] = {
      {kKeyNameEnter, "Enter"},   {kKeyNameTab, "Tab"},         {kKeyNameEscape, "Escape"},
      {kKeyNameUp, "ArrowUp"},    {kKeyNameDown, "ArrowDown"},  {kKeyNameLeft, "ArrowLeft"},
      {kKeyNameRight, "ArrowRight"}, {kKeyNamePageUp, "PageUp"}, {kKeyNamePageDown, "PageDown"},
      {kKeyNameHome, "Home"},     {kKeyNameEnd, "End"},
  };
  for (const auto& [named, name] : kNamed) {
    if (key == named) return std::string("key: ") + JsonString(name);
  }
  if (key == kKeyNameKeypadDecimal) return "code: \"NumpadDecimal\"";
  if (key >= kKeyNameF1) return "key: " + JsonString("F" + std::to_string(key - kKeyNameF1 + 1));
  const std::string character(1, static_cast<char>(key));
  return "code: " + JsonString((key >= '0' && key <= '9' ? "Digit" : "Key") + character);
}

std::string KeysJs() {
  std::string out = "[";
  for (const KeyBinding& b : MainKeyTable()) {
    if (!(b.faces & kOnPage)) continue;
    const bool digit = b.key >= '0' && b.key <= '9';
    std::string match = !b.isCharacter ? KeyField(b.key)
                        : digit         ? "code: " + JsonString("Digit" + std::string(1, static_cast<char>(b.key)))
                                        : "char: " + JsonString(std::string(1, static_cast<char>(b.key)));
    out += "\n  {" + match + ", alt: " + (b.modifiers & kKeyAlt ? "true" : "false") +
           ", ctrl: " + (b.modifiers & kKeyCtrl ? "true" : "false") +
           ", shift: " + (b.modifiers & kKeyShift ? "true" : "false") + ", command: " + JsonString(CommandName(b.command)) +
           "},";
  }
  return out + "]";
}

// The signs the insert commands type, as the page's fields hold them.
std::string SignsJs() {
  std::string out = "export const signs = Object.freeze({";
  for (int command : {kCmdInsertPower, kCmdInsertMiddleDot, kCmdInsertTimes, kCmdInsertDivide}) {
    out += JsonString(CommandName(command)) + ": " + JsonString(Utf8FromWindows1252(InsertedSign(command))) + ", ";
  }
  return out + "});\n";
}

std::string ProtocolJs() {
  std::string out;
  out += "export const Op = " + Object({{"save", int(CanvasOp::SaveState)}, {"restore", int(CanvasOp::RestoreState)},
                                         {"pen", int(CanvasOp::SetPen)}, {"fill", int(CanvasOp::SetFill)},
                                         {"transparentText", int(CanvasOp::SetTransparentText)},
                                         {"clip", int(CanvasOp::SetClipRect)}, {"line", int(CanvasOp::Line)},
                                         {"polyline", int(CanvasOp::Polyline)}, {"rectangle", int(CanvasOp::Rectangle)},
                                         {"ellipse", int(CanvasOp::Ellipse)}, {"fillRect", int(CanvasOp::FillRect)},
                                         {"text", int(CanvasOp::Text)}, {"font", int(CanvasOp::SetFontPixels)},
                                         {"finePolyline", int(CanvasOp::FinePolyline)}}) + ";\n";
  out += "export const Mouse = " + Object({{"down", int(WebMouse::Down)}, {"move", int(WebMouse::Move)},
                                            {"up", int(WebMouse::Up)}, {"doubleClick", int(WebMouse::DoubleClick)},
                                            {"wheel", int(WebMouse::Wheel)}}) + ";\n";
  out += "export const DrawHeader = " + Object({{"count", kDrawCount}, {"shiftX", kDrawShiftX}, {"shiftY", kDrawShiftY},
                                                 {"side", kDrawSide}, {"fontPixels", kDrawFontPixels},
                                                 {"frameLeft", kDrawFrameLeft}, {"frameRight", kDrawFrameRight},
                                                 {"frameTop", kDrawFrameTop}, {"frameBottom", kDrawFrameBottom},
                                                 {"yAxis", kDrawYAxisColumn}, {"xAxis", kDrawXAxisRow},
                                                 {"size", kDrawHeaderSize}}) + ";\n";
  out += "export const PictureHeader = " + Object({{"count", kPictureCount}, {"width", kPictureWidth},
                                                    {"height", kPictureHeight}, {"shiftX", kPictureShiftX},
                                                    {"shiftY", kPictureShiftY}, {"size", kPictureHeaderSize}}) + ";\n";
  out += "export const Ring = " + Object({{"enter", kRingEnterButton}, {"firstField", kRingFirstField},
                                           {"lastField", kRingLastField}, {"firstButton", kRingFirstButton}}) + ";\n";
  out += "export const pictureFontPixels = " + std::to_string(kPictureStartFontPixels) + ";\n";
  out += "export const lineHeightPerPixel = " + JsonNumber(kLineHeightPerPixel) + ";\n";
  out += "export const finePerUnit = " + JsonNumber(kFinePerUnit) + ";\n";
  out += "export const shareLinkMaxChars = " + std::to_string(kShareLinkMaxChars) + ";\n";
  out += "export const standardFormulaFontHeight = " + std::to_string(FormulaFont{}.height) + ";\n";
  return out;
}

std::string WindowsJs() {
  const Names windows = {{"axes", kAxesWindow},       {"colors", kColorsWindow}, {"buttons", kButtonsWindow},
                         {"decimals", kDecimalsWindow}, {"log", kLogFileWindow}, {"sliders", kSlidersWindow},
                         {"table", kTableWindow}};
  std::string topics = "Object.freeze({";
  for (const auto& [name, window] : windows) {
    topics += std::to_string(window) + ": " + std::to_string(ToolWindowHelpTopic(window)) + ", ";
  }
  return "export const Window = " + Object(windows) + ";\n" + "export const windowHelp = " + topics + "});\n";
}

// start_texts.js, a plain script: what the page says when its modules or
// its core cannot load, and so cannot ask the core for a text, in every
// language of the catalog ("en" and the translations).
std::string StartTextsJs() {
  std::vector<std::string> codes = {"en"};
  for (const std::string& code : TranslatedLanguages()) codes.push_back(code);
  std::string out = "// Generated from the catalog of texts by app/web/web_tables.cpp. Do not edit.\n"
                    "self.plotvaneStartTexts = Object.freeze({";
  for (const std::string& code : codes) {
    const TextCatalog& catalog = LanguageCatalog(code == "en" ? "" : code);
    const auto text = [&catalog](int id) { return JsonString(catalog.Utf8(id) ? catalog.Utf8(id) : ""); };
    out += "\n  " + JsonString(code) + ": {file: " + text(1186) + ", core: " + text(1187) + "},";
  }
  return out + "\n});\n";
}

}  // namespace
}  // namespace plotvane

int main(int argc, char** argv) {
  using namespace plotvane;
  if (argc != 3) {
    std::fprintf(stderr, "usage: web_tables TABLES.JS START_TEXTS.JS\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << "// Generated from the C++ tables by app/web/web_tables.cpp. Do not edit.\n\n"
      << "export const menu = " << MenuJs(MainMenuTable(), "  ") << ";\n\n"
      << "export const keys = " << KeysJs() << ";\n\n"
      << SignsJs() << ProtocolJs() << WindowsJs();
  std::ofstream texts(argv[2], std::ios::binary | std::ios::trunc);
  texts << StartTextsJs();
  return out && texts ? 0 : 1;
}
