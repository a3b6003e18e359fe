/*
 * Creates a QGuiApplication on demand, from a built-in command line that selects Qt's offscreen
 * platform.
 */
#include "platform/offscreen_application.h"

#include <QGuiApplication>

namespace plotvane {

struct OffscreenApplication::Application {
  // Qt keeps references to argc and argv, so both stand before the application and outlive it.
  int argc = 3;
  char name[9] = "plotvane";
  char option[10] = "-platform";
  char platform[10] = "offscreen";
  char* argv[4] = {name, option, platform, nullptr};
  QGuiApplication application{argc, argv};
};

OffscreenApplication::OffscreenApplication() = default;
OffscreenApplication::~OffscreenApplication() = default;

void OffscreenApplication::Ensure() {
  if (!QGuiApplication::instance()) application_ = std::make_unique<Application>();
}

}  // namespace plotvane
