// The table of values: its columns and rows, the fields that set it up,
// and the texts of Copy and Export.
#include <gtest/gtest.h>

#include <cmath>

#include "app/logic/table_operations.h"
#include "file_fixture.h"
#include "program_fixture.h"

namespace plotvane::testing {
namespace {

// Checks the table of values from its typed setup to the exported file. EnterSetup types into
// three in-memory fields and enters them into the shared program state, which the tests then read
// back as a setup, as row values, as copied text or as a written file. Curves must be entered
// before columns or texts are asked for, because those come from the session's current statements.
class ValueTableTest : public ProgramTest {
 protected:
  TableFields Row() { return {&fields[0], &fields[1], &fields[2]}; }
  // An empty text leaves the field as WriteTableFields filled it, so a case can set one value and
  // keep the others. The refill comes first so that a bad text from the previous case does not
  // spoil the next one.
  bool EnterSetup(const std::string& from, const std::string& step, const std::string& rows) {
    WriteTableFields(state, Row());
    const std::string texts[3] = {from, step, rows};
    for (int c = 0; c < 3; ++c) {
      if (!texts[c].empty()) fields[c].Type(texts[c]);
    }
    return EnterTableFields(state, ui, Row());
  }
  std::array<PlainField, kTableControls> fields;
};

TEST_F(ValueTableTest, OneColumnPerCurveAndAnEmptyCellWhereThereIsNoValue) {
  Enter("y = sqrt(x), y = 1 / x", "x = y ^ 2");
  const TableColumns columns = ValueTableColumns(session());
  ASSERT_EQ(columns.count, 3);
  EXPECT_EQ(TableColumnHead(columns, 0), "y = sqrt(x)");
  EXPECT_EQ(TableColumnHead(columns, 1), "y = 1 / x");
  EXPECT_EQ(TableColumnHead(columns, 2), "x = y ^ 2");
  double values[3];
  ValueTableRow(session(), columns, 0, values);
  EXPECT_EQ(values[0], 0);
  EXPECT_TRUE(std::isnan(values[1]));  // 1/0: no value
  EXPECT_EQ(values[2], 0);
  ValueTableRow(session(), columns, -4, values);
  EXPECT_TRUE(std::isnan(values[0]));  // sqrt(-4): not a number from another stretch
  EXPECT_EQ(values[1], -0.25);
  EXPECT_EQ(values[2], 16);  // x at y = -4
}

// Columns in the order the curves were written, over both fields and
// entries, whatever order their statements run in.
TEST_F(ValueTableTest, ColumnsFollowTheWrittenOrder) {
  Enter("y = x + 100, y = 2 * x + 200", "x = y - 1, y = 3 * x + 300");
  state.session.equations.curves.frozen[0] = 1;
  Enter("y = 4 * x");
  const TableColumns columns = ValueTableColumns(session());
  ASSERT_EQ(columns.count, 5);
  const char* heads[] = {"y = x + 100", "y = 2 * x + 200", "x = y - 1", "y = 3 * x + 300", "y = 4 * x"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TableColumnHead(columns, i), heads[i]) << i;
  double values[5];
  ValueTableRow(session(), columns, 1, values);
  const double expected[] = {101, 202, 0, 303, 4};  // x = y - 1 at y = 1
  for (int i = 0; i < 5; ++i) EXPECT_EQ(values[i], expected[i]) << i;
}

// The default row count comes from the x axis: (10 - -10) / 1 + 1 = 21, then (5 - 0) / 0.5 + 1 =
// 11.
TEST_F(ValueTableTest, FromAndStepFollowTheXAxisUntilChosen) {
  TableSetup setup = CurrentTableSetup(state);
  EXPECT_EQ(setup.from, -10);
  EXPECT_EQ(setup.step, 1);
  EXPECT_EQ(setup.rows, 21);
  axes() = Axes{0, 5, -1, 1, 0.5f, 0.5f};
  setup = CurrentTableSetup(state);
  EXPECT_EQ(setup.from, 0);
  EXPECT_EQ(setup.rows, 11);
  ASSERT_TRUE(EnterSetup("1", "0,1", "4"));
  axes() = Axes{};
  setup = CurrentTableSetup(state);
  EXPECT_EQ(setup.from, 1);
  EXPECT_EQ(TableArgument(setup, 2), 1.2);  // not 1.2000000000000002
  EXPECT_EQ(fields[kTableStep].Text(), "0,1");
}

// The row count must be whole and from 1 to 100000, both ends included.
TEST_F(ValueTableTest, BadSetupsAreTheWindowsErrorAndChangeNothing) {
  struct Case {
    const char* from;
    const char* step;
    const char* rows;
    int error;
    int control;
  } cases[] = {
      {"", "0", "", 37, kTableStep},
      {"", "", "100001", 44, kTableRows},
      {"", "", "0", 44, kTableRows},
      {"", "", "2,5", 44, kTableRows},
      {"x", "", "", 38, kTableFrom},
  };
  for (const Case& c : cases) {
    ui.CloseErrorWindow();
    EXPECT_FALSE(EnterSetup(c.from, c.step, c.rows)) << c.from << c.step << c.rows;
    EXPECT_EQ(Error(), c.error);
    EXPECT_EQ(ui.shownOwner, kTableWindow);
    EXPECT_EQ(state.lessons.marker.control, c.control);
    EXPECT_FALSE(state.lessons.table.chosen);
  }
  ui.CloseErrorWindow();
  EXPECT_TRUE(EnterSetup("3", "-1", "100000"));  // a step below 0 counts down
  EXPECT_EQ(TableArgument(CurrentTableSetup(state), 4), -1);
}

TEST_F(ValueTableTest, CopyIsTabSeparatedAndExportIsCsv) {
  Enter("y = x / 2, y = sqrt(x)");
  ASSERT_TRUE(EnterSetup("-1", "1,5", "3"));
  EXPECT_EQ(TableTsv(state), "x\ty = x / 2\ty = sqrt(x)\r\n-1\t-0,5\t\r\n0,5\t0,25\t0,70711\r\n2\t1\t1,4142\r\n");
  EXPECT_EQ(TableCsv(state), "x,y = x / 2,y = sqrt(x)\r\n-1,-0.5,\r\n0.5,0.25,0.70711\r\n2,1,1.4142\r\n");
  session().settings.numberFormat.digits = 2;
  Enter("y = 1000000 * x");
  ASSERT_TRUE(EnterSetup("1", "1", "1"));
  EXPECT_EQ(TableTsv(state), "x\ty = 1000000 * x\r\n1\t1E6\r\n");  // powers of ten as spreadsheets read them
}

// Floating point: a rounded value shows the shortest decimal of its digits,
// never the zeros that would make 41,2 read as forty-one thousand; fixed
// point keeps the decimals asked for.
TEST_F(ValueTableTest, ACellShowsTheShortestDecimalOfTheFormatsDigits) {
  Settings& settings = session().settings;
  const struct {
    double v;
    int floating;
    int point;
    const char* text;
  } cases[] = {
      {41.199999999999996, 1, 0, "41,2"},   {8.799999999999999, 1, 0, "8,8"},  {95.2, 1, 0, "95,2"},
      {1.0 / 3, 1, 0, "0,33333"},           {9.999996, 1, 0, "10"},            {-0.5000001, 1, 1, "-0.5"},
      {1200000000.0000002, 1, 0, "1,2E9"},  {8.799999999999999, 0, 0, "8,80000"}, {100, 1, 0, "100"},
  };
  for (const auto& c : cases) {
    settings.numberFormat.floatingPoint = c.floating;
    settings.numberFormat.pointSeparator = c.point;
    EXPECT_EQ(TableCellText(settings, c.v), c.text) << c.v;
  }
  // The same in Copy and in the CSV.
  settings.numberFormat.floatingPoint = 1;
  settings.numberFormat.pointSeparator = 0;
  Enter("y = x * 10,3");
  ASSERT_TRUE(EnterSetup("4", "1", "1"));
  EXPECT_EQ(TableTsv(state), "x\ty = x * 10,3\r\n4\t41,2\r\n");
  EXPECT_EQ(TableCsv(state), "x,\"y = x * 10,3\"\r\n4,41.2\r\n");
}

// The heads take their curves' colors: the entry's in the program's look,
// in the classroom's the one each curve is drawn in.
TEST_F(ValueTableTest, EachColumnHasTheColorItsCurveIsDrawnIn) {
  Enter("y = x ^ 2, y = x, x = y ^ 2");
  session().equations.curves.color[0] = 2;  // red
  const TableColumns columns = ValueTableColumns(session());
  ASSERT_EQ(columns.count, 3);
  EXPECT_EQ(TableColumnColors(session(), columns), (std::vector<int>{2, 2, 2}));
  session().settings.look = Look::Classroom;
  // The columns stand as written; the statements run (and are drawn) right
  // to left: y = x first in red, then y = x ^ 2 in green (yellow is left
  // out), then the x-curve.
  EXPECT_EQ(TableColumnColors(session(), columns), (std::vector<int>{4, 2, 5}));
}

TEST_F(ValueTableTest, CopyAndExportSayWhatTheyDid) {
  Enter("y = x");
  ASSERT_TRUE(EnterSetup("0", "1", "1"));
  EXPECT_EQ(TableCopiedText(state), "1 row copied: paste it into a spreadsheet");
  ASSERT_TRUE(EnterSetup("0", "1", "12"));
  EXPECT_EQ(TableCopiedText(state), "12 rows copied: paste them into a spreadsheet");
  EXPECT_EQ(TableExportedText("/home/class/lesson 1.csv"), "saved as lesson 1.csv");
  EXPECT_EQ(TableExportedText("values.csv"), "saved as values.csv");
}

// Rows past the largest number: the x of each row is still written where
// it is a number, and nothing is undefined on the way (the sanitizer
// build runs this too).
TEST_F(ValueTableTest, RowsPastTheLargestNumber) {
  Enter("y = x / 2");
  ASSERT_TRUE(EnterSetup("1E308", "1E308", "3"));
  EXPECT_EQ(TableTsv(state), "x\ty = x / 2\r\n1E308\t5E307\r\n\t\r\n\t\r\n");
}

TEST_F(ValueTableTest, ExportWritesTheFileThroughTheAtomicWriter) {
  TestFolder dir("table");
  Enter("y = x ^ 2");
  ASSERT_TRUE(EnterSetup("0", "1", "2"));
  std::string path = (dir / "squares").string();
  ASSERT_TRUE(ExportTable(state, ui, path, [](const std::string&) { return true; }, kTableWindow));
  EXPECT_EQ(path, (dir / "squares.csv").string());
  EXPECT_EQ(Read(path), "x,y = x ^ 2\r\n0,0\r\n1,1\r\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"squares.csv"});  // no temporary file left
  // No overwrite: the old file stays.
  Enter("y = x ^ 3");
  EXPECT_FALSE(ExportTable(state, ui, path, [](const std::string&) { return false; }, kTableWindow));
  EXPECT_EQ(Read(path), "x,y = x ^ 2\r\n0,0\r\n1,1\r\n");
}

}  // namespace
}  // namespace plotvane::testing
