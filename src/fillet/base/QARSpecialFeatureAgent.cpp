// The special feature agent's path filter: a picked cell becomes its owning feature's path.
#include "fillet/base/QARSpecialFeatureAgent.h"

#include "library/VelmorUIFramework.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/functional.h"
#include "qar/path.h"
#include "qar/settings.h"

// Replaces a pick on a cell by a path to the feature that owns it. ProcessIntraPartPath finds the
// owner, lets Accepts judge it against the command's current fillet, and has the feature build its
// path from the active object's. A null result refuses the pick.
QAR_IMPLEMENT_CLASS(QARSpecialFeatureAgent, QARMmuIntraPartAgent, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {
// The propagations in which an edge fillet fillets against whole features.
constexpr int kFeaturePropagationFirst = 5;
constexpr int kFeaturePropagationLast = 6;
}  // namespace

QARSpecialFeatureAgent::QARSpecialFeatureAgent(const QARString& name, QARMMUIStateCommand* owner)
    : QARMmuIntraPartAgent(name.CastToCharPtr()), owner_(owner) {}

QARSpecialFeatureAgent::~QARSpecialFeatureAgent() { owner_ = nullptr; }

bool QARSpecialFeatureAgent::Accepts(QARBaseUnknown* feature) const {
  if (QARIPrtFunctionalSpecification_var(feature)) return true;
  if (prt_rules_based == 0) return false;
  const QARIEdgeFillet_var fillet(owner_ ? owner_->GiveMyFeature() : nullptr);
  if (!fillet) return true;
  const int propagation = fillet->GetPropagation();
  // The range is refused with both ends: 4 and 7 are accepted, 5 and 6 are not.
  return propagation < kFeaturePropagationFirst || propagation > kFeaturePropagationLast;
}

QARPathElement* QARSpecialFeatureAgent::ProcessIntraPartPath(QARPathElement* path) {
  if (!path) return nullptr;
  const QARIBRepAccess_var access(path->FindElement(QARIBRepAccess::ClassId()));
  if (!access) {
    // The caller gets a reference of its own, even though the path is the one it passed in.
    path->AddRef();
    return path;
  }
  QARISpecObject_var feature;
  try {
    feature = access->GetSpecObject();
  } catch (QARError* error) {
    // The owner stays null after an error, so the pick is refused below rather than the error
    // reaching the caller.
    error->Flush();
  }
  if (!feature || !Accepts(feature.get())) return nullptr;
  const QARIBuildPath_var builder(feature);
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!builder || !editor) return nullptr;
  // The clone is adopted so that it is released on return.
  const auto context = QARHandle<QARPathElement>::Adopt(editor->GetUIActiveObject().Clone());
  QARPathElement* built = nullptr;
  builder->ExtractPathElement(context.get(), &built);
  return built;
}
