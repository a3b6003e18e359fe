// The state the page shows after every call, as one JSON object.
#include "app/logic/json_writer.h"
#include "app/logic/tool_windows.h"
#include "app/web/web_face.h"
#include "graph/colors_operations.h"
#include "language/decimals_operations.h"
#include "language/input_errors.h"
#include "language/windows1252.h"
#include "resources/string_table.h"
#include "resources/text_catalog.h"

namespace plotvane {
namespace {

constexpr const char* kToolNames[kToolWindowCount] = {nullptr, "axes", "colors", "buttons", "decimals", "log-file"};

std::string Text(const std::string& windows1252) { return JsonString(Utf8FromWindows1252(windows1252)); }

std::string FieldJson(const InputField& field) {
  int start = 0, end = 0;
  field.GetSelection(start, end);
  return "{\"text\": " + Text(field.Text()) + ", \"start\": " + std::to_string(start) +
         ", \"end\": " + std::to_string(end) + "}";
}

std::string Bool(bool b) { return b ? "true" : "false"; }

}  // namespace

std::string WebFace::StateJson() const {
  const Session& session = state.session;
  const Settings& settings = session.settings;
  std::string out = "{\"fields\": [";
  for (std::size_t i = 0; i < fields_.size(); ++i) out += (i ? ", " : "") + FieldJson(fields_[i]);
  out += "]";

  const ErrorState& error = session.language.error;
  out += ", \"pending\": " + std::to_string(error.field);
  if (errorWindow.open) {
    const char* explanation = CatalogText(kStrExplanationBase + errorWindow.code);
    out += ", \"error\": {\"code\": " + std::to_string(errorWindow.code) +
           ", \"message\": " + Text(ErrorMessage(errorWindow.code, errorWindow.text.c_str())) +
           ", \"explanation\": " + JsonString(explanation ? explanation : "") +
           ", \"report\": " + std::to_string(errorWindow.report) +
           ", \"field\": " + std::to_string(error.field) + ", \"owner\": " + std::to_string(errorWindow.owner);
    // A limit field of the Axes window holds its marker itself.
    const AxesWindowState& axes = state.tools.axes;
    const bool inLimit = errorWindow.owner == kAxesWindow && axes.markedLimit >= 0;
    const ErrorSpan& span = inLimit ? axes.marker : error.span;
    out += ", \"start\": " + std::to_string(span.start) + ", \"end\": " + std::to_string(span.end) +
           ", \"limit\": " + std::to_string(inLimit ? axes.markedLimit : -1) + "}";
  } else {
    out += ", \"error\": null";
  }
  out += message.pending ? ", \"message\": {\"text\": " + Text(message.text) + ", \"caption\": " +
                               Text(message.caption) + "}"
                         : ", \"message\": null";

  const PointMark& mark = session.equations.mark;
  out += ", \"mark\": {\"kind\": " + std::to_string(mark.kind) + ", \"x\": " + JsonNumber(mark.x) +
         ", \"y\": " + JsonNumber(mark.y) + "}";
  const Axes& a = settings.axes;
  out += ", \"axes\": [" + JsonNumber(a.xFrom) + ", " + JsonNumber(a.xTo) + ", " + JsonNumber(a.yFrom) + ", " +
         JsonNumber(a.yTo) + "], \"grid\": " + Bool(settings.grid) +
         ", \"classroom\": " + Bool(settings.look == Look::Classroom);
  out += ", \"color\": " + std::to_string(settings.currentColor) +
         ", \"curves\": " + std::to_string(session.equations.curves.count) +
         ", \"frozen\": " + Bool(FrozenFlagShown(session));
  const FormatChoice choice = CurrentChoice(settings.numberFormat);
  out += ", \"format\": {\"point\": " + Bool(choice.point) + ", \"floating\": " + Bool(choice.floatingPoint) +
         ", \"power\": " + Bool(choice.powerOfTen) + "}";
  out += ", \"buttons\": [";
  for (int i = 0; i < state.buttons.count; ++i) {
    out += (i ? ", " : "") + Text(state.buttons.entries[i].name.Str());
  }
  out += "], \"logMode\": " + std::to_string(settings.logMode) + ", \"logChoice\": " + std::to_string(logChoice_);

  out += ", \"open\": [";
  bool first = true;
  for (int w = kFirstToolWindow; w < kToolWindowCount; ++w) {
    if (!IsToolWindowOpen(state, w)) continue;
    out += std::string(first ? "" : ", ") + "\"" + kToolNames[w] + "\"";
    first = false;
  }
  out += "], \"axisFields\": [";
  for (int i = 0; i < kAxisLimitCount; ++i) out += (i ? ", " : "") + FieldJson(axisFields_[i]);
  out += "], \"buttonNumber\": " + FieldJson(buttonNumber_) + ", \"buttonName\": " + FieldJson(buttonName_) +
         ", \"digits\": " + FieldJson(digits_);
  out += ", \"fileName\": " + Text(state.filePath.Str()) + ", \"clipboard\": " + JsonString(clipboard) + "}";
  return out;
}

}  // namespace plotvane
