// The lines of the lessons: the tangent at the marked point and tracing
// with the keys, through the same core functions as the windows.
#include "app/calc/calc_session.h"
#include "app/calc/calc_text.h"
#include "app/calc/json_writer.h"
#include "equations/tangent.h"
#include "equations/trace_mark.h"
#include "graph/tangent_line.h"
#include "language/number_format.h"
#include "language/windows1252.h"

namespace plotvane {
namespace {

std::string Number(double v, const Settings& settings) {
  return Utf8FromWindows1252(FormatNumber(v, FormatKind::Result, settings.numberFormat, settings.axes));
}

}  // namespace

bool CalcSession::LessonLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::string command = line.name;
  const std::vector<Word> words = SplitWords(arguments, 0);
  Session& session = state_.session;
  if (command == ">trace") {
    int steps = 0;
    const bool along = words.size() == 2 && (words[0].text == "right" || words[0].text == "left") &&
                       ReadInteger(words[1].text, steps) && steps >= 0;
    const bool over = words.size() == 1 && (words[0].text == "next" || words[0].text == "previous");
    if (!along && !over) {
      problem = line.usage;
      return false;
    }
    if (along) {
      TraceAlongCurve(session, ui_, ScreenFrame(), words[0].text == "right" ? steps : -steps);
    } else {
      TraceToCurve(session, ui_, words[0].text == "next" ? 1 : -1);
    }
    return true;
  }
  if (command == ">tangent") {
    if (words.size() > 1 || (words.size() == 1 && words[0].text != "on" && words[0].text != "off")) {
      problem = line.usage;
      return false;
    }
    ShowTangent(session, ui_, words.empty() || words[0].text == "on");
    shown_ = Shown::Tangent;
    return true;
  }
  return false;
}

std::string CalcSession::PlainTangent() const {
  const Session& session = state_.session;
  if (!session.settings.tangent) return "tangent: off\n";
  const TangentLine tangent = TangentAtMark(session);
  const std::string text = Utf8FromWindows1252(TangentText(tangent, session.settings));
  if (!tangent.exists) return text + "\n";
  return "tangent at x = " + Number(tangent.x, session.settings) + "   y = " + Number(tangent.y, session.settings) +
         ":  " + text + "\n";
}

std::string CalcSession::JsonTangent() const {
  const Session& session = state_.session;
  if (!session.settings.tangent) return "";
  const TangentLine tangent = TangentAtMark(session);
  if (!tangent.exists) return ", \"tangent\": " + JsonString(Utf8FromWindows1252(TangentText(tangent, session.settings)));
  return ", \"tangent\": {\"x\": " + JsonNumber(tangent.x) + ", \"y\": " + JsonNumber(tangent.y) +
         ", \"slope\": " + JsonNumber(tangent.slope) + "}";
}

}  // namespace plotvane
