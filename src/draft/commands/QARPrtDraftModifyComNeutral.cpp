// The draft definition command: the neutral elements of a side, their propagation, the parting
// element and the parting-equals-neutral option.
#include "draft/commands/QARPrtDraftDefaultPullDirManager.h"
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "framework/commands/OneElementList.h"
#include "qar/errors.h"
#include "qar/features/prism.h"
#include "qar/path.h"

bool QARPrtDraftModifyCom::ActNeutralSelected(void* data) {
  QARPathElement* path = Neutral->GetValue();
  const bool face = path && path->FindElement(QARIRSur::ClassId());
  QARIPrtDraft_var sides = Sides();
  if (!face && sides && sides->GetSelectionByNeutral() == 1) {
    Neutral->InitializeAcquisition();
    return false;
  }
  return SetNeutralElement(data);
}

bool QARPrtDraftModifyCom::SetNeutralElement(void*) {
  QARIPrtDraft_var sides = Sides();
  if (!sides) return true;
  try {
    if (_PendingNeutralFace) {
      // The face the field's replace button designated leaves, in the journal too: a neutral face
      // journaled again leaves the neutral faces.
      const QARISpecObject_var replaced = _PendingNeutralFace;
      _PendingNeutralFace = nullptr;
      RemoveNeutralElement(replaced);
    }
    QARPathElement* path = Neutral->GetValue();
    CheckInputElement(path, true);
    const int pointsBefore = sides->GetVariablePoints().Size();
    QARISpecObject_var picked = path && path->FindElement(QARIRSur::ClassId())
                                    ? FeaturizePickedFace(path)
                                    : QARISpecObject_var(Neutral->GetElementValue());
    Neutral->InitializeAcquisition();
    if (!picked) return true;
    const int side = CurrentSide();
    const bool brep = static_cast<bool>(QARIMfBRep_var(picked));
    QARListValQARISpecObject_var list = sides->GetNeutralElements(side);
    QARISpecObject_var matched;
    bool replaced = false;
    for (int i = 1; i <= list.Size() && !matched && !replaced; ++i) {
      const bool listBrep = static_cast<bool>(QARIMfBRep_var(list[i]));
      if (!brep || !listBrep) {
        replaced = true;
      } else if (SameElement(list[i], picked)) {
        matched = list[i];
      }
    }
    // The element journaled as neutral: the pick, or the held face a second pick takes back (so
    // that a replay takes back the same one).
    QARISpecObject_var journaled = picked;
    const bool bothSides = _DraftType == kBothSides;
    if (list.Size() == 0 || replaced) {
      sides->SetNeutralElement(picked, side);
      if (!bothSides) UpdatePanelNeutral();
    } else if (matched) {
      // A second pick of a neutral face takes it back, from the side it was picked on.
      RemovePanelNeutralElement(matched, side);
      sides->RemoveNeutralElements(OneElementList(matched), side);
      if (!bothSides) UpdatePanelNeutral();
      journaled = matched;
    } else {
      sides->AddNeutralElements(OneElementList(picked), side);
      if (!bothSides) UpdatePanelNeutral();
    }
    // On both sides each side's field shows that side's elements.
    if (bothSides)
      for (int shown : {1, 2}) UpdatePanelNeutralSide(shown);
    if (IsPullingDirectionFromNeutral(picked, side)) SetPullingDirectionElement(0, picked);
    LogReferenceCall(journaled.get(), "put_NeutralElement", CurrentSide());
    if (sides->GetSelectionByNeutral() == 1) IsPropagationDrafted(nullptr);
    ReportLostPoints(pointsBefore);
    UpdateVariableHandles();
    SetPanelNeutralOption(sides->GetNeutralElements(side).Size() == 0, side);
    UpdateDim();
    ResetPreviewVisu();
    RefreshAfterChange();
  } catch (QARError* error) {
    Neutral->InitializeAcquisition();
    ShowError(error);
  }
  return true;
}

// A plane picked as neutral element of a new draft that has no pulling-direction element yet
// becomes its pulling direction too, unless a stored default element is to be kept (record mode
// without the level), or, on both sides, the side's mode already ties its direction.
bool QARPrtDraftModifyCom::IsPullingDirectionFromNeutral(const QARISpecObject_var& picked, int side) {
  QARIPrtDraft_var sides = Sides();
  if (!sides || !_CreateFlag || _PullDirElement || !QARIMfPlane_var(picked)) return false;
  if (_DraftType == kBothSides && (_Draft->GetMode(side) == 1 || _Draft->GetMode(side) == 2)) return false;
  int orientation = 0;
  return PartDraftUI_TQZVersion(1) || !sides->GetDefaultPullDirElement(orientation);
}

void QARPrtDraftModifyCom::RemoveNeutralElement(QARISpecObject_var element) {
  QARIPrtDraft_var sides = Sides();
  if (!sides || !element) return;
  const int side = CurrentSide();
  const int pointsBefore = sides->GetVariablePoints().Size();
  HideNeutralPropagation();
  RemovePanelNeutralElement(element, side);
  const int heldBefore = sides->GetNeutralElements(side).Size();
  sides->RemoveNeutralElements(OneElementList(element), side);
  if (sides->GetNeutralElements(side).Size() < heldBefore) JournalNeutralRemoval(element, side);
  ReportLostPoints(pointsBefore);
  UpdateVariableHandles();
  UpdateDim();
  ResetPreviewVisu();
  UpdateOKSensitivity();
  if (sides->GetNeutralElements(side).Size() == 0) {
    SetPanelNeutralOption(true, side);
    UpdatePanelNeutral();
  }
  SetPanelFieldFocus(2, true);
  HighlightNeutralPropagation(true);
  HighlightDraftElements();
  UpdatePullDirArrow();
}

// A neutral face journaled again leaves the side's faces in a replay; any other element is the
// side's only one, which no element at all replaces.
void QARPrtDraftModifyCom::JournalNeutralRemoval(const QARISpecObject_var& element, int side) {
  if (QARIMfBRep_var(element))
    LogReferenceCall(element.get(), "put_NeutralElement", side);
  else
    LogNoElementCall("put_NeutralElement", side);
}

void QARPrtDraftModifyCom::ReportLostPoints(int pointsBefore) {
  QARIPrtDraft_var sides = Sides();
  if (!sides || pointsBefore == 0 || sides->GetVariablePoints().Size() > 0) return;
  RemoveAllVariablePoints();
  ShowError(new QARPrtDraftInputError(0x200011, "PrtDraftInp11", "QARPrtErrorMsg"));
}

void QARPrtDraftModifyCom::DropNeutralOfSide(const QARIPrtDraft_var& sides, int side) {
  const bool held = sides->GetNeutralElements(side).Size() > 0;
  sides->SetNeutralElement(QARISpecObject_var(), side);
  // Journaled, so that a replay drops it too.
  if (held) LogNoElementCall("put_NeutralElement", side);
  if (_DraftType == kBothSides)
    UpdatePanelNeutralSide(side);
  else
    RemovePanelNeutralList();
}

bool QARPrtDraftModifyCom::ClearNeutralElements(void*) {
  QARIPrtDraft_var sides = Sides();
  ClearSelectNeutralElts->InitializeAcquisition();
  if (!sides) return true;
  const int side = CurrentSide();
  DropNeutralOfSide(sides, side);
  SetPanelNeutralOption(true, side);
  ResetPreviewVisu();
  RefreshAfterChange();
  return true;
}

void QARPrtDraftModifyCom::RemoveUnresolvedNeutralElements() {
  QARIPrtDraft_var sides = Sides();
  if (!sides) return;
  const int sideCount = _DraftType == kBothSides ? 2 : 1;
  // The warning goes once a neutral element was looked at, unless the last one looked at was its
  // side's only one and is gone: that side has none left.
  bool examined = false;
  bool lastLeftItsSideEmpty = false;
  for (int side = 1; side <= sideCount; ++side) {
    const QARListValQARISpecObject_var neutrals = sides->GetNeutralElements(side);
    QARListValQARISpecObject_var unresolved;
    CollectUnresolvedElements(neutrals, unresolved);
    if (unresolved.Size() > 0) sides->RemoveNeutralElements(unresolved, side);
    for (int i = 1; i <= unresolved.Size(); ++i) RemovePanelNeutralElement(unresolved[i], side);
    if (_DraftType == kBothSides) UpdatePanelNeutralSide(side);
    if (neutrals.Size() > 0) {
      examined = true;
      lastLeftItsSideEmpty = neutrals.Size() == 1 && unresolved.Size() == 1;
    }
  }
  UpdatePanelNeutral();
  if (examined && !lastLeftItsSideEmpty) SetPanelNeutralOption(false, CurrentSide());
  SetPanelNeutralPropagation(sides->GetNeutralPropagation(1));
}

bool QARPrtDraftModifyCom::ActNeutralPropagation(void*) {
  _NeutralPropagationAcq->InitializeAcquisition();
  QARIPrtDraft_var sides = Sides();
  if (!sides) return true;
  int panel = 0, draft = 0;
  GetPanelNeutralPropagation(panel, draft);
  if (panel == draft) return true;
  const int pointsBefore = sides->GetVariablePoints().Size();
  sides->SetNeutralPropagation(panel, CurrentSide());
  LogIntegerCall(panel, "put_NeutralPropagationMode", CurrentSide());
  // Points the draft still holds keep their handles; only points the change took away lose them.
  ReportLostPoints(pointsBefore);
  UpdateVariableHandles();
  ResetPreviewVisu();
  RefreshAfterChange();
  return true;
}

// ---------------------------------------------------------------------------------------------
// The parting element
// ---------------------------------------------------------------------------------------------
bool QARPrtDraftModifyCom::ActPartingSelected(void* data) { return SetPartingElement(data); }

// The pick is read before the agent is re-armed, which forgets it.
bool QARPrtDraftModifyCom::SetPartingElement(void*) {
  _PartingPanelAcq->InitializeAcquisition();
  QARPathElement* path = Parting->GetValue();
  try {
    CheckInputElement(path, true);
  } catch (QARError* error) {
    Parting->InitializeAcquisition();
    ShowError(error);
    return true;
  }
  QARISpecObject_var element = path && path->FindElement(QARIRSur::ClassId())
                                   ? FeaturizePickedFace(path)
                                   : QARISpecObject_var(Parting->GetElementValue());
  Parting->InitializeAcquisition();
  if (!_Draft || !element) return true;
  _Draft->SetPartingElement(element);
  SetPanelPartingElement();
  LogReferenceCall(element.get(), "put_PartingElement", 0);
  ResetPreviewVisu();
  RefreshAfterChange();
  return true;
}

bool QARPrtDraftModifyCom::ClearPartingElement(void*) {
  ClearSelectPartingElts->InitializeAcquisition();
  if (!_Draft) return true;
  _Draft->SetPartingElement(QARISpecObject_var());
  RemovePanelPartingElement();
  ResetPreviewVisu();
  RefreshAfterChange();
  return true;
}

bool QARPrtDraftModifyCom::ActPartingEqNeutral(void*) {
  ChangePartingOption();
  return true;
}

void QARPrtDraftModifyCom::ChangePartingOption() {
  QARIPrtDraft_var sides = Sides();
  if (!sides) return;
  _PartingEqNeutralAgent->InitializeAcquisition();
  const int option = GetPanelPartingOption();
  if (option == sides->GetPartingOption()) return;
  sides->SetPartingOption(option);
  // Journaled so that a replay gives the draft the same option.
  LogIntegerCall(option, "put_PartingAsNeutral", 0);
  UpdatePanelParting();
  UpdateOKSensitivity();
  ResetPreviewVisu();
  UpdateLightPreview(false);
  UpdatePullDirArrow();
}
