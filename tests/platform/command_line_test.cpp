// The window's command line: help, version, one setup file, Qt's own
// options left alone, everything else a wrong command line.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/command_line.h"

namespace plotvane {
namespace {

using Request = WindowArguments::Request;

// The words are taken by value, so argv can point into storage that is writable and lives until
// the call returns. The program name goes in before the pointers are taken, because a later insert
// could move the strings and leave the pointers dangling.
WindowArguments Read(std::vector<std::string> words) {
  words.insert(words.begin(), "plotvane");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  return ReadWindowArguments(static_cast<int>(argv.size()), argv.data());
}

struct Case {
  std::vector<std::string> words;
  Request request;
  std::string file;
};

TEST(WindowArgumentsTest, EachCommandLineAsksForWhatItSays) {
  // Where a byte such as \xDC is followed by a letter that is also a hex digit, the literal is
  // split; joined, the b of "bung" would become part of the escape.
  const Case cases[] = {
      {{}, Request::Run, ""},
      {{"lesson.tvo"}, Request::Run, "lesson.tvo"},
      {{"-h"}, Request::Help, ""},
      {{"--help"}, Request::Help, ""},
      {{"-v"}, Request::Version, ""},
      {{"--version"}, Request::Version, ""},
      {{"-platform", "offscreen", "lesson.tvo"}, Request::Run, "lesson.tvo"},
      {{"-style=fusion", "-reverse", "lesson.tvo"}, Request::Run, "lesson.tvo"},
      {{"--", "-odd name.tvo"}, Request::Run, "-odd name.tvo"},
      {{"\xDC" "bung.tvo"}, Request::Run, "\xDC" "bung.tvo"},  // not UTF-8: the bytes stay
      {{"--version", "extra"}, Request::Wrong, ""},
      {{"--help", "--version"}, Request::Wrong, ""},
      {{"--frobnicate"}, Request::Wrong, ""},
      {{"-x"}, Request::Wrong, ""},
      {{"a.tvo", "b.tvo"}, Request::Wrong, ""},
      {{"-platform"}, Request::Wrong, ""},
  };
  for (const Case& c : cases) {
    // The joined words name the failing row in the test's output.
    std::string shown;
    for (const std::string& word : c.words) shown += word + " ";
    SCOPED_TRACE(shown);
    const WindowArguments arguments = Read(c.words);
    EXPECT_EQ(arguments.request, c.request);
    EXPECT_EQ(arguments.file, c.file);
    // The problem text is filled exactly when the request is Wrong, so a refused command line has
    // a reason to show and an accepted one has none.
    EXPECT_EQ(arguments.problem.empty(), c.request != Request::Wrong) << arguments.problem;
  }
}

}  // namespace
}  // namespace plotvane
