// The help boxes: a topic of the string table, and the About box.
#pragma once

namespace plotvane {

class TWindow;

// Shows help topic `topic` in a box captioned "Help", owned by `owner`.
void ShowHelpTopic(int topic, TWindow* owner);
void ShowAbout(TWindow* owner);

}  // namespace plotvane
