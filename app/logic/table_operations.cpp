/*
 * Turns the table's setup into arguments, values and text. The setup is asked for afresh by each
 * function that needs it, and EnterTableFields stores a new one only after all its checks have
 * passed. The screen, the clipboard and the CSV file share CellText, so they round alike and
 * differ only in separator and decimal sign. ExportTable turns the CSV text into UTF-8 bytes at
 * the end.
 */
#include "app/logic/table_operations.h"

#include <cmath>
#include <vector>

#include "app/logic/export_operations.h"
#include "app/logic/lesson_fields.h"
#include "equations/shortest_decimal.h"
#include "graph/curve_colors.h"
#include "language/number_format.h"
#include "language/windows1252.h"
#include "resources/lesson_texts.h"
#include "resources/string_table.h"
#include "settings/file_names.h"

namespace plotvane {
namespace {

// A row's argument is the shortest decimal within this part of a step.
constexpr double kRowTolerance = 1e-6;
// Slack, in steps, for counting whole steps along the axis.
constexpr double kWholeSteps = 1e-9;

// The text of a cell or head, in the form a separator and a decimal sign choose.
struct TextForm {
  char separator;
  bool point;
};

// Floating point writes a rounded value with every digit of the format
// ("41,200" for 41,199999999999996, which a class reads as forty-one
// thousand); a cell shows the shortest decimal of those digits instead,
// the trailing zeros of its fraction dropped ("41,2"). Fixed point keeps
// the decimals the format asks for.
std::string WithoutTrailingZeros(std::string text, char decimalSign) {
  // In "41,200" the fraction's digits end at 6 and the last digit kept ends at 4, which leaves
  // "41,2". The digits may stop at an exponent: "1,500E6" becomes "1,5E6". When only zeros follow,
  // as in "5,000", the sign goes too. A text without a decimal sign is returned whole, so 100
  // keeps its zeros.
  const std::size_t sign = text.find(decimalSign);
  if (sign == std::string::npos) return text;
  std::size_t end = text.find_first_not_of("0123456789", sign + 1);
  if (end == std::string::npos) end = text.size();
  std::size_t last = end;
  while (last > sign + 1 && text[last - 1] == '0') --last;
  if (last == sign + 1) last = sign;
  return text.erase(last, end - last);
}

std::string CellText(const Settings& settings, double v, bool point) {
  if (!std::isfinite(v)) return "";
  // Works on a copy, so the user's format stays as it is. The decimal sign trimmed below must be
  // read from this copy, since `point` may have changed it.
  NumberFormat format = settings.numberFormat;
  format.powerOfTen = 0;
  if (point) format.pointSeparator = 1;
  const std::string text = FormatNumber(v, FormatKind::Result, format, settings.axes);
  if (format.floatingPoint == 0) return text;
  return WithoutTrailingZeros(text, format.pointSeparator == 0 ? ',' : '.');
}

// RFC 4180: a field with the separator, a quote or a line break is quoted,
// its quotes doubled.
std::string Quoted(const std::string& field, char separator) {
  // A decimal comma therefore forces quotes only where the comma is also the separator. A head a"b
  // comes out as "a""b".
  if (field.find_first_of(std::string("\"\r\n") + separator) == std::string::npos) return field;
  std::string out = "\"";
  for (const char c : field) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}

std::string TableText(ProgramState& state, TextForm form) {
  Session& session = state.session;
  const TableColumns columns = ValueTableColumns(session);
  const TableSetup setup = CurrentTableSetup(state);
  std::string out = "x";
  // The separator is written even before an empty cell, so a curve without a value keeps its
  // column: 1,,3.
  for (int i = 0; i < columns.count; ++i) out += form.separator + Quoted(TableColumnHead(columns, i), form.separator);
  out += "\r\n";
  std::vector<double> values(static_cast<std::size_t>(columns.count));
  for (int r = 0; r < setup.rows; ++r) {
    const double t = TableArgument(setup, r);
    ValueTableRow(session, columns, t, values.data());
    out += Quoted(CellText(session.settings, t, form.point), form.separator);
    for (const double v : values) out += form.separator + Quoted(CellText(session.settings, v, form.point), form.separator);
    out += "\r\n";
  }
  return out;
}

}  // namespace

TableSetup CurrentTableSetup(const ProgramState& state) {
  const TableState& table = state.lessons.table;
  // Until a setup is chosen, nothing is stored and the table follows the axis as it changes.
  if (table.chosen) return {table.from, table.step, table.rows};
  const Axes& axes = state.session.settings.axes;
  TableSetup setup{axes.xFrom, axes.xStep, 1};
  // An axis with no positive step or no width gives the single row at From.
  if (axes.xStep > 0 && axes.xTo > axes.xFrom) {
    // In doubles 0.3 / 0.1 is 2.9999999999999996, which floor alone would take as 2. With the
    // slack it counts as 3 steps, hence 4 rows. The limit is applied before the cast, because a
    // tiny step can give a count too large for an int.
    const double steps = std::floor((static_cast<double>(axes.xTo) - axes.xFrom) / axes.xStep + kWholeSteps);
    setup.rows = static_cast<int>(std::min<double>(steps + 1, kMaxTableRows));
  }
  return setup;
}

double TableArgument(const TableSetup& setup, int row) {
  // Multiplied rather than summed row by row, so rounding errors don't pile up. For steps of 0.1,
  // row 3 is 0.30000000000000004, and the shortest decimal within 0.0000001 of it is 0.3. The step
  // may be negative; fabs keeps the interval's ends in order.
  const double t = setup.from + row * setup.step;
  const double near = std::fabs(setup.step) * kRowTolerance;
  return ShortestDecimalWithin(t - near, t + near);
}

void WriteTableFields(const ProgramState& state, const TableFields& fields) {
  const TableSetup setup = CurrentTableSetup(state);
  const Settings& settings = state.session.settings;
  fields[kTableFrom]->SetText(LessonNumberText(settings, setup.from));
  fields[kTableStep]->SetText(LessonNumberText(settings, setup.step));
  fields[kTableRows]->SetText(std::to_string(setup.rows));
  for (InputField* field : fields) field->SetModified(false);
}

bool EnterTableFields(ProgramState& state, UserInterface& ui, const TableFields& fields) {
  Session& session = state.session;
  // An error in the equation fields comes first; the table's fields are then not read.
  if (Recompute(session, ui)) return false;
  state.lessons.marker = {};
  const TableSetup setup = CurrentTableSetup(state);
  // Starts from the setup in use, so an unmodified field keeps its exact number and not the
  // rounded one its text shows.
  double read[kTableControls] = {setup.from, setup.step, static_cast<double>(setup.rows)};
  // Declared outside the try block so that the handler knows which field failed.
  int c = 0;
  try {
    for (; c < kTableControls; ++c) {
      if (fields[c]->IsModified()) ReadConstantField(session.language, *fields[c], read[c]);
    }
  } catch (const InputError& e) {
    ReportLessonFieldError(state, ui, kTableWindow, kNotALetter, c, *fields[c], e.code);
    return false;
  }
  const double rows = read[kTableRows];
  // The conditions are written as what must hold and then negated, so that NaN fails too. A
  // negative step is allowed. Step is checked before Rows and From, so it is the one reported when
  // several are wrong.
  if (!(std::isfinite(read[kTableStep]) && read[kTableStep] != 0)) {
    ReportLessonFieldError(state, ui, kTableWindow, kNotALetter, kTableStep, *fields[kTableStep], kErrTableStepZero);
    return false;
  }
  if (!(rows >= 1 && rows <= kMaxTableRows && rows == std::floor(rows))) {
    ReportLessonFieldError(state, ui, kTableWindow, kNotALetter, kTableRows, *fields[kTableRows], kErrTooManyRows);
    return false;
  }
  if (!std::isfinite(read[kTableFrom])) {
    ReportLessonFieldError(state, ui, kTableWindow, kNotALetter, kTableFrom, *fields[kTableFrom],
                           kErrAxisNumberExpected);
    return false;
  }
  // The cast is exact, as rows is known to be whole and within the limit. Writing the fields back
  // then clears their modified marks for the next Enter.
  state.lessons.table = {true, read[kTableFrom], read[kTableStep], static_cast<int>(rows)};
  WriteTableFields(state, fields);
  return true;
}

std::string TableCellText(const Settings& settings, double v) { return CellText(settings, v, false); }

std::vector<int> TableColumnColors(const Session& session, const TableColumns& columns) {
  const CurveTable& table = session.equations.curves;
  std::vector<int> colors(static_cast<std::size_t>(columns.count));
  // The entry's color is the answer for the other looks and the starting value here.
  for (int i = 0; i < columns.count; ++i) colors[i] = table.color[columns.columns[i].entry];
  if (session.settings.look != Look::Classroom) return colors;
  // The classroom's graph hands out its colors entry by entry, kind by
  // kind, each kind's curves in the order they run: the same order here.
  CurveColorSequence sequence;
  for (int entry = 0; entry < table.count; ++entry) {
    bool first = true;
    for (const CurveKind kind : kCurveKinds) {
      // Curves are tried from 0 upward until one has no column, so their numbers must run without
      // gaps. Next is called just once for each column found, since an extra call could shift the
      // colors that follow; `first` is true only for the entry's first curve across all kinds.
      for (int curve = 0;; ++curve) {
        int column = -1;
        for (int i = 0; i < columns.count; ++i) {
          if (columns.columns[i].Of() == Curve{kind, entry, curve}) column = i;
        }
        if (column < 0) break;
        colors[column] = sequence.Next(table.color[entry], first);
        first = false;
      }
    }
  }
  return colors;
}

std::string TableTsv(ProgramState& state) { return TableText(state, {'\t', false}); }

std::string TableCsv(ProgramState& state) { return TableText(state, {',', true}); }

std::string TableCopiedText(const ProgramState& state) {
  // Counts the rows of values, without the head row that is copied along.
  const int rows = CurrentTableSetup(state).rows;
  return std::to_string(rows) + " " + StringText(rows == 1 ? kStrRowCopied : kStrRowsCopied);
}

std::string TableExportedText(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return StringText(kStrSavedAs) + ShownName(slash == std::string::npos ? path : path.substr(slash + 1));
}

bool ExportTable(ProgramState& state, UserInterface& ui, std::string& path, const OverwriteQuestion& askOverwrite,
                 int owner) {
  // Changes the caller's path before the file is written, so the overwrite question and later
  // messages can use the final name.
  path = WithExtension(path, ".csv");
  return WriteExportFile(
      ui, path,
      [&state] {
        const std::string text = Utf8FromWindows1252(TableCsv(state));
        return std::vector<std::uint8_t>(text.begin(), text.end());
      },
      askOverwrite, owner);
}

}  // namespace plotvane
