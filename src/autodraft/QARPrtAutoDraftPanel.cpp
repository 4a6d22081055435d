// The automatic draft classic panel: its controls, the draft's state shown in them, the field the
// user makes current, and the requests of the functional-faces list sent to the command.
#include "autodraft/QARPrtAutoDraftPanel.h"

#include <utility>

#include "autodraft/AutoDraftMaterialSides.h"
#include "autodraft/QARPrtAutoDraftFields.h"
#include "autodraft/QARPrtAutoDraftMoreFrame.h"
#include "autodraft/QARPrtModifyAutoDraftCommand.h"
#include "fillet/panels/MorePartPreference.h"
#include "fillet/panels/PanelFieldLabels.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/HeldReference.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/SelectorContextItems.h"
#include "interfaces/QARIAutoDraftAuto.h"
#include "morepartpanel/MorePartPanelLayout.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/features/part.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"
#include "qar/preferences.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

namespace {

constexpr const char* kAutoDraftPanelCatalog = "QARPrtAutoDraftPanel";
// Read by Initialize and written by SaveMorePreference; both go through this one constant so that
// they keep meaning the same stored preference.
constexpr MorePartPreference kMorePart{"AutoDraftMore", "AutoDraftMoreVisible"};

}  // namespace

QARPrtAutoDraftPanel::QARPrtAutoDraftPanel(const QARString& name) : QARPrtDialog(name, kMorePartPanelStyle, 1, 0) {
  if (QARUnicodeString title; GetResourceValueFromKey("AutoDraftPanelTitle", title)) SetTitle(title);
  SetDefaultButton(QARDlgWndBtnOK);
}

// Covers a panel destroyed without the delayed request. After such a request the callback removal
// finds nothing left to do, while the draft's reference is let go only here.
QARPrtAutoDraftPanel::~QARPrtAutoDraftPanel() {
  RemoveAngleCallback();
  LetGoReference(feature_);
}

// Resources are looked up in this panel's file first, then in those of the base classes, each step
// up taking one off the index.
QARString QARPrtAutoDraftPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtAutoDraftPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

// The angle's change callback goes with the panel: the parameter outlives it.
void QARPrtAutoDraftPanel::RequestDelayedDestruction() {
  // Comes before the range is restored, so that no change notification from the parameter can
  // reach a panel that is going away.
  RemoveAngleCallback();
  angleRange_.Restore();
  RemoveFieldLabels(funcSurfSelector_, partElemSelector_, pullDirSelector_);
  DestroyLater(autoDraftMore_);
  QARPrtDialog::RequestDelayedDestruction();
}

// Must be called before Initialize: Build creates the controls only when a draft is held.
HRESULT QARPrtAutoDraftPanel::SetAutoDraft(QARIPrtAutoDraft* draft) {
  return HoldReference(feature_, draft) ? S_OK : E_FAIL;
}

// Without a draft this still succeeds but leaves the panel without controls, which is why the
// other methods test their control pointers before use.
HRESULT QARPrtAutoDraftPanel::Initialize() {
  Build();
  if (!feature_) return S_OK;
  // The help picture is shown until the user hides it and ends with OK.
  SetMoreVisibility(kMorePart.IsVisible(true) ? QARDlgShow : QARDlgHide);
  // Shown without notifying: a notified selection would write the mode back and move the command
  // to the parting element before the user did anything.
  const int mode = Mode();
  if (modeCombo_ && mode == kAddMaterial) modeCombo_->SetSelect(0, 0);
  if (modeCombo_ && mode == kRemoveMaterial) modeCombo_->SetSelect(1, 0);
  // Follows the combo's selection because the picture is chosen from the combo's line, not from
  // the draft's mode.
  UpdateMoreFrame();
  return S_OK;
}

// The frame comes before the controls it is the father of, and all controls come before LayOut and
// AddCallbacks, which use their pointers.
void QARPrtAutoDraftPanel::Build() {
  if (feature_) {
    if (QARDlgFrame* more = GetMoreFrame()) {
      autoDraftMore_ = new QARPrtAutoDraftMoreFrame(more, "AutoDraftMore", 310, 295);
      more->SetVerticalAttachment(0, QARDlgTopOrLeft, {autoDraftMore_});
      more->SetHorizontalAttachment(0, QARDlgTopOrLeft, {autoDraftMore_});
    }
    frame_ = new QARDlgFrame(GetMainFrame(), "MainFrame", kMorePartPanelFrameStyle);
    GetMainFrame()->SetVerticalAttachment(0, QARDlgTopOrLeft, {frame_});
    GetMainFrame()->SetHorizontalAttachment(0, QARDlgTopOrLeft, {frame_});
    modeCombo_ = new QARDlgCombo(frame_, "ModeCombo", kMorePartPanelModeComboStyle);
    modeLabel_ = new QARDlgLabel(frame_, "ModeLabel");
    // The order of these two lines is a rule for the whole panel: Initialize, UpdateMoreFrame and
    // OnModeComboSelect all take position 0 as adding and 1 as removing.
    const QARUnicodeString lines[] = {Text("DraftAddMaterialMode", ""), Text("DraftRemoveMaterialMode", "")};
    modeCombo_->SetLine(lines, 2, -1, 64);
    BuildAngleEditor();
    BuildSelectors();
    LayOut();
  }
  AddCallbacks();
  if (prt_ui_modification) Set3DLabelTexts();
}

void QARPrtAutoDraftPanel::BuildAngleEditor() {
  // The range is put on the parameter before its editor is made, so the editor opens on a bounded
  // angle. A draft without an angle parameter gets the label but no editor, and angleEditor_ stays
  // null.
  KeepDraftAngleRange(feature_, angle_, angleRange_);
  if (angle_) {
    angleEditor_ = new QARQvoParamFrame(frame_, "AutoDraftMainAngle", angle_, kValueEditorStyle, "");
  }
  angleLabel_ = new QARDlgLabel(frame_, "MainBasicAngleLabel");
}

void QARPrtAutoDraftPanel::BuildSelectors() {
  pullDirSelector_ = new QARZVNUISelector(frame_, "MainPullDirSel", kMorePartPanelSelectorStyle);
  pullDirSelector_->SetContextualItem("QARZVNLineMenu", "QARZVNWireframeCategory");
  AddReferencePlaneItems(pullDirSelector_);
  AddReferenceAxisItems(pullDirSelector_);
  pullDirLabel_ = new QARDlgLabel(frame_, "MainPullDirLabel");

  funcSurfSelector_ = new QARZVNUISelectorMulti(frame_, "FuncSurfaceSelectorList", kMorePartPanelSelectorStyle);
  funcSurfSelector_->SetContextualItem("QARZVNRemoveMenu", "");
  funcSurfSelector_->SetTitle(Text("PanelMultiFuncSurf", "Func Surf"));
  funcSurfLabel_ = new QARDlgLabel(frame_, "_pLabFuncSurface");

  partElemSelector_ = new QARZVNUISelector(frame_, "PartElementSelectorList", kMorePartPanelSelectorStyle);
  partElemSelector_->SetContextualItem("QARZVNRemoveMenu", "");
  AddSurfaceOperationItems(partElemSelector_);
  // The setting takes the reference plane entries away from the parting element only; the pulling
  // direction keeps its own.
  if (!prt_cfo_autodraft_noplane) AddReferencePlaneItems(partElemSelector_);
  partElemSelector_->SetTitle(Text("PanelMultiPartElem", "Parting Element"));
  partElemLabel_ = new QARDlgLabel(frame_, "_pLabPartingElement");

  const char* names[] = {"Separator1", "Separator2", "Separator3"};
  for (int i = 0; i < 3; ++i) separators_[i] = new QARDlgSeparator(frame_, names[i], kMorePartPanelSeparatorStyle);
}

void QARPrtAutoDraftPanel::LayOut() {
  // Controls take the odd rows from 1 to 15, labels in column 0 and fields in column 1. The
  // separators are not placed in the order of their indices: the third stands at row 9, the second
  // at row 15.
  PlaceOnGrid({{modeLabel_, 1, 0, kModeLabelCell},
               {modeCombo_, 1, 1, kLabelCell},
               {angleLabel_, 3, 0, kLabelCell},
               {angleEditor_, 3, 1, kLabelCell},
               {separators_[0], 5, 0, kFillCell, 3},
               {pullDirLabel_, 7, 0, kLabelCell},
               {pullDirSelector_, 7, 1},
               {separators_[2], 9, 0, kFillCell, 3},
               {funcSurfLabel_, 11, 0, kLabelCell},
               {funcSurfSelector_, 11, 1},
               {partElemLabel_, 13, 0, kLabelCell},
               {partElemSelector_, 13, 1},
               {separators_[1], 15, 0, kFillCell, 3}});
}

void QARPrtAutoDraftPanel::Set3DLabelTexts() {
  if (funcSurfSelector_)
    funcSurfSelector_->Set3DLabelText(QARMsgCatalog::BuildMessage(kAutoDraftPanelCatalog, "PanelMultiFuncSurf"));
  if (partElemSelector_)
    partElemSelector_->Set3DLabelText(QARMsgCatalog::BuildMessage(kAutoDraftPanelCatalog, "NlsTextPartElemId"));
  if (pullDirSelector_)
    pullDirSelector_->Set3DLabelText(QARMsgCatalog::BuildMessage(kAutoDraftPanelCatalog, "NlsTextPullDirId"));
}

// Connects the controls and the angle parameter to their handlers. The mode combo comes first,
// then a missing functional-faces selector ends the method with E_FAIL, as happens when Build made
// no controls.
HRESULT QARPrtAutoDraftPanel::AddCallbacks() {
  using P = QARPrtAutoDraftPanel;
  if (modeCombo_)
    AddAnalyseNotificationCB(modeCombo_, QARDlgCombo::GetComboSelectNotification(), &P::OnModeComboSelect, nullptr);
  if (!funcSurfSelector_) return E_FAIL;
  AddAnalyseNotificationCB(funcSurfSelector_, QARZVNUISelector::GetActivateNotification(), &P::OnFuncSurfListSelect,
                           nullptr);
  AddAnalyseNotificationCB(funcSurfSelector_, QARZVNUIRemoveNotification::ClassName(), &P::OnFuncSurfRemove, nullptr);
  AddAnalyseNotificationCB(funcSurfSelector_, QARZVNUIReplaceNotification::ClassName(), &P::OnFuncSurfReplace, nullptr);
  if (pullDirSelector_)
    AddAnalyseNotificationCB(pullDirSelector_, QARZVNUISelector::GetActivateNotification(), &P::OnPullDirListSelect,
                             nullptr);
  if (partElemSelector_)
    AddAnalyseNotificationCB(partElemSelector_, QARZVNUISelector::GetActivateNotification(), &P::OnPartElemListSelect,
                             nullptr);
  // The callback captures this panel, so its number is kept for RemoveAngleCallback; the parameter
  // would otherwise go on calling a destroyed panel.
  if (QARIParmEvents_var events{angle_})
    angleCallback_ = events->GetDispatcher()->AddCallback([this](QARNotification*) { OnAngleChanged(); });
  return S_OK;
}

void QARPrtAutoDraftPanel::RemoveAngleCallback() {
  // Zero means that no callback is registered. Resetting the number below lets both
  // RequestDelayedDestruction and the destructor call this, in either order.
  if (angleCallback_ == 0) return;
  if (QARIParmEvents_var events{angle_}) events->GetDispatcher()->RemoveCallback(angleCallback_);
  angleCallback_ = 0;
}

// The fallback text is used only when the key is not found in the panel's resources.
QARUnicodeString QARPrtAutoDraftPanel::Text(const char* key, const char* otherwise) const {
  QARUnicodeString value;
  return GetResourceValueFromKey(key, value) ? value : QARUnicodeString(otherwise);
}

// Null when the panel's father is another kind of command, so callers must test the result.
QARPrtModifyAutoDraftCommand* QARPrtAutoDraftPanel::DraftCommand() const {
  return dynamic_cast<QARPrtModifyAutoDraftCommand*>(GetFatherCommand());
}

// Without a draft the answer is -1, which is neither of the two material choices.
int QARPrtAutoDraftPanel::Mode() const {
  int mode = -1;
  if (feature_) feature_->GetMode(mode);
  return mode;
}

// ---------------------------------------------------------------------------------------------
// What the panel shows
// ---------------------------------------------------------------------------------------------
HRESULT QARPrtAutoDraftPanel::UpdatePanel(int field) {
  // One snapshot feeds all three selectors, so they show the same state of the draft.
  const QARPrtAutoDraftFields shown(feature_);
  if (funcSurfSelector_) {
    const QARListValQARISpecObject_var& faces = shown.FunctionalFaces();
    funcSurfSelector_->RemoveAllFeatures();
    int count = 0;
    // The list counts from 1 and the loop stops at the first empty entry, so count is also the
    // place of the last face added. Three valid faces give 3 and faces[3] carries the 3D label;
    // with an empty second entry count is 1.
    for (int i = 1; i <= faces.Size() && faces[i]; ++i, ++count) funcSurfSelector_->AddFeature(faces[i], "");
    if (prt_ui_modification && count > 0) Manage3DLabel(faces[count], funcSurfSelector_);
    funcSurfSelector_->ClearSelect();
  }
  for (auto [selector, element] : {std::pair{pullDirSelector_, shown.PullingDirection().get()},
                                   std::pair{partElemSelector_, shown.PartingElement().get()}}) {
    if (!selector) continue;
    // The old element is taken out before the new one is set, so an input the draft has lost
    // leaves its field empty.
    selector->SetFeature(nullptr, "");
    selector->SetFeature(element, "");
    selector->ClearSelect();
  }
  // The order must match the field codes, which index this array. A code outside their range, such
  // as -1, leaves no field current, since all selections were cleared above.
  QARZVNUISelector* fields[] = {funcSurfSelector_, pullDirSelector_, partElemSelector_};
  if (field >= FunctionalFacesField && field <= PartingElementField && fields[field]) fields[field]->SetSelect();
  UpdateOKSensitivity();
  return S_OK;
}

// Changes only what the field shows: neither the draft nor the state of OK follows from it.
void QARPrtAutoDraftPanel::SetPullDirSelection(QARBaseUnknown* element) {
  if (pullDirSelector_) pullDirSelector_->SetFeature(element, "");
}

void QARPrtAutoDraftPanel::UpdateOKSensitivity() {
  // Reads the draft afresh on each call. With a direction and no parting element the buttons are
  // enabled in the add mode and disabled in the remove mode; the functional faces play no part in
  // this.
  const bool enough = feature_ && QARPrtAutoDraftFields(feature_).CanBuild();
  SetOKSensitivity(enough ? QARDlgEnable : QARDlgDisable);
  SetPREVIEWSensitivity(enough ? QARDlgEnable : QARDlgDisable);
}

HRESULT QARPrtAutoDraftPanel::UpdateMoreFrame() {
  if (!autoDraftMore_) return S_OK;
  // A missing combo, or one without a selection, gives the add-material picture.
  autoDraftMore_->ShowPicture(modeCombo_ && modeCombo_->GetSelect() == 1);
  const QARPrtAutoDraftFields shown(feature_);
  std::vector<int> missing;
  if (!shown.PullingDirection()) missing.push_back(AutoDraftPullDirInput);
  if (!shown.PartingElement()) missing.push_back(AutoDraftPartingInput);
  // Counts what the selector shows, unlike the two inputs above, which come from the draft. The
  // selector must therefore be refilled by UpdatePanel before this colour can follow a change of
  // faces.
  if (funcSurfSelector_ && funcSurfSelector_->GetFeatureCount() == 0) missing.push_back(AutoDraftFunctionalFacesInput);
  // Has to follow ShowPicture, which replaces the texts these colours are set on.
  autoDraftMore_->SetTextColors(missing);
  return S_OK;
}

// Keeps the More part's current visibility, which Initialize reads when a panel is next opened.
void QARPrtAutoDraftPanel::SaveMorePreference() { kMorePart.Remember(GetMoreFrame()); }

// ---------------------------------------------------------------------------------------------
// The user's actions
// ---------------------------------------------------------------------------------------------
void QARPrtAutoDraftPanel::OnFuncSurfListSelect(QARCommand*, QARNotification*, void*) {
  // This and the next two handlers only report which field the user activated. The command decides
  // what becomes current and has the panel show it through UpdatePanel.
  _Send(new QARPrtFuncSurfNotification());
}

void QARPrtAutoDraftPanel::OnPullDirListSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtMainPullDirNotification());
}

void QARPrtAutoDraftPanel::OnPartElemListSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtPartElemNotification());
}

// A new mode moves the user to the parting element, which the remove mode needs. OK follows the
// new mode at once: in the parting element's field the command does not move, and would not tell
// the panel that the inputs now suffice, or no longer do.
void QARPrtAutoDraftPanel::OnModeComboSelect(QARCommand*, QARNotification*, void*) {
  if (!modeCombo_ || !feature_) return;
  const int line = modeCombo_->GetSelect();
  int mode = line == 0 ? kAddMaterial : kRemoveMaterial;
  // Any line other than 0 or 1, such as -1 for no selection, writes nothing, although mode was
  // computed as the remove choice. The journal gets its entry only once the draft took the mode,
  // because put_Mode reads the value back from the draft.
  if ((line == 0 || line == 1) && SUCCEEDED(feature_->SetMode(mode)))
    if (QARIAutoDraftAuto_var journal{QARISpecObject_var(feature_)}) journal->put_Mode();
  // Reached even when the mode was not written, so picture and buttons are brought up to date in
  // every case.
  UpdateMoreFrame();
  UpdateOKSensitivity();
  _Send(new QARPrtPartElemNotification());
}

// Runs from the angle parameter's dispatcher, so it also answers changes made outside this panel's
// editor.
void QARPrtAutoDraftPanel::OnAngleChanged() { UpdateOKSensitivity(); }

// The faces go from the last to the first, so that each removal leaves the others' places.
void QARPrtAutoDraftPanel::OnFuncSurfRemove(QARCommand*, QARNotification* notification, void*) {
  auto* remove = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  // The removal itself is the command's work, one call per face; with another father command or
  // another notification only the buttons are refreshed.
  if (QARPrtModifyAutoDraftCommand* command = DraftCommand(); command && remove) {
    const QARListValQARISpecObject_var& faces = remove->GetSpecsToRemove();
    for (int i = faces.Size(); i >= 1; --i) command->RemoveFieldElement(faces[i], FunctionalFacesField);
  }
  UpdateOKSensitivity();
}

void QARPrtAutoDraftPanel::OnFuncSurfReplace(QARCommand*, QARNotification* notification, void*) {
  QARPrtModifyAutoDraftCommand* command = DraftCommand();
  if (command && notification && funcSurfSelector_) {
    // Taken as a copy of the list, so the selection can change while the command handles the face.
    const QARListValQARISpecObject_var selected = funcSurfSelector_->GetSelectedFeatures();
    // Only a single selected face can be marked: with none or with several it would be unclear
    // which one the next selection replaces, and nothing is marked.
    if (selected.Size() == 1) command->MarkElementForReplace(selected[1], FunctionalFacesField);
  }
  UpdateOKSensitivity();
}
