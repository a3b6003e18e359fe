// The system's message box: a caption, a text and OK or Yes and No.
#pragma once

#include <string>

#include "platform/button_ids.h"

namespace plotvane {

class TWindow;

enum class MessageBoxButtons { Ok, YesNo };

// Shows the Windows-1252 text above `owner` (may be null) and waits; returns
// kIdOk, kIdYes or kIdNo.
int MessageBox(TWindow* owner, const std::string& text, const std::string& caption,
               MessageBoxButtons buttons = MessageBoxButtons::Ok);

}  // namespace plotvane
