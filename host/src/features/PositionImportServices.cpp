// Position import: the positioning set an imported feature carries, the transformations of its
// import and their rerouting onto the part, and the part's feature management that hears of it.
#include <string>

#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/features/scaling.h"
#include "qar/shapedesign.h"

QAR_IMPLEMENT_INTERFACE(QARIMmiPositioningSet, QARBaseUnknown)

namespace {

// A feature's positioning set: 1 active, 0 switched off; absent on a feature that has none.
constexpr const char* kPositioningSet = "PositioningSet";
constexpr const char* kImportTransformations = "ImportTransformations";
constexpr const char* kPartTransformations = "ImportedTransformations";
constexpr const char* kFirstDatum = "FirstDatum";

QARSpecObject* specOf(const QARISpecObject_var& object) { return object ? QARSpecObject::From(object.get()) : nullptr; }

}  // namespace

bool QARPrtTransformationRerouteServices::CheckImportFeatureTransformations(const QARISpecObject_var& feature) {
  const QARSpecObject* spec = specOf(feature);
  return spec && !spec->GetObjectList(kImportTransformations).empty();
}

HRESULT QARPrtTransformationRerouteServices::RerouteImportFeatureTransformations(const QARISpecObject_var& part,
                                                                                 const QARISpecObject_var& feature) {
  QARSpecObject* partSpec = specOf(part);
  QARSpecObject* featureSpec = specOf(feature);
  if (!partSpec || !featureSpec || !CheckImportFeatureTransformations(feature)) return E_FAIL;
  QARSpecObjectList onPart = partSpec->GetObjectList(kPartTransformations);
  for (const auto& transformation : featureSpec->GetObjectList(kImportTransformations))
    onPart.push_back(transformation);
  partSpec->SetAttribute(kPartTransformations, onPart);
  featureSpec->SetAttribute(kImportTransformations, QARSpecObjectList());
  return S_OK;
}

QARListValQARISpecObject_var QARPrtTransformationRerouteServices::GetPartTransformations(
    const QARISpecObject_var& part) {
  QARListValQARISpecObject_var transformations;
  if (const QARSpecObject* spec = specOf(part))
    for (const auto& transformation : spec->GetObjectList(kPartTransformations))
      transformations.Append(QARISpecObject_var(transformation.get()));
  return transformations;
}

void QARPrtTransformationRerouteServices::MakeImportedFeature(const QARISpecObject_var& feature, int positioned,
                                                              int count) {
  QARSpecObject* spec = specOf(feature);
  if (!spec) return;
  // The feature comes as it was imported: as up to date as it was.
  const bool upToDate = spec->IsSelfUpToDate();
  spec->SetAttribute(kPositioningSet, positioned != 0 ? 1 : 0);
  QARSpecObjectList transformations;
  for (int i = 1; i <= count; ++i) {
    const std::string name = spec->GetName().str() + ".Transformation." + std::to_string(i);
    transformations.push_back(QARBaseUnknown_var::Adopt(QARSpecObject::Create("ImportTransformation", name.c_str())));
  }
  spec->SetAttribute(kImportTransformations, transformations);
  if (upToDate) spec->SetUpdateState(true, nullptr);
}

int QARPrtTransformationRerouteServices::GetImportTransformationCount(const QARISpecObject_var& feature) {
  const QARSpecObject* spec = specOf(feature);
  return spec ? static_cast<int>(spec->GetObjectList(kImportTransformations).size()) : 0;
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
};
QAR_IMPLEMENT_CLASS(QARPartManagementFacade, QARIPrtManagement, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARPartManagementFacade, QARIPrtManagement> partManagementRegistration;

}  // namespace qar_facades
