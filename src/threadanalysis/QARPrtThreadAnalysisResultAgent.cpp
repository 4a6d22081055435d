// The thread geometry of the thread and tap analysis: bodies made, kept, shown, stored in the
// permanent set and removed.
#include "threadanalysis/QARPrtThreadAnalysisResultAgent.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/hole.h"
#include "qar/features/threadanalysis.h"
#include "qar/shapedesign.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtThreadAnalysisResultAgent, QARPrtThreadAnalysisAgent, TypeOfClass_Implementation,
                        "QARNull")

namespace {

int KindOf(const QARISpecObject_var& feature) {
  double diameter = 0.0;
  int kind = 0;
  const QARIPrtThreadStandard_var standard(feature.get());
  return standard && SUCCEEDED(standard->GetThreadAnalysisValues(diameter, kind)) ? kind : 0;
}

}  // namespace

QARBody_var QARPrtThreadAnalysisResultAgent::Made::Find(QARBaseUnknown* item) const {
  const auto found = ranks.find(item);
  return found == ranks.end() ? QARBody_var() : bodies[found->second];
}

void QARPrtThreadAnalysisResultAgent::Made::Add(QARBaseUnknown* item, const QARBody_var& body) {
  ranks.emplace(item, items.size());
  items.emplace_back(item);
  bodies.push_back(body);
}

void QARPrtThreadAnalysisResultAgent::Made::Remove() {
  for (const QARBody_var& body : bodies)
    if (const QARILifeCycleObject_var life{body.get()}) life->remove();
  bodies.clear();
  items.clear();
  ranks.clear();
}

QARPrtThreadAnalysisResultAgent::QARPrtThreadAnalysisResultAgent() : QARPrtThreadAnalysisAgent("QARPrtObjectAgent") {}

QARPrtThreadAnalysisResultAgent::~QARPrtThreadAnalysisResultAgent() {
  SetPanel(nullptr);
  ResetGeometry();
}

QAR3DRep* QARPrtThreadAnalysisResultAgent::BuildSpec3DRep() {
  QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
  BuildGeometry(Display, QARISpecObject_var(), QARBaseUnknown_var(), bag);
  return bag;
}

void QARPrtThreadAnalysisResultAgent::CreatePermanentGeometry(const QARISpecObject_var& set,
                                                              const QARBaseUnknown_var& factory) {
  BuildGeometry(Permanent, set, factory, nullptr);
}

// The propagated results' bodies are taken out with the features': a body left in the geometric
// factory would outlive the analysis.
void QARPrtThreadAnalysisResultAgent::ResetGeometry() {
  features_.Remove();
  propagated_.Remove();
}

void QARPrtThreadAnalysisResultAgent::BuildGeometry(Mode mode, const QARISpecObject_var& set,
                                                    const QARBaseUnknown_var& factory, QAR3DBagRep* bag) {
  const QARListValQARISpecObject_var& features = Features();
  for (int i = 1; i <= features.Size(); ++i) {
    const QARBody_var body = FeatureBody(features[i], mode);
    if (mode == Display)
      Represent(body.get(), KindOf(features[i]), bag);
    else
      AddBodyToSet(body, factory, set);
    ReportProgress(i);
  }
  const QARListValQARBaseUnknown_var& propagated = Propagated();
  for (int k = 1; k <= propagated.Size(); ++k) {
    QARHandle<QAR3DBagRep> itemBag = QARHandle<QAR3DBagRep>::Adopt(QAR3DBagRep::CreateRep());
    int kind = 0;
    const QARBody_var body = PropagatedBody(propagated[k], mode, itemBag.get(), kind);
    if (mode == Display && bag)
      bag->AddChild(itemBag.get());
    else if (mode == Permanent)
      AddBodyToSet(body, factory, set);
    ReportProgress(features.Size() + k);
  }
}

// A body of the permanent geometry becomes the set's: it is made for it and never taken back with
// the bodies shown.
QARBody_var QARPrtThreadAnalysisResultAgent::FeatureBody(const QARISpecObject_var& feature, Mode mode) {
  if (mode == Display)
    if (QARBody_var known = features_.Find(feature.get())) return known;
  QARBody_var body;
  if (FAILED(ComputeThreadAnalysisBody(feature, mode, body)) || !body) return QARBody_var();
  if (mode == Display) features_.Add(feature.get(), body);
  return body;
}

QARBody_var QARPrtThreadAnalysisResultAgent::PropagatedBody(const QARBaseUnknown_var& result, Mode mode,
                                                            QAR3DBagRep* itemBag, int& kind) {
  if (QARBody_var known = mode == Display ? propagated_.Find(result.get()) : QARBody_var()) {
    const QARIPrtTechResToPropagateThread_var thread(result.get());
    double diameter = 0.0, depth = 0.0;
    QARISpecObject_var feature;
    if (thread) thread->GetThreadData(diameter, depth, feature, kind);
    if (mode == Display) CreateGeometricRep(known.get(), itemBag, kind);
    return known;
  }
  int made = 0;
  QARBody_var body;
  CreateTRTPGeometryRepAnalysis(result, made, itemBag, mode, body);
  if (made && body && mode == Display) propagated_.Add(result.get(), body);
  return body;
}

void QARPrtThreadAnalysisResultAgent::Represent(QARBody* body, int kind, QAR3DBagRep* bag) {
  if (!body || !bag) return;
  QARHandle<QAR3DBagRep> own = QARHandle<QAR3DBagRep>::Adopt(QAR3DBagRep::CreateRep());
  CreateGeometricRep(body, own.get(), kind);
  bag->AddChild(own.get());
}

void QARPrtThreadAnalysisResultAgent::AddBodyToSet(const QARBody_var& body, const QARBaseUnknown_var& factory,
                                                   const QARISpecObject_var& set) {
  const QARIZVNFactory_var shapes(factory.get());
  const QARIDescendants_var descendants(set.get());
  if (!body || !shapes || !descendants || body->GetFaces().empty()) return;
  const QARISpecObject_var datum = shapes->CreateSurfaceDatum();
  if (!datum) return;
  descendants->AddChild(datum.get());
  QARListValQARBaseUnknown_var result;
  result.Append(QARBaseUnknown_var(body.get()));
  if (const QARIGeometricalElement_var element{datum.get()}) element->SetResult(result);
}
