// The constant-radius edge fillet definition command's objects to fillet: the preselection taken
// at start, the edges and faces picked in the view, each toggled in the fillet, the refusals, the
// journal of what joined and left the fillet, the clear-all of the objects field, and OK's clean-up
// of the objects the propagation does not fillet.
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "notifications/QARPrtUserFilterToolbarListener.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"

bool QARPrtModifyFilletCommand::ActObject(void*) {
  const QARIEdgeFillet_var edge(GetFillet().get());
  // The object chosen for replacement in the objects field leaves before the pick takes its place.
  if (edge && filletEltToReplace_) {
    QARListValQARISpecObject_var replaced;
    replaced.Append(filletEltToReplace_);
    filletEltToReplace_ = nullptr;
    RemoveFilletElts(replaced);
  }
  const int heldBefore = edge ? edge->GetEdges().Size() : 0;
  bool inputTaken = false;
  try {
    RemoveElementsFromISO();
    QARPathElement* path = objectSelectionAgent_->GetValue();
    objectSelectionAgent_->InitializeAcquisition();
    if (path) {
      path->AddRef();
      // A face is no object to fillet while the fillet follows the intersection edges.
      if (path->FindElement("QARIREdge") || (edge && edge->GetPropagation() != 8))
        inputTaken = TakeInputOfPick(QARIBRepAccess_var(path->FindElement("QARIBRepAccess")));
      selectedPaths_.push_back(path);
    }
    ActCreateFillet(nullptr);
  } catch (QARError* error) {
    ManageError(error);
  }
  GiveBackInputOfRefusedPick(inputTaken, heldBefore);
  return true;
}

bool QARPrtModifyFilletCommand::ActClearFilletElements(void*) {
  RemoveAllFilletElts();
  RefreshObjectsField();
  clearSelectFilletElementsAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyFilletCommand::ActCreateFillet(void*) {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) {
    ReleaseSelectedPaths();
    return true;
  }
  bool withdrew = false;
  try {
    const int propagation = edge->GetPropagation();
    const PickedEdges made = PickedEdgesFor(propagation);
    const QARListValQARISpecObject_var objects = ObjectsToToggle(made, propagation);
    const bool firstObjects = edge->GetEdges().Size() == 0;
    QARListValQARISpecObject_var added;
    QARListValQARISpecObject_var withdrawn;
    for (QARPathElement* path : selectedPaths_) {
      // The intersection edges the fillet builds are never withdrawn by a pick of their edge.
      if (const int at = made == PickedEdges::IntersectionEdges ? 0 : IndexOfPick(path, objects)) {
        withdrawn.Append(objects[at]);
        continue;
      }
      if (QARISpecObject_var feature = ObjectOfPick(path, made)) added.Append(feature);
    }
    if (added.Size() > 0 && prt_blend_corner && propagation == 0) OrientNewIntersectionEdges(added, firstObjects);
    if (added.Size() > 0) {
      edge->AddEdges(added);
      Journal("AddObjectToFillet", added);
    }
    if (withdrawn.Size() > 0) WithdrawObjects(withdrawn);
    withdrew = withdrawn.Size() > 0;
    WritePanelOptions();
    ActCreateDimensions(nullptr);
  } catch (QARError* error) {
    ManageError(error);
  }
  RefreshObjectsField();
  ReleaseSelectedPaths();
  // The preview shown still holds what left the fillet.
  if (withdrew) ManagePREVIEWSensitivity(1);
  return true;
}

void QARPrtModifyFilletCommand::Journal(const char* method, const QARListValQARISpecObject_var& objects) {
  JournalEachObject(OrvekConstRadEdgeFillet::ClassName(), method, objects, nullptr);
}

void QARPrtModifyFilletCommand::RefreshObjectsField() {
  if (filletPanel_) filletPanel_->SetFaceToFilletField("Edge");
  PropagateFilletShowingError();
}

bool QARPrtModifyFilletCommand::OkAction(void* data) {
  if (QARIEdgeFillet_var edge{GetFillet().get()}) {
    // The objects the propagation does not fillet leave the fillet, as the journal would replay
    // them: one entry each.
    const int propagation = edge->GetPropagation();
    const QARListValQARISpecObject_var objects = edge->GetEdges();
    QARListValQARISpecObject_var cleaned;
    for (int i = 1; i <= objects.Size(); ++i) {
      const QARIMfIntersectionEdge_var intersection(objects[i].get());
      const int kind = intersection ? intersection->GetIntersectionKind() : 0;
      const bool standsForEdges = intersection && (kind == 1 || kind == 2);
      const bool leaves = propagation > 1 ? !intersection || (standsForEdges && prt_blend_corner)
                                          : intersection && !(standsForEdges && (prt_blend_corner || prt_ZIV));
      if (leaves) cleaned.Append(objects[i]);
    }
    if (cleaned.Size() > 0) {
      edge->RemoveEdges(cleaned);
      Journal("WithdrawObjectToFillet", cleaned);
    }
  }
  if (IsInFunctionalContext()) ApplyShowState(GiveMyFeature());
  // The radius becomes the one the next fillet starts with; a radius that is no length is not.
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (edge && prt && edge->GetRadius() > 0.0) prt->SetDefaultRadius(edge->GetRadius());
  const bool done = QARPrtModifyEdgeFilletCommand::OkAction(data);
  // What the command highlighted (its limiting elements, a setback's dimension) goes with it.
  if (done) EmptyFilletHSO();
  return done;
}
