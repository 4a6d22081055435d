// The classic panel of the mirror of objects: its layout, what it shows of the mirror, the
// sensitivity of OK and Preview, and what its controls tell the mirror command.
#include "mirror/QARPrtCreateNewMirrorPanel.h"

#include "framework/panels/ControlCallbackTable.h"
#include "framework/panels/ResourceText.h"
#include "framework/panels/SelectorContextItems.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "mirror/QARPrtModifyNewMirrorCommand.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/features/pattern.h"
#include "qar/profileservices.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

// Shows a mirror's element, objects and keep-specification state, and passes the user's actions on
// to the running mirror command. The constructor only titles the panel: SetMirror and BuildLayout
// come before Initialize, which reads the mirror and shows the panel. Simple requests leave as
// notifications, while removing, replacing and the box call the command directly. The shown_ state
// records what the objects field stands for and, with the field's feature count and the mirroring
// element, decides OK and Preview in ManageOKSensitivity.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateNewMirrorPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kNewMirrorPanelStyle = 0x4040000;
// Null when no command is current or when it is of another type, so callers test the result before
// using it.
QARPrtModifyNewMirrorCommand* CurrentMirrorCommand() {
  return dynamic_cast<QARPrtModifyNewMirrorCommand*>(QARPrtModifyCmd::GetCurrent());
}

}  // namespace

QARPrtCreateNewMirrorPanel::QARPrtCreateNewMirrorPanel(const QARString& name)
    : QARPrtDialog(name, kNewMirrorPanelStyle, 0, 0) {
  mainFrame_ = GetMainFrame();
  QARUnicodeString title("Mirror Plane Definition");
  GetResourceValueFromKey("MirrorTitle", title);
  SetTitle(title);
  SetDefaultButton(0);
}

QARPrtCreateNewMirrorPanel::~QARPrtCreateNewMirrorPanel() {
  // The controls are not deleted here; only the panel's pointers to them are dropped. Clearing
  // mirror_ gives up the panel's hold on the mirror.
  mainFrame_ = elementFrame_ = objectsFrame_ = nullptr;
  elementSelector_ = nullptr;
  objectsSelector_ = nullptr;
  elementLabel_ = objectsLabel_ = warningIcon_ = nullptr;
  keepSpecCheck_ = nullptr;
  menu_ = nullptr;
  clearItem_ = currentSolidItem_ = nullptr;
  mirror_ = nullptr;
}

QARString QARPrtCreateNewMirrorPanel::GetResourceFilename(int level) const {
  // Level 0 is this panel's own catalog; level 2, for example, asks the base for its level 1.
  if (level <= 0) return "QARPrtCreateNewMirrorPanel";
  return QARPrtDialog::GetResourceFilename(level - 1);
}

void QARPrtCreateNewMirrorPanel::BuildLayout() {
  // The mirroring element field doubles as the mark that the layout exists. A second call returns
  // here; without this test it would create the controls again and register their callbacks twice.
  if (elementSelector_) return;
  using P = QARPrtCreateNewMirrorPanel;
  QARUnicodeString title("Mirror Plane Definition");
  GetResourceValueFromKey("MirrorTitle", title);
  SetTitle(title);
  objectsFrame_ = new QARDlgFrame(mainFrame_, "RefItemFrame", 0);
  objectsSelector_ = new QARZVNUISelectorMulti(objectsFrame_, "FeatureFrame", 0xc0000);
  QARUnicodeString listTitle("Object to mirror");
  GetResourceValueFromKey("FeatureFrame", listTitle);
  if (QARDlgSelectorList* list = objectsSelector_->GetZVNSelectorList()) list->SetTitle(listTitle);
  objectsLabel_ = new QARDlgLabel(objectsFrame_, "FeatureFrameLabel", 0x100000);
  warningIcon_ = new QARDlgLabel(objectsFrame_, "FeatureNonMove", 5);
  warningIcon_->SetIconName("I_Warning");
  warningIcon_->SetTitle(QARMsgCatalog::BuildMessage("QARPrtModifyMirrorCommand", "WarningMsg"));
  // The warning starts hidden and appears only through ManageIconForNonMoveWarning.
  warningIcon_->SetVisibility(QARDlgHide);
  // The menu hangs on the objects field, so clearing and the current solid are offered there and
  // not on the mirroring element.
  menu_ = new QARDlgContextualMenu(objectsSelector_, "CtxMenu");
  clearItem_ = new QARDlgPushItem(menu_, "ItmClearObject");
  currentSolidItem_ = new QARDlgPushItem(menu_, "ItmCurrSolid");
  keepSpecCheck_ = new QARDlgCheckButton(objectsFrame_, "CheckDesignIntent");
  TitledFromResources(*this, keepSpecCheck_);
  elementFrame_ = new QARDlgFrame(mainFrame_, "MirrorElemFrame", 0);
  elementSelector_ = new QARZVNUISelector(elementFrame_, "MirrorElement", 0xc0000);
  AddContextualItems(elementSelector_, kPlaneAndBrowserItems, kWireframeCategory);
  elementLabel_ = new QARDlgLabel(elementFrame_, "MirrorElementLabel", 0x100000);
  for (QARDlgLabel* label : {elementLabel_, objectsLabel_}) TitledFromResources(*this, label);
  // The attachments refer to the frames, labels, fields and box by pointer, so they are set once
  // all of these have been created.
  PositionElementsInPanel();
  const char* activate = QARZVNUISelector::GetActivateNotification();
  const char* item = QARDlgPushItem::GetMenuIActivateNotification();
  AddControlCallbacks(*this,
                      {{elementSelector_, activate, &P::SelectElement},
                       {objectsSelector_, activate, &P::SelectObjectToMirror},
                       {objectsSelector_, QARZVNUIRemoveNotification::ClassName(), &P::RemoveRefItems},
                       {objectsSelector_, QARZVNUIReplaceNotification::ClassName(), &P::ReplaceRefItem},
                       {clearItem_, item, &P::ClearRemove},
                       {currentSolidItem_, item, &P::PushItemSolid},
                       {keepSpecCheck_, QARDlgCheckButton::GetChkBModifyNotification(), &P::PushKeepSpecCheckButton}});
}

void QARPrtCreateNewMirrorPanel::PositionElementsInPanel() {
  // The two frames share a vertical attachment, which aligns them, and take horizontal attachments
  // 0 and 1, which stacks the mirroring element above the objects. Inside the objects frame the
  // box goes below the label and field in the same way.
  mainFrame_->SetVerticalAttachment(0, 1, {elementFrame_, objectsFrame_});
  mainFrame_->SetHorizontalAttachment(0, 1, {elementFrame_});
  mainFrame_->SetHorizontalAttachment(1, 1, {objectsFrame_});
  elementFrame_->SetVerticalAttachment(0, 1, {elementLabel_});
  elementFrame_->SetHorizontalAttachment(0, 5, {elementLabel_, elementSelector_});
  objectsFrame_->SetHorizontalAttachment(0, 5, {objectsLabel_, objectsSelector_, warningIcon_});
  objectsFrame_->SetHorizontalAttachment(2, 5, {keepSpecCheck_});
  objectsFrame_->SetVerticalAttachment(0, 1, {objectsLabel_, keepSpecCheck_});
}

// The first line of the objects field: the text of key (text without one), as the field's
// no-selection text too.
void QARPrtCreateNewMirrorPanel::ShowLine(Shown shown, const char* key, const char* text) {
  // Recorded before the field is tested, so the state is right even when there is no field yet to
  // write in.
  shown_ = shown;
  if (!objectsSelector_) return;
  QARUnicodeString line(text);
  GetResourceValueFromKey(key, line);
  objectsSelector_->SetNoSelectionText(line);
  if (QARDlgSelectorList* list = objectsSelector_->GetZVNSelectorList()) list->SetLine(line, 0, 0x80);
}

bool QARPrtCreateNewMirrorPanel::IsCurrentSolidMirror() const {
  const QARIPrtPattern_var pattern(mirror_.get());
  // The current solid is recognised by absence: the pattern has neither an item to copy nor the
  // list flag.
  return pattern && !pattern->GetItemToCopy() && !pattern->GetListFlag();
}

void QARPrtCreateNewMirrorPanel::Initialize() {
  const QARIPrtMirror_var prt(mirror_.get());
  // Without a mirror the method stops before SetVisibility, so it does not show the panel.
  if (!mirror_ || !prt) return;
  const int keep = prt->GetKeepSpec();
  const int count = mirror_->GetObjectsToMirror().Size();
  // A mirror flagged as a list needs one object to be shown as a feature list. With
  // prt_patternlist_asresult set, the flag is not needed but more than one object is: two
  // unflagged objects qualify, one does not.
  if ((prt->IsMirrorOfList() && count >= 1) || (prt_patternlist_asresult != 0 && count > 1)) {
    ShowLine(Shown::kFeatureList, "Edit2FeatureList", "Feature list");
    SetDesignIntentState(keep ? QARDlgCheck : QARDlgUncheck);
  } else if (IsCurrentSolidMirror() && keep == 0) {
    ShowLine(Shown::kCurrentSolid, "Edit2Body", "Current Solid");
    SetDesignIntentState(QARDlgUncheck);
    // For the current solid with nothing kept the box is locked as well as unchecked. A current
    // solid whose keep value is not 0 takes the last branch instead, where the box shows that
    // value and its sensitivity is left alone.
    SetSelectionModeSensitivity(QARDlgDisable);
  } else {
    SetDesignIntentState(keep ? QARDlgCheck : QARDlgUncheck);
  }
  // Has to follow the branches above, since it reads the shown_ value that ShowLine sets there.
  ManageOKSensitivity();
  if (prt_ui_modification != 0) {
    const char* const catalog = "QARPrtCreateNewMirrorPanel";
    if (elementSelector_)
      elementSelector_->Set3DLabelText(
          QARMsgCatalog::BuildMessage(catalog, "FrmRoot.FrmMain.MirrorElemFrame.MirrorElementLabel.Title"));
    if (objectsSelector_)
      objectsSelector_->Set3DLabelText(
          QARMsgCatalog::BuildMessage(catalog, "FrmRoot.FrmMain.RefItemFrame.FeatureFrameLabel.Title"));
  }
  SetVisibility(QARDlgShow);
  UpdateDisplay(1);
}

void QARPrtCreateNewMirrorPanel::SetMirrorElementInPanel(const QARISpecObject_var& element) {
  if (elementSelector_) elementSelector_->SetFeature(element.get(), QARUnicodeString());
  UpdateDisplay(1);
  SetOKSensitivity(QARDlgEnable);
}

void QARPrtCreateNewMirrorPanel::SetItemList(const QARListValQARISpecObject_var& objects) {
  if (!objectsSelector_) return;
  // The list replaces what the field held. Emptying it first keeps a repeated call from adding the
  // same objects again.
  objectsSelector_->RemoveAllFeatures();
  for (int i = 1; i <= objects.Size(); ++i)
    if (objects[i]) objectsSelector_->AddFeature(objects[i], objects[i]->GetDisplayName());
  // Counts what the field really holds, because null entries were skipped. A list with nothing
  // usable leaves shown_ as it was, and UpdateItemLabel can then choose the text for the empty
  // field.
  if (objectsSelector_->GetFeatureCount() > 0) shown_ = Shown::kObjects;
}

void QARPrtCreateNewMirrorPanel::UpdateItemLabel() {
  // Objects in the field speak for themselves; a replacement text is needed only when it is empty.
  if (!objectsSelector_ || objectsSelector_->GetFeatureCount() > 0) return;
  if (IsCurrentSolidMirror())
    ShowLine(Shown::kCurrentSolid, "Edit2Body", "Current Solid");
  else
    SetNoSelectionInPanel();
  UpdateDisplay(2);
}

void QARPrtCreateNewMirrorPanel::SetNoSelectionInPanel() {
  // With kNothing and no features in the field, ManageOKSensitivity disables OK and Preview.
  shown_ = Shown::kNothing;
  if (objectsSelector_) objectsSelector_->SetNoSelectionText(QARUnicodeString("No selection"));
}

void QARPrtCreateNewMirrorPanel::SetSelectionModeSensitivity(unsigned long sensitivity) {
  if (keepSpecCheck_) keepSpecCheck_->SetSensitivity(static_cast<int>(sensitivity));
}

void QARPrtCreateNewMirrorPanel::SetDesignIntentState(unsigned long state) {
  if (!keepSpecCheck_) return;
  // SetState can trigger the box's own callback. While the flag is up PushKeepSpecCheckButton
  // returns at once, so showing the mirror's value is not taken for a click and written back to
  // the mirror. The flag must be lowered right after, or real clicks would be ignored.
  settingBox_ = true;
  keepSpecCheck_->SetState(static_cast<int>(state), 1);
  settingBox_ = false;
}

// Decided from what the fields hold, whatever text the catalog gives their lines, as the widget
// decides it: a mirroring element, and objects or the current solid to mirror about it.
void QARPrtCreateNewMirrorPanel::ManageOKSensitivity() {
  if (!mirror_) return;
  QARISpecObject_var element;
  mirror_->GetMirroringElement(element);
  // Either a QARPlane or an element offering QARIMfBRep is accepted; a null element fails both
  // ways.
  const bool planar = element && (QARHandle<QARPlane>(element.get()) || QARIMfBRep_var(element));
  if (planar && elementSelector_) elementSelector_->SetFeature(element.get(), QARUnicodeString());
  const bool hasObjects = objectsSelector_ && objectsSelector_->GetFeatureCount() > 0;
  // With an accepted element, an empty field still enables OK when shown_ is kCurrentSolid. An
  // empty field with kFeatureList does not: the list's objects must first be put in by
  // SetItemList, and this method run again after it.
  const bool enabled = planar && (hasObjects || shown_ == Shown::kCurrentSolid);
  SetOKSensitivity(enabled ? QARDlgEnable : QARDlgDisable);
  SetPREVIEWSensitivity(enabled ? QARDlgEnable : QARDlgDisable);
}

void QARPrtCreateNewMirrorPanel::UpdateDisplay(int mode) {
  if (!elementSelector_ || !objectsSelector_) return;
  // Mode 1 makes the mirroring element the active field and takes the selection off the objects.
  // Values other than 1 and 2 change nothing.
  if (mode == 1) {
    elementSelector_->SetSelect();
    objectsSelector_->ClearSelect();
  } else if (mode == 2) {
    elementSelector_->ClearSelect();
  }
}

void QARPrtCreateNewMirrorPanel::GiveRestrictedNewPanelForOldMirror() {
  const QARIPrtMirror_var prt(mirror_.get());
  if (mirror_ && objectsSelector_) {
    if (prt && prt->IsMirrorOfList())
      ShowLine(Shown::kFeatureList, "Edit2FeatureList", "Feature list");
    else
      ShowLine(Shown::kCurrentSolid, "Edit2Body", "Current Solid");
    // From here on what is mirrored can only be read. The menu items are both hidden and made
    // insensitive, and the box is locked, which leaves the mirroring element as the field to edit.
    objectsSelector_->SetSensitivity(QARDlgDisable);
    for (QARDlgPushItem* item : {clearItem_, currentSolidItem_})
      if (item) {
        item->SetVisibility(QARDlgHide);
        item->SetSensitivity(QARDlgDisable);
      }
  }
  SetSelectionModeSensitivity(QARDlgDisable);
  if (elementSelector_) elementSelector_->SetSelect();
}

void QARPrtCreateNewMirrorPanel::ManageIconForNonMoveWarning(unsigned char show) {
  // Only the exact value 1 shows the icon; 0, and also 2, hides it.
  if (warningIcon_) warningIcon_->SetVisibility(show == 1 ? QARDlgShow : QARDlgHide);
}

// ---------------------------------------------------------------------------------------------
// What the controls tell the command
// ---------------------------------------------------------------------------------------------
void QARPrtCreateNewMirrorPanel::SelectElement(QARCommand*, QARNotification*, void*) {
  // This handler and the next three change nothing in the panel or the mirror. Each sends its own
  // notification type, which is how the receiver tells the requests apart.
  _Send(new QARPrtObjectNotification());
}

void QARPrtCreateNewMirrorPanel::SelectObjectToMirror(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtItemNotification());
}

void QARPrtCreateNewMirrorPanel::ClearRemove(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtRemoveClearNotification());
}

void QARPrtCreateNewMirrorPanel::PushItemSolid(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtCurrentSolidNotification());
}

void QARPrtCreateNewMirrorPanel::RemoveRefItems(QARCommand*, QARNotification* notification, void*) {
  // The features to remove come from the notification and not from the field's selection. Another
  // notification type, or no mirror command running, makes this do nothing.
  auto* remove = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  if (QARPrtModifyNewMirrorCommand* command = CurrentMirrorCommand(); command && remove)
    command->RemoveObjectToMirror(remove->GetSpecsToRemove());
}

void QARPrtCreateNewMirrorPanel::ReplaceRefItem(QARCommand*, QARNotification*, void*) {
  if (!objectsSelector_) return;
  const QARListValQARISpecObject_var selected = objectsSelector_->GetSelectedFeatures();
  // Replacing needs exactly one selected object; with none or several the request is dropped. The
  // lists count from 1, so selected[1] is that single object.
  if (QARPrtModifyNewMirrorCommand* command = CurrentMirrorCommand(); command && selected.Size() == 1)
    command->ReplaceObjectToMirror(selected[1]);
}

void QARPrtCreateNewMirrorPanel::PushKeepSpecCheckButton(QARCommand*, QARNotification*, void*) {
  QARPrtModifyNewMirrorCommand* command = CurrentMirrorCommand();
  const QARIPrtMirror_var prt(mirror_.get());
  // Testing prt also covers a panel without a mirror, so mirror_ can be used freely below.
  if (settingBox_ || !command || !keepSpecCheck_ || !prt) return;
  // Read before the command and SetKeepSpec can change it; the test further down needs the old
  // value to see a change from 0 to 1.
  const int before = prt->GetKeepSpec();
  if (keepSpecCheck_->GetState() == QARDlgUncheck) {
    command->DesignIntentAuto(0.0);
    prt->SetKeepSpec(0);
  } else {
    command->DesignIntentAuto(1.0);
    // The value is read again after DesignIntentAuto, so a mirror already at 1 is not written a
    // second time.
    if (prt->GetKeepSpec() != 1) prt->SetKeepSpec(1);
  }
  QARISpecObject_var element;
  mirror_->GetMirroringElement(element);
  const bool single = element && mirror_->GetObjectsToMirror().Size() == 1;
  // With a mirroring element and exactly one object, both checking and unchecking are announced.
  // Otherwise only a change from 0 to 1 is, and only with prt_patternlist_asresult set: checking
  // the box for three objects dispatches the event, unchecking it does not.
  if (single || (prt_patternlist_asresult != 0 && before == 0 && prt->GetKeepSpec() == 1)) {
    QARHandle<QARPrtMirrorPushKeepSpecNotification> event =
        QARHandle<QARPrtMirrorPushKeepSpecNotification>::Adopt(new QARPrtMirrorPushKeepSpecNotification(mirror_.get()));
    // The event is dispatched on the mirror itself, so it reaches those listening to that mirror
    // and does not pass through the panel's _Send.
    QARInterfaceEvents::Dispatch(mirror_.get(), event.get());
  }
}
