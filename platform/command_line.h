// The window's command line, read with Qt's parser before any window (or
// display) exists: -h and -v, one setup file, and Qt's own options, which
// are left for the application object.
#pragma once

#include <string>

namespace plotvane {

struct WindowArguments {
  enum class Request { Run, Help, Version, Wrong };
  Request request = Request::Run;
  std::string file;     // the setup named, in the system's bytes; empty for none
  std::string problem;  // for Wrong: what is wrong
};

WindowArguments ReadWindowArguments(int argc, char** argv);

}  // namespace plotvane
