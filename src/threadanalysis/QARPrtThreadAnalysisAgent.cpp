// The thread and tap analysis agents' shared lists and progress.
#include "threadanalysis/QARPrtThreadAnalysisAgent.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/hole.h"
#include "threadanalysis/ThreadAnalysisChoices.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtThreadAnalysisAgent, QARPrtObjectAgent, TypeOfClass_Implementation, "QARNull")

QARPrtThreadAnalysisAgent::QARPrtThreadAnalysisAgent(const QARString& name)
    : QARPrtObjectAgent(QAR3DManipulator::ManipulationStyle(0), QAR3DManipulator::ManipulationStyle(0), name) {}

QARPrtThreadAnalysisAgent::~QARPrtThreadAnalysisAgent() { panel_ = nullptr; }

// Only the pointers to the transformations are copied, so the command's transformations must
// outlive their use by the agent.
void QARPrtThreadAnalysisAgent::SetPatterns(const QARListValQARISpecObject_var& instances,
                                            const std::vector<const QARMathTransformation*>& transformations,
                                            const QARListValQARBaseUnknown_var& references) {
  patternInstances_ = instances;
  patternTransformations_ = transformations;
  patternReferences_ = references;
}

void QARPrtThreadAnalysisAgent::SetInstances(const std::vector<const QARMathTransformation*>& transformations,
                                             const std::vector<int>& counts) {
  instanceTransformations_ = transformations;
  instanceCounts_ = counts;
  // Starting from 0 gives one entry more than there are counts, so both i - 1 and i are valid
  // indexes for a rank i.
  instancesBefore_.assign(1, 0);
  // Counts of 3, -1 and 2 give 0, 3, 3, 5: the third hole then owns ranks 4 to 5.
  for (const int count : counts) instancesBefore_.push_back(instancesBefore_.back() + (count == -1 ? 0 : count));
}

// A hole's instances follow those of the holes before it; a count of -1 has none to skip.
bool QARPrtThreadAnalysisAgent::InstanceRange(int i, int& first, int& last) const {
  // The rank is checked before it indexes the counts, which must follow the same order as the
  // features.
  if (i < 1 || static_cast<size_t>(i) > instanceCounts_.size() || instanceCounts_[i - 1] == -1) return false;
  if (i > Features().Size() || !QARIPrtHole_var(Features()[i].get())) return false;
  // A count of 0 gives first = last + 1, an empty range that still returns true.
  first = instancesBefore_[i - 1] + 1;
  last = instancesBefore_[i];
  // Rejects counts that add up to more than the transformations supplied, because Instance does no
  // bounds check. The outputs are already written by then, so callers must test the result.
  return last <= static_cast<int>(instanceTransformations_.size());
}

void QARPrtThreadAnalysisAgent::ReportProgress(int position) const {
  if (panel_) panel_->RefreshProgressBar(position);
}
