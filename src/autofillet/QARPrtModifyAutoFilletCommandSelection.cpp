// The automatic fillet definition command: moving between the fields, and the elements picked
// into the automatic fillet's lists, taken back, replaced and cleared.
#include <vector>

#include "autofillet/QARPrtAutoFilletPanel.h"
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "framework/commands/PickFeaturization.h"
#include "framework/commands/PickedElementPosition.h"
#include "interfaces/QARIAutoFilletAuto.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/path.h"

namespace {

// The lists an element of each list must not already be in, in the order they are checked, and
// the refusal's key and id.
struct Exclusion {
  std::vector<int> others;
  const char* key;
  int id;
};

// Functional faces and faces to fillet share the default case, which names neither of them, so one
// face may stand in both lists. The order of others decides which list ExcludingList reports.
Exclusion ExclusionOf(int state) {
  switch (state) {
    case AutoFilletSlivers:
      return {
          {AutoFilletFunctionalFaces, AutoFilletPartingElement, AutoFilletFacesToFillet}, "PrtAutoFilletInp2", 0x50002};
    case AutoFilletPartingElement:
      return {{AutoFilletSlivers, AutoFilletFunctionalFaces, AutoFilletFacesToFillet}, "PrtAutoFilletInp3", 0x50003};
    default:
      return {{AutoFilletSlivers, AutoFilletPartingElement}, "PrtAutoFilletInp1", 0x50001};
  }
}

}  // namespace

// The list is read from the feature at each call, so the result reflects the latest change.
// Without a feature, or for a state with no list such as AutoFilletSupport, it is empty, and
// callers can loop over it without a test. Positions start at 1.
QARListValQARISpecObject_var QARPrtModifyAutoFilletCommand::ListOf(int state) {
  QARListValQARISpecObject_var elements;
  if (!feature_) return elements;
  switch (state) {
    case AutoFilletFunctionalFaces:
      feature_->GetFunctionalFaces(elements);
      break;
    case AutoFilletSlivers:
      feature_->GetSliversAndCracks(elements);
      break;
    case AutoFilletPartingElement:
      feature_->GetPartingElements(elements);
      break;
    case AutoFilletFacesToFillet:
      feature_->GetFacesToFillet(elements);
      break;
    default:
      break;
  }
  return elements;
}

// Null for the support field and for unknown states. ToggleElement answers a null agent with
// E_FAIL.
QARFeatureImportAgent* QARPrtModifyAutoFilletCommand::PickAgentOf(int state) const {
  switch (state) {
    case AutoFilletFunctionalFaces:
      return funcSurfPick_;
    case AutoFilletSlivers:
      return sliversPick_;
    case AutoFilletPartingElement:
      return partElemPick_;
    case AutoFilletFacesToFillet:
      return facesToFilletPick_;
    default:
      return nullptr;
  }
}

// In the shape context any face passes until there is a support, which the pick then gives.
bool QARPrtModifyAutoFilletCommand::FilterFace(QARDialogAgent* agent, void*) {
  auto* pick = dynamic_cast<QARPathElementAgent*>(agent);
  if (!pick) return false;
  const int context = GetContextType();
  // This stands before the null test of the path, so in the shape context a missing support lets
  // the pick through whatever the agent holds. ActSelectFace then has AdoptSupportOfPick judge the
  // face.
  if (context == 1 && (!feature_ || !feature_->GetSupportSurface())) return true;
  QARPathElement* path = pick->GetValue();
  if (!path || !feature_) return false;
  // In the part context the feature itself decides. In the shape context the face must belong to
  // the support, and a context other than 0 or 1 refuses every face.
  if (context == 0) return feature_->IsSelectable(path) != 0;
  return context == 1 && IsOnSupportSurface(path) == S_OK;
}

QARISpecObject_var QARPrtModifyAutoFilletCommand::FeaturizeSelection(QARPathElement* path) {
  const int context = GetContextType();
  if (context == 0) return FeaturizePickOnInput(QARISpecObject_var(feature_), path);
  if (context != 1 || !feature_) return QARISpecObject_var();
  // SearchObject hands over a reference, which Adopt takes charge of, so no explicit release is
  // needed on any way out.
  auto surface = QARBaseUnknown_var::Adopt(path ? path->SearchObject(QARIRSur::ClassName()) : nullptr);
  const QARISpecObject_var support = feature_->GetSupportSurface();
  QARISpecObject_var featurized;
  // Without a support, or when the picked object cannot be featurized, the result stays null.
  // ToggleElement then adds nothing and reports S_FALSE.
  QARXHContext::Guard([&] {
    if (QARIFeaturize_var featurize{surface.get()}; featurize && support) featurized = featurize->FeaturizeR(support);
  });
  return featurized;
}

// ---------------------------------------------------------------------------------------------
// Picks
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyAutoFilletCommand::ActSelectFace(void* data) {
  const int state = *static_cast<const int*>(data);
  // Read before the pick is handled, because AdoptSupportOfPick may set the support. That has to
  // happen before ToggleElement: in the shape context FeaturizeSelection gives no element while
  // there is no support, so the first face would not enter its list.
  const bool awaitsSupport = GetContextType() == 1 && feature_ && !feature_->GetSupportSurface();
  // A pick refused for the support it cannot give leaves the panel as it was: OK still waits.
  const bool refused = awaitsSupport && !AdoptSupportOfPick(PickAgentOf(state));
  const HRESULT added = refused ? E_FAIL : ToggleElement(state);
  if (!refused) {
    RefreshPanel(state);
    RefreshMoreFrame(state);
    // The radius is typed right after the picks.
    if (widget_) widget_->SetFocusInMainParameterEditor(true);
  }
  // A pending replacement is made only once its successor was taken in the field it was chosen
  // in: a refused pick keeps the element the user meant to replace.
  if (added == S_OK && elementToReplace_ && replaceState_ == state) RemoveElement(elementToReplace_, state);
  // The request lasts for one pick, whatever its outcome. If a sliver (state 1) was to be replaced
  // and the next pick lands in the faces to fillet (state 3), the states differ, the sliver stays
  // and the request is dropped.
  elementToReplace_ = nullptr;
  replaceState_ = -1;
  return false;
}

bool QARPrtModifyAutoFilletCommand::ActAddPartingElement(void*) {
  ToggleElement(AutoFilletPartingElement);
  RefreshPanel(AutoFilletPartingElement);
  // ToggleElement leaves the selection alone for the parting element, so it is emptied here when
  // the pick took the last one out.
  if (ListOf(AutoFilletPartingElement).Size() == 0) EmptySO();
  HighlightLists();
  return false;
}

// A pick works as a switch: an element already in the list is withdrawn, a new one is added unless
// another list excludes it. S_OK means the element was added. S_FALSE covers a withdrawal and a
// pick that gave no element, and a failure code covers a refusal, so callers must compare with
// S_OK rather than use SUCCEEDED, which S_FALSE also passes.
HRESULT QARPrtModifyAutoFilletCommand::ToggleElement(int state) {
  QARFeatureImportAgent* agent = PickAgentOf(state);
  if (!feature_ || !agent) return E_FAIL;
  QARPathElement* path = agent->GetValue();
  if (!path) {
    agent->InitializeAcquisition();
    return E_INVALIDARG;
  }
  QARBaseUnknown* leaf = agent->GetElementValue();
  const QARListValQARISpecObject_var elements = ListOf(state);
  HRESULT result = S_FALSE;
  // The position starts at 1 and 0 means not found, so it serves both as the test and as the index
  // into elements.
  if (const int found = PickedElementPosition(elements, path, leaf)) {
    // The colours must go before the list changes. ColorPropagatedFaces works out the faces to
    // clear from the current list, so after the withdrawal it would no longer reach those of this
    // element and they would stay coloured.
    ColorPropagatedFaces(0, state);
    WithdrawElement(elements[found], state);
  } else if (const Exclusion exclusion = ExclusionOf(state); ExcludingList(state, path, leaf) >= 0) {
    ManageError(new QARPrtAutoFilletInputError(exclusion.id, exclusion.key, "QARPrtErrorMsg"));
    result = E_FAIL;
  } else {
    int featurized = 0;
    // A leaf that is itself a feature object is listed as it is. A leaf that is none, or that is a
    // surface cell, is first turned into a feature-level element, and the flag tells
    // SetPartingElement which of the two it received.
    QARISpecObject_var element(leaf);
    if (!element || QARIRSur_var(leaf)) {
      element = FeaturizeSelection(path);
      featurized = 1;
    }
    if (element) {
      QARListValQARISpecObject_var added;
      added.Append(element);
      if (state == AutoFilletFunctionalFaces) result = feature_->AddFunctionalFaces(added);
      if (state == AutoFilletSlivers) result = feature_->AddSliversAndCracks(added);
      if (state == AutoFilletFacesToFillet) result = feature_->AddFacesToFillet(added);
      if (state == AutoFilletPartingElement) {
        // A new parting element takes the place of the one held. The former one goes through
        // WithdrawElement, so the journal shows its removal before the new entry.
        if (elements.Size() > 0) WithdrawElement(elements[1], state);
        result = feature_->SetPartingElement(added, featurized);
      }
      // Only an addition the feature accepted is journaled, so the journal does not name an
      // element the list refused.
      if (result == S_OK) JournalAddition(state, element);
    }
  }
  if (state != AutoFilletPartingElement) EmptySO();
  // Highlighting comes after EmptySO, which would otherwise wipe it. The colours follow from the
  // new list, and RemoveListedCells keeps them off the listed faces.
  HighlightLists();
  ColorPropagatedFaces(1, state);
  agent->InitializeAcquisition();
  return result;
}

void QARPrtModifyAutoFilletCommand::JournalAddition(int state, const QARISpecObject_var& element) {
  QARIAutoFilletAuto_var journal{QARISpecObject_var(feature_)};
  if (!journal) return;
  if (state == AutoFilletFunctionalFaces) journal->JournalFunctionalFace(element);
  if (state == AutoFilletSlivers) journal->JournalSliversAndCrack(element);
  if (state == AutoFilletPartingElement) journal->JournalPartingElement(element);
  if (state == AutoFilletFacesToFillet) journal->JournalFacesToFillets(element);
}

// Uses feature_ without a test, so callers must have checked it. A state without a list gives
// E_FAIL.
HRESULT QARPrtModifyAutoFilletCommand::RemoveFromList(const QARISpecObject_var& element, int state) {
  HRESULT result = E_FAIL;
  if (state == AutoFilletFunctionalFaces) result = feature_->RemoveFunctionalFace(element);
  if (state == AutoFilletSlivers) result = feature_->RemoveSliverAndCrack(element);
  if (state == AutoFilletPartingElement) result = feature_->RemovePartingElement(element);
  if (state == AutoFilletFacesToFillet) result = feature_->RemoveFaceToFillet(element);
  return result;
}

// Every element the user takes out of a list is journaled, or a macro would keep it.
HRESULT QARPrtModifyAutoFilletCommand::WithdrawElement(const QARISpecObject_var& element, int state) {
  const HRESULT result = RemoveFromList(element, state);
  QARIAutoFilletAuto_var journal{QARISpecObject_var(feature_)};
  if (result != S_OK || !journal) return result;
  if (state == AutoFilletFunctionalFaces) journal->JournalWithdrawFunctionalFace(element);
  if (state == AutoFilletSlivers) journal->JournalWithdrawSliversAndCrack(element);
  if (state == AutoFilletPartingElement) journal->JournalWithdrawPartingElement(element);
  if (state == AutoFilletFacesToFillet) journal->JournalWithdrawFacesToFillets(element);
  return result;
}

// The lists are tried in the order of ExclusionOf. For a functional face (state 0) the slivers (1)
// come first, then the parting element (2): a pick held only by the latter returns 2. Callers test
// for >= 0, since list 0 is a valid answer.
int QARPrtModifyAutoFilletCommand::ExcludingList(int state, QARPathElement* path, QARBaseUnknown* picked) {
  for (int other : ExclusionOf(state).others)
    if (PickedElementPosition(ListOf(other), path, picked)) return other;
  return -1;
}

// ---------------------------------------------------------------------------------------------
// Removal, replacement and clearing
// ---------------------------------------------------------------------------------------------
HRESULT QARPrtModifyAutoFilletCommand::RemoveElement(const QARISpecObject_var& element, int state) {
  if (!element || !feature_) return E_FAIL;
  // Cleared while the element is still listed, for the same reason as in ToggleElement, and
  // painted again below from what remains.
  ColorPropagatedFaces(0, state);
  const HRESULT result = WithdrawElement(element, state);
  if (state != AutoFilletPartingElement) RefreshMoreFrame(state);
  RefreshPanel(state);
  UpdateSuppSurfFieldStatus();
  if (state != AutoFilletPartingElement) EmptySO();
  HighlightLists();
  ColorPropagatedFaces(1, state);
  return result;
}

void QARPrtModifyAutoFilletCommand::SetElementToReplace(const QARISpecObject_var& element, int state) {
  // The propagation colours of the field go off while the replacement is awaited. ToggleElement
  // paints them again after a pick in that field.
  ColorPropagatedFaces(0, state);
  elementToReplace_ = element;
  replaceState_ = state;
}

void QARPrtModifyAutoFilletCommand::ClearList(int state) {
  // The loop runs over a list taken beforehand because RemoveElement shortens the feature's own.
  // Reading that one by position would skip elements: with A, B, C, removing A moves B to position
  // 1, and position 2 is then C.
  const QARListValQARISpecObject_var elements = ListOf(state);
  for (int i = 1; i <= elements.Size(); ++i) RemoveElement(elements[i], state);
  // Needed for an empty list, where the loop refreshes nothing.
  RefreshPanel(state);
}

// The faces are featurized as a picked face would be, and journaled as picked slivers are, so
// that a macro makes the same automatic fillet.
void QARPrtModifyAutoFilletCommand::AddAutomaticSlivers() {
  if (!feature_) return;
  QARListValQARISpecObject_var slivers;
  for (int i = 1; i <= computedSlivers_.Size(); ++i) {
    QARIFeaturize_var featurize(computedSlivers_[i].get());
    QARISpecObject_var sliver;
    QARXHContext::Guard([&] {
      const QARIShapeInOutAccess_var inOut(feature_);
      if (featurize) sliver = featurize->FeaturizeR(inOut ? inOut->GetInputShape() : nullptr);
    });
    // A face that cannot be featurized is left out and the others still go in.
    if (sliver) slivers.Append(sliver);
  }
  // The slivers are added in one call but journaled one by one, and only when the whole call
  // returned S_OK.
  if (slivers.Size() > 0 && feature_->AddSliversAndCracks(slivers) == S_OK)
    for (int i = 1; i <= slivers.Size(); ++i) JournalAddition(AutoFilletSlivers, slivers[i]);
  // Emptied whether or not the addition succeeded, so a second call adds nothing until the list is
  // filled again.
  computedSlivers_ = QARListValQARBaseUnknown_var();
  EmptySO();
  HighlightLists();
  ColorPropagatedFaces(1, AutoFilletSlivers);
  RefreshPanel(AutoFilletSlivers);
  RefreshMoreFrame(AutoFilletSlivers);
}

bool QARPrtModifyAutoFilletCommand::ActClearFunctionalFaces(void*) {
  ClearList(AutoFilletFunctionalFaces);
  clearFuncSurf_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyAutoFilletCommand::ActClearSlivers(void*) {
  ClearList(AutoFilletSlivers);
  clearSlivers_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyAutoFilletCommand::ActClearPartingElement(void*) {
  ClearList(AutoFilletPartingElement);
  clearPartingElement_->InitializeAcquisition();
  return false;
}

bool QARPrtModifyAutoFilletCommand::ActClearFacesToFillet(void*) {
  ClearList(AutoFilletFacesToFillet);
  // Two agents can ask for this clearing and the method is not told which one did, so both are
  // reset.
  clearFacesToFillet_->InitializeAcquisition();
  clearFacesToFilletMode_->InitializeAcquisition();
  // True, or the selection type's clear could not go back to the functional faces.
  return true;
}

// ---------------------------------------------------------------------------------------------
// Fields
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyAutoFilletCommand::ActGoToFunctionalFaces(void*) {
  GoToField(funcSurfAgent_, AutoFilletFunctionalFaces);
  return true;
}

bool QARPrtModifyAutoFilletCommand::ActGoToSlivers(void*) {
  GoToField(sliversAgent_, AutoFilletSlivers);
  return true;
}

bool QARPrtModifyAutoFilletCommand::ActGoToPartingElement(void*) {
  GoToField(partElemAgent_, AutoFilletPartingElement);
  return true;
}

bool QARPrtModifyAutoFilletCommand::ActGoToFacesToFillet(void*) {
  GoToField(facesToFilletAgent_, AutoFilletFacesToFillet);
  // A refused transition would leave the field unreachable.
  return true;
}

// The selection is emptied before the lists are highlighted, so elements selected in the field
// just left do not stay marked beside them.
void QARPrtModifyAutoFilletCommand::GoToField(QARDialogAgent* fieldAgent, int state) {
  fieldAgent->InitializeAcquisition();
  ShowField(state);
  EmptySO();
  HighlightLists();
}
