// The labels of the thread and tap analysis.
#include "threadanalysis/QARPrtThreadAnalysisAxisAgent.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/threadanalysis.h"
#include "threadanalysis/ThreadAnalysisChoices.h"

// Gathers the text leaders of the whole analysis into one custom representation. The base agent
// supplies four lists, and BuildSpec3DRep walks them in turn: features, pattern instances,
// technological results, then propagated ones. The first loop works out position, direction and
// text itself, while the other three leave that to a helper which receives the same
// representation.
QAR_PRT_IMPLEMENT_CLASS(QARPrtThreadAnalysisAxisAgent, QARPrtThreadAnalysisAgent, TypeOfClass_Implementation, "QARNull")

namespace {

// A direction of unit length; the zero vector gives the first axis.
QARMathVector Normalised(const QARMathVector& direction) {
  // For example (0, 3, 4) has the square 25 and the norm 5, and becomes (0, 0.6, 0.8). The zero
  // test must come before the division.
  const double square = direction.SquareNorm();
  if (square == 1.0) return direction;
  if (square == 0.0) return QARMathVector(1, 0, 0);
  return (1.0 / direction.Norm()) * direction;
}

}  // namespace

QARPrtThreadAnalysisAxisAgent::QARPrtThreadAnalysisAxisAgent() : QARPrtThreadAnalysisAgent("ThreadAnalysisAxis") {}

QARPrtThreadAnalysisAxisAgent::~QARPrtThreadAnalysisAxisAgent() = default;

QAR3DRep* QARPrtThreadAnalysisAxisAgent::BuildSpec3DRep() {
  int showGeometry = 0;
  if (Panel()) Panel()->GetShowGeometryStatus(showGeometry);
  auto progress = [&](int position) {
    if (!showGeometry) ReportProgress(position);
  };
  auto* rep = new QAR3DCustomRep;
  const QARListValQARISpecObject_var& features = Features();
  for (int i = 1; i <= features.Size(); ++i) {
    QARBaseUnknown_var handle;
    QARMathPoint point;
    QARMathVector direction(1, 0, 0);
    // The position call comes first because it also fills the handle that the text call below
    // takes.
    DefineThreadAnalysisLabelPosition(features[i], handle, point, direction);
    direction = Normalised(direction);
    QARUnicodeString text;
    DefineThreadAnalysisLabel(features[i], handle, handle, text);
    int first = 0, last = 0;
    if (InstanceRange(i, first, last)) {
      // A molding hole is labelled at each of its instances.
      for (int j = first; j <= last; ++j) {
        CreateTextLeader(*Instance(j) * point, direction, text, rep);
        progress(j);
      }
      continue;
    }
    CreateTextLeader(point, direction, text, rep);
    progress(i);
  }
  const QARListValQARISpecObject_var& instances = PatternInstances();
  for (int k = 1; k <= instances.Size(); ++k) {
    // The transformations count from 0 and the two lists from 1: k = 1 pairs instances[1] and
    // references[1] with transformations[0].
    CreatePatternTextRepAnalysis(instances[k], PatternReferences()[k], PatternTransformations()[k - 1], rep);
    progress(features.Size() + k);
  }
  const QARListValQARISpecObject_var& results = TechResults();
  for (int k = 1; k <= results.Size(); ++k) {
    CreateTRTextRepAnalysis(results[k], rep);
    progress(k);
  }
  const QARListValQARBaseUnknown_var& propagated = Propagated();
  for (int k = 1; k <= propagated.Size(); ++k) {
    CreateTRTPTextRepAnalysis(propagated[k], rep);
    progress(k);
  }
  return rep;
}
