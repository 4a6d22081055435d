// The both-sides draft definition command: elements picked into a field or taken out again, the
// roles an element may not play twice, the neutral element that gives the pulling direction, and
// the checks of the neutral elements.
#include "draft/commands/DraftJournalEntries.h"
#include "draft/handles/QARPrtDraftInvertor.h"
#include "draftbothsides/QARPrtDraftBSCmd.h"
#include "draftbothsides/QARPrtDraftBSPanel.h"
#include "framework/commands/OneElementList.h"
#include "framework/commands/SameObject.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/prism.h"
#include "qar/path.h"

namespace {

constexpr const char* kSelectionErrorCatalog = "QARPrtErrorMsg";
constexpr const char* kWarningCatalog = "QARPrtDraftBSCmd";

// Whether element is a featurized face standing for the face picked.
bool StandsForFace(const QARISpecObject_var& element, QARIRSur* picked) {
  // An element without BRep access leaves the list empty, and the answer is then false.
  QARListValQARBaseUnknown_var cells;
  if (QARIMfBRep_var brep{element.get()}) brep->GetBRepElements(cells);
  for (int i = 1; i <= cells.Size(); ++i)
    if (QARIRSur_var face{cells[i].get()}; face && picked && face->IsSameAs(picked)) return true;
  return false;
}

// The listed element the pick stands for, null when none: a picked feature is compared with the
// entries up to the first empty one; a picked cell is looked for among the cells they stand for.
QARISpecObject_var FindInList(QARPathElement* path, const QARListValQARISpecObject_var& elements) {
  QARBaseUnknown* leaf = path ? path->GetLeafElement() : nullptr;
  if (!leaf) return QARISpecObject_var();
  // This handle is null when the leaf is a cell rather than a feature, and that alone decides
  // which comparison the loop uses.
  const QARISpecObject_var feature(leaf);
  const QARIRSur_var picked(path->FindElement(QARIRSur::ClassId()));
  // The loop ends at the first empty entry as well as at the end of the list. IsElementUsed relies
  // on this when it passes a list holding a role that nobody fills.
  for (int i = 1; i <= elements.Size() && elements[i]; ++i) {
    if (feature ? IsSameObject(elements[i].get(), feature.get()) : StandsForFace(elements[i], picked.get()))
      return elements[i];
  }
  return QARISpecObject_var();
}

bool IsInList(QARPathElement* path, const QARListValQARISpecObject_var& elements) {
  return static_cast<bool>(FindInList(path, elements));
}

// A featurized face (the neutral elements a standard draft needs).
bool IsFace(const QARISpecObject_var& element) {
  QARListValQARBaseUnknown_var cells;
  if (QARIMfBRep_var brep{element.get()}) brep->GetBRepElements(cells);
  // One face among the cells is enough, so an element that also stands for other kinds of cells
  // still passes.
  for (int i = 1; i <= cells.Size(); ++i)
    if (QARIRSur_var(cells[i].get())) return true;
  return false;
}

bool IsPlaneOrLineLeaf(QARPathElement* path) {
  // Both the plane and line features and the bare geometric objects are accepted, because a pick
  // may end on either.
  QARBaseUnknown* leaf = path ? path->GetLeafElement() : nullptr;
  return leaf &&
         (QARIMfPlane_var(leaf) || QARIMfLine_var(leaf) || QARHandle<QARPlane>(leaf) || QARHandle<QARLine>(leaf));
}

// The index (1-based) of element among the limiting elements, 0 when it is not one.
int LimitingIndexOf(const QARIPrtDraft_var& sides, const QARISpecObject_var& element) {
  // RemoveLimitingElement works by index, not by element, so the position has to be looked up in
  // the current list just before the removal. The orientations are fetched only because the call
  // returns them too.
  QARListValQARISpecObject_var elements;
  std::vector<int> orientations;
  sides->GetLimitingElements(elements, orientations);
  return PositionOfSameObject(elements, element.get());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Selection actions
// ---------------------------------------------------------------------------------------------
bool QARPrtDraftBSCmd::SelectField(int field, QARPathElementAgent* agent, int focus) {
  // The pick is processed first so that the warning below counts the element just taken. The agent
  // is reset only afterwards, since ProcessField still needs its path.
  ProcessField(field);
  if (field == DraftBSNeutrals1Field || field == DraftBSNeutrals2Field)
    WarnMultiNeutral(field == DraftBSNeutrals1Field ? 1 : 2);
  if (agent) agent->InitializeAcquisition();
  UpdatePanel(focus);
  return true;
}

// This is the one field that passes the focus on: after the parting element, the panel moves to
// the neutrals of side 1.
bool QARPrtDraftBSCmd::SelectPartingAction(void*) {
  return SelectField(DraftBSPartingField, _pPartingElemAgent, DraftBSNeutrals1Field);
}
bool QARPrtDraftBSCmd::SelectPullingDirAction(void*) {
  return SelectField(DraftBSPullingDirField, _pPullingDirAgent, DraftBSPullingDirField);
}
bool QARPrtDraftBSCmd::SelectNeutrals1Action(void*) {
  return SelectField(DraftBSNeutrals1Field, _pNeutrals1Agent, DraftBSNeutrals1Field);
}
bool QARPrtDraftBSCmd::SelectNeutrals2Action(void*) {
  return SelectField(DraftBSNeutrals2Field, _pNeutrals2Agent, DraftBSNeutrals2Field);
}
bool QARPrtDraftBSCmd::SelectFacesToDraftAction(void*) {
  return SelectField(DraftBSFacesField, _pSupportAgent, DraftBSFacesField);
}
bool QARPrtDraftBSCmd::SelectLimitingAction(void*) {
  return SelectField(DraftBSLimitingField, _pLimitingAgent, DraftBSLimitingField);
}

// Several neutral elements on a side of a fitted standard draft are worth one warning per command.
void QARPrtDraftBSCmd::WarnMultiNeutral(int side) {
  QARIPrtDraft_var sides = Sides();
  if (!sides || multiNeutralWarningShown_) return;
  // With one neutral on side 1, a second pick brings the size to 2 and warns. A third pick stays
  // silent, because the flag is set by then; CheckNeutrals shares that flag.
  if (sides->GetMode(1) == 0 && sides->GetBothSidesMode() == 3 && sides->GetNeutralElements(side).Size() >= 2) {
    multiNeutralWarningShown_ = true;
    ManageWarningOK(kWarningCatalog, "WarningNeutralMultiSel");
  }
}

// The result is 1 when the draft took the pick, -1 when the pick was already in the field and 0
// when nothing was taken. The field's highlight goes off before the change and comes back last, so
// that it shows the new content.
int QARPrtDraftBSCmd::ProcessField(int field) {
  ResetPreviewVisu();
  HighlightField(0, field);
  int result = 0;
  if (draft_) {
    if (QARPathElement* path = GetFieldPath(field)) {
      // The field's content is read before the pick is applied, because an element already in it
      // is taken out instead of added.
      QARListValQARISpecObject_var elements;
      GetFieldElements(field, elements);
      result = AddOrRemoveElement(path, elements, field);
      // The path obtained from GetFieldPath has to be released by the one who asked for it, here
      // once the element is handled.
      path->Release();
    }
  }
  RedrawOthers(field);
  if (field != DraftBSPartingField && draft_ && arrow_) arrow_->UpdatePosition(1, true);
  ShowDimensions();
  HighlightField(1, field);
  return result;
}

// The neutrals of both sides and the faces redraw one another, since a change in one can disturb
// the highlight of the rest. The changed field itself is left to the caller, which lights it
// afterwards.
void QARPrtDraftBSCmd::RedrawOthers(int field) {
  switch (field) {
    case DraftBSNeutrals1Field:
      HighlightField(1, DraftBSNeutrals2Field);
      HighlightField(1, DraftBSFacesField);
      break;
    case DraftBSNeutrals2Field:
      HighlightField(1, DraftBSNeutrals1Field);
      HighlightField(1, DraftBSFacesField);
      break;
    case DraftBSFacesField:
      HighlightField(1, DraftBSNeutrals1Field);
      HighlightField(1, DraftBSNeutrals2Field);
      break;
    case DraftBSLimitingField:
      BuildLimitingArrows();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// Taking an element in or out
// ---------------------------------------------------------------------------------------------
int QARPrtDraftBSCmd::AddOrRemoveElement(QARPathElement* path, const QARListValQARISpecObject_var& elements,
                                         int field) {
  // A pick works as a toggle: FindInList tells whether it stands for an entry of the field, which
  // is then removed, and otherwise the pick is turned into a feature and offered to TakeIntoField.
  QARIPrtDraft_var sides = Sides();
  int result = 0;
  if (path && draft_ && sides) {
    if (QARISpecObject_var present = FindInList(path, elements)) {
      switch (field) {
        case DraftBSPullingDirField:  // a pulling direction picked again stays
          break;
        default:
          // Refresh is 0 because ProcessField, which called this method, already handles the
          // preview and the highlights around it.
          RemoveElement(present, field, 0);
          break;
      }
      result = -1;
    } else if (QARBaseUnknown* leaf = path->GetLeafElement()) {
      // A picked feature is used as it is. A picked cell gives a null handle here and is
      // featurized by PathToFeature on the next line.
      QARISpecObject_var element(leaf);
      if (!element) element = PathToFeature(path);
      // An element featurized here lies outside the tree: refused, it goes with its handle.
      if (element && IsElementUsed(path, field) == S_OK) {
        ManageError(new QARPrtDraftBSInputError(0x20001, "PrtDraftBSInp1", kSelectionErrorCatalog));
      } else if (element && TakeIntoField(element, field)) {
        result = 1;
      }
    }
  }
  if (draft_ && arrow_) arrow_->UpdatePosition(1, true);
  return result;
}

// Whether the draft took the element.
bool QARPrtDraftBSCmd::TakeIntoField(const QARISpecObject_var& element, int field) {
  // The draft and its sides are used without a test, so the caller must have checked both, as
  // AddOrRemoveElement does. A journal entry is written only after the draft accepted the element.
  QARIPrtDraft_var sides = Sides();
  switch (field) {
    case DraftBSPartingField:
      try {
        if (FAILED(draft_->SetPartingElement(element))) return false;
        Journal("put_PartingElement", 0, element);
        return true;
      } catch (QARError* error) {
        // An error thrown by the draft is shown to the user and ends as a plain refusal, so it
        // does not leave the selection action.
        ManageError(error);
      }
      return false;
    case DraftBSPullingDirField:
      if (sides->IsValidPullingDirectionElement(element, 1)) {
        sides->SetPullingDirectionElement(element, 1);
        Journal("put_PullingDirectionElement", 1, element);
        JournalPullingDirection();
        // The mark is 1 only for a direction the user picked. One adopted from a neutral element
        // arrives with automaticPullingDir_ at 1 and leaves the mark at 0.
        userPullingDir_ = automaticPullingDir_ == 0 ? 1 : 0;
        return true;
      }
      // The message is held back for an adopted neutral, because the user picked it for another
      // purpose and never asked for a direction.
      if (automaticPullingDir_ == 0)
        ManageError(new QARPrtDraftBSInputError(0x20002, "PrtDraftInp2", kSelectionErrorCatalog));
      return false;
    case DraftBSNeutrals1Field:
    case DraftBSNeutrals2Field: {
      const int side = field == DraftBSNeutrals1Field ? 1 : 2;
      // The direction is adopted before the neutral is added. The call runs ProcessField for the
      // pulling direction field and so comes back into this method once, nested, with that other
      // field.
      AdoptNeutralAsPullingDir(field);
      // The first neutral of a side is set and later ones are appended: an empty side goes from 0
      // to 1 through SetNeutralElement, and the next pick from 1 to 2 through AddNeutralElements.
      if (sides->GetNeutralElements(side).Size() == 0)
        sides->SetNeutralElement(element, side);
      else
        sides->AddNeutralElements(OneElementList(element), side);
      JournalNeutrals(side);
      return true;
    }
    case DraftBSFacesField:
      if (FAILED(draft_->AddFaces(OneElementList(element)))) return false;
      Journal("AddFaceToDraft", 1, element);
      return true;
    // The limiting field ends here. The 1 given to AddLimitingElement is repeated as integer
    // argument 2 of the journal entry, and the two must stay equal for the journal to tell what
    // was done.
    default:
      try {
        if (FAILED(sides->AddLimitingElement(element, 1))) return false;
        WriteDraftReferenceEntry(QARIDraft_var(draft_), element.get(), "AddLimitingElement", 0,
                                 [](QARICallTrac2* item) { item->SetIntegerArgument(2, 1); });
        return true;
      } catch (QARError* error) {
        ManageError(error);
      }
      return false;
  }
}

// A plane or line picked as neutral element of a standard side 1 without pulling direction gives
// it its direction, silently refused when it cannot.
void QARPrtDraftBSCmd::AdoptNeutralAsPullingDir(int field) {
  QARIPrtDraft_var sides = Sides();
  // A reference already present on side 1 is left alone, so a later neutral does not replace it.
  // The mode of side 1 decides for both neutral fields.
  if (!sides || sides->GetPullingDirectionElement(1) || sides->GetMode(1) != 0) return;
  QARPathElement* path = GetFieldPath(field);
  if (!path) return;
  if (IsPlaneOrLineLeaf(path) && _pPullingDirAgent) {
    // The flag must be up during ProcessField, because TakeIntoField reads it to stay silent on a
    // refusal and to record that the direction is not the user's. It is lowered right after, so
    // that the next real pick reports errors again.
    automaticPullingDir_ = 1;
    // The pulling direction agent is handed the neutral's path and marked as valued, so that
    // ProcessField can treat it like a pick made in that field. The agent is then reset, ready for
    // a real one.
    _pPullingDirAgent->TakePick(path);
    _pPullingDirAgent->SetValuation();
    ProcessField(DraftBSPullingDirField);
    _pPullingDirAgent->InitializeAcquisition();
    automaticPullingDir_ = 0;
  }
  path->Release();
}

// S_OK means that the element already plays a conflicting role, and E_FAIL that it is free or that
// there is no draft to ask. The conflict is between the faces to draft and the other roles: a pick
// for another field is compared with the faces alone, while a pick for the faces is compared with
// the parting, pulling direction, neutral and limiting elements.
HRESULT QARPrtDraftBSCmd::IsElementUsed(QARPathElement* path, int field) {
  QARIPrtDraft_var sides = Sides();
  if (!draft_ || !sides) return E_FAIL;
  if (field != DraftBSFacesField) return IsInList(path, draft_->GetFaces()) ? S_OK : E_FAIL;
  // The pulling-direction element is looked at whether or not there is a parting element.
  for (const QARISpecObject_var& role : {draft_->GetPartingElement(), sides->GetPullingDirectionElement(1)}) {
    // Each role is wrapped in a list of one so that IsInList can compare it. An unfilled role
    // gives an empty entry, at which the search stops without a match.
    QARListValQARISpecObject_var one;
    one.Append(role);
    if (IsInList(path, one)) return S_OK;
  }
  if (IsInList(path, sides->GetNeutralElements(1)) || IsInList(path, sides->GetNeutralElements(2))) return S_OK;
  QARListValQARISpecObject_var limiting;
  std::vector<int> orientations;
  sides->GetLimitingElements(limiting, orientations);
  return IsInList(path, limiting) ? S_OK : E_FAIL;
}

// The picked cell as a reference outside the tree; the face the draft takes stands on the feature
// it was picked on, which is the draft's input.
QARISpecObject_var QARPrtDraftBSCmd::PathToFeature(QARPathElement* path) {
  // Without a path, a draft or a BRep access in the path the handle is null, and the null result
  // makes AddOrRemoveElement take nothing.
  QARIFeaturize_var featurize(path && draft_ ? path->FindElement(QARIBRepAccess::ClassId()) : nullptr);
  return featurize ? featurize->Featurize(MfNoDuplicateFeature) : QARISpecObject_var();
}

// ---------------------------------------------------------------------------------------------
// Taking an element out
// ---------------------------------------------------------------------------------------------
HRESULT QARPrtDraftBSCmd::RemoveElement(QARISpecObject_var element, int field, int refresh) {
  if (!element) return E_INVALIDARG;
  // Refresh 1 is for callers outside ProcessField, such as ClearFieldAction, which need the
  // preview and highlights handled here. With 0 the caller does that work itself.
  if (refresh == 1) {
    ResetPreviewVisu();
    HighlightField(0, field);
  }
  QARIPrtDraft_var sides = Sides();
  if (!draft_ || !sides) return E_FAIL;
  switch (field) {
    case DraftBSPartingField:
      draft_->SetPartingElement(QARISpecObject_var());
      Journal("put_PartingElement", 0, QARISpecObject_var());
      break;
    case DraftBSPullingDirField:
      // A side without element is left as it is (its direction is not written).
      for (int side = 1; side <= 2; ++side) {
        if (!sides->GetPullingDirectionElement(side)) continue;
        sides->SetPullingDirectionElement(QARISpecObject_var(), side);
        Journal("put_PullingDirectionElement", side, QARISpecObject_var());
      }
      break;
    case DraftBSNeutrals1Field:
    case DraftBSNeutrals2Field: {
      const int side = field == DraftBSNeutrals1Field ? 1 : 2;
      sides->RemoveNeutralElements(OneElementList(element), side);
      JournalNeutrals(side);
      break;
    }
    case DraftBSFacesField:
      draft_->RemoveFaces(OneElementList(element));
      Journal("RemoveFaceToDraft", 1, element);
      break;
    case DraftBSLimitingField:
      // Index 0 means that the element is not a limiting one, and then nothing is journaled or
      // removed. The entry is written while the element is still in the list.
      if (const int index = LimitingIndexOf(sides, element)) {
        Journal("RemoveLimitingElement", 0, element);
        sides->RemoveLimitingElement(index);
      }
      break;
    default:
      break;
  }
  if (refresh == 1) {
    // Taking out the parting element leaves the neighbouring fields and the arrow as they are;
    // only its own highlight is redone.
    if (field != DraftBSPartingField) {
      RedrawOthers(field);
      UpdatePullDirArrow();
    }
    HighlightField(1, field);
  }
  return S_OK;
}

bool QARPrtDraftBSCmd::ClearFieldAction(void*) {
  if (GetCurrentState()) {
    const int field = CurrentField();
    QARListValQARISpecObject_var elements;
    GetFieldElements(field, elements);
    // The loop runs over a local list filled beforehand, while each call takes one element out of
    // the draft and refreshes the display. An empty field passes straight through to the panel
    // update.
    for (int i = 1; i <= elements.Size(); ++i) RemoveElement(elements[i], field, 1);
    UpdatePanel(field);
  }
  if (draft_ && arrow_) arrow_->UpdatePosition(1, true);
  if (_pClearSelectedField) _pClearSelectedField->InitializeAcquisition();
  return true;
}

// ---------------------------------------------------------------------------------------------
// The neutral elements a mode and method allow
// ---------------------------------------------------------------------------------------------
HRESULT QARPrtDraftBSCmd::CheckNeutrals() {
  QARIPrtDraft_var sides = Sides();
  if (!sides) return E_FAIL;
  const int byNeutral = sides->GetSelectionByNeutral();
  const int mode = sides->GetMode(1);
  const int method = sides->GetBothSidesMode();
  if (_pNeutrals1Agent && _pNeutrals2Agent) {
    // This is the only combination in which neutrals need not be faces: standard mode, independent
    // sides and no selection by neutral. The early return leaves existing neutrals untouched, and
    // the warning at the end concerns method 3 only.
    if (mode == 0 && method == 2 && byNeutral == 0) {
      for (QARFeatureImportAgent* agent : {_pNeutrals1Agent, _pNeutrals2Agent}) {
        // The Set call comes first and the Add call second, so that both agents accept the wider
        // type as well as faces.
        agent->SetOrderedElementType("QARIMfBiDimResult");
        agent->AddOrderedElementType("QARIRSur");
      }
      return S_OK;
    }
    bool removed = false;
    for (int side = 1; side <= 2; ++side) {
      QARFeatureImportAgent* agent = side == 1 ? _pNeutrals1Agent : _pNeutrals2Agent;
      // From here on only faces may be picked, and what the side already holds is brought in line
      // with that below.
      agent->SetOrderedElementType("QARIRSur");
      const QARListValQARISpecObject_var neutrals = sides->GetNeutralElements(side);
      QARListValQARISpecObject_var others;
      // The elements to drop are collected first and removed in one call. If the second of three
      // neutrals has no face, the list holds that one and the side keeps two.
      for (int i = 1; i <= neutrals.Size(); ++i)
        if (neutrals[i] && !IsFace(neutrals[i])) others.Append(neutrals[i]);
      if (others.Size() > 0) {
        sides->RemoveNeutralElements(others, side);
        JournalNeutrals(side);
        removed = true;
      }
    }
    // One message covers both sides, however many elements were dropped, and the panel is updated
    // before it appears.
    if (removed) {
      UpdatePanel(DraftBSPartingField);
      ManageWarningOK(kWarningCatalog, "WarningNeutralSelection");
    }
  }
  // The sides are counted after the removal above, so an element just dropped does not trigger
  // this warning. Two neutrals on one side are needed; one on each side is not enough.
  if (!multiNeutralWarningShown_ && mode == 0 && method == 3 &&
      (sides->GetNeutralElements(1).Size() >= 2 || sides->GetNeutralElements(2).Size() >= 2)) {
    multiNeutralWarningShown_ = true;
    ManageWarningOK(kWarningCatalog, "WarningNeutralMultiSel");
  }
  return S_OK;
}
