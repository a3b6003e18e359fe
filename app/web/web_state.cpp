// The state the page shows after every call: the calculator's JSON object.
#include "app/logic/state_json.h"
#include "app/logic/tool_windows.h"
#include "app/web/web_face.h"

namespace plotvane {

std::string WebFace::StateJson() {
  const ShownError error{errorWindow.code, errorWindow.text, errorWindow.owner};
  FaceShown shown;
  shown.error = errorWindow.open ? &error : nullptr;
  shown.errorReports = errorWindow.report;
  shown.boxText = message.pending ? &message.text : nullptr;
  shown.boxCaption = message.pending ? &message.caption : nullptr;
  shown.clipboard = clipboardShown_ ? &clipboard : nullptr;
  // The pointer above already carries the text for this call; later calls pass null until the flag
  // is set again.
  clipboardShown_ = false;
  shown.extrema = extremaShown_ ? &*extremaShown_ : nullptr;
  // Must precede the JSON, since toolFields_ points into tools_, which is read below.
  if (IsToolWindowOpen(state, kTableWindow)) ShowCurrentTableSetup(state, toolFields_.table);
  const std::string json = plotvane::StateJson(state, *this, tools_, shown);
  // Cleared only now, because shown.extrema points into it while the JSON is written.
  extremaShown_.reset();
  return json;
}

}  // namespace plotvane
