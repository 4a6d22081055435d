// The classic shell panel: its frames and controls in either layout, the table of the faces with
// other thicknesses, the temporary thickness parameters of the next such face, field activation,
// the options it writes into the shell and the checks of the thickness values.
#include "shell/QARPrtCreateShellPanel.h"

#include <cmath>
#include <utility>

#include "framework/commands/OneElementList.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/panels/ControlCallbackTable.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/errors.h"
#include "qar/features/draft.h"
#include "qar/features/part.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "shell/QARPrtModifyShellCom.h"
#include "shell/ShellRecordName.h"
#include "shell/ShellThicknessCheck.h"
#include "thickening/OptionJournal.h"
#include "thickening/SmoothingOptions.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateShellPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr int kTableLines = 4;

// The shell command the panel acts on directly: the current definition command when it is one.
QARPrtModifyShellCom* ShellCommand() { return dynamic_cast<QARPrtModifyShellCom*>(QARPrtModifyCmd::GetCurrent()); }

// An unset handle yields the fallback, so a caller gets a usable number even from an editor that
// is bound to no parameter.
double StoredValue(const QARIQvoParm_var& parameter, double otherwise) {
  return parameter ? parameter->GetRealValue() : otherwise;
}

}  // namespace

QARPrtCreateShellPanel::QARPrtCreateShellPanel(const QARString& name, int moreFlag) : ThickeningPanel(name, moreFlag) {
  // The layout is decided once, here, and the rest of the panel branches on it: level 2 of the
  // shell's record name gives the list layout, anything less the older one.
  listLayout_ = IsShellLevelGranted(2);
  // Only the older layout sends the deviation controls to the More frame, and only when the caller
  // asked for one with a nonzero flag.
  if (!listLayout_ && moreFlag != 0) deviationParent_ = GetMoreFrame();
  SetTitle(Text("ShellTitle", "Shell Definition"));
  // The name carries the context: the command passes this one for a volume, and Build creates the
  // support field only in context 4.
  if (name == "ShellPanelVolume") SetContext(4);
}

// The callbacks are withdrawn while the temporary parameters still exist; SetThickness(0) then
// drops the panel's handles to them.
QARPrtCreateShellPanel::~QARPrtCreateShellPanel() {
  ManageParmCallbacks(false);
  SetThickness(0);
}

// Index 0 or below names this class's own file; higher ones are shifted down by one for the base,
// so index 1 here is the base's index 0.
QARString QARPrtCreateShellPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtCreateShellPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

bool QARPrtCreateShellPanel::IsShellLevelGranted(int level) { return IsRecordLevelGranted(kShellRecordName, 2, level); }

// The temporary handle lives until the end of the statement, long enough for the call that
// receives its raw pointer.
void QARPrtCreateShellPanel::Journal(const char* method, int value) const {
  JournalOption(feature_, OrvekShell::ClassName(), OrvekShell_var(feature_).get(), method, value);
}

QARListValQARISpecObject_var QARPrtCreateShellPanel::OtherFaces() const {
  const QARIShell_var shell = Shell();
  return shell ? shell->GetOtherThicknessFaces() : QARListValQARISpecObject_var();
}

// The result has two entries, inside first and outside second; without a shell both are null and
// face is left as it was. Row 0 is the default pair, and the faces with other thicknesses count
// from 1.
std::vector<QARIQvoParm_var> QARPrtCreateShellPanel::FaceAndThicknesses(int row, QARISpecObject_var& face) const {
  QARIQvoParm_var inside;
  QARIQvoParm_var outside;
  if (const QARIShell_var shell = Shell()) shell->GetFaceAndThicknessParameters(row, face, inside, outside);
  return {inside, outside};
}

QARIQvoParm_var QARPrtCreateShellPanel::MaximumDeviation() const {
  const QARIShell_var shell = Shell();
  return shell ? shell->GetMaximumDeviationParameter() : QARIQvoParm_var();
}

// ---------------------------------------------------------------------------------------------
// The feature and the controls
// ---------------------------------------------------------------------------------------------
void QARPrtCreateShellPanel::SetFeature(const QARISpecObject_var& feature) {
  // A null feature ends the panel's work on a shell: callbacks and temporary parameters go while
  // feature_ still holds the old one.
  if (!feature) {
    ManageParmCallbacks(false);
    SetThickness(0);
  }
  feature_ = feature;
  const QARIShell_var shell = Shell();
  // The older layout stops here and is built by ShowPanel instead. An existing temporary parameter
  // also ends the call, so giving the feature again while the pair stands in does not rebuild
  // anything.
  if (!listLayout_ || !shell || temporaryInside_ || temporaryOutside_) return;
  // The last row becomes current: with three such faces it is row 3. With none, the temporary pair
  // has to exist before Build, because the editors of the other-thickness frame are created on it.
  currentRow_ = shell->GetOtherThicknessFacesCount();
  if (currentRow_ < 1) SetThickness(1);
  Build();
}

void QARPrtCreateShellPanel::Build() {
  const QARIShell_var shell = Shell();
  // inside_ doubles as the mark that the controls exist, so a second call, as from a repeated
  // ShowPanel, returns before creating them again.
  if (!shell || inside_) return;
  QARDlgFrame* main = GetMainFrame();
  QARISpecObject_var none;
  QARIQvoParm_var defaultInside;
  QARIQvoParm_var defaultOutside;
  // Row 0 asks for the default thicknesses; the face output only fills the signature and is not
  // used afterwards.
  shell->GetFaceAndThicknessParameters(0, none, defaultInside, defaultOutside);
  if (listLayout_) {
    defaultFrame_ = new QARDlgFrame(main, "FrmDefThickFacesList", 0);
    otherFrame_ = new QARDlgFrame(main, "FrmOthThickFacesList", 0);
  }
  deviationFrame_ = NewDeviationFrame(main);
  // The reset check exists only when the shell ignored a face in either list, for example 0 + 2 >
  // 0. Otherwise reset_ stays null, which ShowPanel reads as leave to show the smoothing options
  // at once.
  if (shell->GetIgnoredFaces(1).Size() + shell->GetIgnoredFaces(2).Size() > 0)
    reset_ = new QARDlgCheckButton(listLayout_ ? new QARDlgFrame(main, "FrmDefaultOption", 0) : main, "Remove");
  QARDlgFrame* defaults = listLayout_ ? defaultFrame_ : main;
  new QARDlgLabel(defaults, "_LabObjectFace", kLabelStyle);
  faces_ = new QARZVNUISelectorMulti(defaults, "ObjectFrame", kFieldStyle);
  faces_->SetContextualItem("QARZVNRemoveMenu", "");
  faces_->SetTitle(Text("FrmRoot.FrmMain.ObjectFrame.Title", "Faces to remove"));
  insideLabel_ = new QARDlgLabel(defaults, "_LabIntOffsetValue", kLabelStyle);
  inside_ = EditorOf(defaults, "ShellIntOffset", defaultInside);
  outsideLabel_ = new QARDlgLabel(defaults, "_LabExtOffsetValue", kLabelStyle);
  outside_ = EditorOf(defaults, "ShellExtOffset", defaultOutside);
  if (listLayout_) {
    BuildOtherThicknessFrame();
  } else {
    BuildOlderOtherFacesField(Text("FrmRoot.FrmMain.ObjectMultiThickFrame.Title", "Faces with different thickness"));
  }
  if (GetContextType() == 4) {
    new QARDlgLabel(main, listLayout_ ? "LabSupObjectFace2" : "LabSupObjectFace", kLabelStyle);
    support_ = new QARZVNUISelector(main, "SupObjectFrame", kFieldStyle);
  }
  // Counted again because SetFeature returns before setting the row in the older layout.
  currentRow_ = shell->GetOtherThicknessFacesCount();
  // An empty list layout already has its editors on the temporary pair and needs only the
  // callbacks. In the other cases UpdateOtherFaces fills the rows, and it sets the callbacks
  // itself when there is at least one.
  if (listLayout_ && currentRow_ < 1)
    ManageParmCallbacks(true);
  else
    UpdateOtherFaces();
  UpdateFacesToRemove("");
  BuildSmoothing(deviationFrame_, true);
  // Subscribing comes last because it dereferences faces_ and hands over the controls made above.
  Subscribe();
}

// The list layout's frame of the faces with other thicknesses: the current row's face and its
// two thicknesses, the table of every such face and the buttons that act on the current row.
void QARPrtCreateShellPanel::BuildOtherThicknessFrame() {
  BuildOtherFaceField(otherFrame_, kFieldStyle);
  // The temporary handles are null when the shell already has such faces; Build then shows the
  // last row through UpdateOtherFaces.
  otherInside_ = EditorOf(otherFrame_, "ShellIntMultiOffset", temporaryInside_);
  new QARDlgLabel(otherFrame_, "LabMultiIntOffsetValue", kLabelStyle);
  otherOutside_ = EditorOf(otherFrame_, "ShellExtMultiOffset", temporaryOutside_);
  new QARDlgLabel(otherFrame_, "LabMultiExtOffsetValue", kLabelStyle);
  // Inside comes before outside, the order in which FaceAndThicknesses and
  // StandInTemporaryThicknesses give their pairs; swapping the editors here would exchange the two
  // thicknesses.
  otherEditors_ = {otherInside_, otherOutside_};
  table_ = std::make_unique<OtherThicknessList>(
      otherFrame_, Texts(),
      std::vector<OtherThicknessList::Column>{
          {"No.", 2}, {"Faces", 10}, {"Inside Thickness", 8}, {"Ouside Thickness", 8}},
      kTableLines, kTableStyle);
  BuildRowButtons(otherFrame_);
}

void QARPrtCreateShellPanel::Subscribe() {
  using P = QARPrtCreateShellPanel;
  // Activating the field and choosing a line in its list lead to the same handler, so either
  // gesture makes the faces to remove the active field.
  AddControlCallbacks(*this, {{faces_, QARZVNUISelector::GetActivateNotification(), &P::OnFacesToRemoveFieldSelected},
                              {faces_->GetZVNSelectorList(), QARDlgSelectorList::GetListSelectNotification(),
                               &P::OnFacesToRemoveFieldSelected},
                              {faces_, QARZVNUIRemoveNotification::ClassName(), &P::OnRemoveFaceToRemove},
                              {faces_, QARZVNUIReplaceNotification::ClassName(), &P::OnReplaceFaceToRemove},
                              {faces_, QARZVNUIPushCloseButtonNotification::ClassName(), &P::OnSelectorListClosed}});
  SubscribeOtherFaces(static_cast<QARNotificationMethod>(&P::OnSelectorListClosed));
  AddControlCallbacks(*this,
                      {{reset_, QARDlgCheckButton::GetChkBModifyNotification(), &P::OnResetIgnoredFacesChanged}});
  smoothing_.Subscribe<P>(*this, &P::OnSmoothingModeSelected, &P::OnConstantThicknessChanged,
                          &P::OnRegularizationChanged);
}

void QARPrtCreateShellPanel::ShowPanel() {
  // SetFeature leaves the older layout unbuilt, so its controls and callbacks are made on showing.
  if (!listLayout_ && feature_) {
    Build();
    ManageParmCallbacks(true);
  }
  // The command's agent for the faces to remove waits for this notification, so command and panel
  // start in the same field.
  _Send(new QARPrtReference1Notification());
  ActivateFacesToRemoveField();
  ClearOtherFacesFieldAndRows();
  SetRowButtonsSensitivity(false);
  // While the reset check is offered the smoothing options stay disabled;
  // OnResetIgnoredFacesChanged enables the mode combo once the user has worked the check.
  if (reset_)
    smoothing_.Disable();
  else
    UpdateSmoothingFrame();
  SetVisibility(QARDlgShow);
}

void QARPrtCreateShellPanel::UpdateSmoothingFrame() {
  const QARIShell_var shell = Shell();
  // The controls are filled from what the shell stores, not from what the user last chose, and the
  // More part is touched only when Show returns true.
  if (shell && smoothing_.Show(shell->GetSmoothingMode(), shell->GetRegularization(), shell->GetConstantThickness()))
    SetMoreVisibility(2);
}

// ---------------------------------------------------------------------------------------------
// Faces
// ---------------------------------------------------------------------------------------------
void QARPrtCreateShellPanel::UpdateFacesToRemove(const QARUnicodeString&) {
  // The kind is ignored: the field is refilled whole from the shell each time, and nothing happens
  // before Build has created it.
  const QARIShell_var shell = Shell();
  if (faces_ && shell) FillFacesField(faces_, shell->GetFacesToRemove());
}

void QARPrtCreateShellPanel::SetFacesToRemove(const QARUnicodeString& kind) { UpdateFacesToRemove(kind); }

void QARPrtCreateShellPanel::UpdateOtherFaces() {
  if (!Shell()) return;
  const int count = RefillOtherFaces();
  // A negative count ends the update before the current row, the buttons or the dimensions are
  // touched.
  if (count < 0) return;
  if (count == 1) SetThickness(0);
  // The last row is the one shown, so with a count of 3 the panel moves to row 3 and the
  // other-thickness field becomes active. With 0 no field changes.
  if (count > 0) {
    ShowRow(count, false);
    ManageParmCallbacks(true);
    ActivateOtherFacesField();
  }
  SetRowButtonsSensitivity(currentRow_ > 0);
  UpdateDim();
}

// The table is refilled from the shell, which no longer holds the face: its row goes, whatever
// name it showed, and the last remaining row becomes current; the temporary parameters stand in
// again when none is left.
void QARPrtCreateShellPanel::RemoveOtherFaceInMultiTable(const QARISpecObject_var&) { ShowOtherFacesAfterWithdrawal(); }

void QARPrtCreateShellPanel::StandInTemporaryThicknesses() {
  // An existing pair is kept, so values already typed into it survive; a new one starts at 1.0
  // inside and 0.0 outside.
  SetThickness(1);
  BindOtherEditors({temporaryInside_, temporaryOutside_});
}

// The older layout's one pair of editors edits the default thicknesses or those of a face.
void QARPrtCreateShellPanel::SetThicknessEditorsParm(const QARIQvoParm_var& inside, const QARIQvoParm_var& outside,
                                                     const int& isDefault) {
  // The flag changes only the captions: nonzero gives the default texts, 0 the other ones, while
  // the parameters are bound in both cases.
  if (inside_) inside_->SetParameter(inside, kEditorBinding);
  if (outside_) outside_->SetParameter(outside, kEditorBinding);
  if (insideLabel_)
    insideLabel_->SetTitle(isDefault != 0 ? Text("ShellIntOffset", "Default Internal Thickness :")
                                          : Text("OtherIntThickness", "Other Internal Thickness :"));
  if (outsideLabel_)
    outsideLabel_->SetTitle(isDefault != 0 ? Text("ShellExtOffset", "Default External Thickness :")
                                           : Text("OtherExtThickness", "Other External Thickness :"));
}

void QARPrtCreateShellPanel::SetRowButtonsSensitivity(bool sensitive) {
  SetControlSensitive(removeFace_, sensitive);
  SetControlSensitive(replaceFace_, sensitive);
}

void QARPrtCreateShellPanel::ClearFacesToRemoveSelection() {
  if (faces_) faces_->ClearSelect();
}

void QARPrtCreateShellPanel::ClearOtherFacesSelection() {
  // The older layout has otherFaces_ and the list layout otherFace_; testing both lets one method
  // serve either.
  if (otherFaces_) otherFaces_->ClearSelect();
  if (otherFace_) otherFace_->ClearSelect();
}

void QARPrtCreateShellPanel::ClearOtherFacesFieldAndRows() {
  ClearOtherFacesSelection();
  if (table_) table_->ClearSelection();
}

void QARPrtCreateShellPanel::ActivateOtherFacesField() {
  ClearFacesToRemoveSelection();
  if (support_) support_->ClearSelect();
  if (otherFaces_) otherFaces_->SetSelect();
  // The rest concerns the list layout alone. table_ needs no test of its own because the same
  // build step creates it together with otherFace_.
  if (!otherFace_) return;
  otherFace_->SetSelect();
  table_->SelectOnly(currentRow_);
  SetRowButtonsSensitivity(currentRow_ > 0);
}

void QARPrtCreateShellPanel::ActivateFacesToRemoveField() {
  // The other-thickness field is left as it is; the callers here follow up with
  // ClearOtherFacesFieldAndRows so that two fields are not active together.
  if (support_) support_->ClearSelect();
  if (faces_) faces_->SetSelect();
}

void QARPrtCreateShellPanel::GetOtherFaceCurrentThickness(double& inside, double& outside) const {
  // The older layout has no such editors and reports 1.0 and 0.0, the same values a fresh
  // temporary pair holds.
  inside = otherInside_ ? StoredValue(otherInside_->GetParameter(), 1.0) : 1.0;
  outside = otherOutside_ ? StoredValue(otherOutside_->GetParameter(), 0.0) : 0.0;
}

int QARPrtCreateShellPanel::GetConstantThicknessState() const { return smoothing_.ConstantThicknessState(); }

void QARPrtCreateShellPanel::SetSupportSelectorContent(const QARISpecObject_var& support, int lock) {
  if (!support_) return;
  support_->SetFeature(support.get(), "");
  // The lock counts only when there is a support: an empty field stays open so that one can be
  // picked, and a filled one with lock 1 is closed.
  SetControlSensitive(support_, !support || lock == 0);
}

// The two length parameters offered for the next other-thickness face: 1 inside, 0 outside.
void QARPrtCreateShellPanel::SetThickness(int create) {
  // A pair is made only for a feature and only when neither half exists, so asking twice does not
  // reset what the user typed.
  if (create != 0 && feature_ && !temporaryInside_ && !temporaryOutside_) {
    temporaryInside_ = QARIQvoParm_var::Adopt(QARCreateParameter(strLength1, QARParmLength, 1.0));
    temporaryOutside_ = QARIQvoParm_var::Adopt(QARCreateParameter(strLength2, QARParmLength, 0.0));
    return;
  }
  // A request to create that made nothing ends here; without this return it would fall through and
  // clear the existing pair.
  if (create != 0) return;
  temporaryInside_ = nullptr;
  temporaryOutside_ = nullptr;
}

// Every pair is checked: the default pair and each other-thickness face's, each failing test
// showing its own error.
void QARPrtCreateShellPanel::CheckThicknessValues() {
  ShellThicknessCheck::ShowFailures(Shell(), QARPrtModifyCmd::GetCurrent());
}

// ---------------------------------------------------------------------------------------------
// The user's actions
// ---------------------------------------------------------------------------------------------
void QARPrtCreateShellPanel::OnFacesToRemoveFieldSelected(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtReference1Notification());
  ActivateFacesToRemoveField();
  ClearOtherFacesFieldAndRows();
  // No row is chosen any more, so the remove and replace buttons would have no face to act on.
  SetRowButtonsSensitivity(false);
}

void QARPrtCreateShellPanel::OnRemoveFaceToRemove(QARCommand*, QARNotification* notification, void*) {
  auto* remove = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  // List 1 is the faces to remove and list 2 the faces with other thicknesses. Nothing happens
  // when another command is current or the notification is of another type.
  if (QARPrtModifyShellCom* command = ShellCommand(); command && remove)
    command->RemoveFaces(1, remove->GetSpecsToRemove());
}

void QARPrtCreateShellPanel::OnReplaceFaceToRemove(QARCommand*, QARNotification*, void*) {
  QARPrtModifyShellCom* command = ShellCommand();
  const QARListValQARISpecObject_var selected = faces_ ? faces_->GetSelectedFeatures() : QARListValQARISpecObject_var();
  // Exactly one face has to be selected: with none or several it would be unclear which to
  // replace. The list counts from 1.
  if (command && selected.Size() == 1) command->SetFaceToReplace(1, selected[1]);
}

void QARPrtCreateShellPanel::OnSelectorListClosed(QARCommand*, QARNotification*, void*) {
  if (QARPrtModifyShellCom* command = ShellCommand(); command && faces_) command->ResetFacesToReplace();
}

void QARPrtCreateShellPanel::OnRemoveOtherFace(QARCommand*, QARNotification* notification, void*) {
  QARPrtModifyShellCom* command = ShellCommand();
  // Two sources share this handler. The older field's notification carries the faces to remove;
  // the list layout's button carries none and falls through to the face shown in the field.
  if (auto* remove = dynamic_cast<QARZVNUIRemoveNotification*>(notification); command && otherFaces_ && remove) {
    command->RemoveFaces(2, remove->GetSpecsToRemove());
    return;
  }
  // A row below 1 means that the editors show the temporary pair and no face stands behind them.
  if (!command || !otherFace_ || currentRow_ < 1) return;
  QARListValQARISpecObject_var faces = OneElementList(QARISpecObject_var(otherFace_->GetShownElement()));
  command->RemoveFaces(2, faces);
}

void QARPrtCreateShellPanel::OnReplaceOtherFace(QARCommand*, QARNotification*, void*) {
  QARPrtModifyShellCom* command = ShellCommand();
  // The older layout returns even when the selection is not a single face, so it does not reach
  // the list layout's branch below.
  if (command && otherFaces_) {
    const QARListValQARISpecObject_var selected = otherFaces_->GetSelectedFeatures();
    if (selected.Size() == 1) command->SetFaceToReplace(2, selected[1]);
    return;
  }
  if (command && otherFace_ && currentRow_ > 0)
    command->SetFaceToReplace(2, QARISpecObject_var(otherFace_->GetShownElement()));
}

void QARPrtCreateShellPanel::OnResetIgnoredFacesChanged(QARCommand*, QARNotification*, void*) {
  // The command's reset agent waits for this notification and clears the ignored faces' state.
  _Send(new QARPrtTrimNotification());
  if (!smoothing_.IsBuilt()) return;
  // The check is closed after its first change, and the smoothing mode it was holding back becomes
  // available.
  SetControlSensitive(reset_, false);
  if (smoothing_.Combo()) smoothing_.Combo()->SetSensitivity(QARDlgEnable);
}

void QARPrtCreateShellPanel::OnSmoothingModeSelected(QARCommand*, QARNotification*, void*) {
  if (const QARIShell_var shell = Shell())
    GiveSmoothingMode(shell, smoothing_.SelectedLine(), smoothing_.Regularization(), JournalOfOptions());
  // The shell is read again so that the controls follow the mode it now holds.
  UpdateSmoothingFrame();
}

void QARPrtCreateShellPanel::OnConstantThicknessChanged(QARCommand*, QARNotification*, void*) {
  if (const QARIShell_var shell = Shell())
    GiveConstantThickness(shell, smoothing_.ConstantThicknessState(), JournalOfOptions());
  // The thickness pairs are checked again here although none of them changed.
  CheckThicknessValues();
}

void QARPrtCreateShellPanel::OnRegularizationChanged(QARCommand*, QARNotification*, void*) {
  if (const QARIShell_var shell = Shell()) GiveRegularization(shell, smoothing_.Regularization(), JournalOfOptions());
}

void QARPrtCreateShellPanel::OnThicknessParmChanged() {
  CheckThicknessValues();
  // The notification is sent only when the field is not already active; editing a default
  // thickness while working in it needs no switch in the command.
  if (faces_ && !faces_->IsSelected()) _Send(new QARPrtReference1Notification());
  ActivateFacesToRemoveField();
  ClearOtherFacesFieldAndRows();
  SetRowButtonsSensitivity(false);
  UpdateDim();
}

void QARPrtCreateShellPanel::OnOtherThicknessParmChanged() {
  CheckThicknessValues();
  if (otherFace_ && !otherFace_->IsSelected()) _Send(new QARPrtReference2Notification());
  const QARIShell_var shell = Shell();
  // Without a current row the last one is taken: 0 becomes 3 when the shell has three such faces,
  // and stays 0 when it has none. This has to precede the two calls below, which rewrite and
  // select that row.
  if (shell && currentRow_ < 1) currentRow_ = shell->GetOtherThicknessFacesCount();
  RewriteThicknessColumns(2, currentRow_);
  ActivateOtherFacesField();
  UpdateDim();
}
