/*
 * Shows help texts in message boxes: each text is converted from UTF-8 to Windows-1252 before it
 * reaches the box, and both boxes share one caption.
 */
#include "app/window/help.h"

#include "platform/message_box.h"
#include "platform/resource_text.h"
#include "resources/help_topics.h"
#include "resources/string_table.h"
#include "resources/windows1252.h"

namespace plotvane {
void ShowHelpTopic(int topic, TWindow* owner) {
  MessageBox(owner, Windows1252FromUtf8(HelpTopicText(topic)), ResourceText(kStrHelpBoxCaption));
}

void ShowAbout(TWindow* owner) { MessageBox(owner, Windows1252FromUtf8(AboutText()), ResourceText(kStrHelpBoxCaption)); }

}  // namespace plotvane
