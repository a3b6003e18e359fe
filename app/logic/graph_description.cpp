/*
 * Builds the description line by line: the axis limits first, then one line for each table column
 * or a single line saying there is no curve, then the marked point if there is one. The numbers
 * all go through TableCellText, so they follow the same settings as table cells.
 */
#include "app/logic/graph_description.h"

#include "app/logic/table_operations.h"
#include "equations/value_table.h"
#include "graph/plot_colors.h"
#include "resources/text_catalog.h"

namespace plotvane {
namespace {

constexpr int kTextAxes = 1180;
constexpr int kTextCurve = 1181;
constexpr int kTextNoCurve = 1182;
// The marked point's text by its kind: a point of a curve, on an axis, a crossing.
constexpr int kTextMark[] = {0, 1183, 1184, 1185};

// An id without a text gives an empty pattern, since a null pointer must not become a string.
std::string Catalog(int id, std::initializer_list<std::string_view> arguments = {}) {
  const char* text = CatalogText(id);
  return WithArguments(text ? text : "", arguments);
}

}  // namespace

std::string GraphDescription(Session& session) {
  const Settings& settings = session.settings;
  const Axes& a = settings.axes;
  const auto number = [&settings](double v) { return TableCellText(settings, v); };
  std::string out = Catalog(kTextAxes, {number(a.xFrom), number(a.xTo), number(a.yFrom), number(a.yTo)});
  const TableColumns columns = ValueTableColumns(session);
  const std::vector<int> colors = TableColumnColors(session, columns);
  for (int i = 0; i < columns.count; ++i) {
    out += "\n" + Catalog(kTextCurve, {TableColumnHead(columns, i), CurveColorName(colors[i])});
  }
  if (columns.count == 0) out += "\n" + Catalog(kTextNoCurve);
  const PointMark& mark = session.equations.mark;
  // The kind indexes kTextMark directly, so values outside the known kinds must be skipped here.
  if (mark.kind > kMarkNone && mark.kind <= kMarkIntersection) {
    out += "\n" + Catalog(kTextMark[mark.kind], {number(mark.x), number(mark.y)});
  }
  return out;
}

}  // namespace plotvane
