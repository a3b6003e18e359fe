// Setup files: the writer byte for byte, the tolerant reader, Read setup
// and Save setup on the program state with their protections and errors.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <iterator>

#include "app/logic/setup_operations.h"
#include "settings/setup_file.h"
#include "tests/core/file_fixture.h"
#include "tests/core/program_fixture.h"

namespace plotvane::testing {
namespace {

// The text format is tested first, with SetupText and ReadSetupText working on plain SetupContents
// values and no files. The commands SaveSetup and ReadSetupCommand follow, run on a program state
// with real files in a test folder, where the checks look at the error, the state and what is left
// on disk. This constant is the text of a freshly started program; it serves as the writer's
// expected output and again as input for the reader. It has no line end after its last line, so a
// test that appends a block has to add one first.
constexpr char kDefaultSetup[] =
    "Tarvo setup \"lesson\"\r\n"
    "\"\"   Font name\r\n"
    "22 500   Font height and thickness\r\n"
    "-10 10 -10 10   Axes\r\n"
    "0   Color\r\n"
    "0   Log-file\r\n"
    "5 0 1 1   Number format\r\n"
    "Button number 1:\r\n"
    "\r\n"
    "\"Line\"   Name\r\n"
    "\"y   =   a * x  +  b\"   Formula 1\r\n"
    "\"a = 2,   b = -3\"   Formula 2";

TEST(SetupTextTest, WritesTheHeaderAndOneBlockPerButton) {
  ProgramState state;
  StartProgram(state);
  EXPECT_EQ(SetupText("lesson", CurrentSetup(state)), kDefaultSetup);

  SetupContents c = CurrentSetup(state);
  // Axes are written with six significant digits: 0.1234567 becomes 0.123457, and 1e7 becomes
  // 1e+07.
  c.axes = Axes{0.1234567f, 2.5f, -1e-5f, 1e7f, 1, 1};
  c.buttons.entries[0].name = "say \"hi\"";
  // The count alone decides how many blocks are written. Entry 0 keeps its name here and appears
  // again once the count is 1.
  c.buttons.count = 0;
  const std::string text = SetupText("x", c);
  EXPECT_NE(text.find("0.123457 2.5 -1e-05 1e+07   Axes\r\n"), std::string::npos) << text;
  // The expected text is exactly 23 characters long, so a line end after it would shift the tail
  // and fail.
  EXPECT_EQ(text.substr(text.size() - 23), "5 0 1 1   Number format");  // no buttons, no line end
  c.buttons.count = 1;
  // Double quotes enclose a text in the file, so those inside a name are written as single quotes.
  EXPECT_NE(SetupText("x", c).find("\"say 'hi'\"   Name"), std::string::npos);
}

TEST(ReadSetupTextTest, ReadsWhatTheWriterWrote) {
  SetupContents written;
  // The values differ from what a fresh SetupContents holds (axes from -10, color 0, 5 digits), so
  // a line that the reader skipped would show up as a wrong value.
  written.fontName = "Courier";
  written.fontHeight = 30;
  written.fontWeight = 700;
  written.axes = Axes{-2, 3, 0, 50, 1, 1};
  written.color = 7;
  written.logMode = 2;
  written.format = NumberFormat{8, 1, 0, 0};
  written.buttons.SetDefault();
  written.buttons.entries[1] = ButtonSlot{"Parabola", "y = x ^ 2", "", true};
  written.buttons.count = 2;
  SetupContents read;
  ReadSetupText(SetupText("lesson", written), read);
  EXPECT_EQ(read.fontName.Str(), "Courier");
  EXPECT_EQ(read.fontHeight, 30);
  EXPECT_EQ(read.fontWeight, 700);
  EXPECT_FLOAT_EQ(read.axes.xFrom, -2);
  EXPECT_FLOAT_EQ(read.axes.yTo, 50);
  EXPECT_EQ(read.color, 7);
  EXPECT_EQ(read.logMode, 2);
  EXPECT_EQ(read.format.digits, 8);
  EXPECT_EQ(read.format.pointSeparator, 1);
  ASSERT_EQ(read.buttons.count, 2);
  EXPECT_EQ(read.buttons.entries[1].name.Str(), "Parabola");
  EXPECT_EQ(read.buttons.entries[1].formula1.Str(), "y = x ^ 2");
  EXPECT_EQ(read.buttons.entries[1].formula2.Str(), "");
  EXPECT_FALSE(read.buttons.entries[2].defined);
}

// xFrom and yTo are the first and last number of the axes line, so a line that is read only in
// part shows in yTo. firstName is compared only when buttons is above 0.
struct HandMadeCase {
  const char* what;
  std::string text;
  float xFrom, yTo;
  int color, digits, buttons;
  const char* firstName;
};

// Names the case in googletest's messages by its description, as the raw text may be long or
// binary.
void PrintTo(const HandMadeCase& c, std::ostream* os) { *os << c.what; }

class HandMadeSetupTest : public ::testing::TestWithParam<HandMadeCase> {};

// What is not there or cannot be read keeps its value; nothing overruns.
TEST_P(HandMadeSetupTest, IsReadAsFarAsItGoes) {
  const HandMadeCase& c = GetParam();
  SetupContents s;
  // The buttons are an exception to keeping old values: the defaults are set here, yet the cases
  // without a button block expect a count of 0. Reading therefore starts the list anew.
  s.buttons.SetDefault();
  ReadSetupText(c.text, s);
  EXPECT_FLOAT_EQ(s.axes.xFrom, c.xFrom);
  EXPECT_FLOAT_EQ(s.axes.yTo, c.yTo);
  EXPECT_EQ(s.color, c.color);
  EXPECT_EQ(s.format.digits, c.digits);
  ASSERT_EQ(s.buttons.count, c.buttons);
  if (c.buttons > 0) {
    EXPECT_EQ(s.buttons.entries[0].name.Str(), c.firstName);
  }
  // The loop covers the slots beyond the count too. The limits are 19 characters for a name and
  // 199 for a formula, so the 250-character texts below must be cut.
  for (const ButtonSlot& slot : s.buttons.entries) {
    EXPECT_LE(slot.name.View().size(), 19u);
    EXPECT_LE(slot.formula1.View().size(), 199u);
  }
}

// Some cases depend on exact numbers. In "-5 x 7 8" the x ends the line, so xFrom becomes -5 while
// yTo stays 10. The long color line has "3" and 298 blanks before the cut at 299; if "8 1 1 1"
// counted as a line of its own, the following lines would shift and the digits would not be 6. The
// garbage is built with its length, 19, because its first byte is zero and would otherwise end the
// string at once.
INSTANTIATE_TEST_SUITE_P(
    Files, HandMadeSetupTest,
    ::testing::Values(
        HandMadeCase{"commas as blanks, unix line ends",
                     "T\n\"\"   Font name\n22 500\n-1, 2, -3, 4,   Axes\n3\n0\n7,1,1,1\nButton number 1:\n\n\"A\"\n\"y = x\"\n\"\"",
                     -1, 4, 3, 7, 1, "A"},
        HandMadeCase{"missing lines keep their values", "Tarvo setup \"x\"\r\n\"Arial\"\r\n", -10, 10, 0, 5, 0, ""},
        HandMadeCase{"a number that cannot be read ends its line",
                     "T\n\"\"\n22 500\n-5 x 7 8\n9\n0\n5 0 1 1\n", -5, 10, 0, 5, 0, ""},
        HandMadeCase{"values out of range keep the old ones", "T\n\"\"\n22 500\n1 2 3 4\n99\n0\n-3 0 1 1\n", 1, 4, 0, 5,
                     0, ""},
        HandMadeCase{"last line without line end",
                     std::string(kDefaultSetup) + "\r\nButton number 2:\r\n\r\n\"B\"   Name\r\n\"y = 2\"\r\n\"\"", -10, 10, 0,
                     5, 2, "Line"},
        // An overlong line is its first 299 characters: its rest is no line
        // of its own, so the lines after it keep their meaning.
        HandMadeCase{"a 2000-character line is cut", "T\n\"" + std::string(2000, 'f') + "\"\n22 500\n-1 1 -1 1\n", -1,
                     1, 0, 5, 0, ""},
        HandMadeCase{"a 400-character color line is cut",
                     "T\n\"\"\n22 500\n-1 1 -1 1\n3" + std::string(298, ' ') + "8 1 1 1 7 7 7   Color\n0\n6 1 1 1\n"
                     "Button number 1:\n\n\"A\"\n\"y = x\"\n\"\"",
                     -1, 1, 3, 6, 1, "A"},
        HandMadeCase{"a long button name is cut",
                     "T\n\"\"\n22 500\n-1 1 -1 1\n2\n0\n5 0 1 1\nButton number 1:\n\n\"" + std::string(250, 'n') +
                         "\"\n\"" + std::string(250, 'y') + "\"\n\"\"",
                     -1, 1, 2, 5, 1, "nnnnnnnnnnnnnnnnnnn"},
        HandMadeCase{"binary garbage", std::string("\x00\xff\x7f\"\r\x01\n\n\n\x80\x81,,,\n\"\"\"\n", 19) + std::string(40, '\0'),
                     -10, 10, 0, 5, 0, ""}));

class SetupCommandTest : public ProgramTest {
 protected:
  std::string PathOf(const std::string& name) { return (folder / name).string(); }
  bool Save(const std::string& name, bool overwrite = true) {
    // SaveSetup writes the completed file name back into the path it is given, so it gets a local
    // variable.
    std::string path = PathOf(name);
    // Cleared on every call, so that the flag tells about the latest save only.
    asked = false;
    return SaveSetup(state, ui, path, [&](const std::string&) {
      asked = true;
      return overwrite;
    });
  }
  SetupRead ReadBack(const std::string& name) {
    std::string path = PathOf(name);
    // An error window left from an earlier step would otherwise be taken for the result of this
    // read.
    ui.CloseErrorWindow();
    return ReadSetupCommand(state, ui, path, places);
  }
  void MakeReadOnly(const std::string& name) { ::chmod(PathOf(name).c_str(), 0444); }

  TestFolder folder{"setup"};
  SetupPlaces places;
  bool asked = false;
};

TEST_F(SetupCommandTest, SaveChangeEverythingAndReadBringsItAllBack) {
  Enter("y = x");
  Settings& s = session().settings;
  s.axes = Axes{-2, 3, 0, 50, 1, 10};
  s.currentColor = 4;
  s.numberFormat = NumberFormat{3, 1, 0, 0};
  state.buttons.entries[1] = ButtonSlot{"Two", "y = 2", "a = 1", true};
  state.buttons.count = 2;
  state.font.name = "Courier";
  ASSERT_TRUE(Save("lesson"));
  EXPECT_FALSE(asked);
  // The extension has been added, and no temporary file is left beside the setup.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"lesson.tvo"});

  const SetupContents saved = CurrentSetup(state);
  // Puts the defaults back, so that whatever matches afterwards must have come from the file.
  StartProgram(state);
  const SetupRead read = ReadBack("lesson");  // .tvo is added
  ASSERT_TRUE(read.read);
  EXPECT_TRUE(read.fontChanged);
  // Comparing the two states as text covers the font, axes, color, log mode, number format and
  // buttons at once. Both use the name "x" because the name is part of the first line.
  EXPECT_EQ(SetupText("x", CurrentSetup(state)), SetupText("x", saved));
  EXPECT_FALSE(ReadBack("lesson").fontChanged);  // the same font is kept
}

TEST_F(SetupCommandTest, AZeroButtonSetupRemovesEveryButton) {
  state.buttons.count = 0;
  state.buttons.entries = {};
  ASSERT_TRUE(Save("empty"));
  // The restart brings the default button back, so the count of 0 below is the work of the read.
  StartProgram(state);
  ASSERT_TRUE(ReadBack("empty").read);
  EXPECT_EQ(state.buttons.count, 0);
}

TEST_F(SetupCommandTest, AnExistingFileIsOverwrittenOnlyWhenTheUserSaysYes) {
  Put(folder / "old.tvo", "the old setup");
  EXPECT_FALSE(Save("old", false));
  EXPECT_TRUE(asked);
  EXPECT_EQ(Read(folder / "old.tvo"), "the old setup");
  EXPECT_TRUE(Save("old", true));
  // Tarvo setup "old" is 17 characters long.
  EXPECT_EQ(Read(folder / "old.tvo").substr(0, 17), "Tarvo setup \"old\"");
}

TEST_F(SetupCommandTest, AProtectedFileIsRefusedInAnyCaseOfItsName) {
  Put(folder / "standard.tvo", "protected");
  MakeReadOnly("standard.tvo");
  // The typed name differs from the file's only in case. The protection is checked before the
  // question about overwriting, so the user is not asked about a file that will be refused anyway.
  EXPECT_FALSE(Save("STANDARD"));
  EXPECT_EQ(Error(), kErrStandardProtected);
  EXPECT_FALSE(asked);
  Put(folder / "Lesson.TVO", "mine");
  MakeReadOnly("Lesson.TVO");
  ui.CloseErrorWindow();
  EXPECT_FALSE(Save("lesson"));
  EXPECT_EQ(Error(), kErrFileProtected);
  // The message gives the name as it is on disk, not as it was typed.
  EXPECT_NE(ui.shownText.find("Lesson.TVO"), std::string::npos) << ui.shownText;
  EXPECT_EQ(Read(folder / "standard.tvo"), "protected");
  EXPECT_EQ(Read(folder / "Lesson.TVO"), "mine");
  // On a file system that tells cases apart, a save that missed the match would have left a second
  // file here.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Lesson.TVO", "standard.tvo"}));
}

TEST_F(SetupCommandTest, AFailedWriteKeepsTheOldFile) {
  Put(folder / "lesson.tvo", "the teacher's setup");
  {
    FileSizeLimit limit(64);  // a disk that fills up during the write
    // Save answers yes to overwriting, so the old text survives because of how the file is written
    // and not because the user refused. The limit ends with the block, before the checks below.
    EXPECT_FALSE(Save("lesson"));
  }
  EXPECT_EQ(Error(), kErrWriteFailed);
  EXPECT_EQ(Read(folder / "lesson.tvo"), "the teacher's setup");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"lesson.tvo"});
  ui.CloseErrorWindow();
  std::string missing = PathOf("no/such/folder/x");
  // A folder that does not exist fails when the file is created, which has its own error code,
  // apart from a write that breaks off.
  EXPECT_FALSE(SaveSetup(state, ui, missing, [](const std::string&) { return true; }));
  EXPECT_EQ(Error(), kErrCannotCreateFile);
}

TEST_F(SetupCommandTest, ANameTheSystemCannotTakeIsError53AndNothingIsWritten) {
  Put(folder / "notes.txt", "the pupil's notes");
  // The length 10 takes in the zero byte after "notes.txt". A system call would stop there and hit
  // the pupil's file, so the name must be refused whole. The second name has 252 letters and
  // becomes 256 with ".tvo", one more than the 255 bytes that common file systems allow.
  for (const std::string& name : {std::string("notes.txt", 10) + ".tvo", std::string(252, 'n')}) {
    ui.CloseErrorWindow();
    EXPECT_FALSE(Save(name));
    EXPECT_EQ(Error(), kErrCannotCreateFile);
  }
  EXPECT_FALSE(asked);
  EXPECT_EQ(Read(folder / "notes.txt"), "the pupil's notes");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"notes.txt"});
  // Reading stops at no zero byte either.
  Put(folder / "notes.tvo", kDefaultSetup);
  // There is a valid setup under notes.tvo, so a read that stopped at the zero byte would succeed
  // here.
  EXPECT_FALSE(ReadBack(std::string("notes.tvo", 10) + ".tvo").read);
  EXPECT_EQ(Error(), kErrCannotReadSetup);
}

TEST_F(SetupCommandTest, NamesInOtherAlphabetsAreTheSystemsNamesAndKeepApart) {
  state.buttons.entries[0].name = "Japan";
  ASSERT_TRUE(Save("日本"));
  state.buttons.entries[0].name = "China";
  ASSERT_TRUE(Save("中国"));
  ASSERT_TRUE(Save("Übung"));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Übung.tvo", "中国.tvo", "日本.tvo"}));
  ASSERT_TRUE(ReadBack("日本").read);
  EXPECT_EQ(state.buttons.entries[0].name.Str(), "Japan");
  // The case rule holds for the letters of the program's code page.
  ASSERT_TRUE(ReadBack("übung.TVO").read);
  // "China" was still the button's name when Übung was saved. The read before this one had set
  // "Japan", so the change shows that the file was found.
  EXPECT_EQ(state.buttons.entries[0].name.Str(), "China");
  // A name that a message cannot show is shown with "?".
  EXPECT_FALSE(ReadBack("한국").read);
  EXPECT_EQ(ui.shownText, (folder / "??").string());
}

// Nothing of a name is cut: ".tvo" is added unless the name ends in it.
TEST_F(SetupCommandTest, NamesWithDotsAreSavedWholeAndKeepApart) {
  // An ending of .TVO in any case counts as the extension and is left out of the setup's name. A
  // name that is nothing but ".tvo" has no extension and gets one.
  const struct {
    const char* typed;
    const char* file;
    const char* name;  // the setup's name in its first line
  } cases[] = {{"Klasse 7.1", "Klasse 7.1.tvo", "Klasse 7.1"},
               {"Klasse 7.2", "Klasse 7.2.tvo", "Klasse 7.2"},
               {"2026.01.05 Parabel", "2026.01.05 Parabel.tvo", "2026.01.05 Parabel"},
               {"notes.txt", "notes.txt.tvo", "notes.txt"},
               {"Old.TVO", "Old.TVO", "Old"},
               {".tvo", ".tvo.tvo", ".tvo"}};
  for (const auto& c : cases) {
    state.buttons.entries[0].name = c.typed;
    std::string path = PathOf(c.typed);
    // The answer to overwriting is no, so a save would fail if two typed names led to the same
    // file.
    ASSERT_TRUE(SaveSetup(state, ui, path, [](const std::string&) { return false; })) << c.typed;
    // The caller gets the full name of the written file back in path.
    EXPECT_EQ(path, PathOf(c.file));
    const std::string firstLine = "Tarvo setup \"" + std::string(c.name) + "\"\r\n";
    EXPECT_EQ(Read(folder / c.file).substr(0, firstLine.size()), firstLine);
  }
  EXPECT_EQ(folder.Names().size(), std::size(cases));
  ASSERT_TRUE(ReadBack("Klasse 7.1").read);
  EXPECT_EQ(state.buttons.entries[0].name.Str(), "Klasse 7.1");
}

// A setup opened from the file manager may have no extension: the name as
// given comes first, then with .tvo; what cannot be read is named as asked.
TEST_F(SetupCommandTest, ANameIsReadAsGivenFirstAndAMissingOneIsNamedAsAsked) {
  places.programFolders = {(folder / "program").string()};
  fs::create_directories(folder / "program");
  Put(folder / "lesson", "Tarvo setup \"x\"\n\"\"\n22 500\n1 2 3 4\n");
  // The two files differ in their first axis number, 1 or 5, which tells below which one was read.
  Put(folder / "lesson.tvo", "Tarvo setup \"x\"\n\"\"\n22 500\n5 6 7 8\n");
  ASSERT_TRUE(ReadBack("lesson").read);
  EXPECT_FLOAT_EQ(session().settings.axes.xFrom, 1);
  ASSERT_TRUE(ReadBack("lesson.tvo").read);
  EXPECT_FLOAT_EQ(session().settings.axes.xFrom, 5);

  // Each name is expected back in the message exactly as asked, with no extension or folder added,
  // even though several places are searched.
  for (const std::string& asked : {PathOf("nothere"), PathOf("nothere.tvo"), std::string("nothere")}) {
    std::string path = asked;
    ui.CloseErrorWindow();
    EXPECT_FALSE(ReadSetupCommand(state, ui, path, places).read);
    EXPECT_EQ(Error(), kErrCannotReadSetup);
    EXPECT_EQ(ui.shownText, asked);
  }

  // A file only in the program's folder, under another case, is read.
  Put(folder / "program" / "NOTHERE.TVO", "Tarvo setup \"x\"\n\"\"\n22 500\n1 2 3 4\n");
  // The path names the test folder, where no such file exists, so its last part is looked up in
  // the program folder without regard to case. xFrom was 5 before, so the 1 comes from this file.
  ASSERT_TRUE(ReadBack("nothere").read);
  EXPECT_FLOAT_EQ(session().settings.axes.xFrom, 1);
}

// The administrator's folder comes before the package's, as the system's
// data folders are ordered; the build folder reads its own first.
TEST(SetupPlacesTest, TheDataFoldersComeInTheirOrderBeforeTheExecutablesShare) {
  using Folders = std::vector<std::string>;
  // With no list given, the two usual data folders stand in. The share folder beside /usr/bin is
  // /usr/share, which is already among them and is not listed twice.
  EXPECT_EQ(SetupPlacesFor("/usr/bin/plotvane", nullptr).programFolders,
            (Folders{"/usr/bin", "/usr/local/share/plotvane", "/usr/share/plotvane"}));
  EXPECT_EQ(SetupPlacesFor("/usr/bin/plotvane", "").programFolders,
            (Folders{"/usr/bin", "/usr/local/share/plotvane", "/usr/share/plotvane"}));
  // The second argument is a list separated by colons. The slash at the end of /srv/school/ is not
  // doubled, the relative entry is dropped, and the executable's own share folder comes last.
  EXPECT_EQ(SetupPlacesFor("/opt/pv/bin/plotvane", "/srv/school/:relative:/usr/share").programFolders,
            (Folders{"/opt/pv/bin", "/srv/school/plotvane", "/usr/share/plotvane", "/opt/pv/share/plotvane"}));
}

// A file that is no setup (a letter, a picture) is error 50 and changes nothing.
TEST_F(SetupCommandTest, AFileThatIsNoSetupIsError50AndKeepsEverything) {
  // ReadSetupText itself takes any first line, as the hand-made cases starting with "T" show. The
  // command demands the header, and it has to do so before the state changes: reading such a text
  // would remove the buttons.
  for (const std::string& bytes : {std::string("Dear parents,\n<b>the trip</b>\n"), std::string("\x89PNG\r\n"),
                                   std::string()}) {
    Put(folder / "notes.tvo", bytes);
    state.buttons.count = 1;
    ui.CloseErrorWindow();
    EXPECT_FALSE(ReadBack("notes").read) << bytes;
    EXPECT_EQ(Error(), kErrCannotReadSetup);
    EXPECT_EQ(ui.shownText, (folder / "notes.tvo").string());
    EXPECT_EQ(state.buttons.count, 1) << "the buttons stay";
  }
  // The header is recognized in capitals too.
  EXPECT_TRUE(IsSetupText("TARVO SETUP \"old\"\r\n"));
}

TEST_F(SetupCommandTest, ReadingASetupOpensTheLogItAsksFor) {
  session().log.SetPath((folder / "TARVO.LOG").string());
  // The sixth line, 2, is the log mode that the test expects as kLogEverything.
  Put(folder / "logged.tvo", "Tarvo setup \"logged\"\n\"\"\n22 500\n-10 10 -10 10\n0\n2\n5 0 1 1\n");
  ASSERT_TRUE(ReadBack("logged").read);
  EXPECT_EQ(session().settings.logMode, kLogEverything);
  EXPECT_TRUE(session().log.IsOpen());
  // A log that cannot be opened switches logging off without a message.
  session().log.SetPath((folder / "missing" / "TARVO.LOG").string());
  ui.CloseErrorWindow();
  ASSERT_TRUE(ReadBack("logged").read);
  EXPECT_EQ(session().settings.logMode, kLogOff);
  EXPECT_EQ(Error(), 0);
}

}  // namespace
}  // namespace plotvane::testing
