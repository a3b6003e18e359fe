// A TFontSpec as a Qt font.
#pragma once

#include <QFont>

#include "platform/font.h"

namespace plotvane {

QFont QFontFromSpec(const TFontSpec& spec);

}  // namespace plotvane
