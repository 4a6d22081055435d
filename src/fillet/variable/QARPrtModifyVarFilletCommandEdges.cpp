// The variable fillet definition command's edges: the preselection taken at start, the edges
// picked in the view, each toggled in the fillet, the refusals, the panel's options written back,
// the journal of what joined and left the fillet, and the clear-all of the edges field.
#include <algorithm>
#include <vector>

#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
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

bool QARPrtModifyVarFilletCommand::ActEdgen(void*) {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return false;
  WithdrawObjectsOfAnotherSelectionMode();
  if (filletEltToReplace_) {
    QARListValQARISpecObject_var replaced;
    replaced.Append(filletEltToReplace_);
    RemoveFilletElts(replaced);
    filletEltToReplace_ = nullptr;
  }
  // Without the blend-corner interface a pick makes the blends again from nothing: they all go, and
  // the setback editor shows the fillet's own setback.
  if (!prt_blend_corner_ui) {
    RemoveBlend(this);
    if (QARIPrtEdgeFillet_var prt = QARIPrtEdgeFillet_var(GetFillet().get()))
      ModifyDialogVidSetbackParm(prt->GetSetbackParameter());
  }
  const int heldBefore = edge->GetEdges().Size();
  bool inputTaken = false;
  try {
    RemoveElementsFromISO();
    if (GetNumberOfUnresolved() > 0) RemoveLaterRadiusDimensions();
    QARPathElement* path = edgeSelectionAgent_->GetValue();
    if (path) path->AddRef();
    edgeSelectionAgent_->InitializeAcquisition();
    // A face is no edge to fillet while the fillet follows the intersection edges.
    if (path && !path->FindElement("QARIREdge") && edge->GetPropagation() == 8) {
      path->Release();
      path = nullptr;
    }
    if (path) {
      inputTaken = TakeInputOfPick(QARIBRepAccess_var(path->FindElement("QARIBRepAccess")));
      selectedPaths_.push_back(path);
    }
    ActCreateVarFillet(nullptr);
    DisplayPointLimiting(1);
    UpdateDialogVidBlendCtxMenu();
  } catch (QARError* error) {
    ManageError(error);
  }
  GiveBackInputOfRefusedPick(inputTaken, heldBefore);
  return true;
}

bool QARPrtModifyVarFilletCommand::ActClearFilletElements(void*) {
  RemoveAllFilletElts();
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
  // The edges the selection's vertices brought are in the fillet already: they are this run's
  // additions only, journaled and given their radii with the objects picked, or taken out again
  // when the run fails before it journals them.
  const QARListValQARISpecObject_var brought = edgesOfSelectedVertices_;
  const bool broughtInput = inputOfSelectedVertices_;
  edgesOfSelectedVertices_ = QARListValQARISpecObject_var();
  inputOfSelectedVertices_ = false;
  bool broughtJournaled = false;
  try {
    // What a pick is compared with: the fillet's edges of the kinds the modes take.
    const CreationModes modes = ComputeCreationModes(edge->GetPropagation());
    const QARListValQARISpecObject_var objects = FilteredObjects(modes, edge->GetPropagation());
    ConvertFacesIntoEdges(selectedPaths_);
    QARListValQARISpecObject_var added;
    QARListValQARISpecObject_var withdrawn;
    const std::vector<QARPathElement*> accepted = PicksToAdd(objects, modes);
    for (QARPathElement* path : selectedPaths_) {
      if (const int at = IndexOfPick(path, objects)) {
        withdrawn.Append(objects[at]);
        RemoveAssociatedPointsOnEdges(objects[at]);
        continue;
      }
      if (std::find(accepted.begin(), accepted.end(), path) == accepted.end()) continue;
      if (QARISpecObject_var feature = PickedFeatureToAdd(path, modes)) added.Append(feature);
    }
    if (added.Size() > 0) edge->AddEdges(added);
    if (withdrawn.Size() > 0) WithdrawPickedObjects(objects, withdrawn);
    RefreshEdgesField();
    WritePanelOptions();
    for (int i = 1; i <= brought.Size(); ++i)
      if (edge->GetEdges().Locate(brought[i]) != 0) added.Append(brought[i]);
    bool radiiTaken = true;
    std::vector<QARIQvoParm_var> made;
    if (added.Size() > 0) {
      const bool variable = edge->GetRadiusType() == 1;
      JournalObjects(variable ? "AddEdgeToFillet" : "AddObjectToFillet", added, variable);
      broughtJournaled = true;
      radiiTaken = GiveRadiiToAddedEdges(added, true, &made);
    }
    PropagateFillet();
    ActCreateDimensions(ActivePart());
    // The new points' dimensions are made: the last one's value is shown, all of them highlighted.
    if (!made.empty()) ShowNewPoints(std::move(made));
    SetDialogVidPointList("");
    if (filletPanel_) filletPanel_->ClearPointSelection();
    // A new edge that could not take the panel's value is told of once the rest is done.
    if (!radiiTaken)
      (new QARPrtFilletInputError(0x20005, "PrtFilletInp5", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  } catch (QARError* error) {
    if (!broughtJournaled) WithdrawEdgesOfSelectedVertices(brought, broughtInput);
    if (filletPanel_) filletPanel_->ClearObjectList();
    RefreshEdgesField();
    PropagateFillet();
    ManageError(error);
  }
  ReleaseSelectedPaths();
  return true;
}

void QARPrtModifyVarFilletCommand::WithdrawPickedObjects(const QARListValQARISpecObject_var& objects,
                                                         const QARListValQARISpecObject_var& withdrawn) {
  QARIEdgeFillet_var edge(GetFillet().get());
  RemovePointsAlong(withdrawn);
  WithdrawBlendsOfObjects(withdrawn);
  edge->RemoveEdges(withdrawn);
  // The fillet has just lost its last object.
  if (objects.Size() == withdrawn.Size() && (IsInShapeContext() || IsInFunctionalContext())) {
    ResetFeatureSupport(GetFillet(), 1);
    SetDialogVidReferenceElementList(nullptr);
  }
  JournalObjects(WithdrawMethod(), withdrawn, false);
}

bool QARPrtModifyVarFilletCommand::TakeVerticesOfSelection() {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge || !prt_create_by_vertex) return false;
  const QARListValQARISpecObject_var before = edge->GetEdges();
  const QARIShapeInOutAccess_var inOut(GetFillet().get());
  const bool hadInput = inOut && inOut->GetInputShape();
  ActReadCSOForVertexSel();
  const QARListValQARISpecObject_var after = edge->GetEdges();
  edgesOfSelectedVertices_ = QARListValQARISpecObject_var();
  for (int i = 1; i <= after.Size(); ++i)
    if (before.Locate(after[i]) == 0) edgesOfSelectedVertices_.Append(after[i]);
  inputOfSelectedVertices_ = inOut && !hadInput && inOut->GetInputShape();
  return edgesOfSelectedVertices_.Size() > 0;
}

void QARPrtModifyVarFilletCommand::WithdrawEdgesOfSelectedVertices(const QARListValQARISpecObject_var& brought,
                                                                   bool inputTaken) {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARListValQARISpecObject_var held;
  for (int i = 1; i <= brought.Size(); ++i)
    if (edge->GetEdges().Locate(brought[i]) != 0) held.Append(brought[i]);
  if (held.Size() == 0) return;
  const int left = edge->GetEdges().Size() - held.Size();
  edge->RemoveEdges(held);
  GiveBackInputOfRefusedPick(inputTaken, left);
}

std::vector<QARPathElement*> QARPrtModifyVarFilletCommand::PicksToAdd(const QARListValQARISpecObject_var& objects,
                                                                      const CreationModes& modes) {
  // Every element of one pick is checked before any of them changes the fillet: an element the
  // fillet cannot take refuses the whole pick, so nothing of it may have been applied.
  std::vector<QARPathElement*> accepted;
  for (QARPathElement* path : selectedPaths_) {
    if (IndexOfPick(path, objects) != 0) continue;
    if (FAILED(ConfirmShellPropagation(path->FindElement("QARIBRepAccess")))) continue;
    if (!modes.intersection || path->FindElement("QARIREdge")) CheckPickToAdd(path);
    accepted.push_back(path);
  }
  return accepted;
}

void QARPrtModifyVarFilletCommand::ConvertFacesIntoEdges(QARListValQARISpecObject_var& objects, int requested) {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge || (edge->GetRadiusType() != 2 && requested != 2)) return;
  QARListValQARISpecObject_var withdrawn;
  QARListValQARISpecObject_var added;
  for (int i = objects.Size(); i >= 1; --i) {
    const QARISpecObject_var face = objects[i];
    if (!face || !face->IsSubTypeOf("MfRSur")) continue;
    withdrawn.Append(face);
    objects.RemovePosition(i);
    const QARListValQARISpecObject_var sharp = SharpEdgesToAdd(face, objects);
    for (int j = 1; j <= sharp.Size(); ++j) {
      objects.Append(sharp[j]);
      added.Append(sharp[j]);
    }
  }
  if (withdrawn.Size() == 0) return;
  ResetDimensionHighlight();
  JournalObjects(WithdrawMethod(), withdrawn, false);
  edge->RemoveEdges(withdrawn);
  if (added.Size() == 0) return;
  edge->AddEdges(added);
  JournalObjects(edge->GetRadiusType() == 1 ? "AddEdgeToFillet" : "AddObjectToFillet", added, false);
}

QARListValQARISpecObject_var QARPrtModifyVarFilletCommand::SharpEdgesToAdd(
    const QARISpecObject_var& face, const QARListValQARISpecObject_var& objects) {
  QARListValQARISpecObject_var made;
  QARListValQARBaseUnknown_var accesses;
  if (QARIMfBRep_var designation = QARIMfBRep_var(face.get())) designation->GetBRepElements(accesses);
  const CreationModes modes = ComputeCreationModes(QARIEdgeFillet_var(GetFillet().get())->GetPropagation());
  const bool c1 = modes.c1 || modes.subElement;
  const unsigned mode =
      (c1 ? MfFeaturizeC1Intersection : 0U) | (modes.subElement ? MfFeaturizeSubElement : 0U) | MfTemporaryBody;
  if (c1) {
    int shown = modes.subElement ? 1 : 0;
    SetDialogVidComboCurrentPropagation(shown);
  }
  for (int i = 1; i <= accesses.Size(); ++i) {
    const QARIBRepAccess_var access(accesses[i].get());
    auto* cell = access ? dynamic_cast<QARFace*>(access->GetCell()) : nullptr;
    if (!cell) continue;
    for (QAREdge* sharp : cell->GetEdges()) {
      if (!QARIsBrepSharp(sharp) || IndexOfCell(objects, sharp) != 0 || IndexOfCell(made, sharp) != 0) continue;
      const QARIBRepAccess_var decoded = QARBRepDecode(access->GetSpecObject().get(), sharp, access->GetBody());
      QARISpecObject_var feature = decoded ? QARIFeaturize_var(decoded.get())->Featurize(mode) : nullptr;
      if (QARIMfIntersectionEdge_var intersection = QARIMfIntersectionEdge_var(feature.get()))
        intersection->SetIntersectionFlag(1);
      if (feature) made.Append(feature);
    }
  }
  return made;
}

void QARPrtModifyVarFilletCommand::WritePanelOptions() {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return;
  // Every run writes and journals what the panel shows, changed or not, so that a replay of any
  // of the runs ends with the fillet's options as the user left them.
  const int propagation = GetDialogVidCurrentPropagation();
  edge->SetPropagation(propagation);
  JournalPropagation(propagation);
  WriteShapeDesignOptions();
  WriteVariationLaw(GetDialogVidCurrentVariationMode());
}

void QARPrtModifyVarFilletCommand::WriteVariationLaw(int law) {
  QARIEdgeFillet_var edge(GetFillet().get());
  // Only a variable radius follows a law between its points, and only for it is the law journaled:
  // a law written into a constant radius would make its replay another fillet.
  if (!edge || edge->GetRadiusType() != 1) return;
  edge->SetVariationLaw(law);
  JournalInteger("put_FilletVariation", law == 1 ? 0 : 1);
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

void QARPrtModifyVarFilletCommand::JournalObjects(const char* method, const QARListValQARISpecObject_var& objects,
                                                  bool withValue) {
  const double value = GetDialogVidCurrentValue();
  JournalEachObject(ReceiverClass(), method, objects, withValue ? &value : nullptr);
}

void QARPrtModifyVarFilletCommand::RefreshEdgesField() {
  SetDialogVidObjectToFilletList("Edge");
  EmptyFilletHSO();
}
