// Fillets and their limiting elements: their late types, the facades over their attributes, the
// part's creation of fillets, the sharpness test and the fillets' automation objects (the fillet's
// performs what a replayed "put_FilletTrimSupport" asks).
#include <algorithm>
#include <cmath>

#include "FactoryInsertion.h"
#include "qar/brep.h"
#include "qar/commandheader.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/shapedesign.h"

QAR_IMPLEMENT_INTERFACE(OrvekFillet, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtFilletFactory, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtFillet, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtSetBack, QARBaseUnknown)

namespace {

// Declared before the facades of this file are registered for them.
const bool filletFamiliesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("Blend", "SpecObject", "blend");
  QARDeclareFeatureFamily("SetBack", "SpecObject", "setBack");
  QARDeclareFeatureFamily("LimitingElement", "SpecObject", "limitingElement");
  return true;
}();

}  // namespace

QAR_IMPLEMENT_FACADE(QARIFillet, QARIFillet_MEMBERS, "Fillet")
QAR_IMPLEMENT_FACADE(QARIPrtLimitingElement, QARIPrtLimitingElement_MEMBERS, "LimitingElement")
QAR_IMPLEMENT_FACADE(QARIFilletBoundary, QARIFilletBoundary_MEMBERS, "Fillet")
QAR_IMPLEMENT_INTERFACE(QARIPrtFaceFillet, QARBaseUnknown)

class PrtFaceFilletFacade : public QARSpecFacade<QARIPrtFaceFillet> {
  QAR_DECLARE_CLASS(PrtFaceFilletFacade)
 public:
  int GetConic() override { return Spec().GetInteger("Conic"); }
  HRESULT SetConic(int on) override { return qar_facade::Int::Set(Spec(), "Conic", on); }
  QARIQvoParm_var GetConicParameter() override { return QARIQvoParm_var(Spec().GetObject("ConicParameter")); }
  QARIQvoParm_var GetRadiusParameter() override { return QARIQvoParm_var(Spec().GetObject("Radius")); }
  QARListValQARISpecObject_var GetKeepEdges() override {
    QARListValQARISpecObject_var edges;
    for (const auto& edge : Spec().GetObjectList("KeepEdges")) edges.Append(QARISpecObject_var(edge.get()));
    return edges;
  }
  QARISpecObject_var GetHoldCurve() override { return qar_facade::Spec::Get(Spec(), "HoldCurve"); }
  QARISpecObject_var GetSpine() override { return qar_facade::Spec::Get(Spec(), "Spine"); }
  QARISpecObject_var GetNearPoint() override { return qar_facade::Spec::Get(Spec(), "NearPoint"); }
};
QAR_IMPLEMENT_CLASS(PrtFaceFilletFacade, QARIPrtFaceFillet, TypeOfClass_CodeExtension, "FaceFillet", "QARHost")
const QARFacadeRegistration<PrtFaceFilletFacade, QARIPrtFaceFillet> prtFaceFilletRegistration;

QAR_IMPLEMENT_FACADE(QARIMfIntersectionEdge, QARIMfIntersectionEdge_MEMBERS, "MfIntersectionEdge")
QAR_IMPLEMENT_FACADE(QARIFaceFillet, QARIFaceFillet_MEMBERS, "FaceFillet")
QAR_IMPLEMENT_FACADE(QARITritangentFillet, QARITritangentFillet_MEMBERS, "TritangentFillet")

namespace {

// A face whose normals at the edge's middle differ from the other's by more than this angle
// (radians) meets it sharply.
constexpr double kSmoothAngle = 1e-6;

bool isSharpEdge(const QAREdge& edge) {
  const std::vector<QARFace*>& faces = edge.GetFaces();
  if (faces.size() < 2) return false;
  const QARMathPoint middle = edge.GetPoint();
  const QARMathDirection first = faces[0]->GetNormal(middle);
  const QARMathDirection second = faces[1]->GetNormal(middle);
  const double cosine = first * second;
  return std::acos(std::clamp(cosine, -1.0, 1.0)) > kSmoothAngle;
}

}  // namespace

namespace {
// The spec objects of the list attribute key.
QARListValQARISpecObject_var SpecObjectsOf(QARSpecObject& spec, const char* key) {
  QARListValQARISpecObject_var objects;
  const QARListValQARBaseUnknown_var held = qar_facade::List::Get(spec, key);
  for (int i = 1; i <= held.Size(); ++i) objects.Append(QARISpecObject_var(held[i]));
  return objects;
}
}  // namespace

HRESULT QARBlendSetBacks(QARSpecObject& feature, int index, QARListValQARISpecObject_var& setbacks, int& kind) {
  const QARListValQARBaseUnknown_var blends = qar_facade::List::Get(feature, "Blends");
  if (index < 1 || index > blends.Size()) return E_INVALIDARG;
  QARSpecObject* blend = QARSpecObject::From(blends[index].get());
  if (!blend) return E_INVALIDARG;
  kind = blend->GetInteger("Kind");
  setbacks.Append(SpecObjectsOf(*blend, "SetBacks"));
  return S_OK;
}

bool QARIsBrepSharp(const QARCell* cell) {
  if (const auto* edge = dynamic_cast<const QAREdge*>(cell)) return isSharpEdge(*edge);
  if (const auto* face = dynamic_cast<const QARFace*>(cell)) {
    for (const QAREdge* edge : face->GetEdges())
      if (isSharpEdge(*edge)) return true;
  }
  return false;
}

namespace qar_facades {

class QARAutomationFillet : public QARSpecFacade<OrvekFillet> {
  QAR_DECLARE_CLASS(QARAutomationFillet)
 public:
  HRESULT put_FilletTrimSupport(int mode) override {
    QARIFillet_var fillet(&Spec());
    return fillet ? fillet->SetTrimSupport(mode) : E_FAIL;
  }
};
QAR_IMPLEMENT_CLASS(QARAutomationFillet, OrvekFillet, TypeOfClass_CodeExtension, "Fillet", "QARHost")
const QARFacadeRegistration<QARAutomationFillet, OrvekFillet> filletAutomationRegistration;

class QARPrtFilletPoints : public QARSpecFacade<QARIPrtFillet> {
  QAR_DECLARE_CLASS(QARPrtFilletPoints)
 public:
  QARListValQARISpecObject_var GetLimitingPoints() override { return SpecObjectsOf(Spec(), kKey); }
  HRESULT AddLimitingPoint(const QARISpecObject_var& point) override {
    QARListValQARBaseUnknown_var held = qar_facade::List::Get(Spec(), kKey);
    held.Append(QARBaseUnknown_var(point.get()));
    return qar_facade::List::Set(Spec(), kKey, held);
  }
  HRESULT RemoveLimitingPoint(const QARISpecObject_var& point) override {
    const QARListValQARBaseUnknown_var held = qar_facade::List::Get(Spec(), kKey);
    QARListValQARBaseUnknown_var kept;
    for (int i = 1; i <= held.Size(); ++i)
      if (QARSpecObject::From(held[i].get()) != QARSpecObject::From(point.get())) kept.Append(held[i]);
    if (kept.Size() == held.Size()) return E_FAIL;
    return qar_facade::List::Set(Spec(), kKey, kept);
  }

 private:
  static constexpr const char* kKey = "LimitingPoints";
};
QAR_IMPLEMENT_CLASS(QARPrtFilletPoints, QARIPrtFillet, TypeOfClass_CodeExtension, "Fillet", "QARHost")
const QARFacadeRegistration<QARPrtFilletPoints, QARIPrtFillet> filletPointsRegistration;

class QARPrtSetBackFacade : public QARSpecFacade<QARIPrtSetBack> {
  QAR_DECLARE_CLASS(QARPrtSetBackFacade)
 public:
  HRESULT GetSetBack(QARISpecObject_var& point, QARIQvoParm_var& distance) override {
    point = QARISpecObject_var(Spec().GetObject("Point"));
    distance = QARIQvoParm_var(Spec().GetObject("Distance"));
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtSetBackFacade, QARIPrtSetBack, TypeOfClass_CodeExtension, "SetBack", "QARHost")
const QARFacadeRegistration<QARPrtSetBackFacade, QARIPrtSetBack> setBackRegistration;

class QARFilletFactory : public QARSpecFacade<QARIPrtFilletFactory> {
  QAR_DECLARE_CLASS(QARFilletFactory)
 public:
  QARISpecObject_var CreateConstRadEdgeFillet(int contextCode) override {
    return Made("ConstRadEdgeFillet", contextCode);
  }
  QARISpecObject_var CreateShapeConstRadEdgeFillet(const QARISpecObject_var&, const QARISpecObject_var&, double radius,
                                                   const QARISpecObject_var& feature) override {
    QARISpecObject_var fillet = Made("ConstRadEdgeFillet", kShape, feature);
    if (QARIEdgeFillet_var edge = QARIEdgeFillet_var(fillet)) edge->SetRadius(radius);
    return fillet;
  }
  QARISpecObject_var CreateVarRadEdgeFillet(int contextCode) override { return Made("VarRadEdgeFillet", contextCode); }
  QARISpecObject_var CreateShapeVarRadEdgeFillet(const QARISpecObject_var&, const QARISpecObject_var&, int,
                                                 const QARISpecObject_var& feature) override {
    return Made("VarRadEdgeFillet", kShape, feature);
  }
  QARISpecObject_var CreateSolidFaceFillet(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                           double radius, const QARISpecObject_var& feature) override {
    return FaceFillet(0, first, second, radius, feature);
  }
  QARISpecObject_var CreateSurfaceFaceFillet(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                             double radius, const QARISpecObject_var& feature) override {
    return FaceFillet(kShape, first, second, radius, feature);
  }
  QARISpecObject_var CreateSolidTritangentFillet(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                                 const QARISpecObject_var& toRemove,
                                                 const QARISpecObject_var& feature) override {
    return TritangentFillet(0, first, second, toRemove, feature);
  }
  QARISpecObject_var CreateSurfaceTritangentFillet(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                                   const QARISpecObject_var& toRemove,
                                                   const QARISpecObject_var& feature) override {
    return TritangentFillet(kShape, first, second, toRemove, feature);
  }

 private:
  static constexpr int kShape = 1;

  // The fillet of lateType in the context given, built on feature's result when given.
  QARISpecObject_var Made(const char* lateType, int contextCode, const QARISpecObject_var& feature = {}) {
    QARSpecObject* fillet = QARInsertFactoryFeature(Spec(), lateType);
    if (!fillet) return QARISpecObject_var();
    fillet->SetAttribute("ContextCode", contextCode);
    if (contextCode == 1 || contextCode == 4) fillet->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorSurface));
    if (feature) fillet->SetAttribute("ResultIN", QARSpecObject::From(feature.get()));
    if (const QARCommandHeader* mode = QARCommandHeader::GetHeaderFromList("QARFormvaneDatumMode", 1);
        mode && mode->IsChecked())
      fillet->SetAttribute("DatumMode", 1);
    return QARISpecObject_var(fillet);
  }
  QARISpecObject_var FaceFillet(int contextCode, const QARISpecObject_var& first, const QARISpecObject_var& second,
                                double radius, const QARISpecObject_var& feature) {
    QARISpecObject_var fillet = Made("FaceFillet", contextCode, feature);
    if (QARIFaceFillet_var faces = QARIFaceFillet_var(fillet)) {
      faces->SetFirstFace(first);
      faces->SetSecondFace(second);
      faces->SetRadius(radius);
    }
    return fillet;
  }
  QARISpecObject_var TritangentFillet(int contextCode, const QARISpecObject_var& first,
                                      const QARISpecObject_var& second, const QARISpecObject_var& toRemove,
                                      const QARISpecObject_var& feature) {
    QARISpecObject_var fillet = Made("TritangentFillet", contextCode, feature);
    if (QARITritangentFillet_var faces = QARITritangentFillet_var(fillet)) {
      faces->SetFirstSupport(first);
      faces->SetSecondSupport(second);
      faces->SetFaceToRemove(toRemove);
    }
    return fillet;
  }
};
QAR_IMPLEMENT_CLASS(QARFilletFactory, QARIPrtFilletFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARFilletFactory, QARIPrtFilletFactory> filletFactoryRegistration;

// A fillet taken out of its procedural view leaves its result behind as datums next to it.
class QARFilletProceduralView : public QARSpecFacade<QARIPrtProceduralView> {
  QAR_DECLARE_CLASS(QARFilletProceduralView)
 public:
  HRESULT TakeOut() override {
    QARSpecObject& fillet = Spec();
    if (QARMfErrUpdate* error = fillet.GetUpdateError()) {
      error->AddRef();  // the fillet keeps its own reference
      error->Throw(__FILE__, __LINE__);
    }
    const QARIZVNFactory_var factory(fillet.GetFeatContainer().get());
    const QARIDescendants_var father(fillet.GetFather().get());
    if (!fillet.GetObject("Body") || !factory || !father) return E_FAIL;
    QARListValQARISpecObject_var datums;
    if (FAILED(factory->CreateDatums(&fillet, datums, 1)) || datums.Size() == 0) return E_FAIL;
    int position = father->GetPosition(&fillet);
    for (int i = 1; i <= datums.Size(); ++i) father->AddChild(datums[i].get(), ++position);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARFilletProceduralView, QARIPrtProceduralView, TypeOfClass_CodeExtension, "Fillet", "QARHost")
const QARFacadeRegistration<QARFilletProceduralView, QARIPrtProceduralView> filletProceduralViewRegistration;

}  // namespace qar_facades
