/*
 * Runs a curve batch over a sweep's sample positions in the constructor and keeps the results
 * sample by sample; until Ready is true, Value has nothing to read.
 */
#include "graph/sample_columns.h"

namespace plotvane {

SampleColumns::SampleColumns(Session& session, const StatementRange& statements, const PlotFrame& frame,
                             int sampleStep, CurveKind kind, int curves)
    : session_(session), width_(curves) {
  LanguageState& language = session.language;
  const CurveKindRules& rules = RulesOf(kind);
  const bool yCurve = rules.ArgumentLetter() == kLetterX;
  program_ = language.programs.Find(language.code, statements.start, statements.end, rules.BatchOver(), curves);
  // program_ is set before this return because RunAt uses it even without a batch.
  if (!program_->DependsOnArgumentOnly() || curves <= 0) return;
  const SweepPositions positions(frame, yCurve);
  std::vector<double> arguments;
  // With direction -1, first 200, last 0 and step 3, the rows run 200, 197 ... 2.
  for (int p = positions.first; !positions.Before(positions.last, p); p += positions.direction * sampleStep) {
    arguments.push_back(SweepArgument(frame, session.settings.axes, yCurve, p));
  }
  values_.resize(arguments.size() * static_cast<std::size_t>(width_));
  program_->Run(language.letters, language.results, arguments.data(), static_cast<int>(arguments.size()),
                values_.data());
  ready_ = true;
}

void SampleColumns::RunAt(double argument) const {
  program_->RunOnce(session_.language.letters, session_.language.results, argument);
}

}  // namespace plotvane
