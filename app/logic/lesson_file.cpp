#include "app/logic/lesson_file.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "app/logic/file_reports.h"
#include "app/logic/relations_switch.h"
#include "app/logic/slider_operations.h"
#include "equations/safe_paths.h"
#include "graph/axes.h"
#include "graph/view_operations.h"
#include "settings/atomic_file.h"
#include "settings/file_names.h"

namespace plotvane {
namespace {

namespace fs = std::filesystem;

// The fields of the face, without its message boxes, error windows and
// repaints: the entries of a lesson are made again through it, so that only
// what the last Enter shows is shown.
class QuietInterface final : public UserInterface {
 public:
  explicit QuietInterface(UserInterface& face) : face_(face) {}
  InputField& Field(int index) override { return face_.Field(index); }
  std::uint32_t TickCount() override { return face_.TickCount(); }
  void ShowErrorWindow(int, const char*, int) override {}
  void CloseErrorWindow() override {}
  void SetBusy(bool) override {}
  void InvalidateGraph() override {}
  void ShowMessage(const std::string&, const std::string&) override {}

 private:
  UserInterface& face_;
};

void TypeFields(UserInterface& ui, const EntryTexts& texts) {
  for (int i = 0; i < 2; ++i) {
    InputField& field = ui.Field(i == 0 ? kEquationField1 : kEquationField2);
    field.SetText(texts[i]);
    field.SetModified(true);
  }
}

// Enter of `texts`; whether it made a new entry.
bool EnterTexts(Session& session, UserInterface& ui, const EntryTexts& texts) {
  const int before = session.equations.curves.count;
  TypeFields(ui, texts);
  ProcessEnter(session, ui);
  return session.equations.curves.count > before;
}

// The program as it starts, for the entries: no curve, only e known.
void ForgetEntries(Session& session) {
  EquationState& eq = session.equations;
  eq.curves.count = 0;
  eq.mark.kind = kMarkNone;
  eq.selectedEntry = 0;
  eq.pickedKind = kPickedNothing;
  eq.currentCurve = 0;
  eq.resultValues.Clear();
  session.language.letters.Reset();
  session.language.mode = AnalysisMode::Undecided;
  session.language.error = ErrorState{};
}

// The frozen flags the entries made again are to have; each is frozen
// while the lesson is read, so that the next Enter keeps it.
struct MadeEntries {
  std::vector<bool> frozen;
  std::optional<EntryTexts> failed;  // the first entry whose text is an error
};

void KeepMade(Session& session, const LessonEntry& entry, MadeEntries& made) {
  CurveTable& curves = session.equations.curves;
  const int e = curves.count - 1;
  curves.color[e] = static_cast<std::int8_t>(entry.color);
  curves.frozen[e] = 1;
  curves.derivative[e] = entry.derivative ? 1 : 0;
  made.frozen.push_back(entry.frozen);
}

// Every entry but a last unfrozen one of the fields' own texts, which the
// Enter of the fields makes again.
void MakeEntries(Session& session, UserInterface& ui, const LessonContents& lesson, MadeEntries& made) {
  QuietInterface quiet(ui);
  const std::vector<LessonEntry>& entries = lesson.entries;
  const bool lastIsFields = !entries.empty() && !entries.back().frozen && entries.back().fields == lesson.fields;
  const std::size_t replayed = entries.size() - (lastIsFields ? 1 : 0);
  for (std::size_t i = 0; i < replayed; ++i) {
    if (EnterTexts(session, quiet, entries[i].fields)) {
      KeepMade(session, entries[i], made);
    } else if (session.language.error.code != 0 && !made.failed) {
      made.failed = entries[i].fields;
    }
  }
  const bool fieldsMadeLast = replayed > 0 && entries[replayed - 1].fields == lesson.fields;
  if (fieldsMadeLast) {
    TypeFields(ui, lesson.fields);
    for (int f : {kEquationField1, kEquationField2}) ui.Field(f).SetModified(false);
    return;
  }
  const bool empty = lesson.fields[0].empty() && lesson.fields[1].empty();
  if (empty) return TypeFields(ui, lesson.fields);
  if (EnterTexts(session, ui, lesson.fields) && lastIsFields) KeepMade(session, entries.back(), made);
}

void ShowFailedEntry(Session& session, UserInterface& ui, const MadeEntries& made) {
  if (made.failed) EnterTexts(session, ui, *made.failed);
  CurveTable& curves = session.equations.curves;
  for (std::size_t e = 0; e < made.frozen.size() && static_cast<int>(e) < curves.count; ++e) {
    curves.frozen[e] = made.frozen[e] ? 1 : 0;
  }
}

void ApplyTools(ProgramState& state, const LessonContents& lesson) {
  SlidersState& sliders = state.lessons.sliders;
  sliders = SlidersState{};
  for (const LessonSlider& s : lesson.sliders) {
    sliders.ranges[s.letter] = SliderRange{s.from, s.to, s.step};
    sliders.ranged[s.letter] = true;
  }
  TableState& table = state.lessons.table;
  table = TableState{lesson.table.chosen, lesson.table.from, lesson.table.step, lesson.table.rows};
}

// The x and y fields as they were typed: one that differs from what the
// last Enter wrote is typed, and the next Enter solves from it.
void TypeValueFields(UserInterface& ui, const LessonContents& lesson) {
  const std::pair<int, const std::string*> fields[2] = {{kXField, &lesson.x}, {kYField, &lesson.y}};
  for (const auto& [index, text] : fields) {
    InputField& field = ui.Field(index);
    if (field.Text() == *text) continue;
    field.SetText(*text);
    field.SetModified(true);
  }
}

// What no setup checks for: every slider's range must be one the Sliders
// window takes.
bool SlidersUsable(const LessonContents& lesson) {
  for (const LessonSlider& s : lesson.sliders) {
    int control = 0;
    if (SliderRangeError(SliderRange{s.from, s.to, s.step}, control) != 0) return false;
  }
  return true;
}

int FaultCode(LessonFault fault) {
  switch (fault) {
    case LessonFault::NotALesson: return kErrNotALesson;
    case LessonFault::Damaged: return kErrLessonDamaged;
    case LessonFault::TooLarge: return kErrLessonTooLarge;
    case LessonFault::OutOfRange: return kErrLessonOutOfRange;
    case LessonFault::None: break;
  }
  return 0;
}

// At most one byte more than any lesson has, so that a larger file is
// known as one without reading it all.
bool ReadLessonFile(const std::string& path, std::string& bytes) {
  if (CheckPathToRead(path) != 0) return false;
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(kLessonSizeLimit + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return !in.bad();
}

}  // namespace

LessonContents CurrentLesson(const ProgramState& state, UserInterface& ui) {
  const Session& session = state.session;
  LessonContents lesson;
  lesson.fields = {ui.Field(kEquationField1).Text(), ui.Field(kEquationField2).Text()};
  lesson.x = ui.Field(kXField).Text();
  lesson.y = ui.Field(kYField).Text();
  const CurveTable& curves = session.equations.curves;
  for (int e = 0; e < curves.count; ++e) lesson.entries.push_back({curves.typed[e], curves.color[e], curves.frozen[e] != 0, curves.derivative[e] != 0});
  lesson.setup = CurrentSetup(state);
  const SlidersState& sliders = state.lessons.sliders;
  for (int l = 0; l < kLetterCount; ++l) {
    const SliderRange& r = sliders.ranges[l];
    if (sliders.ranged[l]) lesson.sliders.push_back({l, r.from, r.to, r.step});
  }
  const TableState& table = state.lessons.table;
  lesson.table = LessonTable{table.chosen, table.from, table.step, table.rows};
  lesson.grid = session.settings.grid;
  lesson.tangent = session.settings.tangent;
  lesson.derivative = session.settings.derivative;
  lesson.relations = session.settings.relations;
  lesson.look = session.settings.look;
  return lesson;
}

std::string CurrentLessonText(const ProgramState& state, UserInterface& ui) {
  return LessonText(CurrentLesson(state, ui));
}

void ApplyLesson(ProgramState& state, UserInterface& ui, const LessonContents& lesson, LessonRead& result) {
  Session& session = state.session;
  ui.SetBusy(true);
  SetupContents setup = lesson.setup;
  setup.logMode = session.settings.logMode;  // a lesson never opens or closes the log
  SetupRead applied;
  ApplySetupContents(state, setup, applied);
  result.fontChanged = applied.fontChanged;
  session.settings.grid = lesson.grid;
  session.settings.tangent = lesson.tangent;
  session.settings.derivative = lesson.derivative;
  SwitchRelations(session, lesson.relations);
  ApplyTools(state, lesson);
  ForgetEntries(session);
  MadeEntries made;
  MakeEntries(session, ui, lesson, made);
  ShowFailedEntry(session, ui, made);
  if (!made.failed) TypeValueFields(ui, lesson);
  SelectEntry(session);
  ChooseLook(session, ui, lesson.look);
  ui.InvalidateGraph();
  ui.SetBusy(false);
  result.read = true;
}

LessonRead ReadLessonBytes(ProgramState& state, UserInterface& ui, std::string_view bytes,
                           const std::string& shownName) {
  // A key the file lacks takes the value the program starts with.
  LessonContents lesson;
  lesson.setup.buttons.SetDefault();
  LessonParse parse = ReadLessonText(bytes, lesson);
  if (parse.fault == LessonFault::None && !SlidersUsable(lesson)) parse.fault = LessonFault::OutOfRange;
  LessonRead result;
  if (parse.fault != LessonFault::None) {
    ReportProblem(ui, FaultCode(parse.fault), shownName.c_str());
    return result;
  }
  ApplyLesson(state, ui, lesson, result);
  // The note comes after the lesson's own error, which it must not hide.
  if (parse.newer && !state.session.language.error.Pending()) ReportProblem(ui, kErrLessonNeedsNewer, shownName.c_str());
  return result;
}

LessonRead ReadLessonCommand(ProgramState& state, UserInterface& ui, std::string& path) {
  std::vector<std::string> names = {path};
  if (!EndsWithExtension(path, kLessonExtension)) names.push_back(WithExtension(path, kLessonExtension));
  std::string bytes;
  for (const std::string& name : names) {
    if (!ReadLessonFile(name, bytes)) continue;
    path = name;
    return ReadLessonBytes(state, ui, bytes, ShownName(path));
  }
  ReportProblem(ui, kErrCannotReadSetup, ShownName(path).c_str());
  return {};
}

bool SaveLesson(const ProgramState& state, UserInterface& ui, std::string& path, const OverwriteQuestion& askOverwrite) {
  path = WithExtension(path, kLessonExtension);
  if (const FileWriteResult checked = CheckFileToWrite(path); !checked.Ok()) return ReportWriteResult(ui, checked, path);
  std::error_code error;
  if (fs::exists(path, error)) {
    if (FileIsReadOnly(path)) {
      ReportProblem(ui, kErrFileProtected, ShownName(path).c_str());
      return false;
    }
    if (!askOverwrite(path)) return false;
  }
  return ReportWriteResult(ui, WriteFileAtomically(path, CurrentLessonText(state, ui)), path);
}

bool NamesLesson(const std::string& path) {
  if (EndsWithExtension(path, kLessonExtension)) return true;
  std::ifstream in(path, std::ios::binary);
  char start[256] = {};
  in.read(start, sizeof start);
  return BeginsAsLesson(std::string_view(start, static_cast<std::size_t>(in.gcount())));
}

}  // namespace plotvane
