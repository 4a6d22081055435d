// The constant-radius edge fillet definition command's picks as objects: what a run makes of the
// picked edges where features meet (the edges themselves, the intersection edges the fillet builds,
// or the C1 intersection edges made on them), which objects a pick can withdraw, the shell question
// of the functional context, and the orientation of the new intersection edges.
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "notifications/QARPrtUserFilterToolbarListener.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/path.h"
#include "qar/settings.h"

QARPrtModifyFilletCommand::PickedEdges QARPrtModifyFilletCommand::PickedEdgesFor(int propagation) const {
  if (!prt_blend_corner) return PickedEdges::Themselves;
  using Listener = QARPrtUserFilterToolbarListener;
  const int toolbar = userFilterListener_ ? userFilterListener_->GetIntersectionMode() : Listener::NoIntersectionEdges;
  if (toolbar == Listener::IntersectionEdges || propagation == 8) return PickedEdges::IntersectionEdges;
  // Tangency meets the neighbouring features as C1 intersections where no shape design's body
  // stands between them.
  const bool tangencyInASolid = propagation == 0 && !IsInShapeContext() && !IsInVolumeContext();
  if (toolbar == Listener::C1IntersectionEdges || tangencyInASolid) return PickedEdges::C1IntersectionEdges;
  return PickedEdges::Themselves;
}

QARListValQARISpecObject_var QARPrtModifyFilletCommand::ObjectsToToggle(PickedEdges made, int propagation) const {
  const QARListValQARISpecObject_var held = QARIEdgeFillet_var(GetFillet().get())->GetEdges();
  QARListValQARISpecObject_var toggled;
  for (int i = 1; i <= held.Size(); ++i) {
    const QARIMfIntersectionEdge_var intersection(held[i].get());
    const int kind = intersection ? intersection->GetIntersectionKind() : 0;
    bool left = false;
    if (intersection && made == PickedEdges::IntersectionEdges)
      left = kind != 0;
    else if (intersection && made == PickedEdges::C1IntersectionEdges)
      left = kind != 1 && kind != 2;
    else if (intersection)
      left = propagation == 0 || propagation == 1;
    if (!left) toggled.Append(held[i]);
  }
  return toggled;
}

QARISpecObject_var QARPrtModifyFilletCommand::ObjectOfPick(QARPathElement* path, PickedEdges made) {
  QARBaseUnknown* element = path->FindElement("QARIBRepAccess");
  // A user who will not let the functional fillet spread to the shell keeps the pick out of it.
  if (FAILED(ConfirmShellPropagation(element))) return nullptr;
  QARISpecObject_var support;
  ActObjectInFunctionalContext(QARIBRepAccess_var(element), support);
  if (made == PickedEdges::IntersectionEdges) return IntersectionEdgeOfPick(path);
  if (made == PickedEdges::C1IntersectionEdges) return C1IntersectionEdgeOfPick(path);
  return FeatureToAdd(path);
}

QARISpecObject_var QARPrtModifyFilletCommand::IntersectionEdgeOfPick(QARPathElement* path) {
  // A face is no object of a fillet that follows intersection edges.
  if (!path->FindElement("QARIREdge")) return nullptr;
  // The pick is checked as any edge before the fillet takes the intersection propagation.
  CheckPickToAdd(path);
  QARIEdgeFillet_var(GetFillet().get())->SetPropagation(8);
  if (filletPanel_) {
    filletPanel_->UpdateComboCurrentPropagation(GetPropagModeType());
    int intersection = 8;
    filletPanel_->SetComboCurrentPropagation(intersection);
  }
  return FeatureToAdd(path, MfFeaturizeIntersection | MfTemporaryBody);
}

QARISpecObject_var QARPrtModifyFilletCommand::C1IntersectionEdgeOfPick(QARPathElement* path) {
  QARISpecObject_var feature = FeatureToAdd(path, MfFeaturizeC1Intersection | MfTemporaryBody);
  if (const QARIMfIntersectionEdge_var intersection = QARIMfIntersectionEdge_var(feature.get())) {
    intersection->SetIntersectionFlag(1);
    intersection->SetReferenceElement(nullptr);
  }
  return feature;
}

void QARPrtModifyFilletCommand::OrientNewIntersectionEdges(QARListValQARISpecObject_var& added, bool firstObjects) {
  for (int i = 1; i <= added.Size(); ++i) {
    if (!QARIMfIntersectionEdge_var(added[i].get())) continue;
    try {
      QARListPtrQARCell oriented;
      GetIntersectionEdgesOriented(added[i], oriented);
    } catch (QARError* error) {
      added.RemovePosition(i);
      // The body a shape design's fillet took from this run's first pick goes with it.
      if (firstObjects && (IsInShapeContext() || IsInVolumeContext())) {
        ResetFeatureSupport(GetFillet(), 0);
        ShowInputOfPick(nullptr);
      }
      ManageError(error);
      return;
    }
  }
}
