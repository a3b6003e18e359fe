// The log file: its entries byte for byte, a log that cannot be written,
// and the Log-file window's choices.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/logic/log_operations.h"
#include "tests/core/file_fixture.h"
#include "tests/core/program_fixture.h"

namespace plotvane::testing {
namespace {

class LogFileTest : public ProgramTest {
 protected:
  // The folder member is already constructed when this body runs, so LogPath can use it. Setting
  // the path here keeps each test's log inside its own test folder.
  LogFileTest() { session().log.SetPath(LogPath()); }
  std::string LogPath() const { return (folder / "TARVO.LOG").string(); }
  // A failed ASSERT leaves only this helper, and the calling test carries on. Tests that expect a
  // refusal call ChooseLog themselves.
  void Choose(int choice) { ASSERT_TRUE(ChooseLog(session(), ui, choice)); }

  TestFolder folder{"log"};
};

TEST_F(LogFileTest, EverythingModeKeepsEquationsAndTheirResults) {
  Choose(kLogChoiceEverything);
  Enter("y = 2 * x");
  Enter("a = 1, b = 2");
  Enter("", "3 + 4");
  Enter("y = 2 3");
  // Closed before reading, so the comparison does not depend on when an open log reaches the disk.
  session().log.Close();
  // An entry starts with three line breaks, each stored as CR LF, followed by the input and then
  // its results or error number. A plain curve such as y = 2 * x has no result line.
  EXPECT_EQ(Read(LogPath()),
            "\r\n\r\n\r\ny = 2 * x"
            "\r\n\r\n\r\na = 1, b = 2\r\na = 1\r\nb = 2"
            "\r\n\r\n\r\n3 + 4\r\ny = 7"
            "\r\n\r\n\r\ny = 2 3\r\nError number 19");
}

TEST_F(LogFileTest, ErrorsModeKeepsOnlyTheFailingEquations) {
  Choose(kLogChoiceErrors);
  Enter("y = x");
  Enter("y = 2 3", "b = 1");
  session().log.Close();
  // The order differs from the other mode: the error number comes first, then the contents of the
  // fields. The valid y = x leaves no trace.
  EXPECT_EQ(Read(LogPath()), "\r\n\r\n\r\nError number 19\r\ny = 2 3\r\nb = 1");
}

TEST_F(LogFileTest, ALogThatCannotBeWrittenIsSwitchedOffWithError40) {
  session().log.SetPath("/dev/full");
  Choose(kLogChoiceEverything);
  Enter("y = x");
  EXPECT_EQ(Error(), kErrCannotWriteLog);
  EXPECT_EQ(ui.shownText, "/dev");  // the folder is named
  EXPECT_EQ(session().settings.logMode, kLogOff);
  EXPECT_FALSE(session().log.IsOpen());
  EXPECT_EQ(Curves().count, 1);  // the curve itself is drawn

  session().log.SetPath((folder / "no" / "TARVO.LOG").string());
  ui.CloseErrorWindow();
  EXPECT_FALSE(ChooseLog(session(), ui, kLogChoiceErrors));
  EXPECT_EQ(Error(), kErrCannotWriteLog);
  EXPECT_EQ(ui.shownOwner, kLogFileWindow);
  EXPECT_EQ(session().settings.logMode, kLogOff);
}

// Where the current folder takes no file (a program started from the menu
// in a folder of the system's), the log goes to the user's state folder,
// which is made; every failure names the folder it was written in.
TEST_F(LogFileTest, ALogTheCurrentFolderCannotTakeGoesToTheStateFolder) {
  const std::string state = (folder / "state" / "plotvane").string();
  const std::string closed = (folder / "closed" / "TARVO.LOG").string();  // a folder that takes no file
  session().log.SetPath(closed);
  session().log.SetFallbackFolder(state);
  EXPECT_EQ(session().log.Place(), state + "/TARVO.LOG");  // what the Log-file window shows
  Choose(kLogChoiceEverything);
  Enter("y = x");
  EXPECT_EQ(session().log.Path(), state + "/TARVO.LOG");
  EXPECT_EQ(session().log.Place(), state + "/TARVO.LOG");
  session().log.Close();
  EXPECT_EQ(Read(state + "/TARVO.LOG"), "\r\n\r\n\r\ny = x");
  Choose(kLogChoiceDelete);  // deletes the log where it is
  EXPECT_FALSE(fs::exists(state + "/TARVO.LOG"));

  // A writable current folder keeps the log.
  session().log.SetPath(LogPath());
  EXPECT_EQ(session().log.Place(), LogPath());
  Choose(kLogChoiceErrors);
  EXPECT_EQ(session().log.Path(), LogPath());

  // Neither place can be written: the message names the folder.
  Put(folder / "plain", "");
  session().log.SetPath(closed);
  session().log.SetFallbackFolder((folder / "plain" / "plotvane").string());
  EXPECT_FALSE(ChooseLog(session(), ui, kLogChoiceErrors));
  EXPECT_EQ(Error(), kErrCannotWriteLog);
  EXPECT_EQ(ui.shownText, (folder / "plain" / "plotvane").string());
}

TEST(UserLogFolderTest, IsTheStateFolderOfTheXdgRules) {
  EXPECT_EQ(UserLogFolder("/srv/state", "/home/pupil"), "/srv/state/plotvane");
  EXPECT_EQ(UserLogFolder(nullptr, "/home/pupil"), "/home/pupil/.local/state/plotvane");
  EXPECT_EQ(UserLogFolder("relative", "/home/pupil"), "/home/pupil/.local/state/plotvane");
  EXPECT_EQ(UserLogFolder("", nullptr), "");
}

TEST_F(LogFileTest, CancelLeavesTheLogCompleteOnTheDisk) {
  Choose(kLogChoiceEverything);
  Enter("y = x");
  CancelLog(session());
  EXPECT_EQ(session().settings.logMode, kLogEverything);
  EXPECT_TRUE(session().log.IsOpen());
  // Read while the log is still open: the entry must already be on the disk after Cancel, without
  // a Close.
  EXPECT_EQ(Read(LogPath()), "\r\n\r\n\r\ny = x");
  EXPECT_EQ(LogChoiceOf(session().settings.logMode), kLogChoiceEverything);
}

TEST_F(LogFileTest, DeleteRemovesTheLogAndRefusesAProtectedOne) {
  Choose(kLogChoiceDelete);  // no log yet: closes silently
  EXPECT_EQ(Error(), 0);
  Choose(kLogChoiceErrors);
  Enter("y = (");
  Choose(kLogChoiceDelete);
  EXPECT_FALSE(fs::exists(LogPath()));
  EXPECT_EQ(session().settings.logMode, kLogOff);

  // On POSIX systems removing a file depends on the rights of its folder, not on those of the
  // file. A plain removal would succeed here, so the read-only mode has to be respected
  // explicitly.
  Put(LogPath(), "kept");
  ::chmod(LogPath().c_str(), 0444);
  EXPECT_FALSE(ChooseLog(session(), ui, kLogChoiceDelete));
  EXPECT_EQ(Error(), kErrCannotDeleteLog);
  EXPECT_EQ(Read(LogPath()), "kept");
}

TEST_F(LogFileTest, DeleteRemovesOnlyThePlainFileTheLogAppendsTo) {
  Choose(kLogChoiceErrors);
  Enter("y = (");
  // Differs from the log's name only in case, which makes it a separate file on a case-sensitive
  // file system. It must survive the deletion.
  Put(folder / "tarvo.log", "another program's log");
  Choose(kLogChoiceDelete);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"tarvo.log"});

  fs::create_directory(LogPath());  // a folder of the log's name
  EXPECT_FALSE(ChooseLog(session(), ui, kLogChoiceDelete));
  EXPECT_EQ(Error(), kErrCannotDeleteLog);
  EXPECT_TRUE(fs::is_directory(LogPath()));
}

// Stands for the window, and for another program that logs to the same
// file while this one shows an error.
class SharedLogUserInterface final : public UserInterface {
 public:
  // Keeps references without owning them, so the interface and the other log must outlive this
  // object. Calls are passed on unchanged except for ShowErrorWindow.
  SharedLogUserInterface(PlainUserInterface& ui, LogFile& other) : ui_(ui), other_(other) {}
  InputField& Field(int index) override { return ui_.Field(index); }
  std::uint32_t TickCount() override { return ui_.TickCount(); }
  void ShowErrorWindow(int code, const char* text, int owner) override {
    // Written before the window is shown, which puts it in the middle of ProcessEnter, at the
    // moment when a half-written entry could be split.
    other_.Write("\n\n\nthe other program");
    ui_.ShowErrorWindow(code, text, owner);
  }
  void CloseErrorWindow() override { ui_.CloseErrorWindow(); }
  void SetBusy(bool busy) override { ui_.SetBusy(busy); }
  void InvalidateGraph() override { ui_.InvalidateGraph(); }
  void ShowMessage(const std::string& text, const std::string& caption) override { ui_.ShowMessage(text, caption); }

 private:
  PlainUserInterface& ui_;
  LogFile& other_;
};

TEST_F(LogFileTest, AnEntryIsWrittenWholeSoThatAnotherProgramCannotComeBetweenItsLines) {
  Choose(kLogChoiceEverything);
  LogFile other;
  other.SetPath(LogPath());
  ASSERT_TRUE(other.Open());
  SharedLogUserInterface shared(ui, other);
  ui.Plain(kEquationField1).Type("y = 2 3");
  // Called directly so that the error passes through the wrapper.
  ProcessEnter(session(), shared);
  // The other entry comes first and this one follows in one piece. Had the input been written
  // before the error was shown, the other program's line would stand between "y = 2 3" and its
  // error number.
  EXPECT_EQ(Read(LogPath()), "\r\n\r\n\r\nthe other program\r\n\r\n\r\ny = 2 3\r\nError number 19");
}

TEST_F(LogFileTest, TheLogFollowsNoLinkThatAnotherUserPlantedInASharedFolder) {
  const fs::path shared = folder / "tmp";
  fs::create_directory(shared);
  MakeShared(shared);
  Put(folder / "grades.txt", "the grades");
  // Planting a link as another user needs special rights, so without them the test is skipped
  // rather than failed.
  if (!PlantForeignLink(folder / "grades.txt", shared / "TARVO.LOG")) GTEST_SKIP() << "needs the administrator";
  session().log.SetPath((shared / "TARVO.LOG").string());
  EXPECT_FALSE(ChooseLog(session(), ui, kLogChoiceEverything));
  EXPECT_EQ(Error(), kErrCannotWriteLog);
  // Refusing is not enough: the file behind the link must also be unchanged, neither emptied nor
  // appended to.
  EXPECT_EQ(Read(folder / "grades.txt"), "the grades");
}

}  // namespace
}  // namespace plotvane::testing
