// The build manager of shape features and the operator manager it holds during an edition.
#include "qar/features/facades.h"
#include "qar/features/featbuild.h"

QAR_IMPLEMENT_CLASS(QARPrtOperatorManager, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_INTERFACE(QARIPrtManageFeatBuild, QARBaseUnknown)

QARPrtOperatorManager::QARPrtOperatorManager(QARISpecObject* feature) : feature_(QARSpecObject::From(feature)) {}

namespace qar_facades {

class PrtManageFeatBuildFacade : public QARSpecFacade<QARIPrtManageFeatBuild> {
  QAR_DECLARE_CLASS(PrtManageFeatBuildFacade)
 public:
  HRESULT SetOperatorManager(QARPrtOperatorManager* manager) override {
    Spec().Host().operatorManager = QARBaseUnknown_var(manager);
    return S_OK;
  }
  QARPrtOperatorManager* GetOperatorManager() override {
    return static_cast<QARPrtOperatorManager*>(Spec().Host().operatorManager.get());
  }
  HRESULT ResetOperators() override {
    if (QARPrtOperatorManager* manager = GetOperatorManager()) manager->DropOperators();
    return S_OK;
  }
  QARISpecObject_var GetBuildObject(int which) override {
    return which == 1 ? QARISpecObject_var(Spec().Host().failedBuildReach.get()) : QARISpecObject_var();
  }
};
QAR_IMPLEMENT_CLASS(PrtManageFeatBuildFacade, QARIPrtManageFeatBuild, TypeOfClass_CodeExtension, "ShapeFeature",
                    "QARHost")
const QARFacadeRegistration<PrtManageFeatBuildFacade, QARIPrtManageFeatBuild> manageFeatBuildRegistration;

}  // namespace qar_facades
