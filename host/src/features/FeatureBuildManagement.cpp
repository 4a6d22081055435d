// The build manager of shape features, the operator manager it holds during an edition and the
// step-by-step builds of the previews.
#include <map>
#include <utility>

#include "qar/features/facades.h"
#include "qar/features/featbuild.h"

// Keeps what a shape feature needs while it is being built and serves it through one facade. The
// operator manager sits on the feature's host data, whereas step-by-step builds live in a static
// map keyed by the feature's address. An entry appears the first time a feature's build is
// touched, and all entries go at a session reset.
QAR_IMPLEMENT_CLASS(QARPrtOperatorManager, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_INTERFACE(QARIPrtManageFeatBuild, QARBaseUnknown)

QARPrtOperatorManager::QARPrtOperatorManager(QARISpecObject* feature) : feature_(QARSpecObject::From(feature)) {}

namespace {

// The step-by-step build of a feature: outside the model (not recorded, not in its fingerprint).
struct StepBuild {
  QARSpecObject_var feature;
  bool open = false;
  QARBody_var result;
};
void resetStepBuilds();
// The static initialiser registers the reset hook once, on first use of the map.
std::map<const QARSpecObject*, StepBuild>& stepBuilds() {
  static std::map<const QARSpecObject*, StepBuild> builds;
  static const bool hooked = (QARAddSessionResetHook(resetStepBuilds), true);
  (void)hooked;
  return builds;
}
// Swaps the entries out before destroying them, so that a release that comes back to stepBuilds
// finds an empty map rather than one half cleared.
void resetStepBuilds() {
  std::map<const QARSpecObject*, StepBuild> ended;
  std::swap(ended, stepBuilds());
}
StepBuild& stepBuildOf(QARSpecObject& feature) {
  StepBuild& build = stepBuilds()[&feature];
  if (!build.feature) build.feature = QARSpecObject_var(&feature);
  return build;
}

}  // namespace

namespace qar_facades {

class PrtManageFeatBuildFacade : public QARSpecFacade<QARIPrtManageFeatBuild> {
  QAR_DECLARE_CLASS(PrtManageFeatBuildFacade)
 public:
  HRESULT SetOperatorManager(QARPrtOperatorManager* manager) override {
    Spec().Host().operatorManager = QARBaseUnknown_var(manager);
    return S_OK;
  }
  QARPrtOperatorManager* GetOperatorManager() override {
    // The cast relies on the slot holding only what SetOperatorManager puts there.
    return static_cast<QARPrtOperatorManager*>(Spec().Host().operatorManager.get());
  }
  HRESULT ResetOperators() override {
    if (QARPrtOperatorManager* manager = GetOperatorManager()) manager->DropOperators();
    return S_OK;
  }
  // Only 1 designates an object; other values give null.
  QARISpecObject_var GetBuildObject(int which) override {
    return which == 1 ? QARISpecObject_var(Spec().Host().failedBuildReach.get()) : QARISpecObject_var();
  }
  HRESULT OpenBuild() override {
    stepBuildOf(Spec()).open = true;
    return S_OK;
  }
  HRESULT CloseBuild() override {
    // Closing keeps the result body, which GetCurrentResultBody still returns.
    stepBuildOf(Spec()).open = false;
    return S_OK;
  }
  // Merely asking creates the entry, closed and without a result.
  int IsBuildOpen() override { return stepBuildOf(Spec()).open ? 1 : 0; }
  QARBody_var GetCurrentResultBody() override { return stepBuildOf(Spec()).result; }
  HRESULT SetCurrentResultBody(QARBody* body) override {
    stepBuildOf(Spec()).result = QARBody_var(body);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(PrtManageFeatBuildFacade, QARIPrtManageFeatBuild, TypeOfClass_CodeExtension, "ShapeFeature",
                    "QARHost")
const QARFacadeRegistration<PrtManageFeatBuildFacade, QARIPrtManageFeatBuild> manageFeatBuildRegistration;

}  // namespace qar_facades
