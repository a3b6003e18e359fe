// The core in WebAssembly, one method per C function of web_api.cpp.
// Texts go in and out as UTF-8; the drawing comes as 32-bit integers read
// straight from the module's memory.
import createPlotvane from './plotvane.js';
import { DrawHeader, PictureHeader, pictureFontPixels } from './tables.js';

export { Mouse, Window } from './tables.js';

export class Core {
  // `languages`: the page's choice or the browser's, most wanted first.
  static async start(standardSetup, languages = []) {
    const module = await createPlotvane();
    module.ccall('pv_choose_language', null, ['string'], [languages.join(',')]);
    return new Core(module, standardSetup);
  }

  constructor(module, standardSetup) {
    this.m = module;
    const bytes = standardSetup || new Uint8Array(0);
    this.h = this.withBytes(bytes, (pointer) => module.ccall('pv_start', 'number', ['number', 'number'], [pointer, bytes.length]));
  }

  call(name, types, args, returns = null) {
    return this.m.ccall(name, returns, ['number', ...types], [this.h, ...args]);
  }

  withBytes(bytes, use) {
    const pointer = this.m._malloc(Math.max(bytes.length, 1));
    this.m.HEAPU8.set(bytes, pointer);
    try {
      return use(pointer);
    } finally {
      this.m._free(pointer);
    }
  }

  state() { return JSON.parse(this.call('pv_state', [], [], 'string')); }
  messageShown() { this.call('pv_message_shown', [], []); }
  closeError() { this.call('pv_close_error', [], []); }

  type(field, text, start, end) { this.call('pv_type', ['number', 'string', 'number', 'number'], [field, text, start, end]); }
  enter(focusIndex) { this.call('pv_enter', ['number'], [focusIndex]); }
  pressButton(slot) { this.call('pv_press_button', ['number'], [slot]); }
  valueCaret(field) { return this.call('pv_value_caret', ['number'], [field], 'number'); }
  nextField(index, forward) { return this.m.ccall('pv_next_field', 'number', ['number', 'number'], [index, forward ? 1 : 0]); }
  nextInRing(index, forward) { return this.call('pv_next_in_ring', ['number', 'number'], [index, forward ? 1 : 0], 'number'); }
  palette(k) { return this.m.ccall('pv_palette', 'number', ['number'], [k]); }

  // { shiftX, shiftY, side, fontPixels, frame (in canvas pixels), ops: Int32Array }
  draw(width, height) {
    const pointer = this.call('pv_draw', ['number', 'number'], [width, height], 'number') >> 2;
    const heap = this.m.HEAP32;
    const at = (field) => heap[pointer + DrawHeader[field]];
    const ops = pointer + DrawHeader.size;
    return {
      shiftX: at('shiftX'), shiftY: at('shiftY'), side: at('side'), fontPixels: at('fontPixels'),
      frame: { left: at('frameLeft'), right: at('frameRight'), top: at('frameTop'), bottom: at('frameBottom'),
        yAxis: at('yAxis'), xAxis: at('xAxis') },
      ops: heap.subarray(ops, ops + at('count')),
    };
  }
  look(classroom) { this.call('pv_look', ['number'], [classroom ? 1 : 0]); }
  relations(on) { this.call('pv_relations', ['number'], [on ? 1 : 0]); }
  trace(steps) { this.call('pv_trace', ['number'], [steps]); }
  traceToCurve(direction) { this.call('pv_trace_curve', ['number'], [direction]); }
  mouse(event, x, y, value = 0) { this.call('pv_mouse', ['number', 'number', 'number', 'number'], [event, x, y, value]); }

  openTool(window) { return this.call('pv_open_tool', ['number'], [window], 'number'); }
  closeTool(window, cancel = false) { return this.call('pv_close_tool', ['number', 'number'], [window, cancel ? 1 : 0], 'number') !== 0; }
  typeTool(window, index, text) { this.call('pv_type_tool', ['number', 'number', 'string'], [window, index, text]); }
  axesEnter() { this.call('pv_axes_enter', [], []); }
  axesStep(limit, direction) { this.call('pv_axes_step', ['number', 'number'], [limit, direction]); }
  axesAuto() { this.call('pv_axes_auto', [], []); }
  axesRegret() { this.call('pv_axes_regret', [], []); }
  grid(on) { this.call('pv_grid', ['number'], [on ? 1 : 0]); }
  color(k) { this.call('pv_color', ['number'], [k]); }
  freeze(on) { this.call('pv_freeze', ['number'], [on ? 1 : 0]); }
  derivative(on) { this.call('pv_derivative', ['number'], [on ? 1 : 0]); }
  turningPoints() { this.call('pv_turning_points', [], []); }
  deleteCurves(all) { this.call('pv_delete_curves', ['number'], [all ? 1 : 0]); }
  colorsRegret() { this.call('pv_colors_regret', [], []); }
  makeButton() { this.call('pv_make_button', [], []); }
  deleteButton() { this.call('pv_delete_button', [], []); }
  decimalsChoice(point, floating, power) {
    this.call('pv_decimals_choice', ['number', 'number', 'number'], [point ? 1 : 0, floating ? 1 : 0, power ? 1 : 0]);
  }
  chooseLog(choice) { this.call('pv_choose_log', ['number'], [choice]); }
  // Esc in a tool window (in limit field `limit` of the Axes window, -1 elsewhere): true when it closed.
  escapeTool(window, limit = -1) { return this.call('pv_escape_tool', ['number', 'number'], [window, limit], 'number') !== 0; }
  sliderRow(letter) { this.call('pv_slider_row', ['string'], [letter]); }
  sliderEnter(letter) { this.call('pv_slider_enter', ['string'], [letter]); }
  sliderMoved(letter, position) { this.call('pv_slider_moved', ['string', 'number'], [letter, position]); }
  sliderPlay(letter) { return this.call('pv_slider_play', ['string'], [letter], 'number') !== 0; }
  playFrame() { return this.call('pv_play_frame', [], [], 'number') !== 0; }
  get playFrameMilliseconds() { return this.m.ccall('pv_play_frame_milliseconds', 'number', [], []); }
  tangent(on) { this.call('pv_tangent', ['number'], [on ? 1 : 0]); }
  tableEnter() { this.call('pv_table_enter', [], []); }
  // The table as Copy (tab-separated) or Export (CSV) gives it, '' when an error stopped it.
  tableText(csv) { return this.call('pv_table_text', ['number'], [csv ? 1 : 0], 'string'); }
  tableView() { return this.call('pv_table_view', [], [], 'string'); }
  // The graph in words: the axes, each curve with its color, the marked point.
  graphText() { return this.call('pv_graph_text', [], [], 'string'); }
  // Whether the core asked for a repaint since the last call.
  repaintNeeded() { return this.call('pv_repaint', [], [], 'number') !== 0; }

  readSetup(name, bytes) {
    this.withBytes(bytes, (pointer) => this.call('pv_read_setup', ['string', 'number', 'number'], [name, pointer, bytes.length]));
  }
  fileBytes() {
    const pointer = this.call('pv_file_data', [], [], 'number');
    const size = this.call('pv_file_size', [], [], 'number');
    return this.m.HEAPU8.slice(pointer, pointer + size);
  }
  // The bytes of the saved setup, or null when the core refused.
  saveSetup(name) { return this.call('pv_save_setup', ['string'], [name], 'number') ? this.fileBytes() : null; }
  readLesson(name, bytes) {
    this.withBytes(bytes, (pointer) => this.call('pv_read_lesson', ['string', 'number', 'number'], [name, pointer, bytes.length]));
  }
  // The lesson's bytes, as the desktop writes them.
  saveLesson() { this.call('pv_save_lesson', [], [], 'number'); return this.fileBytes(); }
  logBytes() { this.call('pv_log', [], [], 'number'); return this.fileBytes(); }
  // { width, height, shiftX, shiftY, ops }, or null when the core refused (no curve).
  exportPicture(svg) {
    if (!this.call('pv_export', ['number'], [svg ? 1 : 0], 'number')) return null;
    const pointer = this.call('pv_picture', [], [], 'number') >> 2;
    const heap = this.m.HEAP32;
    const at = (field) => heap[pointer + PictureHeader[field]];
    const ops = pointer + PictureHeader.size;
    return {
      width: at('width'), height: at('height'), shiftX: at('shiftX'), shiftY: at('shiftY'),
      fontPixels: pictureFontPixels, ops: heap.slice(ops, ops + at('count')),
    };
  }
  copyResult() { return this.call('pv_copy_result', [], [], 'number') !== 0; }

  text(id) { return this.call('pv_text', ['number'], [id], 'string'); }
  // Text `id` with its "%1" and "%2" in place.
  textWith(id, first, second = '') {
    return this.call('pv_text_with', ['number', 'string', 'string'], [id, String(first), String(second)], 'string');
  }
  help(topic) { return this.call('pv_help', ['number'], [topic], 'string'); }
  about() { return this.call('pv_about', [], [], 'string'); }
}
