// What the Table window does: From, Step and Rows, the rows of values of
// every curve, Copy as tab-separated text and Export as a CSV file. The
// window and the terminal calculator only turn clicks and keys into these
// calls.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/logic/program_state.h"
#include "app/logic/setup_operations.h"
#include "equations/value_table.h"

namespace plotvane {

struct TableSetup {
  double from = 0;
  double step = 1;
  int rows = 1;
};

// As the user chose them, or, until then, the x axis' from and tick with
// the rows that cover the axis.
TableSetup CurrentTableSetup(const ProgramState& state);

// The argument of row `row`: From + row * Step, as the shortest decimal
// that close (steps of 0.1 give 0.3, not 0.30000000000000004).
double TableArgument(const TableSetup& setup, int row);

// The fields From, Step and Rows.
using TableFields = std::array<InputField*, kTableControls>;

// The fields as the setup is now, in the number format; modified marks cleared.
void WriteTableFields(const ProgramState& state, const TableFields& fields);

// Enter in one of the fields: the modified ones read as constants (an
// empty one is written again). A step of 0 (error 37), a row count that is
// not a whole number from 1 to kMaxTableRows (44) or a text that is no
// constant (38) is the Table window's error, with the text marked, and
// changes nothing. Returns false after an error.
bool EnterTableFields(ProgramState& state, UserInterface& ui, const TableFields& fields);

// A cell as the table shows it: the number in the number format (with
// powers of ten written 1E6, which spreadsheets read; in floating point
// without the zeros that end a rounded fraction), empty for no value.
std::string TableCellText(const Settings& settings, double v);

// The palette index each column's curve is drawn in: its entry's color,
// or in the classroom's look the color that curve takes on the graph.
std::vector<int> TableColumnColors(const Session& session, const TableColumns& columns);

// The whole table with a head row, as the clipboard gets it: cells
// separated by tabs, lines by CR LF, numbers in the number format.
std::string TableTsv(ProgramState& state);
// The same as CSV: commas between cells, a point as decimal sign, fields
// quoted where they must be (RFC 4180), UTF-8.
std::string TableCsv(ProgramState& state);

// What the window says after Copy of the table now, and after Export to
// `path`: the rows copied, the file's name.
std::string TableCopiedText(const ProgramState& state);
std::string TableExportedText(const std::string& path);

// Export as CSV: ".csv" added to a name without an extension, then the
// file errors and the overwrite question of Export, owned by `owner`.
// Returns whether the file was written; `path` ends as written.
bool ExportTable(ProgramState& state, UserInterface& ui, std::string& path, const OverwriteQuestion& askOverwrite,
                 int owner);

}  // namespace plotvane
