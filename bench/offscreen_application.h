// The drawing benchmarks' Qt application: they paint into images, so without
// a display named in the environment they use Qt's offscreen platform.
#pragma once

#include <QGuiApplication>
#include <QtGlobal>

namespace plotvane_bench {

class OffscreenApplication : public QGuiApplication {
 public:
  OffscreenApplication(int& argc, char** argv) : QGuiApplication(OffscreenUnlessSet(argc), argv) {}

 private:
  // Runs before the base class reads the platform's name.
  static int& OffscreenUnlessSet(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
  }
};

}  // namespace plotvane_bench
