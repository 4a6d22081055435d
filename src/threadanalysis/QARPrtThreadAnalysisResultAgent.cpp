// The thread geometry of the thread and tap analysis: bodies made, kept, shown, stored in the
// permanent set and removed.
#include "threadanalysis/QARPrtThreadAnalysisResultAgent.h"

#include <memory>

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/dyntransformation.h"
#include "qar/errors.h"
#include "qar/features/algoconfig.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/features/threadanalysis.h"
#include "qar/shapedesign.h"

// Builds the thread bodies for two uses that share one traversal: BuildSpec3DRep draws them in a
// bag, CreatePermanentGeometry makes them features of a set. BuildGeometry goes through the
// pattern instances, the features, the results of TechResults and those of Propagated, in that
// order, and reports progress on the way. In Display mode the bodies are looked up in four Made
// caches, which last from one display to the next until ResetGeometry. Permanent mode bypasses the
// caches, so ResetGeometry cannot remove a body that now belongs to a set.
QAR_PRT_IMPLEMENT_CLASS(QARPrtThreadAnalysisResultAgent, QARPrtThreadAnalysisAgent, TypeOfClass_Implementation,
                        "QARNull")

namespace {

// The kind of thread, or 0 when the feature has no thread interface or the call fails; the
// diameter is read only because the call returns both.
int KindOf(const QARISpecObject_var& feature) {
  double diameter = 0.0;
  int kind = 0;
  const QARIPrtThreadStandard_var standard(feature.get());
  return standard && SUCCEEDED(standard->GetThreadAnalysisValues(diameter, kind)) ? kind : 0;
}

}  // namespace

// Compares addresses, not contents: a body is found again only if its key object is still at the
// same address at the next display.
QARBody_var QARPrtThreadAnalysisResultAgent::Made::Find(const void* key) const {
  const auto found = ranks.find(key);
  return found == ranks.end() ? QARBody_var() : bodies[found->second];
}

void QARPrtThreadAnalysisResultAgent::Made::Add(const void* key, QARBaseUnknown* item, const QARBody_var& body) {
  // The rank is taken before the push, so it is the index the new entry will have: with two
  // entries stored, the third gets rank 2. The items and bodies vectors must therefore grow
  // together.
  ranks.emplace(key, items.size());
  items.emplace_back(item);
  bodies.push_back(body);
}

QARBody_var QARPrtThreadAnalysisResultAgent::Made::Obtain(const void* key, QARBaseUnknown* item, bool keep,
                                                          const std::function<HRESULT(QARBody_var&)>& make) {
  if (keep)
    if (QARBody_var known = Find(key)) return known;
  QARBody_var body;
  // A failure is not remembered: the item gets a null body now and is tried again at the next
  // display.
  if (FAILED(make(body)) || !body) return QARBody_var();
  if (keep) Add(key, item, body);
  return body;
}

void QARPrtThreadAnalysisResultAgent::Made::Remove() {
  // The bodies are removed from the factory while the vector still holds them; after the clear
  // nothing here could reach them.
  for (const QARBody_var& body : bodies)
    if (const QARILifeCycleObject_var life{body.get()}) life->remove();
  bodies.clear();
  items.clear();
  // The ranks are indexes into the two vectors, so they have to be emptied with them.
  ranks.clear();
}

QARPrtThreadAnalysisResultAgent::QARPrtThreadAnalysisResultAgent() : QARPrtThreadAnalysisAgent("QARPrtObjectAgent") {}

QARPrtThreadAnalysisResultAgent::~QARPrtThreadAnalysisResultAgent() {
  SetPanel(nullptr);
  ResetGeometry();
}

QAR3DRep* QARPrtThreadAnalysisResultAgent::BuildSpec3DRep() {
  QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
  // The empty set and factory are never used in Display mode. They are temporaries that last until
  // this call returns, which is long enough for the references Target keeps to them.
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
  patterns_.Remove();
  techResults_.Remove();
  propagated_.Remove();
}

// A null body may be passed: both branches ignore it, so callers need not test what they made.
void QARPrtThreadAnalysisResultAgent::Target::Take(const QARBody_var& body, int kind) const {
  if (mode == Display)
    Represent(body.get(), kind, bag);
  else
    AddBodyToSet(body, factory, set);
}

void QARPrtThreadAnalysisResultAgent::BuildGeometry(Mode mode, const QARISpecObject_var& set,
                                                    const QARBaseUnknown_var& factory, QAR3DBagRep* bag) {
  const Target target{mode, set, factory, bag};
  // The patterns are built first, as the argument, and their count is where the features' progress
  // starts. With 4 instances, a plain feature reports 5; a next one with instances 1 to 3 reports
  // 6, 7 and 8, and features becomes 8.
  const int features = BuildFeatures(target, BuildPatternInstances(target));
  const QARListValQARISpecObject_var& results = TechResults();
  for (int k = 1; k <= results.Size(); ++k) {
    double diameter = 0.0;
    int kind = 0;
    // A result without the thread interface keeps kind 0 and is still handed on.
    if (const QARIPrtTechResThread_var thread{results[k].get()}) thread->GetThreadValues(diameter, kind);
    target.Take(TechResultBody(results[k], mode), kind);
    ReportProgress(features + k);
  }
  const QARListValQARBaseUnknown_var& propagated = Propagated();
  for (int k = 1; k <= propagated.Size(); ++k) {
    // Each propagated result draws into a bag of its own, made in both modes but attached only in
    // Display; in Permanent it is dropped at the end of the pass.
    QARHandle<QAR3DBagRep> itemBag = QARHandle<QAR3DBagRep>::Adopt(QAR3DBagRep::CreateRep());
    int kind = 0;
    const QARBody_var body = PropagatedBody(propagated[k], mode, itemBag.get(), kind);
    if (mode == Display && bag)
      bag->AddChild(itemBag.get());
    else if (mode == Permanent)
      AddBodyToSet(body, factory, set);
    ReportProgress(features + k);
  }
}

// The instances of the patterns, drawn only when each has its transformation; answers the number
// of instances.
int QARPrtThreadAnalysisResultAgent::BuildPatternInstances(const Target& target) {
  const QARListValQARISpecObject_var& instances = PatternInstances();
  const std::vector<const QARMathTransformation*>& transformations = PatternTransformations();
  // Without one transformation per instance the two lists cannot be paired, so nothing is drawn.
  // The count is still answered, which keeps the later progress positions the same.
  if (static_cast<size_t>(instances.Size()) != transformations.size()) return instances.Size();
  for (int i = 1; i <= instances.Size(); ++i) {
    // The instance list counts from 1 and the vector from 0, so instance 1 goes with
    // transformation 0.
    target.Take(InstanceBody(instances[i], transformations[i - 1], target.mode), KindOf(instances[i]));
    ReportProgress(i);
  }
  return instances.Size();
}

// The features after the pattern instances, from position on; a molding hole is drawn at each of
// its instances, by a body made for each and taken out of the factory once shown. Answers the last
// position.
int QARPrtThreadAnalysisResultAgent::BuildFeatures(const Target& target, int position) {
  const QARListValQARISpecObject_var& features = Features();
  for (int i = 1; i <= features.Size(); ++i) {
    const int kind = KindOf(features[i]);
    int first = 0, last = 0;
    if (!InstanceRange(i, first, last)) {
      target.Take(FeatureBody(features[i], target.mode), kind);
      ReportProgress(++position);
      continue;
    }
    // In Display this body comes from the cache and stays there; only the moved copies are made
    // again at each display.
    const QARBody_var body = FeatureBody(features[i], target.mode);
    for (int j = first; j <= last; ++j) {
      const QARBody_var moved = MovedBody(features[i], body, *Instance(j));
      target.Take(moved, kind);
      // In Permanent mode the moved body stays, since the feature just made in the set has it as
      // its result.
      if (target.mode == Display)
        if (const QARILifeCycleObject_var life{moved.get()}) life->remove();
      ReportProgress(++position);
    }
    // The permanent geometry takes the moved bodies only: the body they were moved from goes.
    if (target.mode == Permanent)
      if (const QARILifeCycleObject_var life{body.get()}) life->remove();
  }
  return position;
}

// The body of a molding hole moved to one of its instances by the modeler's dynamic transformation,
// run with the hole's software configuration; null when the modeler raised its error, which skips
// that instance.
QARBody_var QARPrtThreadAnalysisResultAgent::MovedBody(const QARISpecObject_var& hole, const QARBody_var& body,
                                                       const QARMathTransformation& transformation) {
  const QARIPrtContainer_var container(hole ? hole->GetFeatContainer().get() : nullptr);
  const QARGeoFactory_var factory = container ? container->GetGeoFactory() : QARGeoFactory_var();
  const auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(hole.get()));
  // Declared before the operation, which is given its address: locals are destroyed in reverse
  // order, so the operation goes first.
  QARTopData data(configuration.get(), nullptr);
  const std::unique_ptr<QARDynTransformation> operation(QARCreateDynTransformation(factory.get(), &data, body.get()));
  operation->SetTransformation(transformation);
  try {
    operation->Run();
  } catch (QARError* error) {
    // The error is thrown as a pointer, so the handler has to release it; the operation itself is
    // freed by its unique_ptr on this path too.
    error->Release();
    return QARBody_var();
  }
  return operation->GetResult();
}

// A body of the permanent geometry becomes the set's: it is made for it and never taken back with
// the bodies shown.
QARBody_var QARPrtThreadAnalysisResultAgent::FeatureBody(const QARISpecObject_var& feature, Mode mode) {
  // The lambda captures by reference, which holds because Obtain calls it before returning and
  // does not keep it.
  return features_.Obtain(feature.get(), feature.get(), mode == Display,
                          [&](QARBody_var& body) { return ComputeThreadAnalysisBody(feature, mode, body); });
}

QARBody_var QARPrtThreadAnalysisResultAgent::InstanceBody(const QARISpecObject_var& instance,
                                                          const QARMathTransformation* transformation, Mode mode) {
  if (!transformation) return QARBody_var();
  // Keyed by the transformation, not the instance: the same instance at two positions needs two
  // bodies, and the instance as key would give the first one twice.
  return patterns_.Obtain(transformation, instance.get(), mode == Display, [&](QARBody_var& body) {
    return ComputeThreadAnalysisInstanceBody(instance, *transformation, mode, body);
  });
}

QARBody_var QARPrtThreadAnalysisResultAgent::TechResultBody(const QARISpecObject_var& result, Mode mode) {
  const QARIPrtTechResThreadRepresentation_var representation(result.get());
  if (!representation) return QARBody_var();
  return techResults_.Obtain(result.get(), result.get(), mode == Display,
                             [&](QARBody_var& body) { return representation->ComputeThreadBody(mode, body); });
}

QARBody_var QARPrtThreadAnalysisResultAgent::PropagatedBody(const QARBaseUnknown_var& result, Mode mode,
                                                            QAR3DBagRep* itemBag, int& kind) {
  // A known body exists only in Display mode. The cache holds no drawing and no kind, so the kind
  // is read again from the result and the body is drawn into the new bag.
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
  // Kept only when the call both reports something made and gives a body; otherwise the result is
  // computed again at the next display.
  if (made && body && mode == Display) propagated_.Add(result.get(), result.get(), body);
  return body;
}

void QARPrtThreadAnalysisResultAgent::Represent(QARBody* body, int kind, QAR3DBagRep* bag) {
  // A null body adds no empty child to the bag.
  if (!body || !bag) return;
  QARHandle<QAR3DBagRep> own = QARHandle<QAR3DBagRep>::Adopt(QAR3DBagRep::CreateRep());
  CreateGeometricRep(body, own.get(), kind);
  bag->AddChild(own.get());
}

void QARPrtThreadAnalysisResultAgent::AddBodyToSet(const QARBody_var& body, const QARBaseUnknown_var& factory,
                                                   const QARISpecObject_var& set) {
  const QARIZVNFactory_var shapes(factory.get());
  const QARIDescendants_var descendants(set.get());
  // Everything is tested before the datum is created, so a missing body or one without faces
  // leaves no empty feature in the set.
  if (!body || !shapes || !descendants || body->GetFaces().empty()) return;
  const QARISpecObject_var datum = shapes->CreateSurfaceDatum();
  if (!datum) return;
  descendants->AddChild(datum.get());
  QARListValQARBaseUnknown_var result;
  result.Append(QARBaseUnknown_var(body.get()));
  if (const QARIGeometricalElement_var element{datum.get()}) element->SetResult(result);
}
