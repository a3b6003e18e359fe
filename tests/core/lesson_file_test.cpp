// Lesson files: what they keep, that reading one makes every entry again as
// Enter did, and that a file that is no lesson changes nothing.
#include "app/logic/lesson_file.h"

#include <cstring>

#include "app/logic/slider_operations.h"
#include "graph/colors_operations.h"
#include "graph/view_operations.h"
#include "file_fixture.h"
#include "program_fixture.h"

namespace plotvane {
namespace {

using testing::Put;
using testing::Read;
using testing::TestFolder;

// A second program, to read into.
struct Program {
  // Both members are built before this body runs, so StartProgram gets a complete state. Each
  // Program is separate from the fixture's state and ui, and nothing done in one shows up in the
  // other.
  Program() { StartProgram(state); }
  ProgramState state;
  PlainUserInterface ui;
};

// The fixture's own state and ui act as the teacher's program that writes lessons. The helpers
// change the session directly, and those that set a curve property act on the last curve.
class LessonTest : public testing::ProgramTest {
 protected:
  // A teacher's lesson: three frozen curves of their own colors (the middle
  // one deleted again), a parabola with its letters in the fields, a slider
  // range, a chosen table, the boxes, a number format, a button and the look.
  void PrepareLesson() {
    Enter("y = a * x ^ 2 + b, a = 1, b = -2");
    // Freezing keeps this curve when the next Enter runs. With each curve frozen before the next
    // equation, the table grows to three entries instead of being replaced.
    Freeze(3);
    Enter("y = 2 * x");
    Freeze(5);
    Enter("x = 3", "");
    Freeze(7);
    // Index 2 is "x = 3", the last curve so far. Deleting entry 1 moves it down to index 1, and
    // its derivative mark has to move with it; the reading test looks for the mark there.
    session().equations.curves.derivative[2] = 1;
    session().equations.selectedEntry = 1;
    // Removes "y = 2 * x", the selected entry 1. Left are the parabola and "x = 3", both frozen,
    // and the sine entered next becomes the third entry, not frozen.
    DeleteCurve(session(), ui);
    Enter("y = c * sin(x)", "c = 2");
    Recolor(1);
    state.lessons.sliders.ranges[LetterIndex('c')] = SliderRange{-4, 4, 0.5};
    state.lessons.sliders.ranged[LetterIndex('c')] = true;
    state.lessons.table = TableState{true, -1, 0.25, 9};
    session().settings.grid = true;
    session().settings.tangent = true;
    session().settings.numberFormat = NumberFormat{3, 1, 0, 0};
    state.buttons.entries[0].name.Assign("Welle");
    ChooseLook(session(), ui, Look::Classroom);
    // 0.5 is held exactly by a float and a double, so the steps can be compared without a
    // tolerance after a trip through the file's decimal text.
    axes() = Axes{-5, 5, -3, 3, 0.5f, 0.5f};
    session().settings.relations = true;
  }
  // Needs at least one curve: the index is count - 1, the entry made last. The color is set first
  // through Recolor, on the same entry.
  void Freeze(int color) {
    Recolor(color);
    session().equations.curves.frozen[session().equations.curves.count - 1] = 1;
  }
  void Recolor(int color) { session().equations.curves.color[session().equations.curves.count - 1] = color; }

  // The compiled bytes of all curves, up to the end of the last one. The length is passed
  // explicitly because code may hold zero bytes, at which a plain C string would stop.
  std::string Code() const {
    const CurveTable& c = Curves();
    return std::string(reinterpret_cast<const char*>(&state.session.language.code.bytes[0]), c.End());
  }
};

TEST_F(LessonTest, ReadingMakesEveryEntryAgainAndWritesTheSameBytes) {
  PrepareLesson();
  const std::string text = CurrentLessonText(state, ui);
  const std::string code = Code();
  const CurveTable before = Curves();
  ASSERT_EQ(before.count, 3);

  Program fresh;
  // Reads into a second program, so that a value the reader forgets cannot pass the checks by
  // being left over from PrepareLesson.
  LessonRead read = ReadLessonBytes(fresh.state, fresh.ui, text, "lesson.pvl");
  ASSERT_TRUE(read.read);
  EXPECT_EQ(fresh.ui.errorReports, 0);
  const CurveTable& after = fresh.state.session.equations.curves;
  ASSERT_EQ(after.count, 3);
  for (int e = 0; e < 3; ++e) {
    // Entries are compared index by index, so their order counts as well as their contents.
    SCOPED_TRACE(e);
    EXPECT_EQ(after.color[e], before.color[e]);
    EXPECT_EQ(after.frozen[e], before.frozen[e]);
    EXPECT_EQ(after.typed[e], before.typed[e]);
    EXPECT_EQ(after.derivative[e], before.derivative[e]);
  }
  EXPECT_EQ(after.typed[1][0], "x = 3");  // the deleted entry took its text with it
  EXPECT_EQ(after.derivative[1], 1);
  // The same statements, compiled from the texts as Enter compiled them.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&fresh.state.session.language.code.bytes[0]), after.End()),
            code);
  // The fields show the texts of the last Enter, not those of the frozen curves. Filling them by
  // reading does not mark them as modified by the user.
  EXPECT_EQ(fresh.ui.Field(kEquationField2).Text(), "c = 2");
  EXPECT_FALSE(fresh.ui.Field(kEquationField1).IsModified());
  const Settings& s = fresh.state.session.settings;
  EXPECT_TRUE(s.grid && s.tangent && s.relations);
  EXPECT_EQ(s.look, Look::Classroom);
  EXPECT_EQ(s.axes.yStep, 0.5f);
  EXPECT_EQ(s.numberFormat.digits, 3);
  EXPECT_EQ(fresh.state.buttons.entries[0].name.Str(), "Welle");
  EXPECT_EQ(fresh.state.lessons.sliders.ranges[LetterIndex('c')].step, 0.5);
  EXPECT_EQ(fresh.state.lessons.table.rows, 9);
  // Writing the second program again must give the same text. This covers all that the file keeps,
  // including values without a check of their own above.
  EXPECT_EQ(CurrentLessonText(fresh.state, fresh.ui), text);
}

TEST_F(LessonTest, TheFileBeginsWithItsFormatAndKeepsTypedTexts) {
  // The blank after \xB7 also ends the escape: a hex escape takes every hex digit that follows, so
  // a 3 directly behind it would become part of the number.
  Enter("y = x ^ 2 \xB7 3");  // the fields' "·" in Windows-1252
  const std::string text = CurrentLessonText(state, ui);
  // rfind with position 0 can only match at the very start, which makes this a test for a prefix.
  EXPECT_EQ(text.rfind("{\n  \"format\": \"plotvane-lesson\",\n  \"version\": 1,", 0), 0u) << text;
  EXPECT_NE(text.find("y = x ^ 2 \xC2\xB7 3"), std::string::npos);  // UTF-8 in the file
  EXPECT_TRUE(BeginsAsLesson(text));
}

TEST_F(LessonTest, AnEntryThatIsAnErrorComesLastIntoTheFieldsWithItsError) {
  Enter("y = x + 1");
  Freeze(2);
  std::string text = CurrentLessonText(state, ui);
  const std::string good = "\"y = x + 1\"";
  // Replaces each whole quoted text, wherever the lesson holds it. The loop ends because the new
  // text does not contain the old one.
  for (std::size_t at; (at = text.find(good)) != std::string::npos;) text.replace(at, good.size(), "\"y = 2 3\"");

  // The error number comes from typing the same text into a separate program and pressing Enter,
  // so the test follows the live behavior instead of a fixed number.
  const int expected = [] {
    Program other;
    other.ui.Plain(kEquationField1).Type("y = 2 3");
    ProcessEnter(other.state.session, other.ui);
    return other.ui.shownCode;
  }();
  // Without an error here, the comparison below could succeed with 0 on both sides and prove
  // nothing.
  ASSERT_NE(expected, 0);
  // Gives the program a frozen curve and a current one before reading. The count of 0 below shows
  // that reading clears even frozen curves.
  Enter("y = x ^ 3");
  Freeze(4);
  Enter("y = 5");
  // The read succeeds although its entry does not compile: the file is a proper lesson, and the
  // error belongs to the equation.
  ASSERT_TRUE(ReadLessonBytes(state, ui, text, "lesson.pvl").read);
  EXPECT_EQ(Error(), expected);
  EXPECT_EQ(ui.Field(kEquationField1).Text(), "y = 2 3");
  EXPECT_TRUE(session().language.error.Pending());
  EXPECT_EQ(Curves().count, 0);  // the lesson's only entry is the wrong one
  EXPECT_EQ(session().settings.currentColor, 0);
}

TEST_F(LessonTest, MissingKeysTakeTheStartValuesAndUnknownOnesAreNoted) {
  // Moves three settings away from their start values first. Reading must bring them back to 10, 1
  // and false, since the lesson text names none of them.
  axes().xTo = 20;
  state.buttons.count = 0;
  session().settings.grid = true;
  const std::string text =
      "{\"format\": \"plotvane-lesson\", \"version\": 3, \"fields\": [\"y = x\", \"\"],"
      " \"entries\": [{\"fields\": [\"y = x\", \"\"], \"color\": 4, \"frozen\": false, \"kind\": \"relation\"}],"
      " \"comet\": {\"tail\": [1, 2]}}";
  // A higher version and unknown keys, both inside an entry and at the top, do not stop the read.
  // The error window only notes them, with the file's name.
  ASSERT_TRUE(ReadLessonBytes(state, ui, text, "later.pvl").read);
  EXPECT_EQ(Error(), kErrLessonNeedsNewer);
  EXPECT_NE(ui.shownText.find("later.pvl"), std::string::npos);
  ASSERT_EQ(Curves().count, 1);
  EXPECT_EQ(Curves().color[0], 4);
  EXPECT_EQ(Curves().frozen[0], 0);
  EXPECT_EQ(axes().xTo, 10);
  EXPECT_EQ(state.buttons.count, 1);
  EXPECT_FALSE(session().settings.grid);
}

TEST_F(LessonTest, AFileThatIsNoLessonIsRefusedAndChangesNothing) {
  // Starts from a program with many settings changed, so that a refused file which resets or
  // overwrites even one of them shows in the lesson text.
  PrepareLesson();
  const std::string lesson = CurrentLessonText(state, ui);
  // Left open on purpose: each case adds a key and the closing brace. Format and version are
  // already valid, so the refusal must come from what is added.
  const std::string prefix = "{\"format\": \"plotvane-lesson\", \"version\": 1, ";
  // The expected codes also fix which check comes first. Twenty megabytes of blanks are too large
  // rather than no lesson, while half a lesson still has its format line and so counts as damaged.
  // The huge color is 2^64 - 1, which would turn into -1 if it were cut to an int before the range
  // check.
  const struct {
    const char* name;
    std::string bytes;
    int code;
  } cases[] = {
      {"junk", "\x89PNG\r\n\x1a\n garbage", kErrNotALesson},
      {"a setup", "Tarvo setup\r\nButton number 1:\r\n", kErrNotALesson},
      {"another format", "{\"format\": \"something-else\", \"version\": 1}", kErrNotALesson},
      {"cut short", lesson.substr(0, lesson.size() / 2), kErrLessonDamaged},
      {"blanks", std::string(20 * 1024 * 1024, ' '), kErrLessonTooLarge},
      {"a long formula", prefix + "\"fields\": [\"y = " + std::string(100000, '1') + "\", \"\"]}", kErrLessonTooLarge},
      {"deep nesting", prefix + "\"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
       kErrLessonDamaged},
      {"no version", "{\"format\": \"plotvane-lesson\"}", kErrLessonDamaged},
      {"a text that is a number", prefix + "\"x\": 5}", kErrLessonDamaged},
      {"an axis beyond a float", prefix + "\"axes\": {\"x\": [-1e300, 10, 1]}}", kErrLessonOutOfRange},
      {"color 12", prefix + "\"color\": 12}", kErrLessonOutOfRange},
      {"digits 99", prefix + "\"numbers\": [99, 0, 1, 1]}", kErrLessonOutOfRange},
      {"a huge integer", prefix + "\"color\": 18446744073709551615}", kErrLessonOutOfRange},
      {"a slider from above to", prefix + "\"sliders\": [{\"letter\": \"a\", \"range\": [5, -5, 1]}]}",
       kErrLessonOutOfRange},
      {"a table step of 0", prefix + "\"table\": {\"from\": 0, \"step\": 0, \"rows\": 5}}", kErrLessonOutOfRange},
      {"too many entries", prefix + "\"entries\": [" + [] {
         std::string e;
         // The first round adds "{}" and the others ",{}", giving 60 entries and 59 commas. The
         // JSON is well formed, and only the number of entries is wrong.
         for (int i = 0; i < 60; ++i) e += std::string(i ? "," : "") + "{}";
         return e;
       }() + "]}",
       kErrLessonOutOfRange},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui.CloseErrorWindow();
    EXPECT_FALSE(ReadLessonBytes(state, ui, c.bytes, "bad.pvl").read);
    EXPECT_EQ(Error(), c.code);
    EXPECT_EQ(CurrentLessonText(state, ui), lesson);
  }
}

TEST_F(LessonTest, SaveAddsTheExtensionAndReadFindsTheFileWithout) {
  TestFolder folder("lesson");
  Enter("y = x ^ 2 - 4");
  // The dot in "7.1" must not pass for the start of an extension: the saved name is "Klasse
  // 7.1.pvl", not "Klasse 7.pvl".
  std::string path = (folder / "Klasse 7.1").string();
  // SaveLesson writes the full name back into path, so the steps below use the name with its
  // extension.
  ASSERT_TRUE(SaveLesson(state, ui, path, [](const std::string&) { return true; }));
  EXPECT_EQ(path, (folder / "Klasse 7.1.pvl").string());
  EXPECT_EQ(Read(path), CurrentLessonText(state, ui));
  // No to the overwrite question keeps the file as it is.
  Enter("y = x");
  EXPECT_FALSE(SaveLesson(state, ui, path, [](const std::string&) { return false; }));
  EXPECT_NE(Read(path).find("x ^ 2 - 4"), std::string::npos);

  std::string asked = (folder / "Klasse 7.1").string();
  // The current equation is "y = x" by now, so finding "y = x ^ 2 - 4" in the field proves that
  // the file was read.
  ASSERT_TRUE(ReadLessonCommand(state, ui, asked).read);
  EXPECT_EQ(asked, path);
  EXPECT_EQ(ui.Field(kEquationField1).Text(), "y = x ^ 2 - 4");

  std::string missing = (folder / "nothing").string();
  EXPECT_FALSE(ReadLessonCommand(state, ui, missing).read);
  EXPECT_EQ(Error(), kErrCannotReadSetup);
  // A name that leads to no file stays as it was typed, without an added extension.
  EXPECT_EQ(missing, (folder / "nothing").string());
  EXPECT_TRUE(NamesLesson(path));
  Put(folder / "setup.tvo", "Tarvo setup\r\n");
  EXPECT_FALSE(NamesLesson((folder / "setup.tvo").string()));
}

}  // namespace
}  // namespace plotvane
