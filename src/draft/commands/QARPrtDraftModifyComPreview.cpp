// The draft definition command: when the draft is defined enough for Preview and OK, the light and
// the explicit preview, the arrow, OK with the extract question and the stored defaults, Cancel,
// and the journal entries every change writes.
#include <functional>

#include "draft/commands/DraftJournalEntries.h"
#include "draft/commands/QARPrtDraftDefaultPullDirManager.h"
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "draft/handles/QARPrtDraftInvertor.h"
#include "qar/features/update.h"
#include "qar/selection.h"

// ---------------------------------------------------------------------------------------------
// Defined enough
// ---------------------------------------------------------------------------------------------
bool QARPrtDraftModifyCom::IsNeutralDefined() {
  QARIPrtDraft_var sides = Sides();
  // Without sides there is nothing to find missing, so the answer is true; IsDraftDefined rejects
  // that case itself before it asks.
  if (!sides) return true;
  if (_DraftType != kBothSides) return sides->GetNeutralElements(1).Size() > 0;
  // With parting option 1 the parting element alone decides, and the neutral elements of the two
  // sides are not looked at.
  if (sides->GetPartingOption() == 1) return static_cast<bool>(_Draft->GetPartingElement());
  // A negative mode on side 2 takes that side out of the test: with -1 the loop checks side 1
  // only, with 0 or more both sides need at least one neutral element.
  const int last = sides->GetMode(2) < 0 ? 1 : 2;
  for (int side = 1; side <= last; ++side)
    if (sides->GetNeutralElements(side).Size() == 0) return false;
  return true;
}

// A question: it reads the draft and changes nothing of it.
bool QARPrtDraftModifyCom::IsDraftDefined() {
  QARIPrtDraft_var sides = Sides();
  if (!sides) return false;
  const bool neutral = IsNeutralDefined();
  if (_DraftType == kBothSides) {
    const int first = sides->GetMode(1);
    if (!neutral) return false;
    // Side 1 in any mode but 1 passes only in mode 0 with faces to draft; mode 2, for instance,
    // gives false even with faces and a neutral element.
    if (first != 1) return HasFacesToDraft(nullptr) && first == 0;
    // For a reflect line on side 1, faces to draft are not asked for: the neutral element must
    // instead offer the BRep interface. Side 2 has to meet the same condition only when its own
    // mode is 1 too.
    const bool firstFace = static_cast<bool>(QARIMfBRep_var(_Draft->GetNeutralElement()));
    if (sides->GetMode(2) != 1) return firstFace;
    const QARListValQARISpecObject_var second = sides->GetNeutralElements(2);
    return firstFace && second.Size() > 0 && QARIMfBRep_var(second[1]);
  }
  const int mode = sides->GetMode(1);
  // Modes 1 and 2 do without a neutral element as long as there are faces to draft; the other
  // modes need both.
  if (HasFacesToDraft(nullptr) && (neutral || mode == 1 || mode == 2)) return true;
  // When faces are selected by the neutral element, that element is enough: mode 0 with no face
  // and one neutral element still counts as defined.
  return sides->GetSelectionByNeutral() == 1 && neutral;
}

// Adds to IsDraftDefined the one condition of a variable draft (angle mode 1): it must hold at
// least one point, so removing the last point disables Preview and OK again.
bool QARPrtDraftModifyCom::IsDraftComplete() {
  if (!IsDraftDefined()) return false;
  QARIPrtDraft_var sides = Sides();
  return sides->GetAngleMode() != 1 || sides->GetVariablePoints().Size() > 0;
}

// Preview and OK share one answer, so they are enabled and disabled together. In a volume or
// functional context the reference element is set up before the draft is judged.
void QARPrtDraftModifyCom::UpdateOKSensitivity() {
  if (IsInVolumeContext() || IsInFunctionalContext()) InitReferenceElement();
  const bool complete = IsDraftComplete();
  SetPanelOKSensitivity(complete);
  ManagePREVIEWSensitivity(complete ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// Preview and arrow
// ---------------------------------------------------------------------------------------------
void QARPrtDraftModifyCom::UpdateLightPreview(bool deactivating) {
  // The flags are members that keep their values between previews, so all four are set again here
  // before the build; otherwise those of an explicit preview would remain. Points are shown only
  // for a variable draft, and not while the command is being deactivated.
  _PreviewPointsFlag = 0;
  _PreviewFullFlag = 0;
  _PreviewMainFlag = 1;
  _PreviewExplicitFlag = 0;
  if (QARIPrtDraft_var sides = Sides(); sides && sides->GetAngleMode() == 1) _PreviewPointsFlag = deactivating ? 0 : 1;
  BuildPreviewVisu(0, 1);
}

bool QARPrtDraftModifyCom::InternalPreviewAction(void* data) {
  _PreviewMainFlag = 1;
  _PreviewFullFlag = 1;
  _PreviewExplicitFlag = 1;
  _PreviewPointsFlag = 0;
  // A variable draft clears the main flag set just above, so its explicit preview runs with only
  // the full and explicit flags on.
  if (QARIPrtDraft_var sides = Sides(); sides && sides->GetAngleMode() == 1) _PreviewMainFlag = 0;
  return QARPrtModifyCmd::InternalPreviewAction(data);
}

void QARPrtDraftModifyCom::UpdatePullDirArrow() {
  if (!_Arrow) return;
  _Arrow->SetVisibility(_Draft ? 1 : 0, 0);
  _Arrow->UpdatePosition(CurrentSide(), true);
}

// Common end of a change to the draft's points or angle. Callers such as TakePoint and
// RemoveVariablePoints call ResetPreviewVisu first, so the light preview built here starts from
// the new state.
void QARPrtDraftModifyCom::RefreshAfterChange() {
  HighlightDraftElements();
  HighlightNeutralPropagation(true);
  UpdateLightPreview(false);
  UpdateOKSensitivity();
  UpdatePullDirArrow();
}

// ---------------------------------------------------------------------------------------------
// OK, Cancel, deactivation
// ---------------------------------------------------------------------------------------------
bool QARPrtDraftModifyCom::OkAction(void* data) {
  ClearInputHighlights();
  ValidateFunctionalFeature(ShownFeature());
  QARIPrtDraft_var sides = Sides();
  // Any earlier extract state is reset, so that a state of 1 read after the base OK comes from
  // this run.
  if (sides && sides->GetExtractState() != 0) sides->SetExtractState(0);
  bool result = QARPrtModifyCmd::OkAction(data);
  if (sides && sides->GetExtractState() == 1 &&
      ManageErrorYesNo("Extract Geometry", "QARPrtDraftModifyCom", "Extract") == 3) {
    // Only an answer of 3 leads here: state 2 is set and the base OK runs a second time, its
    // result replacing the first. With another answer the first result stands.
    sides->SetExtractState(2);
    result = QARPrtModifyCmd::OkAction(data);
  }
  // The command goes on after a refused OK: its inputs are shown again.
  if (!result) {
    HighlightDraftElements();
    HighlightNeutralPropagation(true);
  }
  return result;
}

// Unlike OkAction, this shows the inputs again whatever the result, since the command continues
// after a preview.
bool QARPrtDraftModifyCom::InternalFunctionalPreview(void* data) {
  ClearInputHighlights();
  const bool result = QARPrtModifyCmd::InternalFunctionalPreview(data);
  HighlightNeutralPropagation(true);
  HighlightDraftElements();
  return result;
}

// The neighbours are found again from the neutral element when next needed.
void QARPrtDraftModifyCom::ContextAction(QARCommand* sender, QARNotification* notification, void* data) {
  QARPrtModifyCmd::ContextAction(sender, notification, data);
  _NeutralNeighbours.RemoveAll();
}

// Emptying the HSO takes out everything in it, including an angle dimension added by
// ShowAngleDimension, and not just the draft's own inputs.
void QARPrtDraftModifyCom::ClearInputHighlights() {
  HideNeutralPropagation();
  UnhighlightDraftElements();
  if (QARHSO* hso = GetHSO()) hso->Empty();
}

bool QARPrtDraftModifyCom::UpdateOKAction(void* data) {
  QARIPrtDraft_var sides = Sides();
  // A constant draft takes side 1's angle as the next default at OK. A variable draft is skipped,
  // because OnAngleParmChanged has already recorded its default.
  if (sides && sides->GetAngleMode() == 0) {
    _DefaultAngle = _Draft->GetAngle(1);
    _StoreAngleFlag = 1;
  }
  int storeElement = _PullDirFromSelection;
  if (QARPrtRecordServices::IsInRecordMode()) {
    QARPrtRecordServices::SetRecordLevel("PartDraftUI_TQZVersion", 2);
    // While recording, if level 2 is not granted, the pulling direction is treated as coming from
    // a selection, both in the member and in the value handed to the manager below.
    if (!QARPrtRecordServices::IsLevelGranted("PartDraftUI_TQZVersion", 2)) {
      _PullDirFromSelection = 1;
      storeElement = 1;
    }
  }
  QARPrtDraftDefaultPullDirManager manager(_Draft, _CreateFlag);
  manager.StoreDefaultPullDir(_StoreAngleFlag, storeElement, &_DefaultAngle);
  return QARPrtPanelCmd::UpdateOKAction(data);
}

QARStatusChangeRC QARPrtDraftModifyCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  QARStatusChangeRC rc;
  // What Cancel gives back to the angle is no change of the user's.
  UnwatchDraftAngle();
  if (_Draft) {
    ClearInputHighlights();
    if (_Arrow) {
      _Arrow->SetVisibility(0, 0);
      _Arrow->RefreshRep();
    }
    auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
    // This local reference keeps the feature at hand for the error reset and the graphic
    // properties, which both come before the base Cancel.
    QARISpecObject_var feature(_Draft);
    // The draft goes back as it was: an error its previews left goes with them.
    if (QARIUpdateError_var updateError{feature}) updateError->ResetUpdateError();
    if ((IsInVolumeContext() || IsInShapeContext()) && GetMode() == 0 && cancel && cancel->GetType() != 2)
      RestoreGraphicProperties(feature);
    rc = QARPrtModifyDressupFeatureCmd::Cancel(cmd, notification);
    // The draft is let go only after the base Cancel has run, as the steps above still work on it.
    SetDraft(QARIDraft_var());
  } else {
    rc = QARPrtModifyDressupFeatureCmd::Cancel(cmd, notification);
  }
  // Runs whether or not a draft existed, so both branches end the same way in these contexts.
  if (IsInVolumeContext() || IsInShapeContext()) ManageKeepNoKeep(true);
  return rc;
}

QARStatusChangeRC QARPrtDraftModifyCom::Desactivate(QARCommand* cmd, QARNotification* notification) {
  // The preview is rebuilt without its points before the base class deactivates the command.
  UpdateLightPreview(true);
  return QARPrtPanelCmd::Desactivate(cmd, notification);
}

// ---------------------------------------------------------------------------------------------
// Journal
// ---------------------------------------------------------------------------------------------
void QARPrtDraftModifyCom::LogReferenceCall(QARBaseUnknown* element, const char* method, int domain) {
  // The null function means that the entry carries no arguments beyond the common ones.
  WriteReferenceEntry(element, method, domain, nullptr);
}

void QARPrtDraftModifyCom::WriteReferenceEntry(QARBaseUnknown* element, const char* method, int domain,
                                               const std::function<void(QARICallTrac2*)>& moreArguments) {
  WriteDraftReferenceEntry(_Draft, element, method, domain, moreArguments);
}

void QARPrtDraftModifyCom::LogNoElementCall(const char* method, int domain) {
  // The part is passed where an entry with an element would pass that element.
  WriteDraftNoElementEntry(_Draft, QARISpecObject_var(GetPart().get()).get(), method, domain);
}

void QARPrtDraftModifyCom::LogLimitingCall(QARBaseUnknown* element, const char* method, int orientation) {
  // The orientation is written as integer argument 2, through a callback that captures it by
  // value.
  WriteReferenceEntry(element, method, 0,
                      [orientation](QARICallTrac2* item) { item->SetIntegerArgument(2, orientation); });
}

// TakePoint passes the same angle here as to AddVariablePoint, so the journal repeats the value
// the draft received, as real argument 2.
void QARPrtDraftModifyCom::LogPointCall(QARBaseUnknown* point, double angle) {
  WriteReferenceEntry(point, "AddVariablePoint", 0, [angle](QARICallTrac2* item) { item->SetRealArgument(2, angle); });
}

void QARPrtDraftModifyCom::LogIntegerCall(int value, const char* method, int domain) {
  WriteDraftIntegerEntry(_Draft, value, method, domain);
}

void QARPrtDraftModifyCom::LogSetPullingDirection(int side) { WriteDraftPullingDirectionEntry(_Draft, side); }
