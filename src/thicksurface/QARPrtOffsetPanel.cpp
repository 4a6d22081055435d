// The classic thick-surface panel: its frames and controls by the feature's level, the sub-element
// panel it opens, the options it writes into the feature and the notifications it sends.
#include "thicksurface/QARPrtOffsetPanel.h"

#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/panels/ResourceText.h"
#include "framework/registration/LoadSwitches.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "thickening/OptionJournal.h"
#include "thickening/SmoothingOptions.h"
#include "thicksurface/ObjectToOffsetFaces.h"
#include "thicksurface/QARPrtSubElemPanel.h"
#include "thicksurface/SubElementLevel.h"
#include "thicksurface/ThickSurfaceLevel.h"

namespace {

constexpr QARDlgStyle kPanelStyle = 0x4040d00;
constexpr QARDlgStyle kPrincipalStyle = 0x40000;
constexpr QARDlgStyle kFieldStyle = 0xc0000;
constexpr int kLateralEdgesLevel = 4;

}  // namespace

QARPrtOffsetPanel::QARPrtOffsetPanel(const QARString& name, int moreFlag)
    : QARPrtDialog(name, kPanelStyle, moreFlag, 0) {
  QARUnicodeString title;
  // Without the resource the title is left as the base class made it.
  if (GetResourceValueFromKey("ThickSurfaceTitle", title)) SetTitle(title);
  SetDefaultButton(QARDlgWndBtnOK);
}

QARPrtOffsetPanel::~QARPrtOffsetPanel() {
  // The sub-element panel is released by request and not deleted on the spot; the pointer is
  // cleared so that nothing here uses it again.
  if (subElementPanel_) subElementPanel_->RequestDelayedDestruction();
  subElementPanel_ = nullptr;
}

QARString QARPrtOffsetPanel::GetResourceFilename(int index) const {
  // Resource files are looked up in a chain: this panel's own, then QARPrtDialog's, then the base
  // class's from its index 0. Index 3, for example, asks the base for 1.
  if (index <= 0) return "QARPrtOffsetPanel";
  if (index == 1) return "QARPrtDialog";
  return QARPrtDialog::GetResourceFilename(index - 2);
}

QARUnicodeString QARPrtOffsetPanel::Text(const char* key, const char* otherwise) const {
  return ResourceTextOr(*this, key, otherwise);
}

// The options the panel writes straight into the feature are journaled, so that a recorded macro
// gives the thick surface the options the user chose.
void QARPrtOffsetPanel::Journal(const char* method, int value) const {
  // The temporary var lives until the end of the statement, which keeps the raw pointer valid
  // during the call.
  JournalOption(feature_, OrvekThickSurface::ClassName(), OrvekThickSurface_var(feature_).get(), method, value);
}

// ---------------------------------------------------------------------------------------------
// Building
// ---------------------------------------------------------------------------------------------
void QARPrtOffsetPanel::Build() {
  const QARIOffset_var offset = Offset();
  QARDlgFrame* main = GetMainFrame();
  // principal_ marks the panel as built, so a second call adds no controls twice. The feature must
  // be set before, since without one nothing is built and the control pointers stay null.
  if (!feature_ || !main || principal_) return;
  using P = QARPrtOffsetPanel;
  // Read once while building: a later change of the feature's level doesn't add or remove
  // controls.
  level_ = ThickSurfaceLevel(feature_);
  principal_ = new QARDlgFrame(main, "FraPrin", kPrincipalStyle);
  reverseFrame_ = new QARDlgFrame(main, "FraRev", kFieldStyle);
  new QARDlgLabel(principal_, "_LabTopOffsetValue");
  // The editor works on the feature's own parameter, so OnSmoothing and its neighbours have no
  // counterpart for the offsets. Without QARIOffset it gets an empty parameter.
  firstOffset_ = new QARQvoParamFrame(principal_, "OffsetFirstOffset",
                                      offset ? offset->GetFirstOffsetParm() : QARIQvoParm_var(), kValueEditorStyle, "");
  new QARDlgLabel(principal_, "_LabBotOffsetValue");
  secondOffset_ =
      new QARQvoParamFrame(principal_, "OffsetSecondOffset", offset ? offset->GetSecondOffsetParm() : QARIQvoParm_var(),
                           kValueEditorStyle, "");
  new QARDlgLabel(principal_, "_LabSelectElem");
  object_ = new QARZVNUISelector(principal_, "ObjectFrame", kFieldStyle);
  for (const char* item : {"QARZVNExtractMenu", "QARZVNTesselateMenu", "QARZVNAssembleMenu"})
    object_->SetContextualItem(item, "QARZVNOperationsCategory");
  // At lower levels the button, the propagation check and the sub-element panel stay null, which
  // is why the methods below test them before use.
  if (level_ >= kSubElementLevel) {
    propagationFrame_ = new QARDlgFrame(main, "TanPropFrame", kFieldStyle);
    subElementButton_ = new QARDlgPushButton(principal_, "...");
    // Needs the button to exist already, and may create the sub-element panel, hidden, if the
    // object has enough faces.
    UpdateSubElementButton();
    AddAnalyseNotificationCB(subElementButton_, QARDlgPushButton::GetPushBActivateNotification(),
                             &P::OnOpenSubElementPanel, nullptr);
    propagation_ = new QARDlgCheckButton(propagationFrame_, "Propagation");
    const QARIPrtOffset_var prt(feature_);
    // The state is set, and its sensitivity adjusted, before OnPropagation is attached, so showing
    // the feature's value neither writes it back nor journals it.
    propagation_->SetState(prt && prt->GetPropagation() == 1 ? QARDlgCheck : QARDlgUncheck, 0);
    UpdatePropagationSensitivity();
    AddAnalyseNotificationCB(object_, QARZVNUISelector::GetActivateNotification(), &P::OnObjectList, nullptr);
    AddAnalyseNotificationCB(propagation_, QARDlgCheckButton::GetChkBModifyNotification(), &P::OnPropagation, nullptr);
  }
  reverse_ = new QARDlgPushButton(reverseFrame_, "PshRev");
  AddAnalyseNotificationCB(reverse_, QARDlgPushButton::GetPushBActivateNotification(), &P::OnReverse, nullptr);
  QARDlgFrame* more = GetMoreFrame();
  // Without a More part the smoothing options and the tangency check are not built;
  // UpdateDeviationFrame makes the same test.
  if (!more) return;
  deviationFrame_ = new QARDlgFrame(more, "DeviationFrame", 0);
  smoothing_.Build(
      deviationFrame_, [this](const char* key, const char* otherwise) { return Text(key, otherwise); },
      offset ? offset->GetMaxDeviationParm() : QARIQvoParm_var(), true);
  smoothing_.Subscribe<P>(*this, &P::OnSmoothing, &P::OnConstantThickness, &P::OnRegularization);
  // The setting and the level must both allow it. This limit is lower than the sub-element one: a
  // feature at level 10 can have the tangency check but no "..." button.
  if (prt_thick_tangency_prop && level_ >= kLateralEdgesLevel) {
    lateralEdgesFrame_ = new QARDlgFrame(more, "LateralEdgesFrame", 0);
    lateralEdgesFrame_->SetTitle(Text("LateralEdgesFrame", "Lateral Edges"));
    tangency_ = new QARDlgCheckButton(lateralEdgesFrame_, "TangencyContinuity");
    tangency_->SetState(QARDlgUncheck, 0);
    AddAnalyseNotificationCB(tangency_, QARDlgCheckButton::GetChkBModifyNotification(), &P::OnTangencyContinuity,
                             nullptr);
  }
}

void QARPrtOffsetPanel::Initialize() {
  // Build comes first, as the rest fills the controls it makes. On a repeated call Build returns
  // at once and only the refreshing below is done.
  Build();
  if (object_) {
    object_->SetSelect();
    RefreshObjectSelector();
  }
  if (GetMoreFrame()) {
    // The frame is only greyed; its controls still show the feature's options through the next
    // call.
    if (deviationFrame_ && PrtThickSurfaceWithoutR17Improvements) deviationFrame_->SetSensitivity(QARDlgDisable);
    UpdateDeviationFrame();
  }
  if (prt_ui_modification && object_)
    object_->Set3DLabelText(
        QARMsgCatalog::BuildMessage("QARPrtOffsetPanel", "FrmRoot.FrmMain.FraPrin._LabSelectElem.Title"));
}

void QARPrtOffsetPanel::UpdateDeviationFrame() {
  if (!GetMoreFrame()) return;
  const QARIOffset_var offset = Offset();
  // Without the offset interface the options count as 0, so the controls show no smoothing.
  const int smoothing = offset ? offset->GetSmoothingMode() : 0;
  if (offset && tangency_) {
    const bool tangent = offset->GetTangencyContinuity() == 1;
    tangency_->SetState(tangent ? QARDlgCheck : QARDlgUncheck, 0);
    // The More part is opened when it holds an option in use, so the user sees it. Nothing here
    // closes it again when the option goes.
    if (tangent) SetMoreVisibility(2);
  }
  // Show puts the three options into the controls, and its result decides whether More is opened.
  if (smoothing_.Show(smoothing, offset ? offset->GetRegularization() : 0, offset ? offset->GetConstantThickness() : 0))
    SetMoreVisibility(2);
}

// ---------------------------------------------------------------------------------------------
// What the command calls
// ---------------------------------------------------------------------------------------------
void QARPrtOffsetPanel::SetSelectionMode(int mode) {
  if (object_ && mode == 1) object_->SetSelect();
  // Any other mode leaves the object field as it is, but is still passed on to the sub-element
  // panel.
  if (object_ && (mode == 0 || mode == 2)) object_->ClearSelect();
  if (subElementPanel_) subElementPanel_->SetSelectionMode(mode);
}

void QARPrtOffsetPanel::ClearObjectSelection() {
  if (object_) object_->ClearSelect();
}

void QARPrtOffsetPanel::RefreshObjectSelector() {
  const QARIOffset_var offset = Offset();
  // The selector follows the feature, so the command must have changed the feature before it calls
  // this.
  if (!object_ || !offset) return;
  const QARISpecObject_var object = offset->GetObjectToOffset();
  object_->SetFeature(object.get(), "");
}

// Faces get offsets of their own only on an object of two faces or more.
void QARPrtOffsetPanel::UpdateSubElementButton() {
  const QARIOffset_var offset = Offset();
  // Without the offset interface the count is 0, which greys the button like an object of one
  // face.
  const int faces = offset ? ObjectToOffsetFaces::Count(offset->GetObjectToOffset()) : 0;
  if (faces >= 2) {
    SetControlSensitive(subElementButton_, true);
    // Created the first time the object has two faces, then kept even if a later object has fewer.
    // The test also keeps the callbacks below from being attached twice.
    if (!subElementPanel_) {
      using P = QARPrtOffsetPanel;
      subElementPanel_ = new QARPrtSubElemPanel(this, feature_);
      // Closing the window and pressing its Close button are two notifications; both lead to the
      // same handler, so the command hears of the closing either way.
      AddAnalyseNotificationCB(subElementPanel_, QARDlgWindCloseNotification::ClassName(), &P::OnCloseSubElementPanel,
                               nullptr);
      AddAnalyseNotificationCB(subElementPanel_, QARDlgDiaCLOSENotification::ClassName(), &P::OnCloseSubElementPanel,
                               nullptr);
      AddAnalyseNotificationCB(subElementPanel_, QARPrtThickSurfacePreviewBtnEnableDisableNotification::ClassName(),
                               &P::OnSubElementPreview, nullptr);
    }
  } else {
    SetControlSensitive(subElementButton_, false);
  }
  // Each update hides the panel, a new one as well as one the user had open; only the "..." button
  // shows it.
  if (subElementPanel_) subElementPanel_->SetVisibility(QARDlgHide);
}

// Without faces of their own the propagation means nothing: the check is off, and so the feature's.
void QARPrtOffsetPanel::UpdatePropagationSensitivity() {
  const QARIPrtOffset_var prt(feature_);
  if (!prt || !propagation_) return;
  // The count comes from the feature and not from the list shown. With none, the check is greyed
  // and cleared; from one face on it is made sensitive again if it was disabled, but its state is
  // left alone, so a cleared check stays cleared until the user sets it.
  if (prt->GetSubElementCount() < 1) {
    SetControlSensitive(propagation_, false);
    propagation_->SetState(QARDlgUncheck, 1);
  } else if (propagation_->GetSensitivity() == QARDlgDisable) {
    SetControlSensitive(propagation_, true);
  }
}

// False also when the check was not built, as at levels below the sub-element one.
bool QARPrtOffsetPanel::IsPropagationChecked() const { return propagation_ && propagation_->GetState() == QARDlgCheck; }

void QARPrtOffsetPanel::RefreshSubElementList() {
  // The list is refreshed only for a feature that offers QARIPrtOffset; UpdateDim runs in any
  // case.
  if (QARIPrtOffset_var(feature_) && subElementPanel_) subElementPanel_->RefreshList();
  UpdateDim();
}

void QARPrtOffsetPanel::ClearSubElementList() {
  if (subElementPanel_) subElementPanel_->ClearAll();
  // Reads the feature's count, so the command has to empty the feature before this call; otherwise
  // the propagation check stays sensitive over an empty list.
  UpdatePropagationSensitivity();
}

void QARPrtOffsetPanel::RemoveSubElement(const QARUnicodeString& faceName) {
  if (subElementPanel_) subElementPanel_->RemoveSubElement(faceName);
  // As in ClearSubElementList, the face must have left the feature already for the check to be
  // greyed after the last one.
  UpdatePropagationSensitivity();
}

void QARPrtOffsetPanel::SelectSubElement(int row) {
  if (subElementPanel_) subElementPanel_->SelectLine(row);
}

void QARPrtOffsetPanel::GetSelectedSubElements(QARRawCollint& rows) const {
  // Without a sub-element panel rows is left untouched, so the caller should pass an empty
  // collection.
  if (subElementPanel_) subElementPanel_->GetSelectedRows(rows);
}

void QARPrtOffsetPanel::GetSubElementOffsets(double& first, double& second) const {
  // Both values keep what the caller put in them when there is no panel, so they need to be
  // initialised before the call.
  if (subElementPanel_) subElementPanel_->GetOffsets(first, second);
}

// ---------------------------------------------------------------------------------------------
// The user's actions
// ---------------------------------------------------------------------------------------------
void QARPrtOffsetPanel::OnReverse(QARCommand*, QARNotification*, void*) { _Send(new QARPrtAxisRevNotification); }

void QARPrtOffsetPanel::OnObjectList(QARCommand*, QARNotification*, void*) {
  // The command is told first; then the object field is made the active one and the sub-element
  // panel gets the matching mode.
  _Send(new QARPrtReference1Notification);
  if (object_) object_->SetSelect();
  if (subElementPanel_) subElementPanel_->SetSelectionMode(1);
}

void QARPrtOffsetPanel::OnPropagation(QARCommand*, QARNotification*, void*) {
  if (const QARIPrtOffset_var prt{feature_}) {
    // Written to the feature and read back for the journal, so the macro records the value the
    // feature holds and not the state of the check.
    prt->SetPropagation(IsPropagationChecked() ? 1 : 0);
    Journal("put_Propagation", prt->GetPropagation());
  }
  // The command colours the faces again.
  _Send(new QARDlgChkBModifyNotification);
}

void QARPrtOffsetPanel::OnOpenSubElementPanel(QARCommand*, QARNotification*, void*) {
  if (!subElementPanel_) return;
  // The panel is shown and prepared before the command hears of it, so the command finds it ready
  // when it changes to the state for several faces.
  subElementPanel_->SetVisibility(QARDlgShow);
  subElementPanel_->PrepareNewSubElement();
  _Send(new QARPrtThickSurfaceSubElemPanelOpenCloseNotification(
      QARPrtThickSurfaceSubElemPanelOpenCloseNotification::eOpened));
}

void QARPrtOffsetPanel::OnCloseSubElementPanel(QARCommand*, QARNotification*, void*) {
  if (!subElementPanel_) return;
  // Hidden and never destroyed here, so the same panel is shown again at the next opening.
  subElementPanel_->SetVisibility(QARDlgHide);
  _Send(new QARPrtThickSurfaceSubElemPanelOpenCloseNotification(
      QARPrtThickSurfaceSubElemPanelOpenCloseNotification::eClosed));
  // With the sub-element panel gone, selection returns to the object field. This follows the
  // notification, so it has the last word over what the command's handler sets.
  if (object_) object_->SetSelect();
  subElementPanel_->SetSelectionMode(1);
}

void QARPrtOffsetPanel::OnSubElementPreview(QARCommand*, QARNotification*, void*) {
  // The notification received is not passed on: a new one, always eEnable, goes to the command,
  // whose OnPreviewBtnEnableDisable turns it into a sensitivity of 1.
  _Send(new QARPrtThickSurfacePreviewBtnEnableDisableNotification(
      QARPrtThickSurfacePreviewBtnEnableDisableNotification::eEnable));
}

void QARPrtOffsetPanel::OnSmoothing(QARCommand*, QARNotification*, void*) {
  if (const QARIOffset_var offset = Offset()) {
    const int line = smoothing_.SelectedLine();
    offset->SetSmoothingMode(line);
    if (line != 0) {
      offset->SetConstantThickness(1);
      if (line == 1 || line == 2) offset->SetRegularization(smoothing_.Regularization());
    } else {
      offset->SetConstantThickness(0);
      offset->SetRegularization(0);
    }
    // All three are journaled after the last has been set, and read back from the feature, so the
    // macro carries the whole combination even when only the line was touched.
    Journal("put_SmoothingMode", offset->GetSmoothingMode());
    Journal("put_ConstantThickness", offset->GetConstantThickness());
    Journal("put_Regularization", offset->GetRegularization());
  }
  // The choice may have changed options shown by other controls, so they are filled again from the
  // feature, after it has been written.
  UpdateDeviationFrame();
  ManagePREVIEWSensitivity(1);
}

void QARPrtOffsetPanel::OnConstantThickness(QARCommand*, QARNotification*, void*) {
  const QARIOffset_var offset = Offset();
  // Without the interface there is nothing to write, and the preview button is left as it is.
  if (!offset) return;
  // The journal goes along as a callable bound to this panel, so the shared helper can record
  // under this feature without knowing the panel.
  GiveConstantThickness(offset, smoothing_.ConstantThicknessState(), JournalOfOptions());
  ManagePREVIEWSensitivity(1);
}

void QARPrtOffsetPanel::OnRegularization(QARCommand*, QARNotification*, void*) {
  const QARIOffset_var offset = Offset();
  if (!offset) return;
  // Only this option is handed over; unlike OnSmoothing, the controls are not filled again
  // afterwards.
  GiveRegularization(offset, smoothing_.Regularization(), JournalOfOptions());
  ManagePREVIEWSensitivity(1);
}

void QARPrtOffsetPanel::OnTangencyContinuity(QARCommand*, QARNotification*, void*) {
  const QARIOffset_var offset = Offset();
  // tangency_ exists only where Build found both the setting and the level allowing it.
  if (!offset || !tangency_) return;
  // Anything but a checked state is written as 0; the journal then takes the value from the
  // feature.
  offset->SetTangencyContinuity(tangency_->GetState() == QARDlgCheck ? 1 : 0);
  Journal("put_TangencyContinuity", offset->GetTangencyContinuity());
  // The option changes the result, so a new preview is offered.
  ManagePREVIEWSensitivity(1);
}
