/*
 * Takes a snapshot of a draft's inputs, decides from it whether the draft can be built, and bounds
 * its angle while a panel edits it. The snapshot does not follow later changes, so callers make a
 * new one for each check.
 */
#include "autodraft/QARPrtAutoDraftFields.h"

#include "qar/features/part.h"

namespace {
constexpr int kAddMaterial = 1;
}  // namespace

QARPrtAutoDraftFields::QARPrtAutoDraftFields(QARIPrtAutoDraft* draft) {
  if (!draft) return;
  draft->GetFunctionalFaces(faces_);
  draft->GetMainPullingDirection(direction_);
  draft->GetPartingElement(parting_);
  draft->GetMode(mode_);
}

// With a direction but no parting element, mode 1 passes, while the initial -1 does not.
bool QARPrtAutoDraftFields::CanBuild() const { return direction_ && (mode_ == kAddMaterial || parting_); }

void KeepDraftAngleRange(QARIPrtAutoDraft* draft, QARIQvoParm_var& angle, KeptParameterRange& range) {
  draft->GetDraftAngle(angle);
  if (!angle) return;
  const QARIPrtContainer_var container(QARISpecObject_var(draft)->GetFeatContainer().get());
  const QARIQvoParmFactory_var factory(container ? container->GetPart() : nullptr);
  range = KeptParameterRange(angle, factory.get());
  if (QARIParmManipulator_var manipulator = range.Manipulator())
    manipulator->SetRange(0.0, QARParmLimitExcluded, 0.0, QARParmNoLimit);
}
