#include "app/window/help.h"

#include "platform/message_box.h"
#include "platform/resource_text.h"
#include "resources/help_topics.h"

namespace plotvane {
namespace {

constexpr int kHelpCaption = 793;

}  // namespace

void ShowHelpTopic(int topic, TWindow* owner) {
  MessageBox(owner, HelpTopicText(topic), ResourceText(kHelpCaption));
}

void ShowAbout(TWindow* owner) { MessageBox(owner, AboutText(), ResourceText(kHelpCaption)); }

}  // namespace plotvane
