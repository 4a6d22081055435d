// The classic thickness panel: its frames by layout, variant and context, the table of the faces
// with their own thickness, the temporary thickness of the next such face, field activation, the
// options it writes into the thickness and the check of the maximum deviation against the
// thickness.
#include "thickness/QARPrtCreateThickPanel.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/panels/ControlCallbackTable.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/errors.h"
#include "qar/features/algoconfig.h"
#include "qar/features/draft.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "thickening/OptionJournal.h"
#include "thickening/SmoothingOptions.h"
#include "thickness/QARPrtModifyThickCom.h"
#include "thickness/ThicknessRecordName.h"

// The meta-class base is QARPrtDialog, not the direct C++ base ThickeningPanel, which declares no
// meta-class of its own.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateThickPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kSingleFieldStyle = 0x80000;
constexpr int kFullTableLevel = 110;
// The full table's list, of which the user selects several rows.
constexpr QARDlgStyle kFullTableListStyle = 0xc0000;

// Null when no command is current or the current one is of another type, so every caller tests the
// answer before using it.
QARPrtModifyThickCom* ThickCommand() { return dynamic_cast<QARPrtModifyThickCom*>(QARPrtModifyCmd::GetCurrent()); }

short ThicknessLevel(const QARISpecObject_var& feature) {
  auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(feature.get()));
  // Without a configuration the level is 0, below kFullTableLevel, so Build does not choose the
  // full table.
  return configuration ? static_cast<short>(configuration->GetModificationLevel(ModifThicknessID)) : short{0};
}

}  // namespace

QARPrtCreateThickPanel::QARPrtCreateThickPanel(const QARString& name, int contextCode, int moreFlag)
    : ThickeningPanel(name, moreFlag) {
  // When the user chooses another row, the label of the face shown before is removed; ShowRow
  // called from UpdateOtherFaces passes false and keeps it.
  rowChoiceDropsLabel_ = true;
  SetContext(contextCode);
  if (QARPrtRecordServices::IsInRecordMode()) {
    // The highest level is set before the levels are asked. A session that grants 2 but not 3 gets
    // the list layout without the full table; one that grants neither gets the older layout.
    QARPrtRecordServices::SetRecordLevel(kThicknessRecordName, 3);
    level3_ = QARPrtRecordServices::IsLevelGranted(kThicknessRecordName, 3);
    listLayout_ = level3_ || QARPrtRecordServices::IsLevelGranted(kThicknessRecordName, 2);
  }
  // Only the older layout puts the deviation part in the "More" frame. With a moreFlag of 0 the
  // parent stays null and NewDeviationFrame answers null.
  if (!listLayout_ && moreFlag != 0) deviationParent_ = GetMoreFrame();
  SetTitle(Text("ThicknessTitle", "Thickness Definition"));
}

QARPrtCreateThickPanel::~QARPrtCreateThickPanel() {
  // The subscriptions go before the temporary parameter, which the editor's subscription may still
  // refer to.
  callbacks_.RemoveAll();
  ManageMultiThickQvoParmLifeCycle(0);
}

QARString QARPrtCreateThickPanel::GetResourceFilename(int index) const {
  // Index 0 is this panel's own file and higher ones move down by one for the base, so index 2
  // here asks the base for its index 1.
  return index <= 0 ? QARString("QARPrtCreateThickPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

bool QARPrtCreateThickPanel::IsThickLevelGranted(int level) {
  return IsRecordLevelGranted(kThicknessRecordName, 3, level);
}

void QARPrtCreateThickPanel::Journal(const char* method, int value) const {
  JournalOption(feature_, OrvekThickness::ClassName(), OrvekThickness_var(feature_).get(), method, value);
}

QARListValQARISpecObject_var QARPrtCreateThickPanel::OtherFaces() const {
  const QARIThick_var thick = Thick();
  return thick ? thick->GetOtherThicknessFaces() : QARListValQARISpecObject_var();
}

std::vector<QARIQvoParm_var> QARPrtCreateThickPanel::FaceAndThicknesses(int row, QARISpecObject_var& face) const {
  QARIQvoParm_var parameter;
  if (const QARIThick_var thick = Thick()) thick->GetFaceAndThicknessParameter(row, face, parameter);
  // One element is answered even when its parameter is null, which matches the single editor in
  // otherEditors_. Row 0 stands for the default thickness.
  return {parameter};
}

QARIQvoParm_var QARPrtCreateThickPanel::MaximumDeviation() const {
  const QARIThick_var thick = Thick();
  return thick ? thick->GetMaximumDeviationParameter() : QARIQvoParm_var();
}

void QARPrtCreateThickPanel::SetFeature(const QARISpecObject_var& feature) {
  // Losing the feature ends the subscriptions and the temporary thickness, both of which were made
  // from it.
  if (!feature) {
    callbacks_.RemoveAll();
    ManageMultiThickQvoParmLifeCycle(0);
  }
  feature_ = feature;
  const QARIThick_var thick = Thick();
  // The older layout waits for ShowPanel to build it. An existing temporary thickness means this
  // step was already done for a feature without such faces.
  if (!listLayout_ || !thick || temporary_) return;
  currentRow_ = thick->GetOtherThicknessFacesCount();
  // Made before Build, because BuildListLayout binds the row's editor to temporary_ as it creates
  // it.
  if (currentRow_ < 1) ManageMultiThickQvoParmLifeCycle(1);
  Build();
}

void QARPrtCreateThickPanel::Build() {
  const QARIThick_var thick = Thick();
  // Either field is a sign that the controls exist, so repeated calls from SetFeature and
  // ShowPanel build them once.
  if (!thick || otherFace_ || otherFaces_) return;
  QARDlgFrame* main = GetMainFrame();
  fullTable_ = listLayout_ && level3_ && ThicknessLevel(feature_) >= kFullTableLevel;
  QARISpecObject_var none;
  QARIQvoParm_var defaultThickness;
  thick->GetFaceAndThicknessParameter(0, none, defaultThickness);
  if (GetContextType() == 4) {
    new QARDlgLabel(main, listLayout_ ? "ReferenceElementLabel2" : "ReferenceElementLabel", kLabelStyle);
    reference_ = new QARZVNUISelector(main, "ReferenceElement", kSingleFieldStyle);
    // The reference is only displayed here; SetSupportSelectorContent fills it and makes it
    // insensitive again.
    SetControlSensitive(reference_, false);
  }
  if (listLayout_)
    BuildListLayout(defaultThickness);
  else
    BuildOlderLayout(defaultThickness);
  BuildSmoothing(NewDeviationFrame(main), false);
  // Comes last because the subscriptions read the control pointers that the build steps above have
  // set.
  Subscribe();
}

// Every control in the main frame: the default thickness with its faces, then a field of the
// faces with their own thickness.
void QARPrtCreateThickPanel::BuildOlderLayout(const QARIQvoParm_var& defaultThickness) {
  const QARIThick_var thick = Thick();
  QARDlgFrame* main = GetMainFrame();
  thicknessLabel_ = new QARDlgLabel(main, "LabOffsetValue", kLabelStyle);
  thicknessLabel_->SetTitle(Text("ThicknessOffset", "Default thickness :"));
  thickness_ = new QARQvoParamFrame(main, "OffsetFrame", defaultThickness, kValueEditorStyle, "");
  new QARDlgLabel(main, "LabSelectFace", kLabelStyle);
  faces_ = new QARZVNUISelectorMulti(main, "ObjectFrame", kFieldStyle);
  faces_->SetContextualItem("QARZVNRemoveMenu", "");
  faces_->SetTitle(Text("DefaultThicknessFace", "Default Thickness Faces"));
  BuildOlderOtherFacesField(Text("OtherThicknessFace", "Other Thickness Faces"));
  UpdateDefaultFaces("");
  UpdateOtherFaces();
  // The presence of this check also matters later: ShowPanel disables the smoothing controls when
  // reset_ exists.
  if (thick->GetIgnoredFacesCount() > 0) reset_ = new QARDlgCheckButton(main, "Remove");
  if (GetContextType() == 4) {
    assemble_ = new QARDlgCheckButton(main, "Assemble Result");
    assemble_->SetTitle(Text("AssembleResultChkBtn.Title", "Assemble Result"));
  }
}

void QARPrtCreateThickPanel::BuildListLayout(const QARIQvoParm_var& defaultThickness) {
  const QARIThick_var thick = Thick();
  QARDlgFrame* main = GetMainFrame();
  // With the full table there is no default-face field and no default editor, so faces_,
  // thickness_ and thicknessLabel_ stay null and later code has to test them.
  if (!fullTable_) {
    auto* defaultFrame = new QARDlgFrame(main, "FrmDefThickFacesList", 0);
    new QARDlgLabel(defaultFrame, "LabSelectFace", kLabelStyle);
    faces_ = new QARZVNUISelectorMulti(defaultFrame, "ObjectFrame", kFieldStyle);
    faces_->SetContextualItem("QARZVNRemoveMenu", "");
    faces_->SetTitle(Text("DefaultThicknessFace", "Default Thickness Faces"));
    thicknessLabel_ = new QARDlgLabel(defaultFrame, "LabOffsetValue", kLabelStyle);
    thicknessLabel_->SetTitle(Text("ThicknessOffset2", "Default thickness :"));
    thickness_ = new QARQvoParamFrame(defaultFrame, "OffsetFrame", defaultThickness, kValueEditorStyle, "");
  }
  auto* otherFrame = new QARDlgFrame(main, "FrmOthThickFacesList", 0);
  otherFrame->SetTitle(
      QARMsgCatalog::BuildMessage("QARPrtCreateThickPanel", fullTable_ ? "ThicknessTitle" : "OtherThicknessTitle"));
  BuildOtherFaceField(otherFrame, kSingleFieldStyle);
  new QARDlgLabel(otherFrame, "LabMultiThickOffsetValue", kLabelStyle);
  // temporary_ is null when the feature already has faces of its own; UpdateOtherFaces at the end
  // of this method then binds the editor to the last row's thickness.
  otherThickness_ = EditorOf(otherFrame, "MultiOffsetFrame", temporary_);
  otherEditors_ = {otherThickness_};
  table_ = std::make_unique<OtherThicknessList>(
      otherFrame, Texts(),
      std::vector<OtherThicknessList::Column>{
          {"No.", 2}, {"Other Thickness Faces", fullTable_ ? 13 : 12}, {"Other Thickness", 6}},
      fullTable_ ? 5 : 4, kTableStyle, fullTable_ ? kFullTableListStyle : 0);
  if (fullTable_) table_->Field()->SetContextualItem("QARZVNRemoveMenu", "");
  BuildRowButtons(otherFrame);
  if (fullTable_) {
    applyToAll_ = new QARDlgPushButton(otherFrame, "ApplyToAll");
    applyToSelected_ = new QARDlgPushButton(otherFrame, "ApplyToSel");
    tangency_ = new QARDlgCheckButton(otherFrame, "TanProp");
    // Set from the feature before Subscribe runs, so the handler is not yet attached when the
    // check takes its first state.
    tangency_->SetState(thick->GetPropagationMode() == 1 ? QARDlgCheck : QARDlgUncheck, 0);
  }
  const bool volume = GetContextType() == 4;
  // The frame is created only if at least one of its two checks will be put in it.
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
  // With no rows, subscribing is enough, as the editor already holds the temporary thickness.
  // UpdateOtherFaces would also activate the other faces' field, which is left to ShowPanel.
  if (currentRow_ < 1)
    ManageParmCallbacks(true);
  else
    UpdateOtherFaces();
}

void QARPrtCreateThickPanel::Subscribe() {
  using P = QARPrtCreateThickPanel;
  const char* push = QARDlgPushButton::GetPushBActivateNotification();
  const char* check = QARDlgCheckButton::GetChkBModifyNotification();
  // The pointers depend on the layout: faces_ is null with the full table, while the two apply
  // buttons and the tangency check below are null without it.
  AddControlCallbacks(*this,
                      {{faces_, QARZVNUISelector::GetActivateNotification(), &P::OnDefaultFacesFieldSelected},
                       {faces_, QARZVNUIRemoveNotification::ClassName(), &P::OnRemoveDefaultFace},
                       {faces_, QARZVNUIReplaceNotification::ClassName(), &P::OnReplaceDefaultFace},
                       {faces_, QARZVNUIPushCloseButtonNotification::ClassName(), &P::OnDefaultFacesListClosed}});
  SubscribeOtherFaces(static_cast<QARNotificationMethod>(&P::OnOtherFacesListClosed));
  AddControlCallbacks(*this, {{applyToAll_, push, &P::OnApplyToAll},
                              {applyToSelected_, push, &P::OnApplyToSelected},
                              {tangency_, check, &P::OnTangencyPropagationChanged},
                              {reset_, check, &P::OnResetIgnoredFacesChanged},
                              {assemble_, check, &P::OnAssembleResultChanged}});
  // The null answer tells Subscribe to leave out the constant-thickness check, which this panel
  // builds without.
  smoothing_.Subscribe<P>(*this, &P::OnSmoothingModeSelected, nullptr, &P::OnRegularizationChanged);
}

void QARPrtCreateThickPanel::ShowPanel() {
  // The older layout is first built here; on later calls Build returns at once.
  if (!listLayout_ && feature_) Build();
  SetVisibility(QARDlgShow);
  if (fullTable_) {
    _Send(new QARPrtReference2Notification());
  } else {
    _Send(new QARPrtReference1Notification());
  }
  // The full table has no default-face field, so its other faces' field becomes active; the other
  // variants start with the default faces.
  ActivateField(fullTable_ ? 0 : 1);
  // While ignored faces wait to be reset, smoothing cannot be chosen; OnResetIgnoredFacesChanged
  // makes the combo sensitive again.
  if (reset_)
    smoothing_.Disable();
  else
    UpdateSmoothingFrame();
  // Needed after ActivateField(0), which returns before it touches the buttons when there is no
  // current row.
  if (currentRow_ < 1) SetRowButtonsSensitivity(false);
}

void QARPrtCreateThickPanel::UpdateSmoothingFrame() {
  const QARIThick_var thick = Thick();
  // The 0 is the constant thickness, for which this panel has no check. A smoothed mode answers
  // true and opens the "More" part.
  if (thick && smoothing_.Show(thick->GetSmoothingMode(), thick->GetRegularization(), 0)) SetMoreVisibility(2);
}

// 1: the default-thickness faces' field; 0: the faces with their own thickness, with the current
// row chosen in the table (the full table keeps several rows the user chose).
void QARPrtCreateThickPanel::ActivateField(int field) {
  if (field == 1) {
    if (faces_) faces_->SetSelect();
    ClearOtherFacesSelection();
    SetRowButtonsSensitivity(false);
    return;
  }
  if (faces_) faces_->ClearSelect();
  if (otherFaces_) otherFaces_->SetSelect();
  if (!otherFace_) return;
  otherFace_->SetSelect();
  std::vector<int> rows = table_->SelectedRows();
  // In the full table, rows 2 and 4 chosen together are kept. A single chosen row 2 with current
  // row 3 becomes row 3, so the table agrees with the editor. With no current row the selection is
  // emptied.
  if (!fullTable_ || rows.size() <= 1) rows = currentRow_ > 0 ? std::vector<int>{currentRow_} : std::vector<int>{};
  table_->Select(rows);
  if (fullTable_ && currentRow_ > 0) table_->MarkCurrent(currentRow_);
  if (currentRow_ < 1) return;
  SetRowButtonsSensitivity(true);
  if (fullTable_ && rows.empty()) {
    SetControlSensitive(removeFace_, false);
    SetControlSensitive(replaceFace_, false);
  } else if (fullTable_ && rows.size() > 1) {
    // Replacing works on the one face shown in the face field, so it is off for several rows,
    // while removing takes them all and stays on.
    SetControlSensitive(replaceFace_, false);
  }
}

void QARPrtCreateThickPanel::SetRowButtonsSensitivity(bool sensitive) {
  for (QARDialog* button : std::initializer_list<QARDialog*>{removeFace_, replaceFace_, applyToAll_, applyToSelected_})
    SetControlSensitive(button, sensitive);
}

// ---------------------------------------------------------------------------------------------
// Faces
// ---------------------------------------------------------------------------------------------
void QARPrtCreateThickPanel::UpdateDefaultFaces(const QARUnicodeString&) {
  const QARIThick_var thick = Thick();
  if (faces_ && thick) FillFacesField(faces_, thick->GetFacesToThicken());
}

void QARPrtCreateThickPanel::UpdateOtherFaces() {
  if (!Thick()) return;
  const int count = RefillOtherFaces();
  // -1 means the older field was filled, or there is no table; the row and subscription steps
  // below are for the table alone.
  if (count < 0) return;
  if (count == 1) ManageMultiThickQvoParmLifeCycle(0);
  // Comes before ManageParmCallbacks, which subscribes the parameter the editor holds; in the
  // other order the previous row's parameter would be followed.
  if (count > 0) ShowRow(count, false);
  ManageParmCallbacks(true);
  ActivateField(0);
  UpdateDim();
}

// The face passed in is not used: the field is filled again from the feature, which must have
// dropped the face before this call.
void QARPrtCreateThickPanel::RemoveDefaultFaceInList(const QARISpecObject_var&) {
  UpdateDefaultFaces("");
  if (faces_) faces_->SetSelect();
  UpdateDim();
}

// The table is refilled from the thickness, which no longer holds the face: its row goes, whatever
// name it showed (two faces may show the same), and the last remaining row becomes current; the
// temporary thickness stands in again when none is left.
void QARPrtCreateThickPanel::RemoveOtherFaceInMultiTable(const QARISpecObject_var&, const QARUnicodeString&) {
  ShowOtherFacesAfterWithdrawal();
}

void QARPrtCreateThickPanel::StandInTemporaryThicknesses() {
  // Creates the parameter if there is none, so that the editor is bound to it and not to a null
  // one.
  ManageMultiThickQvoParmLifeCycle(1);
  BindOtherEditors({temporary_});
}

void QARPrtCreateThickPanel::ClearOtherFacesSelection() {
  if (otherFaces_) otherFaces_->ClearSelect();
  if (otherFace_) otherFace_->ClearSelect();
  if (table_) table_->ClearSelection();
}

// The older layout's one editor edits the default thickness or that of a face.
void QARPrtCreateThickPanel::SetThicknessEditorParm(const QARIQvoParm_var& parameter, const int& isDefault) {
  // isDefault affects only the label; the parameter is bound as given in both cases.
  if (thickness_) thickness_->SetParameter(parameter, kEditorBinding);
  if (thicknessLabel_)
    thicknessLabel_->SetTitle(isDefault != 0
                                  ? Text("ThicknessOffset", "Default thickness :")
                                  : Text(fullTable_ ? "OtherThickness2" : "OtherThickness", "Other thickness :"));
}

double QARPrtCreateThickPanel::GetOtherFaceCurrentThickness() const {
  const QARIQvoParm_var parameter = otherThickness_ ? otherThickness_->GetParameter() : QARIQvoParm_var();
  // Without an editor or a parameter the answer is 1.0, the same number a temporary thickness is
  // created with.
  return parameter ? parameter->GetRealValue() : 1.0;
}

void QARPrtCreateThickPanel::SetSupportSelectorContent(const QARISpecObject_var& support) {
  if (!reference_) return;
  reference_->SetFeature(support.get(), "");
  SetControlSensitive(reference_, false);
}

void QARPrtCreateThickPanel::SetAssembleResultSensitivity(int sensitivity) {
  if (assemble_) assemble_->SetSensitivity(sensitivity);
}

void QARPrtCreateThickPanel::SetAssembleResultState(int state) {
  // Only 1 checks it; any other state unchecks it.
  if (assemble_) assemble_->SetState(state == 1 ? QARDlgCheck : QARDlgUncheck, 0);
}

// The thickness offered for the next other-thickness face: the default thickness.
void QARPrtCreateThickPanel::ManageMultiThickQvoParmLifeCycle(int create) {
  const QARIThick_var thick = Thick();
  // An existing temporary thickness is kept, so a value the user has typed is not overwritten by a
  // second call.
  if (create != 0 && thick && !temporary_) {
    temporary_ = QARIQvoParm_var::Adopt(QARCreateParameter(strLength1, QARParmLength, 1.0));
    // The 1.0 above is only a start value: with a default thickness of 2.5 the parameter offered
    // is 2.5. It is a copy of the value, so editing it leaves the default as it is.
    temporary_->Valuate(thick->GetDefaultThickness());
    return;
  }
  if (create == 0) temporary_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The user's actions
// ---------------------------------------------------------------------------------------------
void QARPrtCreateThickPanel::OnDefaultFacesFieldSelected(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtReference1Notification());
  ActivateField(1);
}

void QARPrtCreateThickPanel::OnRemoveDefaultFace(QARCommand*, QARNotification* notification, void*) {
  auto* remove = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  // Both have to be there: a current command of the right kind and a notification that names the
  // faces.
  if (QARPrtModifyThickCom* command = ThickCommand(); command && remove)
    command->WithdrawFacesToThicken(remove->GetSpecsToRemove(), 0);
  UpdateDim();
}

void QARPrtCreateThickPanel::OnReplaceDefaultFace(QARCommand*, QARNotification*, void*) {
  QARPrtModifyThickCom* command = ThickCommand();
  const QARListValQARISpecObject_var selected = faces_ ? faces_->GetSelectedFeatures() : QARListValQARISpecObject_var();
  // One face at a time can be replaced, so an empty or a multiple selection is ignored.
  if (command && selected.Size() == 1) command->SetDefaultFeatureToReplace(QARBaseUnknown_var(selected[1].get()));
}

void QARPrtCreateThickPanel::OnDefaultFacesListClosed(QARCommand*, QARNotification*, void*) {
  if (QARPrtModifyThickCom* command = ThickCommand()) command->ResetDefaultFeatureToReplace();
}

// The older layout's list panel names the faces to remove; the table removes its selected rows.
void QARPrtCreateThickPanel::OnRemoveOtherFace(QARCommand*, QARNotification* notification, void*) {
  QARPrtModifyThickCom* command = ThickCommand();
  const QARIThick_var thick = Thick();
  if (!command || !thick) return;
  QARListValQARISpecObject_var faces;
  if (auto* remove = dynamic_cast<QARZVNUIRemoveNotification*>(notification); otherFaces_ && remove) {
    faces = remove->GetSpecsToRemove();
  } else if (otherFace_ && currentRow_ > 0) {
    const QARListValQARISpecObject_var listed = thick->GetOtherThicknessFaces();
    // The rows are turned into faces before the command runs, because a removal can refill the
    // table and renumber its rows. Rows outside the feature's list are skipped.
    for (int row : table_->SelectedRows())
      if (row >= 1 && row <= listed.Size()) faces.Append(listed[row]);
  }
  // All faces go in one call, and an empty list makes none.
  if (faces.Size() > 0) command->RemoveFacesWithDifferentThickness(faces, 0);
  UpdateDim();
}

void QARPrtCreateThickPanel::OnReplaceOtherFace(QARCommand*, QARNotification*, void*) {
  QARPrtModifyThickCom* command = ThickCommand();
  if (command && otherFaces_) {
    const QARListValQARISpecObject_var selected = otherFaces_->GetSelectedFeatures();
    if (selected.Size() == 1) command->SetOtherFeatureToReplace(QARBaseUnknown_var(selected[1].get()));
    return;
  }
  // The face field shows the current row's face, so that face is the one to replace, whatever else
  // is selected in the table.
  if (command && otherFace_ && currentRow_ > 0)
    command->SetOtherFeatureToReplace(QARBaseUnknown_var(otherFace_->GetShownElement()));
}

void QARPrtCreateThickPanel::OnOtherFacesListClosed(QARCommand*, QARNotification*, void*) {
  if (QARPrtModifyThickCom* command = ThickCommand()) command->ResetOtherFeatureToReplace();
}

void QARPrtCreateThickPanel::OnApplyToAll(QARCommand*, QARNotification*, void*) { ApplyToFaces(false); }

void QARPrtCreateThickPanel::OnApplyToSelected(QARCommand*, QARNotification*, void*) { ApplyToFaces(true); }

// The thickness of the current row goes to every face, or to the faces of the selected rows.
void QARPrtCreateThickPanel::ApplyToFaces(bool selectedOnly) {
  QARPrtModifyThickCom* command = ThickCommand();
  const QARIThick_var thick = Thick();
  if (!command || !thick || !table_ || currentRow_ < 1) return;
  QARISpecObject_var source;
  QARIQvoParm_var parameter;
  // Only the source face is passed on; the command gets it together with the current row's number.
  thick->GetFaceAndThicknessParameter(currentRow_, source, parameter);
  const QARListValQARISpecObject_var listed = thick->GetOtherThicknessFaces();
  QARListValQARISpecObject_var targets;
  QARRawCollint rows;
  if (selectedOnly) {
    // targets and rows grow together, so entry n of both is the same face. For every face, rows
    // stays empty.
    for (int row : table_->SelectedRows()) {
      if (row < 1 || row > listed.Size()) continue;
      targets.Append(listed[row]);
      rows.Append(row);
    }
    // Stops before the command when no valid row is selected, since an empty rows is also what the
    // call for every face passes.
    if (rows.Size() == 0) return;
  } else {
    targets = listed;
  }
  QARBaseUnknown_var sourceFace(source.get());
  command->ApplyParmToFaces(targets, rows, sourceFace, currentRow_);
  // Every row is rewritten, not only the targets, since mode 1 ignores the row given.
  RewriteThicknessColumns(1, 0);
  // Dropped first because ManageParmCallbacks(true) does nothing while subscriptions exist.
  callbacks_.RemoveAll();
  ManageParmCallbacks(true);
  ActivateField(0);
  UpdateDim();
}

void QARPrtCreateThickPanel::OnTangencyPropagationChanged(QARCommand*, QARNotification*, void*) {
  if (const QARIThick_var thick = Thick()) {
    thick->SetPropagationMode(tangency_->GetState() == QARDlgCheck ? 1 : 0);
    // The value is read back from the feature, so the journal holds what was accepted and not what
    // was asked.
    Journal("put_PropagationMode", thick->GetPropagationMode());
  }
  _Send(new QARPrtUpdatePropagationNotification());
}

void QARPrtCreateThickPanel::OnResetIgnoredFacesChanged(QARCommand*, QARNotification*, void*) {
  if (smoothing_.IsBuilt()) {
    // The reset can be chosen once: its check becomes insensitive and the smoothing combo
    // sensitive. The other smoothing controls follow when a mode is chosen.
    SetControlSensitive(reset_, false);
    SetControlSensitive(smoothing_.Combo(), true);
  }
  _Send(new QARPrtTrimNotification());
}

void QARPrtCreateThickPanel::OnSmoothingModeSelected(QARCommand*, QARNotification*, void*) {
  if (const QARIThick_var thick = Thick())
    GiveSmoothingMode(thick, smoothing_.SelectedLine(), smoothing_.Regularization(), JournalOfOptions());
  // Shows the feature's values again, so the controls follow the regularisation that the mode has
  // just implied.
  UpdateSmoothingFrame();
}

void QARPrtCreateThickPanel::OnAssembleResultChanged(QARCommand*, QARNotification*, void*) {
  if (const QARIThick_var thick = Thick()) {
    // Any state other than unchecked counts as 1.
    thick->SetAssembleResult(assemble_->GetState() == QARDlgUncheck ? 0 : 1);
    Journal("put_AssembleResult", thick->GetAssembleResult());
  }
}

void QARPrtCreateThickPanel::OnRegularizationChanged(QARCommand*, QARNotification*, void*) {
  if (const QARIThick_var thick = Thick()) GiveRegularization(thick, smoothing_.Regularization(), JournalOfOptions());
}

void QARPrtCreateThickPanel::OnThicknessParmChanged() {
  const QARIThick_var thick = Thick();
  QARPrtModifyCmd* command = QARPrtModifyCmd::GetCurrent();
  // Checked for manual smoothing only. The thickness may be negative, hence the absolute value: a
  // deviation of 0.5 with a thickness of -0.5 gives 0.5 >= 0.5 and is reported. The values are not
  // changed and the steps below still run.
  if (thick && command && thick->GetSmoothingMode() == 1 &&
      thick->GetMaximumDeviation() >= std::fabs(thick->GetDefaultThickness()))
    command->ManageError(new QARPrtThicknessInputError(0x20004, "PrtThicknessInp4", "QARPrtErrorMsg"));
  if (!fullTable_) {
    // Sent only when the field is not yet active, so typing in the editor does not announce the
    // same change of field again.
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
  // Without a current row the last face is taken. If there are no faces this stays 0 and the call
  // below writes no row, as when the temporary thickness is being edited.
  if (const QARIThick_var thick = Thick(); thick && currentRow_ < 1) currentRow_ = thick->GetOtherThicknessFacesCount();
  // Mode 2 rewrites the edited row alone.
  RewriteThicknessColumns(2, currentRow_);
  ActivateField(0);
  UpdateDim();
}
