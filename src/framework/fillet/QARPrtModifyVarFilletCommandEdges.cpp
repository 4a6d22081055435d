// The variable fillet definition command's edges: the preselection taken at start, the edges
// picked in the view, each toggled in the fillet, the refusals, the panel's options written back,
// the journal of what joined and left the fillet, and the clear-all of the edges field.
#include "framework/fillet/QARPrtCreateVarFilletPanel.h"
#include "framework/fillet/QARPrtModifyVarFilletCommand.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"

// Toggles picked edges in the fillet and keeps the panel and the journal in step with it. ActEdgen
// queues the agent's pick in selectedPaths_ and hands over to ActCreateVarFillet, which compares
// the queued paths with the edges held, applies the additions and removals in bulk and has
// WritePanelOptions store the panel's settings. Clearing the field or replacing an element goes
// through RemoveFilletElts instead. The radius type, 1 for variable, decides which journal method
// and receiver class are used.
bool QARPrtModifyVarFilletCommand::ActEdgen(void*) {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return false;
  // An element marked for replacement leaves before the new pick is read, and the mark is cleared
  // so that later picks toggle as usual.
  if (filletEltToReplace_) {
    QARListValQARISpecObject_var replaced;
    replaced.Append(filletEltToReplace_);
    RemoveFilletElts(replaced);
    filletEltToReplace_ = nullptr;
  }
  try {
    RemoveElementsFromISO();
    QARPathElement* path = edgeSelectionAgent_->GetValue();
    // selectedPaths_ owns one reference per path, so it is taken before the agent is reset; a
    // refused face gives it back at once.
    if (path) path->AddRef();
    edgeSelectionAgent_->InitializeAcquisition();
    // A face is no edge to fillet while the fillet follows the intersection edges.
    if (path && !path->FindElement("QARIREdge") && edge->GetPropagation() == 8) {
      path->Release();
      path = nullptr;
    }
    if (path) selectedPaths_.push_back(path);
    // Runs even with nothing queued, as after a refused face: the panel's options are still
    // written and the edges field redrawn.
    ActCreateVarFillet(nullptr);
    DisplayPointLimiting(1);
    UpdateDialogVidBlendCtxMenu();
  } catch (QARError* error) {
    ManageError(error);
  }
  return true;
}

bool QARPrtModifyVarFilletCommand::ActClearFilletElements(void*) {
  if (QARIEdgeFillet_var edge = QARIEdgeFillet_var(GetFillet().get())) {
    const QARListValQARISpecObject_var objects = QARIPrtEdgeFillet_var(edge.get())->GetObjects();
    if (objects.Size() > 0) RemoveFilletElts(objects);
  }
  if (filletPanel_) filletPanel_->ClearObjectList();
  clearSelectFilletElementsAgent_->InitializeAcquisition();
  PropagateFillet();
  RefreshByCompatibility();
  return true;
}

bool QARPrtModifyVarFilletCommand::ActCreateVarFillet(void*) {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!edge || !prt) {
    ReleaseSelectedPaths();
    return true;
  }
  try {
    // What a pick is compared with: the fillet's edges of the kinds the modes take.
    const CreationModes modes = ComputeCreationModes(edge->GetPropagation());
    // The loop below only sorts the picks into two lists; the fillet is changed after it, so the
    // indexes found stay valid for this list.
    const QARListValQARISpecObject_var objects = FilteredObjects(modes, edge->GetPropagation());
    ConvertFacesIntoEdges(selectedPaths_);
    QARListValQARISpecObject_var added;
    QARListValQARISpecObject_var withdrawn;
    for (QARPathElement* path : selectedPaths_) {
      // Indexes start at 1, so 0 means that the fillet does not hold the pick, which then goes on
      // to be added.
      if (const int at = IndexOfPick(path, objects)) {
        withdrawn.Append(objects[at]);
        RemoveAssociatedPointsOnEdges(objects[at]);
        continue;
      }
      // A failed confirmation drops this pick alone; the loop carries on with the next path.
      if (FAILED(ConfirmShellPropagation(path->FindElement("QARIBRepAccess")))) continue;
      if (QARISpecObject_var feature = PickedFeatureToAdd(path, modes)) added.Append(feature);
    }
    if (added.Size() > 0) edge->AddEdges(added);
    if (withdrawn.Size() > 0) {
      WithdrawBlendsOfObjects(withdrawn);
      edge->RemoveEdges(withdrawn);
      // Equal counts mean that as many edges left as the list held before the run: with 3 held,
      // withdrawing 2 keeps the support, withdrawing 3 resets it.
      if (objects.Size() == withdrawn.Size() && (IsInShapeContext() || IsInFunctionalContext())) {
        ResetFeatureSupport(GetFillet(), 1);
        SetReferenceElementListVidDialog(nullptr);
      }
      JournalObjects(WithdrawMethod(), withdrawn, false);
    }
    RefreshEdgesField();
    WritePanelOptions();
    // Additions are journaled after WritePanelOptions, so a changed propagation or law stands
    // ahead of them in the journal. With a variable radius each entry also carries the panel's
    // value.
    if (added.Size() > 0) {
      const bool variable = edge->GetRadiusType() == 1;
      JournalObjects(variable ? "AddEdgeToFillet" : "AddObjectToFillet", added, variable);
    }
    PropagateFillet();
    ActCreateDimensions(ActivePart());
    SetDialogVidPointList("");
    if (filletPanel_) filletPanel_->ClearPointSelection();
  } catch (QARError* error) {
    if (filletPanel_) filletPanel_->ClearObjectList();
    RefreshEdgesField();
    PropagateFillet();
    ManageError(error);
  }
  // Reached after success and failure alike: paths left queued would be toggled a second time by
  // the next pick.
  ReleaseSelectedPaths();
  return true;
}

void QARPrtModifyVarFilletCommand::WritePanelOptions() {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return;
  // A value the fillet already has is no change: neither written again nor journaled.
  if (const int propagation = GetDialogVidCurrentPropagation(); propagation != edge->GetPropagation()) {
    edge->SetPropagation(propagation);
    JournalPropagation(propagation);
  }
  // Only a variable radius follows a law between its points.
  if (const int law = GetDialogVidCurrentVariationMode();
      edge->GetRadiusType() == 1 && law != edge->GetVariationLaw()) {
    edge->SetVariationLaw(law);
    // The journal numbers the law differently from the fillet: law 1 is written as 0, another
    // value as 1.
    JournalInteger("put_FilletVariation", law == 1 ? 0 : 1);
  }
  if (!IsInShapeContext()) return;
  QARIMf3DBehavior2_var behaviour(GetFillet().get());
  // A volume gets no relimitation and trim support 0 whatever the panel shows; a fillet without
  // the behaviour interface is treated the same way.
  const bool surface = behaviour && behaviour->IsAVolume() != S_OK;
  const QARPrtBoundariesRelimitationMode mode =
      surface ? GetCurrentBoundaryRelimitationVidDialog() : QARPrtBoundariesRelimitationNone;
  QARIFilletBoundary_var(GetFillet().get())->SetBoundaryRelimitation(mode);
  SetBoundary(mode);
  if (trimModeAgent_) SetFilletTrimSupport(GetFillet(), surface ? GetCurrentTrimModeVidDialog() : 0);
}

// The entry is skipped when no fillet is set, because WithdrawMethod reads the radius type from
// the fillet.
void QARPrtModifyVarFilletCommand::RemoveFilletElts(const QARListValQARISpecObject_var& objects) {
  if (GetFillet()) JournalObjects(WithdrawMethod(), objects, false);
  QARPrtModifyEdgeFilletCommand::RemoveFilletElts(objects);
  PropagateFillet();
}

void QARPrtModifyVarFilletCommand::ReplaceFilletElt(const QARISpecObject_var& object) {
  QARPrtModifyEdgeFilletCommand::ReplaceFilletElt(object);
  PropagateFillet();
}

const char* QARPrtModifyVarFilletCommand::WithdrawMethod() const {
  return QARIEdgeFillet_var(GetFillet().get())->GetRadiusType() == 1 ? "WithdrawEdgeToFillet"
                                                                     : "WithdrawObjectToFillet";
}

const char* QARPrtModifyVarFilletCommand::ReceiverClass() const {
  return QARIEdgeFillet_var(GetFillet().get())->GetRadiusType() == 1 ? OrvekVarRadEdgeFillet::ClassName()
                                                                     : OrvekConstRadEdgeFillet::ClassName();
}

// The panel's value travels by address, and a null pointer stands for entries without a value.
void QARPrtModifyVarFilletCommand::JournalObjects(const char* method, const QARListValQARISpecObject_var& objects,
                                                  bool withValue) {
  const double value = GetDialogVidCurrentValue();
  JournalEachObject(ReceiverClass(), method, objects, withValue ? &value : nullptr);
}

void QARPrtModifyVarFilletCommand::RefreshEdgesField() {
  SetDialogVidObjectToFilletList("Edge");
  EmptyFilletHSO();
}
