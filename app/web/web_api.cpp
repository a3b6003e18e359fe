// The C functions the page calls (through the module's ccall): one per
// command of the face, on the handle that pv_start returns. Texts go in
// and out as UTF-8; a returned text lives until the next call.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/logic/focus_ring.h"
#include "app/logic/graph_description.h"
#include "app/logic/slider_operations.h"
#include "app/web/web_face.h"
#include "app/web/web_protocol.h"
#include "graph/plot_colors.h"
#include "resources/help_topics.h"
#include "resources/languages.h"
#include "language/letters.h"
#include "language/windows1252.h"
#include "resources/text_catalog.h"

namespace {

struct Handle {
  explicit Handle(const std::vector<std::uint8_t>& standardSetup) : face(standardSetup) {}
  plotvane::WebFace face;
  std::string answer;
};

std::vector<std::uint8_t> Bytes(const std::uint8_t* data, int size) {
  return size > 0 ? std::vector<std::uint8_t>(data, data + size) : std::vector<std::uint8_t>();
}

const char* Answer(Handle* h, std::string text) {
  h->answer = std::move(text);
  return h->answer.c_str();
}

int LetterOf(const char* utf8) {
  const std::string letter = plotvane::Windows1252FromUtf8(utf8);
  return letter.size() == 1 ? plotvane::LetterIndex(static_cast<unsigned char>(letter[0])) : plotvane::kNotALetter;
}

}  // namespace

extern "C" {

// The page's language, before pv_start: the first of the browser's
// languages (or the one chosen on the page) that has a translation.
EMSCRIPTEN_KEEPALIVE void pv_choose_language(const char* languages) {
  plotvane::ChooseLanguage(plotvane::TranslationFromList(languages));
}

EMSCRIPTEN_KEEPALIVE Handle* pv_start(const std::uint8_t* standardSetup, int size) {
  return new Handle(Bytes(standardSetup, size));
}

EMSCRIPTEN_KEEPALIVE const char* pv_state(Handle* h) { return Answer(h, h->face.StateJson()); }
EMSCRIPTEN_KEEPALIVE void pv_message_shown(Handle* h) { h->face.message.pending = false; }
EMSCRIPTEN_KEEPALIVE void pv_close_error(Handle* h) { h->face.CloseErrorWindow(); }

EMSCRIPTEN_KEEPALIVE void pv_type(Handle* h, int field, const char* text, int start, int end) {
  h->face.Type(field, text, start, end);
}
EMSCRIPTEN_KEEPALIVE void pv_enter(Handle* h, int focusIndex) { h->face.Enter(focusIndex); }
EMSCRIPTEN_KEEPALIVE void pv_press_button(Handle* h, int slot) { h->face.PressFormulaButton(slot); }
// Up and Down among the four fields, Tab and Shift+Tab around the focus ring.
EMSCRIPTEN_KEEPALIVE int pv_next_field(int index, int forward) { return plotvane::NextField(index, forward != 0); }
EMSCRIPTEN_KEEPALIVE int pv_next_in_ring(Handle* h, int index, int forward) {
  return plotvane::NextInFocusRing(index, h->face.state.buttons.count, forward != 0);
}
// Curve color k as 0xRRGGBB.
EMSCRIPTEN_KEEPALIVE int pv_palette(int k) {
  const plotvane::Rgb c = plotvane::CurvePalette.at(static_cast<std::size_t>(k));
  return c.red << 16 | c.green << 8 | c.blue;
}
EMSCRIPTEN_KEEPALIVE int pv_value_caret(Handle* h, int field) { return h->face.ValueCaret(field); }

// The drawing for a canvas: a pointer to the DrawHeader, then its count
// of integers of operations.
EMSCRIPTEN_KEEPALIVE const std::int32_t* pv_draw(Handle* h, int width, int height) {
  using namespace plotvane;
  WebDrawing& d = const_cast<WebDrawing&>(h->face.Draw(width, height));
  const PlotFrame& f = h->face.state.graph.plotFrame;
  std::vector<std::int32_t>& ops = d.surface.Ops();
  std::int32_t header[kDrawHeaderSize] = {};
  header[kDrawCount] = static_cast<std::int32_t>(ops.size());
  header[kDrawShiftX] = d.shiftX;
  header[kDrawShiftY] = d.shiftY;
  header[kDrawSide] = d.side;
  header[kDrawFontPixels] = kCanvasStartFontPixels;
  header[kDrawFrameLeft] = f.frameLeft + d.shiftX;
  header[kDrawFrameRight] = f.frameRight + d.shiftX;
  header[kDrawFrameTop] = f.frameTop + d.shiftY;
  header[kDrawFrameBottom] = f.frameBottom + d.shiftY;
  header[kDrawYAxisColumn] = f.yAxisColumn ? f.yAxisColumn + d.shiftX : 0;
  header[kDrawXAxisRow] = f.xAxisRow ? f.xAxisRow + d.shiftY : 0;
  ops.insert(ops.begin(), header, header + kDrawHeaderSize);
  return ops.data();
}
EMSCRIPTEN_KEEPALIVE void pv_mouse(Handle* h, int event, int x, int y, int value) {
  h->face.Mouse(static_cast<plotvane::WebMouse>(event), x, y, value);
}

EMSCRIPTEN_KEEPALIVE void pv_look(Handle* h, int classroom) { h->face.ChooseLook(classroom != 0); }
EMSCRIPTEN_KEEPALIVE void pv_relations(Handle* h, int on) { h->face.SwitchRelations(on != 0); }
EMSCRIPTEN_KEEPALIVE void pv_trace(Handle* h, int steps) { h->face.TraceAlong(steps); }
EMSCRIPTEN_KEEPALIVE void pv_trace_curve(Handle* h, int direction) { h->face.TraceToCurve(direction); }

EMSCRIPTEN_KEEPALIVE int pv_open_tool(Handle* h, int window) { return h->face.OpenTool(window); }
EMSCRIPTEN_KEEPALIVE int pv_close_tool(Handle* h, int window, int cancel) { return h->face.CloseTool(window, cancel); }
EMSCRIPTEN_KEEPALIVE void pv_type_tool(Handle* h, int window, int index, const char* text) {
  h->face.TypeToolField(window, index, text);
}
EMSCRIPTEN_KEEPALIVE void pv_axes_enter(Handle* h) { h->face.AxesEnter(); }
EMSCRIPTEN_KEEPALIVE void pv_axes_step(Handle* h, int limit, int direction) { h->face.AxesStep(limit, direction); }
EMSCRIPTEN_KEEPALIVE void pv_axes_auto(Handle* h) { h->face.AxesAuto(); }
EMSCRIPTEN_KEEPALIVE void pv_axes_regret(Handle* h) { h->face.AxesRegret(); }
EMSCRIPTEN_KEEPALIVE void pv_grid(Handle* h, int on) { h->face.Grid(on != 0); }
EMSCRIPTEN_KEEPALIVE void pv_color(Handle* h, int k) { h->face.PickColor(k); }
EMSCRIPTEN_KEEPALIVE void pv_freeze(Handle* h, int on) { h->face.Freeze(on != 0); }
EMSCRIPTEN_KEEPALIVE void pv_derivative(Handle* h, int on) { h->face.Derivative(on != 0); }
EMSCRIPTEN_KEEPALIVE void pv_turning_points(Handle* h) { h->face.TurningPoints(); }
EMSCRIPTEN_KEEPALIVE void pv_delete_curves(Handle* h, int all) { h->face.DeleteCurves(all != 0); }
EMSCRIPTEN_KEEPALIVE void pv_colors_regret(Handle* h) { h->face.ColorsRegret(); }
EMSCRIPTEN_KEEPALIVE void pv_make_button(Handle* h) { h->face.MakeButton(); }
EMSCRIPTEN_KEEPALIVE void pv_delete_button(Handle* h) { h->face.DeleteButton(); }
EMSCRIPTEN_KEEPALIVE void pv_decimals_choice(Handle* h, int point, int floating, int power) {
  h->face.DecimalsChoice(point != 0, floating != 0, power != 0);
}
EMSCRIPTEN_KEEPALIVE void pv_choose_log(Handle* h, int choice) { h->face.ChooseLog(choice); }
EMSCRIPTEN_KEEPALIVE int pv_escape_tool(Handle* h, int window, int limit) { return h->face.EscapeTool(window, limit); }
// A slider is named by its letter as the state writes it (UTF-8).
EMSCRIPTEN_KEEPALIVE void pv_slider_row(Handle* h, const char* letter) { h->face.WriteSliderRow(LetterOf(letter)); }
EMSCRIPTEN_KEEPALIVE void pv_slider_enter(Handle* h, const char* letter) { h->face.SliderEnter(LetterOf(letter)); }
EMSCRIPTEN_KEEPALIVE void pv_slider_moved(Handle* h, const char* letter, int position) {
  h->face.SliderMoved(LetterOf(letter), position);
}
// 1 when Play started, 0 when it stopped.
EMSCRIPTEN_KEEPALIVE int pv_slider_play(Handle* h, const char* letter) { return h->face.SliderPlay(LetterOf(letter)); }
EMSCRIPTEN_KEEPALIVE int pv_play_frame(Handle* h) { return h->face.PlayFrame(); }
EMSCRIPTEN_KEEPALIVE int pv_play_frame_milliseconds() { return plotvane::kPlayFrameMilliseconds; }
EMSCRIPTEN_KEEPALIVE void pv_tangent(Handle* h, int on) { h->face.Tangent(on != 0); }
EMSCRIPTEN_KEEPALIVE void pv_table_enter(Handle* h) { h->face.TableEnter(); }
// The table as Copy (0, tab-separated) or Export (1, CSV) gives it; empty when an error stopped it.
EMSCRIPTEN_KEEPALIVE const char* pv_table_text(Handle* h, int csv) { return Answer(h, h->face.TableText(csv != 0)); }
EMSCRIPTEN_KEEPALIVE const char* pv_table_view(Handle* h) { return Answer(h, h->face.TableView()); }
// The graph in words, for the screen reader.
EMSCRIPTEN_KEEPALIVE const char* pv_graph_text(Handle* h) { return Answer(h, plotvane::GraphDescription(h->face.state.session)); }
// 1 when the graph is to be painted again.
EMSCRIPTEN_KEEPALIVE int pv_repaint(Handle* h) { return h->face.TakeRepaint(); }

EMSCRIPTEN_KEEPALIVE void pv_read_setup(Handle* h, const char* name, const std::uint8_t* data, int size) {
  h->face.ReadSetupFile(name, Bytes(data, size));
}
EMSCRIPTEN_KEEPALIVE int pv_save_setup(Handle* h, const char* name) { return h->face.SaveSetupFile(name); }
EMSCRIPTEN_KEEPALIVE void pv_read_lesson(Handle* h, const char* name, const std::uint8_t* data, int size) {
  h->face.ReadLessonFile(name, Bytes(data, size));
}
EMSCRIPTEN_KEEPALIVE void pv_save_lesson(Handle* h) { h->face.SaveLessonFile(); }
// The bytes of the last saved setup or log: a pointer, and their count.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* pv_file_data(Handle* h) { return h->face.file.data(); }
EMSCRIPTEN_KEEPALIVE int pv_file_size(Handle* h) { return static_cast<int>(h->face.file.size()); }
EMSCRIPTEN_KEEPALIVE int pv_log(Handle* h) {
  h->face.file = h->face.LogBytes();
  return static_cast<int>(h->face.file.size());
}
// Export: 1 with the large picture recorded, read with pv_picture.
EMSCRIPTEN_KEEPALIVE int pv_export(Handle* h, int svg) { return h->face.ExportPicture(svg != 0); }
// The PictureHeader, then its count of integers of operations.
EMSCRIPTEN_KEEPALIVE const std::int32_t* pv_picture(Handle* h) {
  using namespace plotvane;
  WebFace& f = h->face;
  std::vector<std::int32_t>& ops = f.picture.Ops();
  std::int32_t header[kPictureHeaderSize] = {};
  header[kPictureCount] = static_cast<std::int32_t>(ops.size());
  header[kPictureWidth] = f.pictureWidth;
  header[kPictureHeight] = f.pictureHeight;
  header[kPictureShiftX] = f.pictureShiftX;
  header[kPictureShiftY] = f.pictureShiftY;
  ops.insert(ops.begin(), header, header + kPictureHeaderSize);
  return ops.data();
}
EMSCRIPTEN_KEEPALIVE int pv_copy_result(Handle* h) { return h->face.CopyResult(); }

// Texts of the catalog, a help topic and the About box, in UTF-8.
EMSCRIPTEN_KEEPALIVE const char* pv_text(Handle* h, int id) {
  const char* text = plotvane::CatalogText(id);
  return Answer(h, text ? text : "");
}
// Text `id` with its "%1" and "%2" replaced by `first` and `second`.
EMSCRIPTEN_KEEPALIVE const char* pv_text_with(Handle* h, int id, const char* first, const char* second) {
  const char* text = plotvane::CatalogText(id);
  return Answer(h, plotvane::WithArguments(text ? text : "", {first, second}));
}
EMSCRIPTEN_KEEPALIVE const char* pv_help(Handle* h, int topic) { return Answer(h, plotvane::PageHelpTopicText(topic)); }
EMSCRIPTEN_KEEPALIVE const char* pv_about(Handle* h) { return Answer(h, plotvane::AboutText()); }

}  // extern "C"
