// What a control tells its parent window about.
#pragma once

namespace plotvane {

enum class Notification {
  Clicked,    // a button, check box or radio button was pressed
  Changed,    // the text of an edit control changed (also when set by the program)
  KillFocus,  // an edit control lost the keyboard focus
  Scrolled,   // the user moved a scroll bar
  DoubleClicked,  // an entry of a list box was double-clicked
};

}  // namespace plotvane
