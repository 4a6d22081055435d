// The classic thickness panel: its frames by variant and context, the temporary thickness of the
// next other-thickness face, field activation, the options it writes into the thickness and the
// check of the maximum deviation against the thickness.
#include "thickness/QARPrtCreateThickPanel.h"

#include <cmath>

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/algoconfig.h"
#include "qar/features/draft.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "thickening/OptionJournal.h"
#include "thickness/QARPrtModifyThickCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateThickPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kPanelStyle = 0x40100;
constexpr QARDlgStyle kFieldStyle = 0xc0000;
constexpr QARDlgStyle kSingleFieldStyle = 0x80000;
constexpr QARDlgStyle kLabelStyle = 0x100000;
constexpr QARDlgStyle kDefaultButton = 0x400;
constexpr unsigned kEditorStyle = QARQvo::QARQvoWithSpinner | QARQvo::QARQvoNoLabel;
constexpr int kEditorBinding = 10000;
constexpr int kFullTableLevel = 110;
constexpr const char* kRecordName = "PartThickness_TQZVersion";

void Sensitive(QARDialog* control, bool on) {
  if (control) control->SetSensitivity(on ? QARDlgEnable : QARDlgDisable);
}

QARPrtModifyThickCom* ThickCommand() { return dynamic_cast<QARPrtModifyThickCom*>(QARPrtModifyCmd::GetCurrent()); }

short ThicknessLevel(const QARISpecObject_var& feature) {
  auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(feature.get()));
  return configuration ? static_cast<short>(configuration->GetModificationLevel(ModifThicknessID)) : short{0};
}

}  // namespace

QARPrtCreateThickPanel::QARPrtCreateThickPanel(const QARString& name, int contextCode, int moreFlag)
    : QARPrtDialog(name, kPanelStyle, moreFlag, 0) {
  SetContext(contextCode);
  SetTitle(Text("ThicknessTitle", "Thickness Definition"));
  SetDefaultButton(kDefaultButton);
}

QARPrtCreateThickPanel::~QARPrtCreateThickPanel() {
  callbacks_.RemoveAll();
  ManageMultiThickQvoParmLifeCycle(0);
}

QARString QARPrtCreateThickPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtCreateThickPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

bool QARPrtCreateThickPanel::IsThickLevelGranted(int level) {
  if (!QARPrtRecordServices::IsInRecordMode()) return true;
  QARPrtRecordServices::SetRecordLevel(kRecordName, 3);
  return QARPrtRecordServices::IsLevelGranted(kRecordName, level);
}

void QARPrtCreateThickPanel::Journal(const char* method, int value) const {
  JournalOption(feature_, OrvekThickness::ClassName(), OrvekThickness_var(feature_).get(), method, value);
}

QARUnicodeString QARPrtCreateThickPanel::Text(const char* key, const char* otherwise) const {
  QARUnicodeString value;
  return GetResourceValueFromKey(key, value) ? value : QARUnicodeString(otherwise);
}

void QARPrtCreateThickPanel::SetFeature(const QARISpecObject_var& feature) {
  if (!feature) {
    callbacks_.RemoveAll();
    ManageMultiThickQvoParmLifeCycle(0);
  }
  feature_ = feature;
  const QARIThick_var thick = Thick();
  if (!thick || temporary_) return;
  currentRow_ = thick->GetOtherThicknessFacesCount();
  if (currentRow_ < 1) ManageMultiThickQvoParmLifeCycle(1);
  Build();
}

void QARPrtCreateThickPanel::Build() {
  const QARIThick_var thick = Thick();
  if (!thick || otherThickness_) return;
  QARDlgFrame* main = GetMainFrame();
  fullTable_ = ThicknessLevel(feature_) >= kFullTableLevel && IsThickLevelGranted(3);
  QARISpecObject_var none;
  QARIQvoParm_var defaultThickness;
  thick->GetFaceAndThicknessParameter(0, none, defaultThickness);
  const bool volume = GetContextType() == 4;
  if (volume) {
    new QARDlgLabel(main, "ReferenceElementLabel2", kLabelStyle);
    reference_ = new QARZVNUISelector(main, "ReferenceElement", kSingleFieldStyle);
    Sensitive(reference_, false);
  }
  if (!fullTable_) {
    auto* defaultFrame = new QARDlgFrame(main, "FrmDefThickFacesList", 0);
    new QARDlgLabel(defaultFrame, "LabSelectFace", kLabelStyle);
    faces_ = new QARZVNUISelectorMulti(defaultFrame, "ObjectFrame", kFieldStyle);
    faces_->SetContextualItem("QARZVNRemoveMenu", "");
    faces_->SetTitle(Text("DefaultThicknessFace", "Default Thickness Faces"));
    auto* label = new QARDlgLabel(defaultFrame, "LabOffsetValue", kLabelStyle);
    label->SetTitle(Text("ThicknessOffset2", "Default thickness :"));
    thickness_ = new QARQvoParamFrame(defaultFrame, "OffsetFrame", defaultThickness, kEditorStyle, "");
  }
  auto* otherFrame = new QARDlgFrame(main, "FrmOthThickFacesList", 0);
  otherFrame->SetTitle(
      QARMsgCatalog::BuildMessage("QARPrtCreateThickPanel", fullTable_ ? "ThicknessTitle" : "OtherThicknessTitle"));
  new QARDlgLabel(otherFrame, "LabObjectMultiThickFace", kLabelStyle);
  otherFace_ = new QARZVNUISelector(otherFrame, "ObjectMultiThickFrame", kSingleFieldStyle);
  otherFace_->SetContextualItem("QARZVNRemoveMenu", "");
  new QARDlgLabel(otherFrame, "LabMultiThickOffsetValue", kLabelStyle);
  otherThickness_ = new QARQvoParamFrame(otherFrame, "MultiOffsetFrame", temporary_, kEditorStyle, "");
  removeFace_ = new QARDlgPushButton(otherFrame, "RemoveFaceBtn");
  replaceFace_ = new QARDlgPushButton(otherFrame, "ReplaceFaceBtn");
  if (fullTable_) {
    applyToAll_ = new QARDlgPushButton(otherFrame, "ApplyToAll");
    applyToSelected_ = new QARDlgPushButton(otherFrame, "ApplyToSel");
    tangency_ = new QARDlgCheckButton(otherFrame, "TanProp");
    tangency_->SetState(thick->GetPropagationMode() == 1 ? QARDlgCheck : QARDlgUncheck, 0);
  }
  if (thick->GetIgnoredFacesCount() > 0 || volume) {
    auto* options = new QARDlgFrame(main, "FrmDefaultOption", 0);
    if (volume) {
      assemble_ = new QARDlgCheckButton(options, "Assemble Result");
      assemble_->SetTitle(Text("AssembleResultChkBtn.Title", "Assemble Result"));
    }
    if (thick->GetIgnoredFacesCount() > 0) reset_ = new QARDlgCheckButton(options, "Remove");
  }
  UpdateDefaultFaces("");
  currentRow_ = thick->GetOtherThicknessFacesCount();
  if (currentRow_ < 1)
    ManageParmCallbacks(true);
  else
    UpdateOtherFaces();
  smoothing_.Build(
      new QARDlgFrame(main, "DeviationFrame", 0),
      [this](const char* key, const char* otherwise) { return Text(key, otherwise); },
      thick->GetMaximumDeviationParameter(), false);
  Subscribe();
}

void QARPrtCreateThickPanel::Subscribe() {
  using P = QARPrtCreateThickPanel;
  if (faces_) {
    AddAnalyseNotificationCB(faces_, QARZVNUISelector::GetActivateNotification(), &P::OnDefaultFacesFieldSelected,
                             nullptr);
    AddAnalyseNotificationCB(faces_, QARZVNUIRemoveNotification::ClassName(), &P::OnRemoveDefaultFace, nullptr);
    AddAnalyseNotificationCB(faces_, QARZVNUIReplaceNotification::ClassName(), &P::OnReplaceDefaultFace, nullptr);
    AddAnalyseNotificationCB(faces_, QARZVNUIPushCloseButtonNotification::ClassName(), &P::OnDefaultFacesListClosed,
                             nullptr);
  }
  AddAnalyseNotificationCB(otherFace_, QARZVNUISelector::GetActivateNotification(), &P::OnOtherFacesFieldSelected,
                           nullptr);
  AddAnalyseNotificationCB(removeFace_, QARDlgPushButton::GetPushBActivateNotification(), &P::OnRemoveOtherFace,
                           nullptr);
  AddAnalyseNotificationCB(replaceFace_, QARDlgPushButton::GetPushBActivateNotification(), &P::OnReplaceOtherFace,
                           nullptr);
  // Applied to the selected faces, the current face's thickness goes to that face alone: the
  // panel's one field shows one face.
  for (QARDlgPushButton* apply : {applyToAll_, applyToSelected_})
    if (apply)
      AddAnalyseNotificationCB(apply, QARDlgPushButton::GetPushBActivateNotification(), &P::OnApplyToAll, apply);
  if (tangency_)
    AddAnalyseNotificationCB(tangency_, QARDlgCheckButton::GetChkBModifyNotification(),
                             &P::OnTangencyPropagationChanged, nullptr);
  if (reset_)
    AddAnalyseNotificationCB(reset_, QARDlgCheckButton::GetChkBModifyNotification(), &P::OnResetIgnoredFacesChanged,
                             nullptr);
  if (assemble_)
    AddAnalyseNotificationCB(assemble_, QARDlgCheckButton::GetChkBModifyNotification(), &P::OnAssembleResultChanged,
                             nullptr);
  AddAnalyseNotificationCB(smoothing_.Combo(), QARDlgCombo::GetComboSelectNotification(), &P::OnSmoothingModeSelected,
                           nullptr);
  AddAnalyseNotificationCB(smoothing_.Local(), QARDlgRadioButton::GetRadBModifyNotification(),
                           &P::OnRegularizationChanged, nullptr);
}

void QARPrtCreateThickPanel::ShowPanel() {
  SetVisibility(QARDlgShow);
  if (fullTable_) {
    _Send(new QARPrtReference2Notification());
  } else {
    _Send(new QARPrtReference1Notification());
  }
  ActivateField(fullTable_ ? 0 : 1);
  if (reset_)
    smoothing_.Disable();
  else
    UpdateSmoothingFrame();
  if (currentRow_ < 1) SetRowButtonsSensitivity(false);
}

void QARPrtCreateThickPanel::UpdateSmoothingFrame() {
  const QARIThick_var thick = Thick();
  if (thick && smoothing_.Show(thick->GetSmoothingMode(), thick->GetRegularization(), 0)) SetMoreVisibility(2);
}

void QARPrtCreateThickPanel::ActivateField(int field) {
  if (field == 1) {
    if (faces_) faces_->SetSelect();
    if (otherFace_) otherFace_->ClearSelect();
    SetRowButtonsSensitivity(false);
    return;
  }
  if (faces_) faces_->ClearSelect();
  if (otherFace_) otherFace_->SetSelect();
  SetRowButtonsSensitivity(currentRow_ > 0);
}

void QARPrtCreateThickPanel::SetRowButtonsSensitivity(bool sensitive) {
  for (QARDialog* button : std::initializer_list<QARDialog*>{removeFace_, replaceFace_, applyToAll_, applyToSelected_})
    Sensitive(button, sensitive);
}

// ---------------------------------------------------------------------------------------------
// Faces
// ---------------------------------------------------------------------------------------------
void QARPrtCreateThickPanel::UpdateDefaultFaces(const QARUnicodeString&) {
  const QARIThick_var thick = Thick();
  if (!faces_ || !thick) return;
  const QARListValQARISpecObject_var faces = thick->GetFacesToThicken();
  faces_->RemoveAllFeatures();
  for (int i = 1; i <= faces.Size(); ++i) faces_->AddFeature(faces[i], "");
  if (prt_ui_modification && faces.Size() > 0) Manage3DLabel(faces[faces.Size()], faces_);
  faces_->SetSelect();
  UpdateDim();
}

void QARPrtCreateThickPanel::UpdateOtherFaces() {
  const QARIThick_var thick = Thick();
  if (!thick || !otherFace_) return;
  const int count = thick->GetOtherThicknessFacesCount();
  currentRow_ = count;
  callbacks_.RemoveAll();
  if (count == 1) ManageMultiThickQvoParmLifeCycle(0);
  if (count > 0) {
    QARISpecObject_var face;
    QARIQvoParm_var parameter;
    thick->GetFaceAndThicknessParameter(count, face, parameter);
    otherFace_->SetFeature(face.get(), "");
    otherThickness_->SetParameter(parameter, kEditorBinding);
  }
  ManageParmCallbacks(true);
  ActivateField(0);
  UpdateDim();
}

void QARPrtCreateThickPanel::RemoveDefaultFaceInList(const QARISpecObject_var&) {
  UpdateDefaultFaces("");
  if (faces_) faces_->SetSelect();
  UpdateDim();
}

// The row of the face goes, found by the face: two faces of the same name are told apart.
void QARPrtCreateThickPanel::RemoveOtherFaceInMultiTable(const QARISpecObject_var&, const QARUnicodeString&) {
  const QARIThick_var thick = Thick();
  if (!thick || !otherFace_) return;
  if (thick->GetOtherThicknessFacesCount() > 0) {
    UpdateOtherFaces();
    return;
  }
  callbacks_.RemoveAll();
  ManageMultiThickQvoParmLifeCycle(1);
  otherFace_->SetFeature(nullptr, "");
  otherThickness_->SetParameter(temporary_, kEditorBinding);
  ManageParmCallbacks(true);
  currentRow_ = -1;
  SetRowButtonsSensitivity(false);
  UpdateDim();
}

void QARPrtCreateThickPanel::ClearOtherFacesSelection() {
  if (otherFace_) otherFace_->ClearSelect();
}

void QARPrtCreateThickPanel::SetThicknessEditorParm(const QARIQvoParm_var& parameter, const int&) {
  if (thickness_) thickness_->SetParameter(parameter, kEditorBinding);
}

double QARPrtCreateThickPanel::GetOtherFaceCurrentThickness() const {
  const QARIQvoParm_var parameter = otherThickness_ ? otherThickness_->GetParameter() : QARIQvoParm_var();
  return parameter ? parameter->GetRealValue() : 1.0;
}

int QARPrtCreateThickPanel::GetResetIgnoredFacesState() const {
  return reset_ && reset_->GetState() == QARDlgCheck ? 1 : 0;
}

void QARPrtCreateThickPanel::SetSupportSelectorContent(const QARISpecObject_var& support) {
  if (!reference_) return;
  reference_->SetFeature(support.get(), "");
  Sensitive(reference_, false);
}

void QARPrtCreateThickPanel::SetAssembleResultSensitivity(int sensitivity) {
  if (assemble_) assemble_->SetSensitivity(sensitivity);
}

void QARPrtCreateThickPanel::SetAssembleResultState(int state) {
  if (assemble_) assemble_->SetState(state == 1 ? QARDlgCheck : QARDlgUncheck, 0);
}

// The thickness offered for the next other-thickness face: the default thickness.
void QARPrtCreateThickPanel::ManageMultiThickQvoParmLifeCycle(int create) {
  const QARIThick_var thick = Thick();
  if (create != 0 && thick && !temporary_) {
    temporary_ = QARIQvoParm_var::Adopt(QARCreateParameter(strLength1, QARParmLength, 1.0));
    temporary_->Valuate(thick->GetDefaultThickness());
    return;
  }
  if (create == 0) temporary_ = nullptr;
}

void QARPrtCreateThickPanel::ManageParmCallbacks(bool subscribe) {
  if (!subscribe) {
    callbacks_.RemoveAll();
    return;
  }
  const QARIThick_var thick = Thick();
  if (!thick || !callbacks_.IsEmpty()) return;
  QARISpecObject_var none;
  QARIQvoParm_var thickness;
  thick->GetFaceAndThicknessParameter(0, none, thickness);
  for (const QARIQvoParm_var& parameter : {thickness, thick->GetMaximumDeviationParameter()})
    callbacks_.Add(parameter, [this] { OnThicknessParmChanged(); });
  if (otherThickness_) callbacks_.Add(otherThickness_->GetParameter(), [this] { OnOtherThicknessParmChanged(); });
}

// ---------------------------------------------------------------------------------------------
// The user's actions
// ---------------------------------------------------------------------------------------------
void QARPrtCreateThickPanel::OnDefaultFacesFieldSelected(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtReference1Notification());
  ActivateField(1);
}

void QARPrtCreateThickPanel::OnOtherFacesFieldSelected(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtReference2Notification());
  ActivateField(0);
}

void QARPrtCreateThickPanel::OnRemoveDefaultFace(QARCommand*, QARNotification* notification, void*) {
  auto* remove = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  if (QARPrtModifyThickCom* command = ThickCommand(); command && remove)
    command->WithdrawFacesToThicken(remove->GetSpecsToRemove(), 0);
  UpdateDim();
}

void QARPrtCreateThickPanel::OnReplaceDefaultFace(QARCommand*, QARNotification*, void*) {
  QARPrtModifyThickCom* command = ThickCommand();
  const QARListValQARISpecObject_var selected = faces_ ? faces_->GetSelectedFeatures() : QARListValQARISpecObject_var();
  if (command && selected.Size() == 1) command->SetDefaultFeatureToReplace(QARBaseUnknown_var(selected[1].get()));
}

void QARPrtCreateThickPanel::OnDefaultFacesListClosed(QARCommand*, QARNotification*, void*) {
  if (QARPrtModifyThickCom* command = ThickCommand()) command->ResetDefaultFeatureToReplace();
}

void QARPrtCreateThickPanel::OnRemoveOtherFace(QARCommand*, QARNotification*, void*) {
  QARPrtModifyThickCom* command = ThickCommand();
  if (!command || !otherFace_ || currentRow_ < 1 || !otherFace_->GetShownElement()) return;
  QARListValQARISpecObject_var faces;
  faces.Append(QARISpecObject_var(otherFace_->GetShownElement()));
  command->RemoveFacesWithDifferentThickness(faces, 0);
  UpdateDim();
}

void QARPrtCreateThickPanel::OnReplaceOtherFace(QARCommand*, QARNotification*, void*) {
  QARPrtModifyThickCom* command = ThickCommand();
  if (command && otherFace_ && currentRow_ > 0)
    command->SetOtherFeatureToReplace(QARBaseUnknown_var(otherFace_->GetShownElement()));
}

void QARPrtCreateThickPanel::OnApplyToAll(QARCommand*, QARNotification*, void* data) {
  QARPrtModifyThickCom* command = ThickCommand();
  const QARIThick_var thick = Thick();
  if (!command || !thick || currentRow_ < 1) return;
  QARISpecObject_var source;
  QARIQvoParm_var parameter;
  thick->GetFaceAndThicknessParameter(currentRow_, source, parameter);
  QARListValQARISpecObject_var targets;
  QARRawCollint rows;
  if (data == applyToSelected_) {
    targets.Append(source);
    rows.Append(currentRow_);
  } else {
    targets = thick->GetOtherThicknessFaces();
  }
  QARBaseUnknown_var sourceFace(source.get());
  command->ApplyParmToFaces(targets, rows, sourceFace, currentRow_);
  callbacks_.RemoveAll();
  ManageParmCallbacks(true);
  ActivateField(0);
  UpdateDim();
}

void QARPrtCreateThickPanel::OnTangencyPropagationChanged(QARCommand*, QARNotification*, void*) {
  if (const QARIThick_var thick = Thick()) {
    thick->SetPropagationMode(tangency_->GetState() == QARDlgCheck ? 1 : 0);
    Journal("put_PropagationMode", thick->GetPropagationMode());
  }
  _Send(new QARPrtUpdatePropagationNotification());
}

void QARPrtCreateThickPanel::OnResetIgnoredFacesChanged(QARCommand*, QARNotification*, void*) {
  if (smoothing_.IsBuilt()) {
    Sensitive(reset_, false);
    Sensitive(smoothing_.Combo(), true);
  }
  _Send(new QARPrtTrimNotification());
}

void QARPrtCreateThickPanel::OnSmoothingModeSelected(QARCommand*, QARNotification*, void*) {
  if (const QARIThick_var thick = Thick()) {
    const int mode = smoothing_.SelectedMode();
    thick->SetSmoothingMode(mode);
    thick->SetRegularization(mode == 0 ? 0 : smoothing_.Regularization());
    Journal("put_SmoothingMode", mode);
    Journal("put_Regularization", thick->GetRegularization());
  }
  UpdateSmoothingFrame();
}

void QARPrtCreateThickPanel::OnAssembleResultChanged(QARCommand*, QARNotification*, void*) {
  if (const QARIThick_var thick = Thick()) {
    thick->SetAssembleResult(assemble_->GetState() == QARDlgUncheck ? 0 : 1);
    Journal("put_AssembleResult", thick->GetAssembleResult());
  }
}

void QARPrtCreateThickPanel::OnRegularizationChanged(QARCommand*, QARNotification*, void*) {
  if (const QARIThick_var thick = Thick()) {
    thick->SetRegularization(smoothing_.Regularization());
    Journal("put_Regularization", thick->GetRegularization());
  }
}

void QARPrtCreateThickPanel::OnThicknessParmChanged() {
  const QARIThick_var thick = Thick();
  QARPrtModifyCmd* command = QARPrtModifyCmd::GetCurrent();
  if (thick && command && thick->GetSmoothingMode() == 1 &&
      thick->GetMaximumDeviation() >= std::fabs(thick->GetDefaultThickness()))
    command->ManageError(new QARPrtThicknessInputError(0x20004, "PrtThicknessInp4", "QARPrtErrorMsg"));
  if (!fullTable_) {
    if (faces_ && !faces_->IsSelected()) _Send(new QARPrtReference1Notification());
    ActivateField(1);
  } else {
    if (otherFace_ && !otherFace_->IsSelected()) _Send(new QARPrtReference2Notification());
    ActivateField(0);
  }
  UpdateDim();
}

void QARPrtCreateThickPanel::OnOtherThicknessParmChanged() {
  if (otherFace_ && !otherFace_->IsSelected()) _Send(new QARPrtReference2Notification());
  if (const QARIThick_var thick = Thick(); thick && currentRow_ < 1) currentRow_ = thick->GetOtherThicknessFacesCount();
  ActivateField(0);
  UpdateDim();
}
