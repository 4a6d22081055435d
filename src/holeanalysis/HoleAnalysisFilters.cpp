// The filter ranges of the hole analysis panels.
#include "holeanalysis/HoleAnalysisFilters.h"

#include "qar/features/events.h"

namespace hole_analysis {

QARIQvoParm_var FilterLength(const QARIQvoParmFactory_var& factory) {
  if (!factory) return QARIQvoParm_var();
  QARIQvoParm_var parameter = factory->CreateLength(QARUnicodeString(), 0.0);
  if (!parameter) return parameter;
  if (QARIParmManipulator_var range = factory->CreateParmManipulator()) {
    range->SetRange(0.0, QARParmLimitIncluded, 0.0, QARParmNoLimit);
    parameter->SetManipulator(range.get());
  }
  return parameter;
}

void LimitFrom(const QARIQvoParm_var& parameter, double lower) {
  if (const QARIParmManipulator_var limits = parameter ? parameter->GetManipulator() : QARIParmManipulator_var())
    limits->SetRange(lower, QARParmLimitIncluded, 0.0, QARParmNoLimit);
}

void MaximumFollowsMinimum(const QARIQvoParm_var& minimum, const QARIQvoParm_var& maximum) {
  if (!minimum || !maximum) return;
  const double lower = minimum->GetRealValue();
  LimitFrom(maximum, 0.0);
  if (lower > maximum->GetRealValue()) maximum->Valuate(lower);
  LimitFrom(maximum, lower);
}

unsigned FollowMinimumChanges(const QARIQvoParm_var& minimum, const QARIQvoParm_var& maximum) {
  const QARIParmEvents_var events(minimum);
  if (!events || !events->GetDispatcher()) return 0;
  return events->GetDispatcher()->AddCallback(
      [&minimum, &maximum](QARNotification*) { MaximumFollowsMinimum(minimum, maximum); });
}

void ReleaseRange(QARIQvoParm_var& minimum, QARIQvoParm_var& maximum, unsigned callback) {
  if (const QARIParmEvents_var events(minimum); events && callback && events->GetDispatcher())
    events->GetDispatcher()->RemoveCallback(callback);
  minimum = maximum = nullptr;
}

void AppendRange(const QARIQvoParm_var& minimum, const QARIQvoParm_var& maximum, QARListValQARIQvoParm_var& list) {
  if (!minimum || !maximum) return;
  list.Append(minimum);
  list.Append(maximum);
}

}  // namespace hole_analysis
