/*
 * Enters texts one by one through a plain user interface, ending the program at the first that
 * leaves an error code, and generates the forty-sine input.
 */
#include "bench/frozen_entries.h"

#include <cstdio>
#include <cstdlib>

#include "language/plain_user_interface.h"

namespace plotvane_bench {

using namespace plotvane;

void EnterFrozenEntries(Session& session, const std::vector<std::string>& texts, const char* caseName) {
  PlainUserInterface ui;
  for (const std::string& text : texts) {
    ui.Plain(kEquationField1).Type(text);
    ProcessEnter(session, ui);
    if (session.language.error.code != 0) {
      std::fprintf(stderr, "%s: input error %d for %s\n", caseName, session.language.error.code, text.c_str());
      std::exit(1);
    }
    CurveTable& curves = session.equations.curves;
    // The entry just made is the last in the table, hence count - 1.
    curves.frozen[curves.count - 1] = 1;
  }
}

std::vector<std::string> HeaviestRepaintEntries() {
  std::vector<std::string> entries;
  for (int entry = 0; entry < 10; ++entry) {
    std::string text;
    for (int k = 0; k < 4; ++k) {
      if (k) text += ", ";
      // The shifts run on across entries: entry 2 with k = 3 gives 2 * 4 + 3 = 11.
      text += "y = sin(x + " + std::to_string(entry * 4 + k) + ")";
    }
    entries.push_back(text);
  }
  return entries;
}

}  // namespace plotvane_bench
