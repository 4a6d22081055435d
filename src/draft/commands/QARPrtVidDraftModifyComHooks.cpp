// The draft definition command with the widget panel: what it shows of the draft in the widget,
// the draft types the widget enables, the selection actions shown afterwards, the switch to a
// reflect line and the panel hooks on the widget's operations.
#include <string_view>

#include "draft/commands/DraftSideModes.h"
#include "draft/commands/QARPrtVidDraftModifyCom.h"
#include "draft/vid/QARPrtDraftPanelVid.h"
#include "draft/vid/QARPrtDraftPanelVidWidget.h"
#include "qar/errors.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"

// ---------------------------------------------------------------------------------------------
// What the widget shows
// ---------------------------------------------------------------------------------------------
void QARPrtVidDraftModifyCom::ShowWidgetDraftForm() {
  QARIPrtDraft_var sides = Sides();
  // Mode kSquareMode on side 1 selects form 1; every other mode selects form 0.
  if (widget_ && sides) widget_->SetDraftForm(sides->GetMode(1) == kSquareMode ? 1 : 0);
}

void QARPrtVidDraftModifyCom::ShowWidgetFacesToDraft() {
  // Goes through the hook rather than straight to the widget, so the selection-by-neutral switch
  // and the type buttons follow the number of faces.
  if (_Draft) SetPanelFacesToDraft(_Draft->GetFaces());
}

void QARPrtVidDraftModifyCom::ShowWidgetNeutralElements() {
  QARIPrtDraft_var sides = Sides();
  if (widget_ && sides) widget_->SetNeutral(sides->GetNeutralElements(1));
}

void QARPrtVidDraftModifyCom::ShowWidgetPartingOption() {
  QARIPrtDraft_var sides = Sides();
  if (widget_ && sides) widget_->SetPartingOption(sides->GetPartingOption());
}

void QARPrtVidDraftModifyCom::ShowWidgetPoints() {
  QARIPrtDraft_var sides = Sides();
  if (!widget_ || !sides) return;
  const QARListValQARISpecObject_var points = sides->GetVariablePoints();
  widget_->SetPoints(points);
  // The list counts from 1, so the index Size() is the last point: with three points the angle
  // field shows the angle of points[3]. With no points the field keeps what it shows.
  if (points.Size() > 0) SetPanelDraftAngle(sides->GetPointAngleParameter(points[points.Size()]));
}

void QARPrtVidDraftModifyCom::ShowWidgetPullDir() {
  QARIPrtDraft_var sides = Sides();
  if (widget_ && sides) widget_->SetPullDir(sides->GetPullingDirectionElement(1));
}

void QARPrtVidDraftModifyCom::SetPanelPullDirElement(QARISpecObject_var element, int side) {
  // A call for side 2 changes nothing, since the widget shows side 1 alone.
  if (widget_ && side == 1) widget_->SetPullDir(element);
}

void QARPrtVidDraftModifyCom::ShowWidgetSelectionMode() {
  QARIPrtDraft_var sides = Sides();
  if (!widget_ || !sides) return;
  const bool byNeutral = sides->GetSelectionByNeutral() == 1;
  // The two branches only switch something on: the neutral flag in one mode, the face field in the
  // other. Neither clears what the opposite mode set.
  if (byNeutral) widget_->SetSelectByNeutral(1);
  if (!byNeutral) widget_->SetFaceToDraftSensitivity(1);
  UpdatePanelTypeSensitivity();
}

void QARPrtVidDraftModifyCom::ComputeDraftTypeAvailability(bool& variable, bool& reflect) {
  QARIPrtDraft_var sides = Sides();
  // Without a draft to ask, both answers stay as the caller set them.
  if (!sides) return;
  // Both types are ruled out at once by a mode from kAddMaterialMode upwards or by selection
  // through neutral elements, whatever the parting option and the face count.
  if (sides->GetMode(1) >= kAddMaterialMode || sides->GetSelectionByNeutral() == 1) {
    variable = reflect = false;
    return;
  }
  const int parting = sides->GetPartingOption();
  // Any parting option rules out the reflect line, but only those above 1 rule out the variable
  // draft. Option 1 therefore leaves variable true and reflect false, and option 2 leaves both
  // false.
  if (parting != 0) reflect = false;
  if (parting > 1) variable = false;
  // Two or more faces rule out a change to variable, but not a variable draft already chosen: with
  // three faces, variable stays true if button 2 is current and turns false if button 1 is. _Draft
  // must be set here; UpdatePanelTypeSensitivity tests it before the call.
  if (_Draft->GetFaces().Size() >= 2 && typeButton_ != 2) variable = false;
}

// ---------------------------------------------------------------------------------------------
// Selection actions
// ---------------------------------------------------------------------------------------------
bool QARPrtVidDraftModifyCom::SetPullingDirectionElement(int fromSelection, QARISpecObject_var element) {
  QARPrtDraftModifyCom::SetPullingDirectionElement(fromSelection, element);
  ShowWidgetPullDir();
  // Showing the points also puts the last point's angle back into the angle field.
  ShowWidgetPoints();
  return true;
}

// The pulling-direction element is let go; the direction stays. Journaled, so that a replay lets
// it go too.
bool QARPrtVidDraftModifyCom::ActPullDirAssociativity(void*) {
  // The agent is reset outside the try, so this is done whether or not the change below throws.
  _PullDirAssociativityAgent->InitializeAcquisition();
  try {
    if (QARIPrtDraft_var sides = Sides()) {
      // The null element is what lets the side's element go. The journal entry follows the change,
      // so a change that throws is not journaled.
      sides->SetPullingDirectionElement(QARISpecObject_var(), 1);
      LogNoElementCall("put_PullingDirectionElement", 1);
    }
    ShowWidgetPullDir();
    _PullDirElement = nullptr;
    UpdatePullDirArrow();
  } catch (QARError* error) {
    // The error is dropped and the action still returns true. When the change itself throws, the
    // widget and _PullDirElement keep their former contents, because their updates are skipped
    // too.
    error->Flush();
  }
  return true;
}

bool QARPrtVidDraftModifyCom::ActAddFace(void* data) {
  QARPrtDraftModifyCom::ActAddFace(data);
  // The list is read back from the draft after the base has acted, so the widget shows what the
  // draft holds and not what was selected.
  ShowWidgetFacesToDraft();
  return true;
}

bool QARPrtVidDraftModifyCom::ActRemoveFace(void* data) {
  QARPrtDraftModifyCom::ActRemoveFace(data);
  ShowWidgetFacesToDraft();
  return true;
}

bool QARPrtVidDraftModifyCom::ActSelectPoint(void* data) {
  QARPrtDraftModifyCom::ActSelectPoint(data);
  ShowWidgetPoints();
  return true;
}

bool QARPrtVidDraftModifyCom::ActLimitingElement(void* data) {
  QARPrtDraftModifyCom::ActLimitingElement(data);
  return true;
}

bool QARPrtVidDraftModifyCom::SetNeutralElement(void* data) {
  QARPrtDraftModifyCom::SetNeutralElement(data);
  ShowWidgetNeutralElements();
  return true;
}

// A variable draft loses its points first; every neutral element of side 1 goes, and side 1
// becomes a reflect line. Each change is journaled, so that a replay makes the same draft.
bool QARPrtVidDraftModifyCom::SwitchToReflectLineDraft(void*) {
  const char* state = GetCurrentStateName();
  // Both states select things a reflect line lacks, so the focus goes back to field 1, the one
  // UpdatePanelForFaceSelection uses for picking faces directly. The null test comes first because
  // a string_view must not be built from a null pointer.
  if (state && (std::string_view(state) == "SelPoint" || std::string_view(state) == "NeutralElement"))
    SetPanelFieldFocus(1, true);
  try {
    _DraftReflectTypeAcq->InitializeAcquisition();
    _Variable = 0;
    QARIPrtDraft_var sides = Sides();
    if (!sides) return true;
    // Angle mode 1 is the variable draft. Its points are removed while that mode still holds, and
    // only then does the mode go to 0.
    if (sides->GetAngleMode() == 1) {
      RemoveVariablePoints(sides->GetVariablePoints());
      RemoveAllVariablePoints();
      sides->SetAngleMode(0);
      LogIntegerCall(0, "put_AngleMode", 0);
      ShowWidgetFacesToDraft();
    }
    // A reflect line has no neutral element: its colours go before the elements do.
    HideNeutralPropagation();
    // The size test keeps a draft without neutral elements from journaling a call that changes
    // nothing; the mode test below does the same for a side that is already a reflect line.
    if (sides->GetNeutralElements(1).Size() > 0) {
      sides->SetNeutralElement(QARISpecObject_var(), 1);
      LogNoElementCall("put_NeutralElement", 1);
    }
    ShowWidgetNeutralElements();
    if (sides->GetMode(1) != 1) {
      sides->SetMode(1, 1);
      LogIntegerCall(1, "put_Mode", 0);
    }
    // The type is set before the refreshes, which come last so that the preview, dimension, OK
    // button and arrow are worked out from the changed draft.
    _DraftType = kReflectLine;
    ResetPreviewVisu();
    UpdateLightPreview(false);
    UpdateDim();
    UpdateOKSensitivity();
    UpdatePullDirArrow();
  } catch (QARError* error) {
    ManageError(error);
  }
  return true;
}

void QARPrtVidDraftModifyCom::RemoveFaceToDraft(QARISpecObject_var face) {
  QARPrtDraftModifyCom::RemoveFaceToDraft(face);
  // The element is taken out of the widget's list first; the whole list is then set again from the
  // draft, which also updates the type buttons for the new count.
  if (widget_) widget_->RemoveFaceToDraftElement(face);
  ShowWidgetFacesToDraft();
}

void QARPrtVidDraftModifyCom::RemoveUnresolvedFacesToDraft() {
  QARPrtDraftModifyCom::RemoveUnresolvedFacesToDraft();
  ShowWidgetFacesToDraft();
}

// ---------------------------------------------------------------------------------------------
// Panel hooks
// ---------------------------------------------------------------------------------------------
void QARPrtVidDraftModifyCom::SetPanelOKSensitivity(bool sensitive) {
  SetOKSensitivity(sensitive ? QARDlgEnable : QARDlgDisable);
  // OK is kept in two places, the command's own state and the dialog's button. Both must agree,
  // but the button can be set only once the dialog exists.
  if (panel_) panel_->SetButtonEnableFlag(QARVidButtonOK, sensitive);
}

bool QARPrtVidDraftModifyCom::UpdatePanelForFaceSelection(void*) {
  QARIPrtDraft_var sides = Sides();
  if (!widget_ || !sides) return true;
  // Direct means that faces are picked themselves. When they are found through neutral elements,
  // field 1 loses both the focus and its sensitivity.
  const bool direct = sides->GetSelectionByNeutral() != 1;
  widget_->ManageFieldFocus(1, direct ? 1 : 0);
  widget_->SetFaceToDraftSensitivity(direct ? 1 : 0);
  UpdatePanelTypeSensitivity();
  return true;
}

// The mode passed in is not used: the form is read back from side 1 of the draft.
void QARPrtVidDraftModifyCom::UpdatePanelFormFromMode(int) { ShowWidgetDraftForm(); }

void QARPrtVidDraftModifyCom::InitPanelPartingElement() {
  const QARISpecObject_var parting = _Draft ? _Draft->GetPartingElement() : QARISpecObject_var();
  QARListValQARISpecObject_var elements, unresolved;
  if (parting) elements.Append(parting);
  CollectUnresolvedElements(elements, unresolved);
  // An element that cannot be resolved is shown as an empty field instead. The parting option is
  // shown in either case.
  if (unresolved.Size() == 0)
    SetPanelPartingElement();
  else if (widget_)
    widget_->SetParting(QARISpecObject_var());
  ShowWidgetPartingOption();
}

void QARPrtVidDraftModifyCom::UpdatePanelPullingDirection() { ShowWidgetSelectionMode(); }

void QARPrtVidDraftModifyCom::SetPanelFieldFocus(int field, bool focus) {
  if (widget_) widget_->ManageFieldFocus(field, focus ? 1 : 0);
}

void QARPrtVidDraftModifyCom::UpdatePanelTypeSensitivity() {
  if (!widget_ || !_Draft) return;
  // Both must start true, because ComputeDraftTypeAvailability only ever turns them false.
  bool variable = true, reflect = true;
  ComputeDraftTypeAvailability(variable, reflect);
  widget_->SetVariableDraftSensitivity(variable ? 1 : 0);
  widget_->SetReflectDraftSensitivity(reflect ? 1 : 0);
}

void QARPrtVidDraftModifyCom::SetPanelReferenceElement(QARISpecObject_var element) {
  if (widget_) widget_->SetReferenceElement(element);
}

int QARPrtVidDraftModifyCom::GetPanelSelectionByNeutral() { return widget_ ? widget_->GetSelectionByNeutral() : 0; }

void QARPrtVidDraftModifyCom::SetPanelDraftType(int type) {
  // The type is remembered even without a widget, as ComputeDraftTypeAvailability reads it: the
  // value 2 keeps the variable button enabled with several faces.
  typeButton_ = type;
  if (widget_) widget_->ManageDraftTypeBtn(type);
}

void QARPrtVidDraftModifyCom::SetPanelFacesToDraft(const QARListValQARISpecObject_var& faces) {
  if (widget_) {
    widget_->SetFacesToDraft(faces);
    // Selection by neutral can be switched only while the list is empty: no face gives 1, a single
    // face gives 0.
    widget_->SetSelectionByNeutralSensitivity(faces.Size() == 0 ? 1 : 0);
    UpdatePanelTypeSensitivity();
  }
  if (widget_ && _SupportDepartures == 0) widget_->SetFocusInMainParameterEditor(1);
}

void QARPrtVidDraftModifyCom::UpdatePanelNeutral() { ShowWidgetNeutralElements(); }

void QARPrtVidDraftModifyCom::UpdatePanelNeutralSide(int) { ShowWidgetNeutralElements(); }

void QARPrtVidDraftModifyCom::RemovePanelNeutralList() {
  if (widget_) widget_->RemoveNeutralList();
}

void QARPrtVidDraftModifyCom::RemovePanelNeutralElement(QARISpecObject_var element, int) {
  if (widget_) widget_->RemoveNeutralElement(element);
}

void QARPrtVidDraftModifyCom::RemovePanelLimitingElement(QARISpecObject_var element, int) {
  if (widget_) widget_->RemoveLimitingElement(element);
}

void QARPrtVidDraftModifyCom::SetPanelLimitingElements(QARISpecObject_var element) {
  if (!widget_) return;
  // A pending limiting element is replaced by the new one. With none pending, an element is added
  // to the list, and a null element empties it.
  if (_PendingLimiting)
    widget_->ReplaceLimitingBy(_PendingLimiting, element);
  else if (element)
    widget_->AddLimiting(element);
  else
    widget_->SetLimiting(QARListValQARISpecObject_var());
}

double QARPrtVidDraftModifyCom::GetPanelAngleValue() { return widget_ ? widget_->GetAngleValue() : 0.0; }

void QARPrtVidDraftModifyCom::SetPanelDraftAngle(QARIQvoParm_var parameter) {
  if (widget_) widget_->ReplaceDraftAngle(parameter);
}

void QARPrtVidDraftModifyCom::SetPanelPartingElement() {
  if (widget_) widget_->SetParting(_Draft ? _Draft->GetPartingElement() : QARISpecObject_var());
}

// Nothing is cleared by force: the field is read from the draft again, so it empties only once the
// draft has let the element go.
void QARPrtVidDraftModifyCom::RemovePanelPartingElement() { SetPanelPartingElement(); }

void QARPrtVidDraftModifyCom::SetPanelPoints(const QARListValQARISpecObject_var&) {
  if (!widget_) return;
  widget_->DeletePoints();
  widget_->SetPoints(QARListValQARISpecObject_var());
}

void QARPrtVidDraftModifyCom::UpdatePanelPoints(QARISpecObject_var element) {
  QARIPrtDraft_var sides = Sides();
  if (!sides) return;
  QARListValQARISpecObject_var points = sides->GetVariablePoints();
  // The element may or may not be among the draft's points already, so duplicates are removed
  // after it is added. A draft with points A and B, given B, still shows A and B.
  if (element) points.Append(element);
  points.RemoveDuplicates();
  if (widget_) widget_->SetPoints(points);
  // The handles in the view are refreshed from the same list, even when there is no widget.
  RefreshPointHandles(points);
}

void QARPrtVidDraftModifyCom::GetPanelNeutralPropagation(int& panel, int& draft) {
  // Both values are zeroed first, so without a draft the caller reads two equal values and sees no
  // difference between panel and draft.
  panel = draft = 0;
  QARIPrtDraft_var sides = Sides();
  if (!sides) return;
  if (widget_) panel = widget_->GetNeutralPropagation();
  draft = sides->GetNeutralPropagation(1);
}

void QARPrtVidDraftModifyCom::SetPanelNeutralPropagation(int value) {
  if (widget_) widget_->SetNeutralPropagation(value != 0 ? 1 : 0);
}

int QARPrtVidDraftModifyCom::GetPanelDraftForm() { return widget_ ? widget_->GetDraftForm() : 0; }

void QARPrtVidDraftModifyCom::UpdatePanelDraftForm() {
  QARIPrtDraft_var sides = Sides();
  if (!widget_ || !sides) return;
  // The combo is updated for the mode before the current form is selected in it, so the selection
  // is made last.
  widget_->UpdateDraftFormCombo(sides->GetMode(1) < kAddMaterialMode ? 1 : 0);
  ShowWidgetDraftForm();
}

void QARPrtVidDraftModifyCom::UpdatePanelPartingOption() {
  QARIPrtDraft_var sides = Sides();
  if (!widget_ || !sides) return;
  // A variable draft is tested first and gives 1 whatever its mode. Otherwise a mode below
  // kAddMaterialMode gives 0 and any other gives 2.
  widget_->UpdatePartingCombo(_Variable == 1 ? 1 : sides->GetMode(1) < kAddMaterialMode ? 0 : 2);
  ShowWidgetPartingOption();
}

// A parting option other than the parting element lets the element go, journaled as the classic
// panel's option does.
void QARPrtVidDraftModifyCom::UpdatePanelParting() {
  if (!_Draft || !widget_) return;
  // The option comes from the widget, where the user has just chosen it, not from the draft.
  const int option = widget_->GetPartingOption();
  UpdatePanelAddRemoveVisibility();
  UpdatePanelTypeSensitivity();
  // Option 0 is the parting element itself, so the element is kept. The visibility and type
  // buttons above are updated for every option, hence before this return.
  if (option == 0) return;
  if (_Draft->GetPartingElement()) {
    _Draft->SetPartingElement(QARISpecObject_var());
    LogNoElementCall("put_PartingElement", 0);
  }
  widget_->SetParting(QARISpecObject_var());
}

int QARPrtVidDraftModifyCom::GetPanelPartingOption() { return widget_ ? widget_->GetPartingOption() : 0; }

int QARPrtVidDraftModifyCom::GetPanelAddRemoveOption() { return widget_ ? widget_->GetAddRemoveOption() : 0; }

void QARPrtVidDraftModifyCom::SetPanelAddRemoveOption(int option) {
  if (widget_) widget_->SetAddRemoveOption(option);
}

void QARPrtVidDraftModifyCom::UpdatePanelAddRemoveVisibility() {
  if (widget_) widget_->SetAddRemoveOptionsVisibility(IsAddRemoveAllowed() ? 1 : 0);
}

// The widget shows one side.
int QARPrtVidDraftModifyCom::GetPanelNeutralSide() { return 1; }
