// The split's classic panel: its two layouts, their contextual menus and combos, what the command
// reads and shows in them, and the notifications the user's actions send.
#include "split/QARPrtSplitPanel.h"

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/panels/ControlCallbackTable.h"
#include "framework/panels/ControlSensitivity.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/features/algoconfig.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "split/QARPrtModifySplitCom.h"
#include "surfacepanel/SurfaceFieldMenus.h"

namespace {

constexpr QARDlgStyle kPanelStyle = 0x40000;
constexpr QARDlgStyle kFieldStyle = 0x80000;
constexpr QARDlgStyle kComboStyle = 0x40000;
constexpr const char* kSplitPanelCatalog = "QARPrtSplitPanel";

constexpr const char* kExtrapolationKeys[3] = {"ExtrapolComboTitle0", "ExtrapolComboTitle1", "ExtrapolComboTitle2"};
constexpr const char* kLimitKeys[3] = {"LimitComboTitle0", "LimitComboTitle1", "LimitComboTitle2"};

constexpr SurfaceFieldMenuEntry kPartitionMenu[] = {
    {"QARZVNOperationsCategory", "QARZVNExtractMenu"},      {"QARZVNOperationsCategory", "QARZVNTesselateMenu"},
    {"QARZVNOperationsCategory", "QARZVNExtractC0Menu"},    {"QARZVNOperationsCategory", "QARZVNExtractC1Menu"},
    {"QARZVNOperationsCategory", "QARZVNExtractMultiMenu"}, {"QARZVNOperationsCategory", "QARZVNAssembleMenu"},
    {"QARZVNOperationsCategory", "QARZVNExtrapolMenu"},     {"QARZVNSurfacesCategory", "QARZVNExtrudeMenu"},
    {"QARZVNSurfacesCategory", "QARZVNFillMenu"},           {"QARZVNSurfacesCategory", "QARZVNLoftMenu"},
    {"QARZVNSurfacesCategory", "QARZVNOffsetMenu"},         {"QARZVNSurfacesCategory", "QARZVNRevolMenu"},
    {"QARZVNSurfacesCategory", "QARZVNSweepMenu"}};

// The field's items: entries, then more when given.
void SetMenu(QARZVNUISelector* selector, std::span<const SurfaceFieldMenuEntry> entries,
             std::span<const SurfaceFieldMenuEntry> more = {}) {
  selector->ClearContextualItems();
  for (const auto list : {entries, more})
    for (const SurfaceFieldMenuEntry& entry : list) selector->SetContextualItem(entry.item, entry.category);
}

void Place(QARDialog* control, int row, int column) {
  if (control) control->SetGridConstraints(row, column, 1, 1, 0);
}

// Null when no definition command is current or the current one is not the split's, so callers
// check it before use.
QARPrtModifySplitCom* SplitCommand() { return dynamic_cast<QARPrtModifySplitCom*>(QARPrtModifyCmd::GetCurrent()); }

}  // namespace

QARPrtSplitPanel::QARPrtSplitPanel(const QARString& name, const int& mode)
    : QARPrtDialog(name, kPanelStyle, 0, 0), mode_(mode) {
  SetDefaultButton(QARDlgWndBtnOK);
}

QARPrtSplitPanel::~QARPrtSplitPanel() = default;

void QARPrtSplitPanel::RequestDelayedDestruction() {
  if (surface_) surface_->Remove3DLabel();
  QARPrtDialog::RequestDelayedDestruction();
}

QARString QARPrtSplitPanel::GetResourceFilename(int index) const {
  // Index 0 or less is this panel's own catalog; higher ones go to the base class shifted down by
  // one, so 1 asks for its index 0 and 2 for its index 1.
  return index <= 0 ? QARString("QARPrtSplitPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

// Creates the controls of the layout mode_ selects; the other layout's pointers stay null, which
// the methods below test for. Until this has run, the setters change nothing and the getters have
// no control to read.
void QARPrtSplitPanel::Build() {
  QARDlgFrame* main = GetMainFrame();
  if (!main) return;
  // The fallback title names the layout it stands for.
  QARUnicodeString title;
  if (!GetResourceValueFromKey(IsPartitionLayout() ? "PartitionPanel" : "SplitPanel", title))
    title = IsPartitionLayout() ? "Partition definition non non non !" : "Split definition non non non !";
  if (IsPartitionLayout())
    BuildPartitionLayout(main);
  else
    BuildSplitLayout(main);
  SetTitle(title);
  if (prt_ui_modification) UpdateSelectorLabels();
}

void QARPrtSplitPanel::BuildPartitionLayout(QARDlgFrame* main) {
  using P = QARPrtSplitPanel;
  surface_ = new QARZVNUISelector(main, "SplitSurface", kFieldStyle);
  SetMenu(surface_, kPartitionMenu, SurfaceFieldPlaneItems());
  volumes_ = new QARZVNUISelectorMulti(main, "SplitVolume", kFieldStyle);
  volumesLabel_ = new QARDlgLabel(main, "SplitVolumeLbl");
  surfaceLabel_ = new QARDlgLabel(main, "SplitSurfacePLbl");
  limitLabel_ = new QARDlgLabel(main, "LimitLabel");
  limit_ = new QARDlgCombo(main, "LimitCombo", kComboStyle);
  FillCombo(limit_, kLimitKeys);
  if (prt_UIForceCreation) creation_ = new QARDlgCheckButton(main, "CreationActivation");
  if (prt_AutoPartitioning) autoPartitioning_ = new QARDlgCheckButton(main, "AutoPartitioning");
  // row advances only for controls that exist. With both options the volumes take row 0, automatic
  // partitioning 1, the element 2, the limit 3 and the creation box 4; without automatic
  // partitioning the last three move up to 1, 2 and 3.
  int row = 0;
  Place(volumesLabel_, row, 0);
  Place(volumes_, row++, 1);
  if (autoPartitioning_) Place(autoPartitioning_, row++, 0);
  Place(surfaceLabel_, row, 0);
  Place(surface_, row++, 1);
  Place(limitLabel_, row, 0);
  Place(limit_, row++, 1);
  if (creation_) Place(creation_, row, 0);
  const char* check = QARDlgCheckButton::GetChkBModifyNotification();
  // The volumes field reports through two senders, itself and its inner list, and a selection in
  // either leads to VolumeSelectedCB. An option box that was not created stands in the table as a
  // null control.
  AddControlCallbacks(
      *this, {{surface_, QARZVNUISelector::GetActivateNotification(), &P::SurfaceSelectedCB},
              {volumes_, QARZVNUISelector::GetActivateNotification(), &P::VolumeSelectedCB},
              {volumes_->GetZVNSelectorList(), QARDlgSelectorList::GetListSelectNotification(), &P::VolumeSelectedCB},
              {creation_, check, &P::CreationActivationCB},
              {autoPartitioning_, check, &P::AutoPartitioningCB},
              {volumes_, QARZVNUIRemoveNotification::ClassName(), &P::RemoveVolumesCB},
              {volumes_, QARZVNUIReplaceNotification::ClassName(), &P::ReplaceVolumeCB},
              {limit_, QARDlgCombo::GetComboSelectNotification(), &P::LimitComboCB}});
}

void QARPrtSplitPanel::BuildSplitLayout(QARDlgFrame* main) {
  surface_ = new QARZVNUISelector(main, "SplitSurface", kFieldStyle);
  SetMenu(surface_, SurfaceFieldItems());
  extrapolationLabel_ = new QARDlgLabel(main, "ExtrapolationLabel");
  surfaceLabel_ = new QARDlgLabel(main, "SplitSurfaceLbl");
  extrapolation_ = new QARDlgCombo(main, "ExtrapolationCombo", kComboStyle);
  FillCombo(extrapolation_, kExtrapolationKeys);
  Place(surfaceLabel_, 0, 0);
  Place(surface_, 0, 1);
  Place(extrapolationLabel_, 1, 0);
  Place(extrapolation_, 1, 1);
  AddAnalyseNotificationCB(extrapolation_, QARDlgCombo::GetComboSelectNotification(),
                           &QARPrtSplitPanel::ExtrapolationComboCB, nullptr);
}

// keys is a plain pointer in spite of its [3], so the compiler does not check the length: a caller
// must pass at least three keys. The combo is not cleared first, so it is meant to be filled once.
void QARPrtSplitPanel::FillCombo(QARDlgCombo* combo, const char* const keys[3]) {
  if (!combo) return;
  for (int i = 0; i < 3; ++i)
    combo->SetLine(QARMsgCatalog::BuildMessage(kSplitPanelCatalog, keys[i]), -1, QARDlgLines::kAdd);
}

void QARPrtSplitPanel::UpdateSelectorLabels() {
  if (prt_Remove_Flags) return;
  if (surface_)
    surface_->Set3DLabelText(QARMsgCatalog::BuildMessage(
        kSplitPanelCatalog, IsPartitionLayout() ? "FrmRoot.FrmMain.SplitSurfacePLbl.FraEdt.Lab.Title"
                                                : "FrmRoot.FrmMain.SplitSurface.FraEdt.Lab.Title"));
  if (volumes_)
    volumes_->Set3DLabelText(
        QARMsgCatalog::BuildMessage(kSplitPanelCatalog, "FrmRoot.FrmMain.SplitVolume.FraEdt.Lab.Title"));
}

// Refreshes the fields and the OK button from the feature, so SetFeature has to come first;
// without a feature nothing changes. The combo lines and check boxes are not set here but by the
// setters below.
void QARPrtSplitPanel::UpdatePanel() {
  if (!feature_) return;
  auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(
      QARMfAlgoConfigServices::GetConfiguration(QARISpecObject_var(feature_.get()).get()));
  // A feature without a configuration counts as level 0 and so falls under the limit of 6: its
  // extrapolation combo is greyed. Level 6 or more leaves the combo as it is.
  const int level = configuration ? static_cast<short>(configuration->GetModificationLevel(ModifSplit1)) : 0;
  if (level < 6) SetControlSensitive(extrapolation_, false);
  const QARISpecObject_var element = feature_->GetSplittingElement();
  if (surface_) surface_->SetFeature(element.get(), QARUnicodeString());
  if (!IsPartitionLayout()) {
    SetOKSensitivity(element ? QARDlgEnable : QARDlgDisable);
    return;
  }
  QARListValQARISpecObject_var volumes;
  // A feature that does not answer to QARIPrtSplit leaves the list empty, which also keeps OK
  // disabled below.
  if (const QARIPrtSplit_var prt{feature_}) prt->GetVolumes(volumes);
  if (volumes_) {
    // Emptied and refilled whole, so volumes gone from the feature disappear and earlier rows are
    // not doubled. The list counts from 1.
    volumes_->RemoveAllFeatures();
    for (int i = 1; i <= volumes.Size(); ++i) volumes_->AddFeature(volumes[i], QARUnicodeString());
  }
  // Taken from the box and not from the feature, so the box must be up to date before this call.
  // Two volumes without an element give OK only while the box is checked; without a volume OK
  // stays disabled.
  const bool automatic = GetAutoPartitioningState() == 1;
  const bool ok = volumes.Size() > 0 && (automatic || element);
  SetOKSensitivity(ok ? QARDlgEnable : QARDlgDisable);
}

// ---------------------------------------------------------------------------------------------
// What the command reads and shows
// ---------------------------------------------------------------------------------------------
void QARPrtSplitPanel::GetExtrapolationType(int& type) const {
  if (!extrapolation_) return;
  const int line = extrapolation_->GetSelect();
  type = line == 0 ? 0 : (line == 2 ? 2 : 1);
}

void QARPrtSplitPanel::GetLimitType(int& type) const {
  if (!limit_) return;
  const int line = limit_->GetSelect();
  type = line == 2 ? 0 : (line == 1 ? 2 : 1);
}

void QARPrtSplitPanel::GetCreationActivation(int& choice) const {
  // Unlike the two getters above, this one writes its argument in every case: without the box the
  // choice is 0.
  choice = creation_ && creation_->GetState() == QARDlgCheck ? 1 : 0;
}

int QARPrtSplitPanel::GetAutoPartitioningState() const {
  return autoPartitioning_ && autoPartitioning_->GetState() == QARDlgCheck ? 1 : 0;
}

void QARPrtSplitPanel::SetExtrapolationType(int type) {
  if (extrapolation_) extrapolation_->SetSelect(type == 0 ? 0 : (type == 1 ? 1 : 2), 0);
}

void QARPrtSplitPanel::SetLimitType(int type) {
  if (limit_) limit_->SetSelect(type == 0 ? 2 : (type == 1 ? 0 : 1), 0);
}

void QARPrtSplitPanel::SetCreationActivationState(int state) {
  if (creation_) creation_->SetState(state != 0 ? QARDlgCheck : QARDlgUncheck, 0);
}

void QARPrtSplitPanel::SetCreationActivationSensitivity(bool sensitive) { SetControlSensitive(creation_, sensitive); }

void QARPrtSplitPanel::SetAutoPartitioningState(int state) {
  // Values other than 0 and 1 are dropped, where SetCreationActivationState takes any non-zero
  // value as checked.
  if (!autoPartitioning_ || (state != 0 && state != 1)) return;
  autoPartitioning_->SetState(state == 1 ? QARDlgCheck : QARDlgUncheck, 0);
}

void QARPrtSplitPanel::UpdateAutoPartitioningSensitivity() {
  if (!autoPartitioning_) return;
  // The element and the limit, with their labels, are open only while the box is unchecked.
  // SetAutoPartitioningState does not call this, so code that sets the box must call it as well to
  // keep the fields in step.
  const bool on = autoPartitioning_->GetState() != QARDlgCheck;
  for (QARDialog* control : {static_cast<QARDialog*>(surface_), static_cast<QARDialog*>(surfaceLabel_),
                             static_cast<QARDialog*>(limit_), static_cast<QARDialog*>(limitLabel_)})
    SetControlSensitive(control, on);
}

void QARPrtSplitPanel::SetLimitSensitivity(bool sensitive) { SetControlSensitive(limit_, sensitive); }

void QARPrtSplitPanel::ActivateSurfaceSelector() {
  if (surface_) surface_->SetSelect();
}
void QARPrtSplitPanel::DeactivateSurfaceSelector() {
  if (surface_) surface_->ClearSelect();
}
void QARPrtSplitPanel::ActivateVolumeSelector() {
  if (volumes_) volumes_->SetSelect();
}
void QARPrtSplitPanel::DeactivateVolumeSelector() {
  if (volumes_) volumes_->ClearSelect();
}

// ---------------------------------------------------------------------------------------------
// Callbacks
// ---------------------------------------------------------------------------------------------
void QARPrtSplitPanel::SurfaceSelectedCB(QARCommand*, QARNotification*, void*) {
  // The notification is built without arguments, here as in the callbacks below that just send
  // one: the receiver has to ask the panel for the new state.
  _Send(new QARPrtSplitSurfaceNotification);
}
void QARPrtSplitPanel::VolumeSelectedCB(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtSplitVolumeNotification);
}
void QARPrtSplitPanel::ExtrapolationComboCB(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtCheckExtrapolationNotif);
}
void QARPrtSplitPanel::LimitComboCB(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtCheckExtrapolationLimitNotif);
}
void QARPrtSplitPanel::CreationActivationCB(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtSplitTypeNotification);
}
void QARPrtSplitPanel::AutoPartitioningCB(QARCommand*, QARNotification*, void*) {
  // The fields follow the box before the notification goes out, so its receiver finds the panel
  // already in its new state.
  UpdateAutoPartitioningSensitivity();
  _Send(new QARPrtAutoPartitioningNotification);
}

void QARPrtSplitPanel::RemoveVolumesCB(QARCommand*, QARNotification* notification, void*) {
  auto* remove = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  QARPrtModifySplitCom* command = SplitCommand();
  // A notification of another type, or a current command other than the split's, ends the action
  // here. The command is called directly because the removal needs the volumes as an argument.
  if (!remove || !command) return;
  const QARListValQARISpecObject_var volumes = remove->GetSpecsToRemove();
  command->RemoveVolumes(&volumes);
}

void QARPrtSplitPanel::ReplaceVolumeCB(QARCommand*, QARNotification*, void*) {
  if (!volumes_) return;
  const QARListValQARISpecObject_var selected = volumes_->GetSelectedFeatures();
  QARPrtModifySplitCom* command = SplitCommand();
  // Only a single selected line can be replaced; with none or two selected nothing happens. The
  // list counts from 1, so selected[1] is that one line.
  if (selected.Size() == 1 && command) command->ReplaceVolume(selected[1]);
}
