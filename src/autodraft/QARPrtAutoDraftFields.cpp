#include "autodraft/QARPrtAutoDraftFields.h"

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

bool QARPrtAutoDraftFields::CanBuild() const { return direction_ && (mode_ == kAddMaterial || parting_); }
