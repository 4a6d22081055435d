// Position import: the positioning set an imported feature carries, the transformations of its
// import and their rerouting onto the part, and the part's feature management that hears of it
// (and sets the in-work object commands ask for).
#include <map>

#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/features/scaling.h"
#include "qar/objectmodeler.h"
#include "qar/shapedesign.h"

QAR_IMPLEMENT_INTERFACE(QARIMmiPositioningSet, QARBaseUnknown)

namespace {

// A feature's positioning set: 1 active, 0 switched off; absent on a feature that has none.
constexpr const char* kPositioningSet = "PositioningSet";
// The transformations of a feature's import still its own, and those the part took from imports.
constexpr const char* kImportTransformations = "ImportTransformation";
constexpr const char* kPartTransformations = "ImportedTransformations";
constexpr const char* kFirstDatum = "FirstDatum";

// The feature an import makes in a body.
const bool importFamilyDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("MechanicalImport", "MechanicalFeature", "import");
  return true;
}();

QARSpecObject* importedSpecOf(const QARISpecObject_var& object) {
  (void)importFamilyDeclared;
  return object ? QARSpecObject::From(object.get()) : nullptr;
}

}  // namespace

bool QARPrtTransformationRerouteServices::CheckImportFeatureTransformations(const QARISpecObject_var& feature) {
  return GetImportTransformationCount(feature) > 0;
}

HRESULT QARPrtTransformationRerouteServices::RerouteImportFeatureTransformations(const QARISpecObject_var& part,
                                                                                 const QARISpecObject_var& feature) {
  QARSpecObject* partSpec = importedSpecOf(part);
  QARSpecObject* featureSpec = importedSpecOf(feature);
  const int moved = GetImportTransformationCount(feature);
  if (!partSpec || !featureSpec || moved < 1) return E_FAIL;
  partSpec->SetAttribute(kPartTransformations, partSpec->GetInteger(kPartTransformations) + moved);
  featureSpec->SetAttribute(kImportTransformations, 0);
  return S_OK;
}

int QARPrtTransformationRerouteServices::GetPartTransformationCount(const QARISpecObject_var& part) {
  const QARSpecObject* spec = importedSpecOf(part);
  return spec ? spec->GetInteger(kPartTransformations) : 0;
}

void QARPrtTransformationRerouteServices::MakeImportedFeature(const QARISpecObject_var& feature, int positioned,
                                                              int count) {
  QARSpecObject* spec = importedSpecOf(feature);
  if (!spec) return;
  // The feature comes as it was imported: as up to date as it was.
  const bool upToDate = spec->IsSelfUpToDate();
  spec->SetAttribute(kPositioningSet, positioned != 0 ? 1 : 0);
  spec->SetAttribute(kImportTransformations, count);
  if (upToDate) spec->SetUpdateState(true, nullptr);
}

int QARPrtTransformationRerouteServices::GetImportTransformationCount(const QARISpecObject_var& feature) {
  const QARSpecObject* spec = importedSpecOf(feature);
  return spec ? spec->GetInteger(kImportTransformations) : 0;
}

namespace qar_facades {

class QARPositioningSetFacade : public QARSpecFacade<QARIMmiPositioningSet> {
  QAR_DECLARE_CLASS(QARPositioningSetFacade)
 public:
  static bool Accepts(QARBaseUnknown* extended) {
    QARSpecObject* spec = QARSpecObject::From(extended);
    return spec && spec->HasAttribute(kPositioningSet) != 0;
  }
  int IsActive() override { return Spec().GetInteger(kPositioningSet); }
  HRESULT SetActive(int on) override {
    Spec().SetAttribute(kPositioningSet, on != 0 ? 1 : 0);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPositioningSetFacade, QARIMmiPositioningSet, TypeOfClass_CodeExtension, "MechanicalFeature",
                    "QARHost")
const QARFacadeRegistration<QARPositioningSetFacade, QARIMmiPositioningSet> positioningSetRegistration;

class QARPartManagementFacade : public QARSpecFacade<QARIPrtManagement> {
  QAR_DECLARE_CLASS(QARPartManagementFacade)
 public:
  HRESULT SetFirstDatum(QARISpecObject* datum) override {
    if (!datum) return E_INVALIDARG;
    Spec().SetAttribute(kFirstDatum, QARBaseUnknown_var(datum->GetImpl()));
    return S_OK;
  }
  QARISpecObject_var GetFirstDatum() override { return QARISpecObject_var(Spec().GetObject(kFirstDatum)); }
  HRESULT SetDefinedFeature(QARISpecObject* feature) override {
    if (!feature) return E_INVALIDARG;
    DefinedFeatures()[&Spec()] = QARISpecObject_var(feature);
    return S_OK;
  }
  QARISpecObject_var GetDefinedFeature() override {
    const auto found = DefinedFeatures().find(&Spec());
    return found == DefinedFeatures().end() ? QARISpecObject_var() : found->second;
  }
  HRESULT SetInWorkObject(QARISpecObject* element) override {
    const QARIPrtPart_var part(&Spec());
    return part && element ? part->SetCurrentFeature(QARISpecObject_var(element)) : E_INVALIDARG;
  }

 private:
  // Kept beside the parts, never written in them, and forgotten with the session.
  static std::map<const QARSpecObject*, QARISpecObject_var>& DefinedFeatures() {
    static std::map<const QARSpecObject*, QARISpecObject_var> features;
    static const bool forgotten = (QARAddSessionResetHook([] { DefinedFeatures().clear(); }), true);
    (void)forgotten;
    return features;
  }
};
QAR_IMPLEMENT_CLASS(QARPartManagementFacade, QARIPrtManagement, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARPartManagementFacade, QARIPrtManagement> partManagementRegistration;

}  // namespace qar_facades
