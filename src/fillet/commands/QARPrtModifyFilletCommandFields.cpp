// The constant-radius edge fillet definition command's field states: the edges to keep, toggled
// and journaled; the spine and the parting element, journaled; the limiting elements and points;
// the blend field; the small options every state answers; the fields of the intersection modes.
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "fillet/handles/QARPrtLimitingPointManipulator.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/panels/QARPrtIntersectPanel.h"
#include "framework/agents/RearmAgents.h"
#include "framework/commands/SameObject.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/sketch.h"

// Carries out what the user does in the command's fields. A handler resets its agent with
// InitializeAcquisition, reads or applies the pick, journals the change and then propagates the
// fillet or refreshes the panel. The limiting point handles follow the field in use: entering the
// limiting elements field passes them 1, while the keep edge, spine and objects fields pass 0.
// Keep edge, parting element and dimension picks catch a thrown QARError and hand it to
// ManageError, so the handler still ends normally.
void QARPrtModifyFilletCommand::SetLimitingActivity(int activity) {
  for (int i = limitingPointHandles_.Size(); i >= 1; --i)
    if (auto* handle = static_cast<QARPrtLimitingPointManipulator*>(limitingPointHandles_[i]))
      handle->SetMode(activity);
}

// ---- Edges to keep ----------------------------------------------------------------------------

bool QARPrtModifyFilletCommand::ActSelectKeepEdge(void*) {
  keepEdgeAgent_->InitializeAcquisition();
  SetLimitingActivity(0);
  return true;
}

// Replacing a kept edge is a removal followed by an ordinary pick. The marked edge is withdrawn
// and journaled first, then the picked one is toggled in, so a replay meets the same two steps in
// the same order.
bool QARPrtModifyFilletCommand::ActKeepEdge(void*) {
  QARIPrtEdgeFillet_var fillet(GetFillet().get());
  if (fillet && keepEdgeToReplace_) {
    QARListValQARISpecObject_var replaced;
    replaced.Append(keepEdgeToReplace_);
    // The mark is cleared before the removal, and the local list holds the edge from here on. A
    // later pick then finds no mark and withdraws nothing.
    keepEdgeToReplace_ = nullptr;
    RemoveKeepElts(replaced);
  }
  keepEdgeAgent_->InitializeAcquisition();
  QARListValQARISpecObject_var added;
  try {
    // The pick is read into a handle before the agent is reset on the next line, because the
    // toggle below still needs the path.
    QARHandle<QARPathElement> picked(keepEdgeSelectionAgent_->GetValue());
    keepEdgeSelectionAgent_->InitializeAcquisition();
    QARIBRepAccess_var access(picked ? picked->FindElement("QARIBRepAccess") : nullptr);
    if (fillet && access) {
      QARISpecObject_var made;
      // The toggle has two useful outcomes. If made is set, the edge was added and is remembered
      // in added for a possible undo; if made is null and the result is true, a kept edge was
      // picked again and has left the list.
      const bool toggled = ToggleKeepEdge(picked.get(), access, made);
      if (made) {
        added.Append(made);
        JournalKeepEdge("AddEdgeToKeep", added);
      } else if (toggled) {
        // The edge left the edges to keep.
        DelKeepEdgeListVidDialog();
      }
      SetKeepEdgeListVidDialog();
    }
    // Propagation stays inside the try block: if it throws, the edge just added is taken back out
    // of the fillet.
    PropagateFillet();
  } catch (QARError* error) {
    keepEdgeSelectionAgent_->InitializeAcquisition();
    // If the error came before an edge was made, added is empty and DeleteKeepEdges returns at
    // once without journaling a withdrawal.
    DeleteKeepEdges(added);
    ManageError(error);
  }
  return true;
}

void QARPrtModifyFilletCommand::DeleteKeepEdges(const QARListValQARISpecObject_var& edges) {
  const QARIPrtEdgeFillet_var fillet(GetFillet().get());
  if (!fillet || edges.Size() == 0) return;
  fillet->WithdrawKeepEdges(edges);
  // The journal took the edge in: it gives it back, so that a replay keeps the edges the fillet keeps.
  JournalKeepEdge("WithdrawEdgeToKeep", edges);
  // Withdrawing the edges from the fillet does not detach their features here, so each one that
  // has a father is also removed from that father's children.
  for (int i = 1; i <= edges.Size(); ++i)
    if (QARSpecObject* spec = QARSpecObject::From(edges[i].get()))
      if (QARSpecObject* father = spec->GetFatherObject()) father->RemoveChild(spec);
  SetKeepEdgeListVidDialog();
}

bool QARPrtModifyFilletCommand::ActClearKeepEdges(void*) {
  RemoveAllKeepElts();
  if (prt_ui_modification) DelKeepEdgeListVidDialog();
  clearSelectKeepEdgesAgent_->InitializeAcquisition();
  return true;
}

// The base class removes the edges, then the journal records it, and propagation comes last so
// that the fillet is recomputed without them. ActKeepEdge uses this for the edge being replaced.
void QARPrtModifyFilletCommand::RemoveKeepElts(const QARListValQARISpecObject_var& edges) {
  QARPrtModifyEdgeFilletCommand::RemoveKeepElts(edges);
  JournalKeepEdge("WithdrawEdgeToKeep", edges);
  PropagateFilletShowingError();
}

void QARPrtModifyFilletCommand::JournalKeepEdge(const char* method, const QARListValQARISpecObject_var& edges) {
  Journal(method, edges);
}

// ---- Spine ------------------------------------------------------------------------------------

bool QARPrtModifyFilletCommand::ActSelectSpine(void*) {
  RearmAgents({spineDialogAgent_, filletTypeAgent_});
  SetLimitingActivity(0);
  return true;
}

// A pick that offers no QARIMfMonoDimResult leaves the spine as it was and writes no journal line,
// though the fillet is still propagated.
bool QARPrtModifyFilletCommand::ActCreateSpine(void*) {
  QARPathElement* picked = spineAgent_->GetValue();
  QARISpecObject_var spine(picked ? picked->FindElement("QARIMfMonoDimResult") : nullptr);
  spineAgent_->InitializeAcquisition();
  QARIEdgeFillet_var edge(GetFillet().get());
  if (spine && edge) {
    if (filletPanel_) filletPanel_->SetSpine(spine);
    edge->SetSpine(spine);
    JournalElement("put_FilletSpine", spine);
  }
  PropagateFilletShowingError();
  return true;
}

// ---- Limiting elements and points --------------------------------------------------------------

bool QARPrtModifyFilletCommand::ActSelectParting(void*) {
  SetLimitingActivity(1);
  for (QARDialogAgent* agent :
       {static_cast<QARDialogAgent*>(partingAgentBidim_), static_cast<QARDialogAgent*>(partingAgentPoint_),
        static_cast<QARDialogAgent*>(partingAgentZeroDim_), static_cast<QARDialogAgent*>(partingAgentRsur_),
        partingAgent_})
    agent->InitializeAcquisition();
  return true;
}

// The four limiting element agents share this path. Propagation runs just when
// ActSelectPartingElement returns true, while the agent is reset in both cases so that the field
// can take another pick.
bool QARPrtModifyFilletCommand::SelectPartingWith(QARPathElementAgent* agent) {
  QARISpecObject_var fillet = GetFillet();
  if (ActSelectPartingElement(agent, QARIPrtPart_var(fillet ? fillet->GetFeatContainer().get() : nullptr)))
    PropagateFilletShowingError();
  agent->InitializeAcquisition();
  return true;
}

bool QARPrtModifyFilletCommand::ActSelectPartingBidim(void*) { return SelectPartingWith(partingAgentBidim_); }
bool QARPrtModifyFilletCommand::ActSelectPartingPoint(void*) { return SelectPartingWith(partingAgentPoint_); }
bool QARPrtModifyFilletCommand::ActSelectPartingRsur(void*) { return SelectPartingWith(partingAgentRsur_); }
bool QARPrtModifyFilletCommand::ActSelectPartingZeroDim(void*) { return SelectPartingWith(partingAgentZeroDim_); }

bool QARPrtModifyFilletCommand::ActRemovePointParting(void*) {
  pointLimitingManipAgent_->InitializeAcquisition();
  return QARPrtModifyBaseFilletCommand::ActRemovePointParting();
}

// ---- Parting element --------------------------------------------------------------------------

bool QARPrtModifyFilletCommand::ActPartingField(void*) {
  for (QARDialogAgent* agent :
       {static_cast<QARDialogAgent*>(partingElementSelectionAgent_), partingElementAgent_, clearPartingElementAgent_})
    agent->InitializeAcquisition();
  return true;
}

// A face is checked and turned into a feature, while a surface feature is used as it is. Picking
// the element the fillet already has yields a null element, and the lines at the end then clear
// the highlight, the fillet, the journal value and the panel field together.
bool QARPrtModifyFilletCommand::ActPartingElementSel(void*) {
  QARIPrtEdgeFillet_var fillet(GetFillet().get());
  try {
    QARPathElement* picked = partingElementSelectionAgent_->GetValue();
    if (!fillet || !picked) {
      partingElementSelectionAgent_->InitializeAcquisition();
      return true;
    }
    const QARISpecObject_var current = fillet->GetPartingElement();
    QARISpecObject_var element;
    // The face test comes first, so a pick that offers both interfaces is handled as a face.
    if (QARIRSur_var face{picked->FindElement("QARIRSur")}) {
      CheckPickedElement(picked, "PrtFilletInp7", 0x20007, "PrtFilletInp7", 0x20007);
      QARIBRepAccess_var access(picked->FindElement("QARIBRepAccess"));
      const QARISpecObject_var made = access ? QARIFeaturize_var(access.get())->Featurize(MfTemporaryBody) : nullptr;
      // The same face again clears the parting element.
      QARListValQARISpecObject_var held;
      if (current) held.Append(current);
      // The face is compared by its cell, because made is a new feature and would not be the same
      // object as the current one. With no current element, held is empty, the index is 0 and made
      // is used; with a matching cell the index is not 0 and element becomes null.
      const bool same = access && IndexOfCell(held, access->GetCell()) != 0;
      element = same ? QARISpecObject_var() : made;
    } else if (QARISpecObject_var surface{picked->FindElement("QARIMfBiDimResult")}) {
      element = IsSameObject(surface.get(), current.get()) ? QARISpecObject_var() : surface;
    }
    // The old path is taken out of the HSO before its reference is released, since the removal
    // still uses the pointer. Setting it to null afterwards prevents a second release on the next
    // pick.
    if (QARHSO* hso = GetHSO(); hso && partingHighlight_) hso->RemoveElement(partingHighlight_);
    if (partingHighlight_) partingHighlight_->Release();
    partingHighlight_ = nullptr;
    if (element) {
      // The path is kept in a member after this call, so the command takes its own reference
      // before the agent is reset below. The Release above gives it back when another element is
      // picked.
      picked->AddRef();
      partingHighlight_ = picked;
      if (QARHSO* hso = GetHSO()) hso->AddElement(picked);
    }
    partingElementSelectionAgent_->InitializeAcquisition();
    fillet->SetPartingElement(element);
    JournalElement("put_PartingElement", element);
    if (filletPanel_) filletPanel_->SetPartingField(element);
  } catch (QARError* error) {
    partingElementSelectionAgent_->InitializeAcquisition();
    ManageError(error);
  }
  return true;
}

bool QARPrtModifyFilletCommand::ActClearPartingField(void*) {
  if (QARIPrtEdgeFillet_var fillet{GetFillet().get()}) {
    fillet->SetPartingElement(nullptr);
    JournalElement("put_PartingElement", nullptr);
  }
  clearPartingElementAgent_->InitializeAcquisition();
  ManagePREVIEWSensitivity(1);
  if (filletPanel_) filletPanel_->SetPartingField(nullptr);
  return true;
}

// The replay gives the fillet the element it has now (Nothing for none).
void QARPrtModifyFilletCommand::JournalElement(const char* method, const QARISpecObject_var& element) {
  // With no active log there is nothing to write, and the method leaves the fillet untouched
  // either way.
  QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  if (!item) return;
  item->SetMethod(method, 1);
  item->SetReceiver(OrvekConstRadEdgeFillet::ClassName(), GetFillet().get());
  // The journal gets a reference made from the feature. A null element skips that conversion and
  // is passed as a null argument, which is how clearing the parting element is recorded.
  item->SetObjectArgument(1, element ? QARBaseUnknown_var(GetReferenceFromSpec(element.get()).get()).get() : nullptr, 1,
                          1);
  QARIExecLogEnv::InsertLogItem(item);
}

// ---- Options ----------------------------------------------------------------------------------

bool QARPrtModifyFilletCommand::ActSelectObject(void*) {
  objectAgent_->InitializeAcquisition();
  SetLimitingActivity(0);
  if (!prt_blend_corner_ui) RemoveBlend(this);
  return true;
}

bool QARPrtModifyFilletCommand::ActChangeDirection(void*) {
  QARPrtModifyBaseFilletCommand::ActChangeDirection();
  PropagateFilletShowingError();
  return true;
}

bool QARPrtModifyFilletCommand::ActDim(void*) {
  try {
    QARPathElement* picked = dimensionAgent_->GetValue();
    // The constraint's "Parameter" is read as it is held: a parameter is not a feature of the tree.
    const QARSpecObject* constraint =
        QARSpecObject::From(picked ? picked->FindElement(QARIDimCst::ClassName()) : nullptr);
    // When no setback parameter is found for the picked dimension, the click changes nothing and
    // just resets the agent.
    if (const QARIQvoParm_var setback = SetbackParameterOf(constraint ? constraint->GetObject("Parameter") : nullptr)) {
      if (filletPanel_) filletPanel_->ModifySetbackParm(QARBaseUnknown_var(setback.get()));
      // The old highlight goes before the new one is set, so that the highlight follows the
      // setback now open in the panel.
      UnhighlightSetbackDimensions();
      HighlightSetbackDimension(setback);
      ManagePREVIEWSensitivity(1);
    }
  } catch (QARError* error) {
    ManageError(error);
  }
  dimensionAgent_->InitializeAcquisition();
  return true;
}

// ---- Fields of the intersection modes ----------------------------------------------------------

bool QARPrtModifyFilletCommand::ActSelectedFeatures(void*) {
  selectedFeaturesPanelAgent_->InitializeAcquisition();
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge || !filletPanel_) return true;
  // The old mode must be read before SetPropagation overwrites it, because the comparison further
  // down decides whether the limiting elements stay.
  const int old = edge->GetPropagation();
  const int chosen = filletPanel_->GetCurrentPropagation();
  edge->SetPropagation(chosen);
  SetPropagation(chosen);
  // The chosen mode is already stored at this point. With 1, for instance, the handler empties the
  // HSO and returns false, and it skips the feature proposals, the removal of limiting elements
  // and the dimensions.
  if (chosen < 2) {
    EmptyFilletHSO();
    return false;
  }
  if (chosen == 7) filletPanel_->SetSelectedFeaturesFrameVisibility(2);
  // The features that bound the edges filleted so far are proposed, until the fillet has computed
  // its intersection.
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (intersectPanel_ && prt && !prt->GetBrepIntersection() && edge->GetEdges().Size() > 0) {
    intersectPanel_->SetVisibility(2);
    QARListValQARISpecObject_var candidates;
    GetListOfPotentialFeaturesToBeFilleted(candidates);
    for (int i = 1; i <= candidates.Size(); ++i) intersectPanel_->AddFeature(candidates[i], "", "");
  }
  // Limiting elements chosen under another mode are removed. Going from 4 to 7 drops them, while
  // entering the field again with 7 still chosen keeps them.
  if (chosen != old) {
    const QARListValQARISpecObject_var limiting = LimitingElements();
    if (limiting.Size() > 0) RemovePartingElements(limiting);
  }
  DisplayPointLimiting(1);
  RemoveBlend(this);
  EmptyFilletHSO();
  ActCreateDimensions(GetFillet()->GetFeatContainer());
  return true;
}

bool QARPrtModifyFilletCommand::ActSelectedAgainstFeatures(void*) {
  selectedAgainstFeaturesAgent_->InitializeAcquisition();
  EmptyFilletHSO();
  return true;
}

bool QARPrtModifyFilletCommand::ActOKIntersect(void*) {
  intersectOKAgent_->InitializeAcquisition();
  HideIntersectPanel();
  return true;
}

bool QARPrtModifyFilletCommand::ActCancelIntersect(void*) {
  intersectCancelAgent_->InitializeAcquisition();
  // The features the panel lists leave the fillet's selected features, then the panel closes.
  QARListValQARISpecObject_var* listed = nullptr;
  // GetFeatures hands over a list that this method deletes below. If the panel is absent or not
  // visible the pointer stays null, so an empty list is passed on and the delete does nothing. The
  // list is read before HideIntersectPanel, which clears the panel.
  if (intersectPanel_ && intersectPanel_->GetVisibility() == 2) intersectPanel_->GetFeatures(listed);
  CancelIntersectChoices(listed ? *listed : QARListValQARISpecObject_var());
  delete listed;
  HideIntersectPanel();
  RefreshFeatureFields();
  return true;
}

// OK and Cancel both close the panel here. Clearing the features as well means that the next
// opening starts from an empty list.
void QARPrtModifyFilletCommand::HideIntersectPanel() {
  if (!intersectPanel_) return;
  intersectPanel_->SetVisibility(4);
  intersectPanel_->ClearFeatures();
}
