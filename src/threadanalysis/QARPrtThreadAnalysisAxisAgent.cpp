// The labels of the thread and tap analysis.
#include "threadanalysis/QARPrtThreadAnalysisAxisAgent.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/threadanalysis.h"
#include "threadanalysis/ThreadAnalysisChoices.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtThreadAnalysisAxisAgent, QARPrtThreadAnalysisAgent, TypeOfClass_Implementation, "QARNull")

namespace {

// A direction of unit length; the zero vector gives the first axis.
QARMathVector Normalised(const QARMathVector& direction) {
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
  auto* rep = new QAR3DCustomRep;
  const QARListValQARISpecObject_var& features = Features();
  for (int i = 1; i <= features.Size(); ++i) {
    QARBaseUnknown_var handle;
    QARMathPoint point;
    QARMathVector direction(1, 0, 0);
    DefineThreadAnalysisLabelPosition(features[i], handle, point, direction);
    QARUnicodeString text;
    DefineThreadAnalysisLabel(features[i], handle, handle, text);
    CreateTextLeader(point, Normalised(direction), text, rep);
    if (!showGeometry) ReportProgress(i);
  }
  const QARListValQARBaseUnknown_var& propagated = Propagated();
  for (int k = 1; k <= propagated.Size(); ++k) {
    CreateTRTPTextRepAnalysis(propagated[k], rep);
    if (!showGeometry) ReportProgress(k);
  }
  return rep;
}
