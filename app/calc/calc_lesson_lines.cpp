// The lines of the lessons: sliders, the table of values, the tangent at
// the marked point and tracing with the keys, through the same core
// functions as the windows.
#include <cmath>

#include "app/calc/calc_session.h"
#include "app/calc/calc_text.h"
#include "app/logic/area_operations.h"
#include "resources/calculus_texts.h"
#include "equations/tangent.h"
#include "equations/trace_mark.h"
#include "app/logic/lesson_fields.h"
#include "graph/tangent_line.h"
#include "language/number_format.h"
#include "language/windows1252.h"

namespace plotvane {
namespace {

// PlainLessonError indexes these names with the marker's control number, so they stand in the
// order of the slider controls.
const char* const kSliderControlNames[kSliderControls] = {"value", "from", "to", "step"};
// TableLine types its words into the controls in this same order.
const char* const kTableControlNames[kTableControls] = {"from", "step", "rows"};
// PlayLine answers a larger count with the usage instead of cutting it down.
constexpr int kMostPlayFrames = 100000;

// The formatted number comes in Windows-1252 and the report is UTF-8, so it is converted here.
std::string Number(double v, const Settings& settings) {
  return Utf8FromWindows1252(FormatNumber(v, FormatKind::Result, settings.numberFormat, settings.axes));
}

}  // namespace

// Takes a direction with a count of steps, or "next" or "previous" alone. The sign comes from the
// word and a negative count is refused: "left 5" passes -5 on, "left -5" gets the usage. A count
// of 0 is accepted.
bool CalcSession::TraceLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::vector<Word> words = SplitWords(arguments, 0);
  int steps = 0;
  const bool along = words.size() == 2 && (words[0].text == "right" || words[0].text == "left") &&
                     ReadInteger(words[1].text, steps) && steps >= 0;
  const bool over = words.size() == 1 && (words[0].text == "next" || words[0].text == "previous");
  if (!along && !over) return Wrong(line, problem);
  if (along) {
    TraceAlongCurve(state_.session, ui_, ScreenFrame(), words[0].text == "right" ? steps : -steps);
  } else {
    TraceToCurve(state_.session, ui_, words[0].text == "next" ? 1 : -1);
  }
  return true;
}

// The word is optional, and a bare line means "on".
bool CalcSession::TangentBoxLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::vector<Word> words = SplitWords(arguments, 0);
  if (words.size() > 1 || (words.size() == 1 && words[0].text != "on" && words[0].text != "off")) {
    return Wrong(line, problem);
  }
  // The test for no words comes first, as there is no words[0] to read then.
  ShowTangent(state_.session, ui_, words.empty() || words[0].text == "on");
  shown_ = Shown::Tangent;
  return true;
}

// The words of a slider line, the first its letter: false for a line of
// fewer than `least` words or none with a letter first.
bool CalcSession::SliderWords(const std::string& text, std::vector<Word>& words, int& letter, std::size_t least) {
  words = SplitWords(text, 0);
  // One byte is one letter only in Windows-1252, so callers convert the line before it is split
  // here. The cast keeps bytes above 127 from becoming negative.
  letter = words.empty() || words[0].text.size() != 1 ? kNotALetter
                                                       : LetterIndex(static_cast<unsigned char>(words[0].text[0]));
  return letter != kNotALetter && words.size() >= least;
}

// The Sliders window opened and the letter's slider in it; null with
// `problem` set when the letter has none, or when the window cannot open.
const Slider* CalcSession::SliderOf(const Word& name, int letter, SliderList& list, std::string& problem) {
  shown_ = Shown::Sliders;
  // Null with `problem` still empty tells the caller that the window did not open. The caller
  // returns problem.empty(), so that line counts as accepted, while a letter without a slider
  // makes it fail. This needs `problem` to be empty on entry.
  if (!EnsureOpen(kSlidersWindow)) return nullptr;
  list = ListSliders(state_, ui_);
  const Slider* slider = list.Find(letter);
  if (!slider) {
    problem = WithArguments(CatalogText(kTextNoSlider), {Utf8FromWindows1252(name.text)});
  }
  return slider;
}

// The letter, then the value: the rest of the line.
bool CalcSession::SliderLine(const Line& line, const std::string& arguments, std::string& problem) {
  // Converted once and kept, because the word positions used below are offsets into this text and
  // not into the UTF-8 arguments.
  const std::string text = Windows1252FromUtf8(arguments);
  std::vector<Word> words;
  int letter = kNotALetter;
  if (!SliderWords(text, words, letter, 2)) return Wrong(line, problem);
  SliderList list;
  const Slider* slider = SliderOf(words[0], letter, list, problem);
  if (!slider) return problem.empty();
  // The fields are filled from the slider before the value is typed, so that From, To and Step
  // hold its present range when all the fields are entered together.
  WriteSliderFields(state_, *slider, toolFields_.slider);
  // Everything from the second word on is the value, blanks included: in "a 1 + 2" that word is at
  // 2, and "1 + 2" is typed. The text is cut to one character less than the field's text length.
  tools_.slider[kSliderValue].Type(text.substr(words[1].at, kLessonFieldTextLength - 1));
  EnterSliderFields(state_, ui_, letter, toolFields_.slider);
  return true;
}

// The letter, then From, To and Step.
bool CalcSession::SliderRangeLine(const Line& line, const std::string& arguments, std::string& problem) {
  std::vector<Word> words;
  int letter = kNotALetter;
  // SliderWords only sets the lower bound; the second test refuses extra words, so a limit cannot
  // contain blanks here.
  if (!SliderWords(Windows1252FromUtf8(arguments), words, letter, 4) || words.size() != 4) return Wrong(line, problem);
  SliderList list;
  const Slider* slider = SliderOf(words[0], letter, list, problem);
  if (!slider) return problem.empty();
  WriteSliderFields(state_, *slider, toolFields_.slider);
  // The control numbers serve as word numbers too, since word 0 is the letter: "a 0 10 0.5" types
  // 0 into From, 10 into To and 0.5 into Step.
  for (int c = kSliderFrom; c <= kSliderStep; ++c) tools_.slider[c].Type(words[c].text);
  EnterSliderFields(state_, ui_, letter, toolFields_.slider);
  return true;
}

// The letter, then the number of frames of Play.
bool CalcSession::PlayLine(const Line& line, const std::string& arguments, std::string& problem) {
  std::vector<Word> words;
  int letter = kNotALetter;
  int frames = 0;
  // The count of words is tested before words[1] is read. A count of 0 frames is accepted and
  // plays none.
  if (!SliderWords(Windows1252FromUtf8(arguments), words, letter, 2) || words.size() != 2 ||
      !ReadInteger(words[1].text, frames) || frames < 0 || frames > kMostPlayFrames) {
    return Wrong(line, problem);
  }
  SliderList list;
  if (!SliderOf(words[0], letter, list, problem)) return problem.empty();
  if (StartPlay(state_, ui_, letter)) {
    // The condition does the work: play ends after `frames` frames, or earlier when PlayFrame
    // returns false.
    for (int i = 0; i < frames && PlayFrame(state_, ui_); ++i) {
    }
  }
  // Runs even when play did not start or ended by itself, so no line leaves a slider playing.
  StopPlay(state_);
  return true;
}

bool CalcSession::TableLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::vector<Word> words = SplitWords(Windows1252FromUtf8(arguments), 0);
  if (words.size() != kTableControls) return Wrong(line, problem);
  shown_ = Shown::Table;
  // PlainTable prints a report in place of the table, so an old one has to go before the new
  // values can be seen.
  tableReport_.clear();
  if (!EnsureOpen(kTableWindow)) return true;
  WriteTableFields(state_, toolFields_.table);
  // The fields are filled from the state first and then each is typed over, as there are exactly
  // as many words as controls.
  for (int c = 0; c < kTableControls; ++c) tools_.table[c].Type(words[c].text);
  EnterTableFields(state_, ui_, toolFields_.table);
  return true;
}

bool CalcSession::TableExportLine(const Line& line, const std::string& arguments, std::string& problem) {
  if (SplitWords(arguments, 0).empty()) return Wrong(line, problem);
  shown_ = Shown::Table;
  tableReport_.clear();
  if (!EnsureOpen(kTableWindow)) return true;
  // The path is the rest of the line without its leading blanks; blanks inside it stay. It is
  // taken from the unconverted arguments, so its bytes are unchanged. The check for words above
  // ensures that there is a character to find.
  std::string path = arguments.substr(arguments.find_first_not_of(' '));
  // When the export fails the report stays empty, and PlainTable falls back to the table itself.
  if (ExportTable(state_, ui_, path, [](const std::string&) { return true; }, kTableWindow)) {
    tableReport_ = WithArguments(CatalogText(kTextTableExported), {path});
  }
  return true;
}

std::string CalcSession::PlainTable() const {
  if (!tableReport_.empty()) return tableReport_ + "\n";
  ProgramState& state = const_cast<ProgramState&>(state_);
  std::string text = Utf8FromWindows1252(TableTsv(state));
  std::string out;
  // Carriage returns are dropped and each tab becomes three blanks, so columns are set apart but
  // not aligned.
  for (const char c : text) {
    if (c == '\r') continue;
    out += c == '\t' ? std::string("   ") : std::string(1, c);
  }
  return out;
}

std::string CalcSession::PlainSliders() const {
  auto& ui = const_cast<PlainUserInterface&>(ui_);
  const SliderList list = FindSliders(state_.lessons.sliders, ui);
  const Settings& settings = state_.session.settings;
  std::string out = CatalogText(kTextSlidersState);
  if (list.count == 0) out += CatalogText(kTextNone);
  for (int i = 0; i < list.count; ++i) {
    const Slider& s = list.entries[i];
    // The zero makes a string of the single character for the conversion to UTF-8.
    const char letter[2] = {static_cast<char>(LetterDisplayChar(s.letter)), 0};
    out += std::string(i ? ",  " : " ") +
           WithArguments(CatalogText(kTextSliderState),
                         {Utf8FromWindows1252(letter), Number(s.value, settings), Number(s.range.from, settings),
                          Number(s.range.to, settings), Number(s.range.step, settings)});
  }
  out += "\n";
  // The X and Y fields follow the sliders when they hold more than blanks, so a changed value is
  // seen together with its result.
  for (const int f : {kXField, kYField}) {
    const std::string shown = Utf8(ui.Field(f));
    if (shown.find_first_not_of(' ') != std::string::npos) out += shown + "\n";
  }
  return out;
}

// The control of the window that holds the marker, and its text.
std::string CalcSession::PlainLessonError() const {
  const LessonMarker& m = state_.lessons.marker;
  // A marker in neither of these two windows is taken to be in the table's, so this is called only
  // while a lesson window's marker is set. PlainError checks that by comparing the marker's window
  // with the error's owner.
  const bool slider = m.window == kSlidersWindow, area = m.window == kAreaWindow;
  const char name[2] = {static_cast<char>(slider ? LetterDisplayChar(m.letter) : 0), 0};
  const std::string where =
      slider ? WithArguments(CatalogText(kTextInSliderControl), {Utf8FromWindows1252(name), kSliderControlNames[m.control]})
      : area ? WithArguments(CatalogText(kStrInAreaControl), {kAreaControlNames[m.control]})
             : WithArguments(CatalogText(kTextInTableControl), {kTableControlNames[m.control]});
  const PlainField& field = slider ? tools_.slider[m.control] : area ? tools_.area[m.control] : tools_.table[m.control];
  // The second line starts with as many blanks as the caption takes, which puts the marks under
  // the marked characters of the field.
  return where + Utf8(field) + "\n" + BlanksUnder(where) + MarkerLine(m.span.start, m.span.end) + "\n";
}

std::string CalcSession::PlainTangent() const {
  const Session& session = state_.session;
  if (!session.settings.tangent) return std::string(CatalogText(kTextTangentOff)) + "\n";
  const TangentLine tangent = TangentAtMark(session);
  const std::string text = Utf8FromWindows1252(TangentText(tangent, session.settings));
  // Without a tangent only its text is printed; x and y are left out.
  if (!tangent.exists) return text + "\n";
  return WithArguments(CatalogText(kTextTangentState),
                       {Number(tangent.x, session.settings), Number(tangent.y, session.settings), text}) +
         "\n";
}

}  // namespace plotvane
