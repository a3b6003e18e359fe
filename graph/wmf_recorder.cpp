/*
 * Turns drawing calls into metafile records, kept as 16-bit words in one growing list. A record is
 * opened by Begin, filled by Word and Color and closed by End, which goes back to write its size;
 * Record does all three where the parameters are plain numbers. Only one record can be open at a
 * time, since a single start position is remembered. state_ mirrors the fill and text alignment a
 * player would have at this point, which lets SetFill and Text leave out records that change
 * nothing. Finish puts the header before the words and the end record after them.
 */
#include "graph/wmf_recorder.h"

#include <algorithm>
#include <cstdlib>

namespace plotvane {
namespace {

// Record functions of the metafile format.
enum : std::uint16_t {
  kEof = 0x0000,
  kSaveDc = 0x001E,
  kSetBkMode = 0x0102,
  kRestoreDc = 0x0127,
  kSelectObject = 0x012D,
  kSetTextAlign = 0x012E,
  kSetBkColor = 0x0201,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kCreatePenIndirect = 0x02FA,
  kCreateFontIndirect = 0x02FB,
  kCreateBrushIndirect = 0x02FC,
  kPolyline = 0x0325,
  kIntersectClipRect = 0x0416,
  kEllipse = 0x0418,
  kRectangle = 0x041B,
  kTextOut = 0x0521,
  kExtTextOut = 0x0A32,
};

constexpr int kDiskMetafile = 2;
constexpr int kHeaderWords = 9;
constexpr int kVersion = 0x0300;
constexpr std::size_t kFaceNameBytes = 32;

constexpr int kPenSolid = 0;
constexpr int kPenDot = 2;
constexpr int kBrushSolid = 0;
constexpr int kTransparent = 1;
constexpr int kOpaqueBox = 0x0002;

// Text alignment: the reference point's horizontal and vertical edge.
constexpr int kAlignRight = 0x0002;
constexpr int kAlignBottom = 0x0008;

int TextAlign(HorizontalAlign h, VerticalAlign v) {
  return (h == HorizontalAlign::Right ? kAlignRight : 0) | (v == VerticalAlign::Bottom ? kAlignBottom : 0);
}

}  // namespace

// The size is unknown until the parameters are in, so two words are reserved for its low and high
// half.
void WmfRecorder::Begin(std::uint16_t function) {
  recordStart_ = words_.size();
  words_.push_back(0);  // the size, filled in by End
  words_.push_back(0);
  words_.push_back(function);
}

// Keeps the low 16 bits, so -1 becomes 0xFFFF; coordinates must fit a signed 16-bit number.
void WmfRecorder::Word(int value) { words_.push_back(static_cast<std::uint16_t>(value)); }

// Red goes in the low byte: red 0x12, green 0x34, blue 0x56 give the words 0x3412 and 0x0056.
void WmfRecorder::Color(Rgb color) {
  Word(color.red | color.green << 8);
  Word(color.blue);
}

void WmfRecorder::End() {
  // Counted in words and including the size and function words: a line-to with its two coordinates
  // has size 5.
  const std::uint32_t size = static_cast<std::uint32_t>(words_.size() - recordStart_);
  words_[recordStart_] = static_cast<std::uint16_t>(size);
  words_[recordStart_ + 1] = static_cast<std::uint16_t>(size >> 16);
  maxRecordWords_ = std::max(maxRecordWords_, size);
}

void WmfRecorder::Record(std::uint16_t function, std::initializer_list<int> words) {
  Begin(function);
  for (int w : words) Word(w);
  End();
}

// Slots fill in order from 0 because nothing is deleted, so the count before the increment is the
// new object's index. Call it once after each create record, or later selections pick the wrong
// object.
void WmfRecorder::SelectNewObject() { Record(kSelectObject, {objectCount_++}); }

void WmfRecorder::SelectFont(const WmfFont& font) {
  Begin(kCreateFontIndirect);
  Word(font.height);
  Word(font.width);
  Word(font.escapement);
  Word(font.orientation);
  Word(font.weight);
  Word(font.italic | font.underline << 8);
  Word(font.strikeOut | font.charSet << 8);
  Word(font.outPrecision | font.clipPrecision << 8);
  Word(font.quality | font.pitchAndFamily << 8);
  // Cut to 31 bytes and padded to 32, the name always ends in a zero byte.
  std::string face = font.faceName.substr(0, kFaceNameBytes - 1);
  face.resize(kFaceNameBytes, '\0');
  for (std::size_t i = 0; i < kFaceNameBytes; i += 2) {
    // Without the casts a character above 127 could be sign-extended and overwrite its neighbor's
    // byte.
    Word(static_cast<std::uint8_t>(face[i]) | static_cast<std::uint8_t>(face[i + 1]) << 8);
  }
  End();
  SelectNewObject();
  // The height may be negative, so its size is what counts; with 0 the last estimate stays.
  if (font.height != 0) fontHeight_ = std::abs(font.height);
}

// Coordinate pairs go y first in these records.
void WmfRecorder::SetWindowOrigin(int x, int y) { Record(kSetWindowOrg, {y, x}); }
void WmfRecorder::SetWindowExtent(int width, int height) { Record(kSetWindowExt, {height, width}); }

void WmfRecorder::SaveState() {
  Record(kSaveDc, {});
  saved_.push_back(state_);
}

void WmfRecorder::RestoreState() {
  // A restore without a save records nothing, which keeps the records and saved_ paired.
  if (saved_.empty()) return;
  Record(kRestoreDc, {-1});  // the state saved last
  // Playback returns to the old brush here. If the mirror kept the newer color, a SetFill with
  // that color would be skipped and the shape filled wrongly.
  state_ = saved_.back();
  saved_.pop_back();
}

void WmfRecorder::SetPen(const Pen& pen) {
  Begin(kCreatePenIndirect);
  Word(pen.style == PenStyle::Dotted ? kPenDot : kPenSolid);
  Word(std::max(1, pen.width));
  // The width is stored as a point, whose y is unused.
  Word(0);
  Color(pen.color);
  End();
  SelectNewObject();
}

void WmfRecorder::SetFill(Rgb color) {
  // The mirror starts at white, the default brush of a device context, so a first white fill needs
  // no record.
  if (color == state_.fill) return;
  Begin(kCreateBrushIndirect);
  Word(kBrushSolid);
  Color(color);
  Word(0);  // hatch, unused by a solid brush
  End();
  SelectNewObject();
  state_.fill = color;
}

void WmfRecorder::SetTransparentText() { Record(kSetBkMode, {kTransparent}); }

void WmfRecorder::SetClipRect(const SurfaceRect& rect) {
  // Intersecting can only shrink the clip region; a wider one comes back through SaveState and
  // RestoreState.
  Record(kIntersectClipRect, {rect.bottom, rect.right, rect.top, rect.left});
}

void WmfRecorder::Line(SurfacePoint from, SurfacePoint to) {
  Record(kMoveTo, {from.y, from.x});
  Record(kLineTo, {to.y, to.x});
}

void WmfRecorder::Polyline(const SurfacePoint* points, int count) {
  if (count < 2) return;
  Begin(kPolyline);
  Word(count);
  for (int i = 0; i < count; ++i) {
    // Here x goes first, unlike in the records that hold single positions.
    Word(points[i].x);
    Word(points[i].y);
  }
  End();
}

void WmfRecorder::Rectangle(int left, int top, int right, int bottom) {
  Record(kRectangle, {bottom + 1, right + 1, top, left});
}

void WmfRecorder::Ellipse(int left, int top, int right, int bottom) {
  Record(kEllipse, {bottom + 1, right + 1, top, left});
}

// An empty opaque text fills its box with the background color.
void WmfRecorder::FillRect(const SurfaceRect& rect, Rgb color) {
  Begin(kSetBkColor);
  Color(color);
  End();
  Record(kExtTextOut, {rect.top, rect.left, 0, kOpaqueBox, rect.left, rect.top, rect.right, rect.bottom});
  // The background color is not part of state_, so it must not stay changed after the fill.
  Begin(kSetBkColor);
  Color(kWhite);
  End();
}

TextSize WmfRecorder::TextExtent(std::string_view text) const {
  // At height 16 a character counts 8 units, so "abc" measures 24 by 16.
  return TextSize{static_cast<int>(text.size()) * (fontHeight_ / 2), fontHeight_};
}

void WmfRecorder::Text(int x, int y, std::string_view text, HorizontalAlign h, VerticalAlign v) {
  const int align = TextAlign(h, v);
  if (align != state_.textAlign) {
    Record(kSetTextAlign, {align});
    state_.textAlign = align;
  }
  // The length word is a signed 16-bit number, so longer text is cut.
  const std::size_t length = std::min<std::size_t>(text.size(), 0x7FFF);
  Begin(kTextOut);
  Word(static_cast<int>(length));
  for (std::size_t i = 0; i < length; i += 2) {
    const std::uint8_t low = static_cast<std::uint8_t>(text[i]);
    // An odd length is padded to a whole word: "abc" gives the length 3, then 0x6261 and 0x0063.
    const std::uint8_t high = i + 1 < length ? static_cast<std::uint8_t>(text[i + 1]) : 0;
    Word(low | high << 8);
  }
  Word(y);
  Word(x);
  End();
}

std::vector<std::uint8_t> WmfRecorder::Finish() const {
  // The 3 is the end record; an empty recording comes to 12 words, or 24 bytes.
  const std::uint32_t totalWords = kHeaderWords + static_cast<std::uint32_t>(words_.size()) + 3;
  std::vector<std::uint16_t> file = {
      static_cast<std::uint16_t>(kDiskMetafile),
      static_cast<std::uint16_t>(kHeaderWords),
      static_cast<std::uint16_t>(kVersion),
      static_cast<std::uint16_t>(totalWords),
      static_cast<std::uint16_t>(totalWords >> 16),
      static_cast<std::uint16_t>(objectCount_),
      static_cast<std::uint16_t>(maxRecordWords_),
      static_cast<std::uint16_t>(maxRecordWords_ >> 16),
      0,  // no members
  };
  file.insert(file.end(), words_.begin(), words_.end());
  file.insert(file.end(), {3, 0, kEof});
  std::vector<std::uint8_t> bytes;
  bytes.reserve(2 * file.size());
  for (std::uint16_t w : file) {
    // Low byte first, whatever the byte order of the machine.
    bytes.push_back(static_cast<std::uint8_t>(w));
    bytes.push_back(static_cast<std::uint8_t>(w >> 8));
  }
  return bytes;
}

}  // namespace plotvane
