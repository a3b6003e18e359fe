// Qt draws text only within a GUI application. The faces without windows
// (the terminal calculator, the command-line export) hold one of these;
// the first drawing makes a GUI application on the offscreen platform when
// none exists, so no display is needed.
#pragma once

#include <memory>

namespace plotvane {

class OffscreenApplication {
 public:
  OffscreenApplication();
  ~OffscreenApplication();
  OffscreenApplication(const OffscreenApplication&) = delete;
  OffscreenApplication& operator=(const OffscreenApplication&) = delete;

  // Makes the application unless one exists.
  void Ensure();

 private:
  struct Application;
  std::unique_ptr<Application> application_;
};

}  // namespace plotvane
