// The edge fillet command base: the objects to fillet and edges to keep withdrawn with what lies
// on them, the limiting elements and intersection edges an edited fillet lost, the elements the
// next selection replaces, and the arrows of the limiting elements.
#include <algorithm>
#include <vector>

#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "fillet/services/FilletElementCells.h"
#include "fillet/vid/QARPrtFilletPanelVidWidget.h"
#include "framework/commands/SameObject.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/settings.h"
#include "qar/widgets.h"

namespace {

// The objects of a propagation that designate features rather than edges.
bool PropagatesOnFeatures(int propagation) {
  return propagation != 0 && propagation != 1 && propagation != 8 && propagation != 9;
}

}  // namespace

// Collects the limiting points whose support lies on the edge, then removes them in one call, so
// the ranks in limits stay valid while the list is read. Limiting elements that are not points on
// an edge are left alone.
void QARPrtModifyEdgeFilletCommand::RemoveAssociatedPointsOnEdges(const QARISpecObject_var& edge) {
  QARIFillet_var fillet(GetFillet().get());
  if (!fillet) return;
  QARListValQARISpecObject_var onEdge;
  const QARListValQARBaseUnknown_var limits = fillet->GetLimitingElements();
  for (int i = limits.Size(); i >= 1; --i) {
    QARIPrtLimitingElement_var limit(limits[i].get());
    QARIMfPointOnEdge_var point(limit ? limit->GetElement().get() : nullptr);
    if (point && LiesOn(point->GetSupport(), edge)) onEdge.Append(QARISpecObject_var(limits[i].get()));
  }
  if (onEdge.Size() > 0) RemovePartingElements(onEdge);
}

// Tries three tests in turn: the same object, the same intersection result, the same cells. A null
// on either side is never a match.
bool QARPrtModifyEdgeFilletCommand::LiesOn(const QARISpecObject_var& support, const QARISpecObject_var& edge) {
  if (!support || !edge) return false;
  if (IsSameObject(support.get(), edge.get())) return true;
  // A pick featurizes the edge a point lies on anew: the same edge is the same cells, or, along
  // intersections, the same result.
  try {
    // For two intersection edges the answer is given here and the cells are not compared: with
    // both prt_blend_corner and prt_ZIV off it is false. Only an error raised by the comparison
    // lets them reach the test on cells below.
    if (QARIMfIntersectionEdge_var(support.get()) && QARIMfIntersectionEdge_var(edge.get()))
      return (prt_blend_corner || prt_ZIV) && IsIntersectionSameResult(support, edge) == S_OK;
  } catch (QARError* error) {
    error->Flush();
  }
  const std::vector<QARCell*> cells = DesignatedCells(support);
  // Two elements that designate no cells would compare equal, so an empty list is refused first.
  // The lists must agree in order as well as in content.
  return !cells.empty() && cells == DesignatedCells(edge);
}

// The blend menu is updated even when the withdrawal failed, since the error may have come after
// part of the objects had left.
void QARPrtModifyEdgeFilletCommand::RemoveFilletElts(const QARListValQARISpecObject_var& objects) {
  try {
    WithdrawFilletElts(objects);
  } catch (QARError* error) {
    ManageError(error);
  }
  UpdateDialogVidBlendCtxMenu();
}

void QARPrtModifyEdgeFilletCommand::WithdrawFilletElts(const QARListValQARISpecObject_var& objects) {
  filletEltToReplace_ = nullptr;
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return;
  const int propagation = edge->GetPropagation();
  if (PropagatesOnFeatures(propagation)) {
    QARSpecObject* fillet = QARSpecObject::From(GetFillet().get());
    // The feature list is written back whole without the objects to remove: holding F1, F2, F3 and
    // removing F2 sets F1, F3. Objects that are not in the list have no effect.
    const QARListValQARBaseUnknown_var features = qar_facade::List::Get(*fillet, "SelectedFeatures");
    QARListValQARBaseUnknown_var kept;
    for (int i = 1; i <= features.Size(); ++i)
      if (PositionOfSameObject(objects, features[i].get()) == 0) kept.Append(features[i]);
    qar_facade::List::Set(*fillet, "SelectedFeatures", kept);
  } else {
    // The points go while their edges are still on the fillet, because LiesOn has to compare each
    // support with the edge.
    for (int i = objects.Size(); i >= 1; --i) RemoveAssociatedPointsOnEdges(objects[i]);
    // With propagation 8 the limiting elements that are left all go too, whichever edge is being
    // removed. They are read again here because the loop above may have taken some.
    if (propagation == 8) {
      QARListValQARISpecObject_var all;
      const QARListValQARBaseUnknown_var limits = QARIFillet_var(GetFillet().get())->GetLimitingElements();
      for (int i = 1; i <= limits.Size(); ++i) all.Append(QARISpecObject_var(limits[i].get()));
      RemovePartingElements(all);
    }
    DisplayPointLimiting(1);
    edge->RemoveEdges(objects);
  }
  const bool emptied = edge->GetEdges().Size() == 0 && QARIPrtEdgeFillet_var(edge.get())->GetKeepEdges().Size() == 0;
  if (emptied && (IsInShapeContext() || IsInFunctionalContext())) {
    ResetFeatureSupport(GetFillet(), 1);
    SetReferenceElementListVidDialog(nullptr);
  }
}

// Takes the list from the fillet before RemoveKeepElts changes it; with no kept edge, nothing is
// called and no pending replacement is cleared.
void QARPrtModifyEdgeFilletCommand::RemoveAllKeepElts() {
  if (QARIPrtEdgeFillet_var prt{GetFillet().get()}) {
    const QARListValQARISpecObject_var kept = prt->GetKeepEdges();
    if (kept.Size() > 0) RemoveKeepElts(kept);
  }
}

void QARPrtModifyEdgeFilletCommand::RemoveAllFilletElts() {
  if (QARIPrtEdgeFillet_var prt{GetFillet().get()}) {
    const QARListValQARISpecObject_var objects = prt->GetObjects();
    if (objects.Size() > 0) RemoveFilletElts(objects);
  }
}

// Rebuilds the list of kept edges without those given, then resets the support if the fillet has
// no input left in a shape or functional context.
void QARPrtModifyEdgeFilletCommand::RemoveKeepElts(const QARListValQARISpecObject_var& edges) {
  keepEdgeToReplace_ = nullptr;
  QARSpecObject* fillet = QARSpecObject::From(GetFillet().get());
  QARIEdgeFillet_var edge(fillet);
  if (!fillet || !edge) return;
  const QARListValQARBaseUnknown_var held = qar_facade::List::Get(*fillet, "KeepEdges");
  QARListValQARBaseUnknown_var kept;
  for (int i = 1; i <= held.Size(); ++i)
    if (PositionOfSameObject(edges, held[i].get()) == 0) kept.Append(held[i]);
  qar_facade::List::Set(*fillet, "KeepEdges", kept);
  // A fillet that propagates on features holds them as its objects, not edges.
  const int objects = PropagatesOnFeatures(edge->GetPropagation())
                          ? qar_facade::List::Get(*fillet, "SelectedFeatures").Size()
                          : edge->GetEdges().Size();
  // Both lists must be empty: removing the last kept edge of a fillet that still has one edge to
  // fillet keeps its support.
  const bool emptied = objects == 0 && kept.Size() == 0;
  if (emptied && (IsInShapeContext() || IsInFunctionalContext())) {
    ResetFeatureSupport(GetFillet(), 1);
    SetReferenceElementListVidDialog(nullptr);
  }
}

bool QARPrtModifyEdgeFilletCommand::IsFace(const QARISpecObject_var& element) {
  QARSpecObject* spec = QARSpecObject::From(element.get());
  return spec && spec->IsSubTypeOf("MfRSur");
}

bool QARPrtModifyEdgeFilletCommand::IsVertex(const QARISpecObject_var& element) {
  QARSpecObject* spec = QARSpecObject::From(element.get());
  return spec && spec->IsSubTypeOf("MfFVertex");
}

// Removes the limiting elements whose input can no longer be resolved and counts them by kind for
// the caller. A point on an edge is judged by its support, a face or a vertex by itself, and a
// vertex only when vertices is set. Points on one of the held edges stay, even if their support is
// unresolved.
QARPrtModifyEdgeFilletCommand::LostLimits QARPrtModifyEdgeFilletCommand::WithdrawLostLimitingElements(
    bool vertices, bool journaled, const QARListValQARISpecObject_var& held) {
  LostLimits lost;
  const QARListValQARISpecObject_var limits = LimitingElements();
  // Runs from the last rank down because RemoveLimitingAt works by rank. With an unresolved face
  // at 1, a sound element at 2 and a point on a lost support at 3, rank 3 goes first, then 1; the
  // result counts one support and one face.
  for (int i = limits.Size(); i >= 1; --i) {
    const QARIPrtLimitingElement_var limit(limits[i].get());
    const QARISpecObject_var element = limit ? limit->GetElement() : nullptr;
    const QARIMfPointOnEdge_var onEdge(element.get());
    const bool face = IsFace(element);
    bool onHeld = false;
    for (int j = 1; onEdge && j <= held.Size() && !onHeld; ++j) onHeld = LiesOn(onEdge->GetSupport(), held[j]);
    if (onHeld) continue;
    if (onEdge && IsUnresolvedInput(onEdge->GetSupport())) {
      ++lost.supports;
    } else if (!onEdge && (face || (vertices && IsVertex(element))) && IsUnresolvedInput(element)) {
      ++(face ? lost.faces : lost.vertices);
      // Called while the element is still a limiting element of the fillet; the removal follows at
      // the end of the turn.
      AddUnresolvedInISO(element);
    } else {
      continue;
    }
    RemoveLimitingAt(i, journaled);
  }
  return lost;
}

// Lists the intersection edges of kind 1 or 2, and changes nothing. The list is empty unless the
// propagation is 8 and prt_blend_corner or prt_ZIV is set. An edge that is no intersection edge
// counts as kind 0 and is not taken.
QARListValQARISpecObject_var QARPrtModifyEdgeFilletCommand::IntersectionEdgesTangencyWouldTake() {
  QARListValQARISpecObject_var taken;
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge || edge->GetPropagation() != 8 || (!prt_blend_corner && !prt_ZIV)) return taken;
  const QARListValQARISpecObject_var objects = edge->GetEdges();
  for (int i = 1; i <= objects.Size(); ++i) {
    const QARIMfIntersectionEdge_var intersection(objects[i].get());
    const int kind = intersection ? intersection->GetIntersectionKind() : 0;
    if (kind == 1 || kind == 2) taken.Append(objects[i]);
  }
  return taken;
}

// Only the answer 3 confirms; any other result of the panel counts as a refusal.
bool QARPrtModifyEdgeFilletCommand::ConfirmTangencyForIntersectionEdges() {
  return ManageWarningMessageYesNoPanel(
             "QARPrtWarningPanel",
             QARMsgCatalog::BuildMessage("QARPrtModifyFilletCommand", "IntersectionEdgeWarning")) == 3;
}

// The replacement works in two steps: this remembers the object, and the next accepted pick takes
// its place, as TogglePickedFeature does for a selected feature. Closing the selector, or removing
// objects through WithdrawFilletElts, clears the memory so that a later pick simply adds.
void QARPrtModifyEdgeFilletCommand::ReplaceFilletElt(const QARISpecObject_var& object) { filletEltToReplace_ = object; }
void QARPrtModifyEdgeFilletCommand::CloseSelectorFilletElt() { filletEltToReplace_ = nullptr; }
void QARPrtModifyEdgeFilletCommand::ReplaceIntersectedFeature(const QARISpecObject_var& feature) {
  intersectedFeatureToReplace_ = feature;
}
void QARPrtModifyEdgeFilletCommand::CloseSelectorPartingElement() { limitingToReplace_ = nullptr; }
void QARPrtModifyEdgeFilletCommand::ReplaceKeepElt(const QARISpecObject_var& edge) { keepEdgeToReplace_ = edge; }
void QARPrtModifyEdgeFilletCommand::CloseSelectorKeepElt() { keepEdgeToReplace_ = nullptr; }

void QARPrtModifyEdgeFilletCommand::CreateRepManipulator(QARPrtFilletMultiAxis* arrow, QARISpecObject_var element) {
  const int level = SoftwareLevel();
  // Level 7 and above gives configuration 2, level 6 gives 1 and anything lower gives 0.
  arrow->SetConfiguration(element, level >= 7 ? 2 : level == 6 ? 1 : 0);
}

// With show at 0 only the arrows are rebuilt and the lists stay as they are, which is what
// UpdateLimitingVisu asks for. Otherwise both lists are emptied and filled again in the order of
// the fillet.
void QARPrtModifyEdgeFilletCommand::DisplayPointLimiting(unsigned char show) {
  // Both panels list the limiting elements again from the fillet: a point whose handle was
  // clicked away leaves neither list with its row.
  if (show && masterVidWidget_) masterVidWidget_->ClearLimitingElementObject();
  RebuildArrows(-1);
  if (!show) return;
  if (filletPanel_) filletPanel_->ClearLimitingList();
  QARIFillet_var fillet(GetFillet().get());
  const QARListValQARBaseUnknown_var limits = fillet ? fillet->GetLimitingElements() : QARListValQARBaseUnknown_var();
  for (int i = 1; i <= limits.Size(); ++i) {
    QARISpecObject_var limit(limits[i].get());
    if (filletPanel_) filletPanel_->AddLimitingElement(limit);
    if (masterVidWidget_) masterVidWidget_->AddLimitingObject(limit);
  }
}

HRESULT QARPrtModifyEdgeFilletCommand::ComputeParting() {
  if (!QARIFillet_var(GetFillet().get())) return E_FAIL;
  auto level = static_cast<short>(SoftwareLevel());
  DisplayLimiting(level);
  return S_OK;
}

// Removes all the limiting elements, then readies both agents so that the next click is taken as a
// new one. The list is copied first, because RemovePartingElements takes spec objects while the
// fillet gives unknowns.
bool QARPrtModifyEdgeFilletCommand::ClearSelectionPartingList(void*) {
  QARIFillet_var fillet(GetFillet().get());
  QARListValQARISpecObject_var limits;
  const QARListValQARBaseUnknown_var held = fillet ? fillet->GetLimitingElements() : QARListValQARBaseUnknown_var();
  for (int i = 1; i <= held.Size(); ++i) limits.Append(QARISpecObject_var(held[i].get()));
  RemovePartingElements(limits);
  if (prt_ui_modification && filletPanel_) filletPanel_->ClearLimitingList();
  if (clearSelectionAgent_) clearSelectionAgent_->InitializeAcquisition();
  if (partingAgent_) partingAgent_->InitializeAcquisition();
  if (IsVidDisplayRequired()) EmptyFilletHSO();
  return true;
}

bool QARPrtModifyEdgeFilletCommand::UpdateLimitingVisu(void*) {
  // The agent is reset before the arrows are rebuilt so that it can fire again for the next
  // edition.
  if (limitingEditionAgent_) limitingEditionAgent_->InitializeAcquisition();
  DisplayPointLimiting(0);
  return true;
}

// Finds which of the fillet's edges the given edge belongs to, by comparing cells. Null means no
// fillet, no edge, or no object that carries any of its cells.
QARIMfBRepFeature_var QARPrtModifyEdgeFilletCommand::GetFilletRibbonEdge(const QARIREdge_var& edge) {
  QARIEdgeFillet_var fillet(GetFillet().get());
  if (!fillet || !edge) return nullptr;
  QARListPtrQAREdge cells;
  edge->GetEdges(cells);
  std::vector<const QARCell*> wanted;
  for (int i = 1; i <= cells.Size(); ++i) {
    wanted.push_back(cells[i]);
    cells[i]->Release();
  }
  const QARListValQARISpecObject_var objects = fillet->GetEdges();
  for (int i = 1; i <= objects.Size(); ++i) {
    QARIMfBRep_var designation(objects[i].get());
    // One shared cell is enough, and the first object in the fillet's order wins when several
    // carry cells of the edge.
    if (designation && std::any_of(wanted.begin(), wanted.end(),
                                   [&](const QARCell* cell) { return QARFilletObjectCarriesEdge(objects[i], cell); }))
      return designation;
  }
  return nullptr;
}
