// The classic remove-face panel: its frames and face fields, the check view and keep-edges check
// buttons, the support field, the lists refilled from the feature, the labels by selection mode,
// and the callbacks that turn the user's actions into notifications or calls of its command.
#include "removeface/panels/QARPrtCreateRemoveFacePanel.h"

#include "framework/panels/ControlCallbackTable.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/panels/ResourceText.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/features/algoconfig.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "removeface/command/QARPrtModifyRemoveFaceCom.h"
#include "removeface/panels/CreateRemoveFacePanelCatalog.h"
#include "removeface/panels/RemoveFacePanelLimitedFaces.h"

// Shows the feature's faces or edges to remove and its faces to keep, and passes the user's
// actions on to the command. SetFeature has to come before Initialize, because Build reads the
// feature to choose the controls; Initialize then builds once, sets the focus, shows the panel and
// connects the callbacks. The SetObject and DelElemObject methods read the lists back from the
// feature, so the feature must be changed before they are called. Limited-face work is delegated
// to limitedFaces_, which stays null until Build creates it.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateRemoveFacePanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kPanelStyle = 0x40000;
constexpr QARDlgStyle kFrameStyle = 0x80000;
constexpr QARDlgStyle kFieldStyle = 0xC0000;
constexpr const char* kRemoveMenu = "QARZVNRemoveMenu";

// Returns 0 when the feature or its configuration is missing, which Build treats like any other
// level below 101. The configuration is released here once the level has been read.
int ModificationLevel(const QARISpecObject_var& feature) {
  QARSpecObject* spec = QARSpecObject::From(feature.get());
  QARMfAlgoConfig* configuration = spec ? QARMfAlgoConfigServices::GetConfiguration(spec) : nullptr;
  const int level = configuration ? configuration->GetModificationLevel("ModifRemoveFaceId") : 0;
  if (configuration) configuration->Release();
  return level;
}

// Judges the whole list by the first cell of its first element; the lists are 1-based. An empty
// list, or an element without a BRep cell, counts as not being an edge.
bool FirstCellIsEdge(const QARListValQARISpecObject_var& elements) {
  if (elements.Size() == 0) return false;
  QARListValQARBaseUnknown_var cells;
  if (const QARIMfBRep_var brep{elements[1]}) brep->GetBRepElements(cells);
  const QARIBRepAccess_var access(cells.Size() > 0 ? cells[1].get() : nullptr);
  return access && dynamic_cast<QAREdge*>(access->GetCell());
}

}  // namespace

QARPrtCreateRemoveFacePanel::QARPrtCreateRemoveFacePanel(const QARString& name, int moreFlag)
    : QARPrtDialog(name, kPanelStyle, moreFlag, 0) {
  // With prt_removeedge at 1 the title depends on the context, which is not known yet, so
  // Initialize sets it.
  if (prt_removeedge == 0) {
    SetTitle(Text("RemoveFaceTitle", "RemoveFace Definition"));
    SetDefaultButton(QARDlgWndBtnOK);
  }
}

QARPrtCreateRemoveFacePanel::~QARPrtCreateRemoveFacePanel() {
  // Callbacks are disconnected while the controls and the feature are still held, so no user
  // action can reach a half-destroyed panel.
  SetCallbacks(0);
  feature_ = nullptr;
}

QARString QARPrtCreateRemoveFacePanel::GetResourceFilename(int index) const {
  // Index 0 names this panel's own resource file and higher indexes move on to the base class
  // shifted by one, so index 1 here asks QARPrtDialog for its index 0.
  return index <= 0 ? QARString("QARPrtCreateRemoveFacePanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

QARUnicodeString QARPrtCreateRemoveFacePanel::Text(const char* key, const char* otherwise) const {
  return ResourceTextOr(*this, key, otherwise);
}

QARPrtModifyRemoveFaceCom* QARPrtCreateRemoveFacePanel::Command() const {
  // Gives null when there is no father command or it is of another type, so callers test the
  // result before using it.
  return dynamic_cast<QARPrtModifyRemoveFaceCom*>(GetFatherCommand());
}

void QARPrtCreateRemoveFacePanel::SetFeature(const QARISpecObject_var& feature) {
  // Callbacks are disconnected before the feature is dropped, so they do not fire on a panel
  // without one.
  if (!feature) SetCallbacks(0);
  feature_ = feature;
}

void QARPrtCreateRemoveFacePanel::Initialize(int context) {
  context_ = context;
  SetContext(context);
  // Without edges to remove the title stays the one the panel was made with.
  if (prt_removeedge == 1)
    SetTitle(context == 1 || context == 4 ? Text("RemoveFaceEdgeTitle", "Remove Face/Edge Definition")
                                          : Text("RemoveFaceTitle", "Remove Face Definition"));
  SetDefaultButton(QARDlgWndBtnOK);
  // The context must already be stored, since Build uses it to decide on the support field and the
  // keep-edges button.
  Build();
  FocusOn(removeSelector_, keepSelector_);
  SetVisibility(QARDlgShow);
  // Connected last, after the controls exist and the first focus is set, so that the set-up does
  // not come back as user actions.
  SetCallbacks(1);
}

void QARPrtCreateRemoveFacePanel::Build() {
  // The faces frame marks the panel as built. A later Initialize with another context therefore
  // changes the title but adds or removes no controls.
  if (facesFrame_) return;
  QARDlgFrame* main = GetMainFrame();
  facesFrame_ = new QARDlgFrame(main, "FraFaces", kFrameStyle);
  buttonFrame_ = new QARDlgFrame(main, "FraButton", kFrameStyle);
  removeSelector_ = new QARZVNUISelectorMulti(facesFrame_, "SelRemove", kFieldStyle);
  keepSelector_ = new QARZVNUISelectorMulti(facesFrame_, "SelKeep", kFieldStyle);
  keepSelector_->SetContextualItem(kRemoveMenu, "");
  keepLabel_ = new QARDlgLabel(facesFrame_, "LabKeep");
  checkViewButton_ = new QARDlgCheckButton(buttonFrame_, "CheckView");
  if (prt_removeedge == 1) {
    removeLabel_ = new QARDlgLabel(facesFrame_, "LabRemoveNew");
    removeLabel_->SetTitle(Text("FacesEdgestoRemoveLabel", "Faces/Edges to remove:"));
  } else {
    removeLabel_ = new QARDlgLabel(facesFrame_, "LabRemove");
  }
  // Contexts 1 and 4 are the same two that get the Face/Edge title. The support field is
  // insensitive, so it displays what SetSupportField gives it and takes no picks.
  if (context_ == 1 || context_ == 4) {
    supportSelector_ = new QARZVNUISelector(facesFrame_, "SelSupport", kFieldStyle);
    SetControlSensitive(supportSelector_, false);
    supportLabel_ = new QARDlgLabel(facesFrame_, "LabSupport");
  }
  BuildRemoveSelectorMenu();
  using P = QARPrtCreateRemoveFacePanel;
  // These registrations are made once with the controls and are not among those SetCallbacks
  // switches on and off.
  AddAnalyseNotificationCB(removeSelector_, QARZVNUISelectorRemoveNotification::ClassName(), &P::ClearRemoveListCB,
                           nullptr);
  AddAnalyseNotificationCB(keepSelector_, QARZVNUISelectorRemoveNotification::ClassName(), &P::ClearKeepListCB,
                           nullptr);
  AddAnalyseNotificationCB(nullptr, QARPrtRemoveFaceTanPropNotification::ClassName(), &P::TanPropagationCB, nullptr);
  // Edge propagation is connected just when edges can be removed, matching the condition under
  // which BuildRemoveSelectorMenu offers the edge items.
  if (prt_removeedge == 1) {
    AddAnalyseNotificationCB(nullptr, QARPrtRemoveFaceTanEdgPropNotification::ClassName(), &P::TanPropagationCB,
                             nullptr);
    AddAnalyseNotificationCB(nullptr, QARPrtRemoveFaceAutoPropNotification::ClassName(), &P::AutoPropagationCB,
                             nullptr);
  }
  if (prt_removeface_propagation != 0)
    AddAnalyseNotificationCB(nullptr, QARPrtRemoveFaceFilletPropNotification::ClassName(), &P::FilletPropagationCB,
                             nullptr);
  const int level = ModificationLevel(feature_);
  int keep = 0;
  const QARIRemoveFace_var removeFace(feature_);
  // The button needs a feature that answers GetKeepEdges, the setting at 1, keepEdgesAvailable_
  // and context 1. In any other case keepEdgesButton_ stays null, which is why its users test it.
  if (removeFace && SUCCEEDED(removeFace->GetKeepEdges(keep)) && prt_removeedge_keepedges == 1 && keepEdgesAvailable_ &&
      context_ == 1)
    keepEdgesButton_ = new QARDlgCheckButton(buttonFrame_, "KeepEdges");
  limitedFaces_ = std::make_unique<RemoveFacePanelLimitedFaces>(*this);
  // The table form needs both tableMode_ and a non-zero prt_removeface_new_ui.
  limitedFaces_->Build(level, tableMode_ && prt_removeface_new_ui != 0);
  // Level 100 disables the More part and level 101 leaves it alone; a feature without a
  // configuration has level 0 and is disabled too.
  if (level < 101) SetMoreSensitivity(QARDlgDisable);
  InitLabels();
}

void QARPrtCreateRemoveFacePanel::SetCallbacks(int on) {
  // Repeating the current state does nothing, so callbacks are not connected twice. Before Build
  // there is no remove field, so the call returns without recording a state; once that field
  // exists, so does the keep field used below.
  if ((on != 0) == callbacksOn_ || !removeSelector_) return;
  using P = QARPrtCreateRemoveFacePanel;
  if (on != 0) {
    const char* check = QARDlgCheckButton::GetChkBModifyNotification();
    const char* activate = QARZVNUISelector::GetActivateNotification();
    const char* listSelect = QARDlgSelectorList::GetListSelectNotification();
    AddControlCallbacks(*this, {{checkViewButton_, check, &P::CheckViewCB},
                                {keepEdgesButton_, check, &P::CheckKeepEdgesCB},
                                {removeSelector_, activate, &P::SelectRemoveFaceCB},
                                {removeSelector_->GetZVNSelectorList(), listSelect, &P::SelectRemoveFaceCB},
                                {keepSelector_, activate, &P::SelectKeepFaceCB},
                                {keepSelector_->GetZVNSelectorList(), listSelect, &P::SelectKeepFaceCB},
                                {removeSelector_, QARZVNUIRemoveNotification::ClassName(), &P::RemoveRemoveFaceCB},
                                {removeSelector_, QARZVNUIReplaceNotification::ClassName(), &P::ReplaceRemoveFaceCB},
                                {keepSelector_, QARZVNUIRemoveNotification::ClassName(), &P::RemoveKeepFaceCB},
                                {keepSelector_, QARZVNUIReplaceNotification::ClassName(), &P::ReplaceKeepFaceCB}});
  } else {
    // Must mirror the list connected above: a notification added there and left out here would
    // stay connected after switching off.
    RemoveAnalyseNotificationCB(checkViewButton_, QARDlgCheckButton::GetChkBModifyNotification(), nullptr);
    if (keepEdgesButton_)
      RemoveAnalyseNotificationCB(keepEdgesButton_, QARDlgCheckButton::GetChkBModifyNotification(), nullptr);
    for (QARZVNUISelectorMulti* selector : {removeSelector_, keepSelector_}) {
      RemoveAnalyseNotificationCB(selector, QARZVNUISelector::GetActivateNotification(), nullptr);
      RemoveAnalyseNotificationCB(selector->GetZVNSelectorList(), QARDlgSelectorList::GetListSelectNotification(),
                                  nullptr);
      RemoveAnalyseNotificationCB(selector, QARZVNUIRemoveNotification::ClassName(), nullptr);
      RemoveAnalyseNotificationCB(selector, QARZVNUIReplaceNotification::ClassName(), nullptr);
    }
  }
  // The limited-face controls follow the same switch, so they must exist before the first
  // switch-on; Initialize ensures this by calling Build first.
  if (limitedFaces_) limitedFaces_->SetCallbacks(on);
  callbacksOn_ = on != 0;
}

// ---------------------------------------------------------------------------------------------
// The lists
// ---------------------------------------------------------------------------------------------
void QARPrtCreateRemoveFacePanel::FillSelector(QARZVNUISelectorMulti* selector,
                                               const QARListValQARISpecObject_var& elements) {
  // Emptied first, so refilling does not append the elements a second time. The 3D label goes to
  // the last element: with 3 elements it is attached to elements[3].
  selector->RemoveAllFeatures();
  for (int i = 1; i <= elements.Size(); ++i) selector->AddFeature(elements[i], "");
  if (prt_ui_modification != 0 && elements.Size() > 0) Manage3DLabel(elements[elements.Size()], selector);
}

void QARPrtCreateRemoveFacePanel::FocusOn(QARZVNUISelectorMulti* focused, QARZVNUISelectorMulti* other) {
  // Selects one field and clears the other, so the two do not both look active. Either may be
  // null, as when ClearSelectLimitingFace passes no second field.
  if (focused) focused->SetSelect();
  if (other) other->ClearSelect();
}

void QARPrtCreateRemoveFacePanel::SetObjectRemoveList() {
  const QARIRemoveFace_var removeFace(feature_);
  if (removeSelector_ && removeFace) {
    QARListValQARISpecObject_var elements;
    removeFace->GetFacesToRemove(elements);
    // The menu depends on whether the feature now holds faces or edges, so it is rebuilt along
    // with the field's contents.
    BuildRemoveSelectorMenu();
    FillSelector(removeSelector_, elements);
  }
  FocusOn(removeSelector_, keepSelector_);
  UpdateDim();
}

void QARPrtCreateRemoveFacePanel::SetObjectKeepList() {
  const QARIRemoveFace_var removeFace(feature_);
  if (keepSelector_ && removeFace) {
    QARListValQARISpecObject_var faces;
    removeFace->GetFacesToKeep(faces);
    FillSelector(keepSelector_, faces);
  }
  // Focus moves to the keep field even if the refill was skipped, and UpdateDim follows the new
  // contents.
  FocusOn(keepSelector_, removeSelector_);
  UpdateDim();
}

void QARPrtCreateRemoveFacePanel::DelElemObjectRemoveList(const QARISpecObject_var& element) {
  const QARIRemoveFace_var removeFace(feature_);
  if (!removeSelector_ || !removeFace) return;
  QARListValQARISpecObject_var left;
  // Expects the feature to have dropped the element already. If A and B were shown and B was
  // removed, the list holds just A, so B leaves the field and the label moves to A.
  removeFace->GetFacesToRemove(left);
  if (left.Size() == 0) {
    // With nothing left, the propagation items go and the keep-edges button is hidden and
    // unchecked, so an old choice does not carry over to the next elements.
    BuildRemoveSelectorMenu();
    if (keepEdgesButton_) {
      keepEdgesButton_->SetVisibility(QARDlgHide);
      keepEdgesButton_->SetState(QARDlgUncheck, 0);
    }
    removeSelector_->RemoveAllFeatures();
  } else {
    removeSelector_->RemoveFeature(element);
    if (prt_ui_modification != 0) Manage3DLabel(left[left.Size()], removeSelector_);
  }
  FocusOn(removeSelector_, keepSelector_);
  UpdateDim();
}

void QARPrtCreateRemoveFacePanel::DelElemObjectKeepList(const QARISpecObject_var& element) {
  const QARIRemoveFace_var removeFace(feature_);
  if (!keepSelector_ || !removeFace) return;
  QARListValQARISpecObject_var left;
  removeFace->GetFacesToKeep(left);
  // As for the remove list, the feature's remaining faces decide: an empty list clears the field,
  // otherwise one entry goes and the label moves to the last face left.
  if (left.Size() == 0) {
    keepSelector_->RemoveAllFeatures();
  } else {
    keepSelector_->RemoveFeature(element);
    if (prt_ui_modification != 0) Manage3DLabel(left[left.Size()], keepSelector_);
  }
  FocusOn(keepSelector_, removeSelector_);
  UpdateDim();
}

bool QARPrtCreateRemoveFacePanel::RemovesEdges() const {
  QARListValQARISpecObject_var elements;
  // Without a feature the list stays empty and the answer is false.
  if (const QARIRemoveFace_var removeFace{feature_}) removeFace->GetFacesToRemove(elements);
  return FirstCellIsEdge(elements);
}

// The propagation items offered by what the field holds.
void QARPrtCreateRemoveFacePanel::BuildRemoveSelectorMenu() {
  if (!removeSelector_) return;
  // Cleared first, because the method runs after list changes and would otherwise pile up items.
  // The remove item is put back at once and stays even for an empty list.
  removeSelector_->ClearContextualItems();
  removeSelector_->SetContextualItem(kRemoveMenu, "");
  QARListValQARISpecObject_var elements;
  if (const QARIRemoveFace_var removeFace{feature_}) removeFace->GetFacesToRemove(elements);
  if (elements.Size() == 0) return;
  // Faces and edges get different items, and the first element decides for the whole field. Edges
  // gain tangency and auto propagation, or nothing more when prt_removeedge is not 1.
  if (FirstCellIsEdge(elements)) {
    if (prt_removeedge != 1) return;
    removeSelector_->SetContextualItem("QARPrtRemoveFaceTanEdgPropCtxMenu", "");
    removeSelector_->SetContextualItem("QARPrtRemoveFaceAutoPropCtxMenu", "");
    return;
  }
  removeSelector_->SetContextualItem("QARPrtRemoveFaceTanPropCtxMenu", "");
  // Offered under the same setting that makes Build connect FilletPropagationCB, so the item does
  // not appear without a handler.
  if (prt_removeface_propagation != 0) removeSelector_->SetContextualItem("QARPrtRemoveFaceFilletPropCtxMenu", "");
}

void QARPrtCreateRemoveFacePanel::UpdatePanel(int mode) {
  // Modes outside 1 to 3 change neither the label nor the sensitivity and go straight to
  // InitLabels. Mode 1 in context 0 falls through to the faces text, the same one mode 2 gives.
  if (removeLabel_ && mode >= 1 && mode <= 3) {
    if (mode == 1 && context_ != 0)
      removeLabel_->SetTitle(Text("FacesEdgestoRemoveLabel", "Faces/Edges to remove:"));
    else if (mode == 3)
      removeLabel_->SetTitle(Text("EdgestoRemoveLabel", "Edges to remove:            "));
    else
      removeLabel_->SetTitle(Text("FacestoRemoveLabel", "Faces to remove:            "));
  }
  // Mode 3 labels the field for edges; the check view is unchecked before being made insensitive
  // below, since the user could not uncheck it afterwards.
  if (mode == 3 && checkViewButton_) checkViewButton_->SetState(QARDlgUncheck, 0);
  if (mode >= 1 && mode <= 3) {
    const bool sensitive = mode != 3;
    for (QARDialog* control : {static_cast<QARDialog*>(checkViewButton_), static_cast<QARDialog*>(keepLabel_),
                               static_cast<QARDialog*>(keepSelector_)})
      SetControlSensitive(control, sensitive);
    // The limited-face controls follow the keep field: insensitive in mode 3, sensitive again in
    // modes 1 and 2.
    if (limitedFaces_) limitedFaces_->SetSensitivity(sensitive);
  }
  InitLabels();
}

void QARPrtCreateRemoveFacePanel::InitLabels() {
  if (removeSelector_) {
    // Without edge removal the texts are fixed to faces. With it the title says objects, while the
    // 3D label is chosen by what the feature holds now, so it has to be refreshed after the
    // contents change kind.
    if (prt_removeedge != 1) {
      if (prt_ui_modification == 1)
        removeSelector_->Set3DLabelText(
            QARMsgCatalog::BuildMessage(kCreateRemoveFacePanelCatalog, "FrmRoot.FrmMain.FraFaces.LabRemove.Title"));
      removeSelector_->SetTitle(Text("FacesToRemoveTitle", "Faces to remove"));
    } else {
      if (prt_ui_modification == 1)
        removeSelector_->Set3DLabelText(QARMsgCatalog::BuildMessage(
            kCreateRemoveFacePanelCatalog, RemovesEdges() ? "EdgesToRemoveTitle" : "FacesToRemoveTitle"));
      removeSelector_->SetTitle(Text("ObjectsToRemoveTitle", "Objects to remove"));
    }
  }
  if (keepSelector_) {
    if (prt_ui_modification == 1)
      keepSelector_->Set3DLabelText(
          QARMsgCatalog::BuildMessage(kCreateRemoveFacePanelCatalog, "FrmRoot.FrmMain.FraFaces.LabKeep.Title"));
    keepSelector_->SetTitle(Text("FacesToKeepTitle", "Faces to keep"));
  }
  if (limitedFaces_) limitedFaces_->InitLabels();
}

void QARPrtCreateRemoveFacePanel::SetSupportField(const QARISpecObject_var& support) {
  // The field exists just in contexts 1 and 4; elsewhere the call has no effect.
  if (supportSelector_) supportSelector_->SetFeature(support.get(), "");
}

void QARPrtCreateRemoveFacePanel::GetCheckButtonStatus(bool& checked) const {
  // Reports checked when the button has not been built, so a caller cannot tell a missing button
  // from a checked one.
  checked = !checkViewButton_ || checkViewButton_->GetState() == QARDlgCheck;
}

void QARPrtCreateRemoveFacePanel::SetKeepEdgeCheckButtonStatus(bool checked) {
  if (keepEdgesButton_) keepEdgesButton_->SetState(checked ? QARDlgCheck : QARDlgUncheck, 0);
}

void QARPrtCreateRemoveFacePanel::GetKeepEdgeCheckButtonStatus(bool& checked) const {
  // A missing button also reads as checked here, although Build leaves it out in many
  // configurations; callers should not take true as proof of a user's choice.
  checked = !keepEdgesButton_ || keepEdgesButton_->GetState() == QARDlgCheck;
}

void QARPrtCreateRemoveFacePanel::SetKeepEdgesCheckBoxVisibility(bool visible) {
  if (keepEdgesButton_) keepEdgesButton_->SetVisibility(visible ? QARDlgShow : QARDlgHide);
}

void QARPrtCreateRemoveFacePanel::ShowAll3DLabels() {
  // Labels go back on the last feature of each field, the same choice FillSelector makes. Empty
  // fields are skipped, having no feature to carry a label.
  for (QARZVNUISelectorMulti* selector : {removeSelector_, keepSelector_})
    if (selector && selector->GetFeatureCount() > 0)
      Manage3DLabel(selector->GetFeature(selector->GetFeatureCount()), selector);
  if (limitedFaces_) limitedFaces_->ShowAll3DLabels();
}

void QARPrtCreateRemoveFacePanel::HideAll3DLabels() {
  for (QARZVNUISelectorMulti* selector : {removeSelector_, keepSelector_})
    if (selector) selector->Remove3DLabel();
}

// ---------------------------------------------------------------------------------------------
// The limited faces, handed to their controls
// ---------------------------------------------------------------------------------------------
void QARPrtCreateRemoveFacePanel::UpdateLimitedFaceTable(const QARListValQARIPrtLimitedFace_var& limitedFaces,
                                                         int position) {
  if (limitedFaces_) limitedFaces_->UpdateLimitedFaceTable(limitedFaces, position);
}

void QARPrtCreateRemoveFacePanel::SetLimitedFaceCommand(QARCommand* command) {
  if (limitedFaces_) limitedFaces_->SetLimitedFaceCommand(command);
}

void QARPrtCreateRemoveFacePanel::ManageLimitingFaceArrow(int mode) {
  if (limitedFaces_) limitedFaces_->ManageLimitingFaceArrow(mode);
}

void QARPrtCreateRemoveFacePanel::ResetFocus() {
  // Clears both face fields without selecting either, then lets the limited-face controls reset
  // theirs.
  for (QARZVNUISelectorMulti* selector : {removeSelector_, keepSelector_})
    if (selector) selector->ClearSelect();
  if (limitedFaces_) limitedFaces_->ResetFocus();
}

void QARPrtCreateRemoveFacePanel::ClearSelectLimitingFace() {
  if (limitedFaces_) limitedFaces_->ClearSelectLimitingFace();
  // Leaving the limiting face hands the focus back to the remove field; the keep field is left as
  // it is.
  FocusOn(removeSelector_, nullptr);
}

void QARPrtCreateRemoveFacePanel::ClearSelectLimitedFaceList() {
  if (limitedFaces_) limitedFaces_->ClearSelectLimitedFaceList();
}

void QARPrtCreateRemoveFacePanel::ClearAllLimitedFaceCB() {
  if (limitedFaces_) limitedFaces_->ClearAllLimitedFaceCB();
}

int QARPrtCreateRemoveFacePanel::GetSelectedPosition() const {
  // Limited-face rows start at 1, so 0 stands for no position while the controls do not exist.
  return limitedFaces_ ? limitedFaces_->GetSelectedPosition() : 0;
}

int QARPrtCreateRemoveFacePanel::GetStateChangeFlag() const {
  return limitedFaces_ ? limitedFaces_->GetStateChangeFlag() : 0;
}

int QARPrtCreateRemoveFacePanel::GetLimitingFaceOrientation() const {
  // The fallback of 1 is the same orientation the limited-face sub-command resets to.
  return limitedFaces_ ? limitedFaces_->GetLimitingFaceOrientation() : 1;
}

// ---------------------------------------------------------------------------------------------
// Callbacks
// ---------------------------------------------------------------------------------------------
void QARPrtCreateRemoveFacePanel::CheckViewCB(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtPreviewNotification());
}

void QARPrtCreateRemoveFacePanel::CheckKeepEdgesCB(QARCommand*, QARNotification*, void*) {
  // Goes straight to the father command, whatever its type, and does nothing if there is none.
  if (QARCommand* father = GetFatherCommand()) SendNotification(father, new QARPrtCheckKeepEdgeNotification());
}

// A face field taking the focus while the limited-face sub-command runs ends that command first.
void QARPrtCreateRemoveFacePanel::SelectRemoveFaceCB(QARCommand*, QARNotification*, void*) {
  // Read before FaceFieldSelected, which may end the sub-command; asked afterwards, the answer
  // could be no and the reference notification would be sent as well.
  const bool subCommandRuns = limitedFaces_ && limitedFaces_->GetLimitedFaceCommand();
  if (limitedFaces_) {
    // Any replacement pick still open in the limited-face controls is dropped first, so the next
    // pick is not taken for it.
    limitedFaces_->ResetReplacePicks();
    limitedFaces_->FaceFieldSelected(1);
  }
  // While the sub-command was running, the focus change has been reported through
  // FaceFieldSelected and the notification is held back.
  if (!subCommandRuns) _Send(new QARPrtReference1Notification());
  FocusOn(removeSelector_, keepSelector_);
}

void QARPrtCreateRemoveFacePanel::SelectKeepFaceCB(QARCommand*, QARNotification*, void*) {
  // Same order as for the remove field, with field number 2 and the second reference notification.
  const bool subCommandRuns = limitedFaces_ && limitedFaces_->GetLimitedFaceCommand();
  if (limitedFaces_) {
    limitedFaces_->ResetReplacePicks();
    limitedFaces_->FaceFieldSelected(2);
  }
  if (!subCommandRuns) _Send(new QARPrtReference2Notification());
  FocusOn(keepSelector_, removeSelector_);
}

void QARPrtCreateRemoveFacePanel::RemoveRemoveFaceCB(QARCommand*, QARNotification* notification, void*) {
  if (limitedFaces_) limitedFaces_->ResetReplacePicks();
  auto* remove = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  QARPrtModifyRemoveFaceCom* command = Command();
  // Both the command and the expected notification type are required, as the elements to remove
  // come from the notification itself.
  if (!command || !remove) return;
  command->RemoveFacesFromRemoveList(remove->GetSpecsToRemove());
  // With edge removal on, the command also gets a new notification carrying the same elements,
  // after its remove list has been updated.
  if (prt_removeedge == 1) SendNotification(command, new QARZVNUIRemoveNotification(remove->GetSpecsToRemove()));
}

void QARPrtCreateRemoveFacePanel::ReplaceRemoveFaceCB(QARCommand*, QARNotification*, void*) {
  if (limitedFaces_) limitedFaces_->ResetReplacePicks();
  const QARListValQARISpecObject_var selected =
      removeSelector_ ? removeSelector_->GetSelectedFeatures() : QARListValQARISpecObject_var();
  // A replacement needs exactly one selected element; with none or several the command is not told
  // anything.
  if (QARPrtModifyRemoveFaceCom* command = Command(); command && selected.Size() == 1)
    command->SetFaceToReplaceInRemoveList(QARBaseUnknown_var(selected[1].get()));
}

void QARPrtCreateRemoveFacePanel::RemoveKeepFaceCB(QARCommand*, QARNotification* notification, void*) {
  if (limitedFaces_) limitedFaces_->ResetReplacePicks();
  auto* remove = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  // Unlike the remove field, the keep field sends no further notification after the command has
  // updated its list.
  if (QARPrtModifyRemoveFaceCom* command = Command(); command && remove)
    command->RemoveFacesFromKeepList(remove->GetSpecsToRemove());
}

void QARPrtCreateRemoveFacePanel::ReplaceKeepFaceCB(QARCommand*, QARNotification*, void*) {
  if (limitedFaces_) limitedFaces_->ResetReplacePicks();
  const QARListValQARISpecObject_var selected =
      keepSelector_ ? keepSelector_->GetSelectedFeatures() : QARListValQARISpecObject_var();
  // The one-element rule of the remove field applies here too, with the command's keep list as the
  // target.
  if (QARPrtModifyRemoveFaceCom* command = Command(); command && selected.Size() == 1)
    command->SetFaceToReplaceInKeepList(QARBaseUnknown_var(selected[1].get()));
}

void QARPrtCreateRemoveFacePanel::ClearRemoveListCB(QARCommand*, QARNotification*, void*) {
  // Clearing is left to whoever receives the notification; the field itself is not emptied here.
  // The keep field does the same with the second number.
  _Send(new QARPrtNumber1Notification());
}

void QARPrtCreateRemoveFacePanel::ClearKeepListCB(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtNumber2Notification());
}

void QARPrtCreateRemoveFacePanel::TanPropagationCB(QARCommand*, QARNotification*, void*) {
  // Serves both the face and the edge tangency items, so the notification does not say which of
  // the two was chosen.
  _Send(new QARPrtSelectElementNotification());
}

void QARPrtCreateRemoveFacePanel::AutoPropagationCB(QARCommand*, QARNotification*, void*) {
  // Auto and fillet propagation call the command directly instead of sending a notification, so
  // they do nothing when the father command is of another type.
  if (QARPrtModifyRemoveFaceCom* command = Command()) command->PropagateEdges(1);
}

void QARPrtCreateRemoveFacePanel::FilletPropagationCB(QARCommand*, QARNotification*, void*) {
  if (QARPrtModifyRemoveFaceCom* command = Command()) command->PropagateFaces(1);
}
