// The classic user pattern panel: its fields, their layout, what the user's actions on them send
// to the command, and what the command shows in them.
#include "userpattern/panels/QARPrtCreateUserPatternPanel.h"

#include "framework/panels/ClassicPanelStyles.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "pattern/base/ItemContexts.h"
#include "pattern/panels/ItemsShown.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dialoghelp.h"
#include "qar/features/geometricalset.h"
#include "qar/features/pattern.h"
#include "qar/paramframe.h"
#include "qar/profileservices.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "qar/zvnselector.h"
#include "userpattern/QARPrtModifyUserPatternCommand.h"

// Builds the fields of the user pattern panel, passes the user's actions on them to the command as
// notifications or direct calls, and shows the pattern's state. The constructor creates the fields
// and then subscribes to them, while the count editor waits for SetPattern because it needs the
// pattern's parameter. Positions are shown in one of two fields, positionsMulti_ under
// prt_pattern_3d and positionsList_ otherwise, and the other pointer stays null. The position,
// anchor and item fields take turns: when the user activates one, the selection of the other two
// is cleared.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateUserPatternPanel, QARPrtCreatePatternPanel, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kFieldStyle = 0xc0000;
constexpr QARDlgStyle kEditorLabelStyle = 0x100000;

// The anchor field's contextual entries, in order (item, category).
constexpr std::pair<const char*, const char*> kAnchorMenu[] = {
    {"QARZVNEndpointMenu", "QARZVNWireframeCategory"},
    {"QARZVNExtractMenu", "QARZVNOperationsCategory"},
    {"QARZVNTesselateMenu", "QARZVNOperationsCategory"},
    {"QARZVNExtremumMenu", "QARZVNWireframeCategory"},
    {"QARZVNIntersectMenu", "QARZVNWireframeCategory"},
    {"QARZVNMidpointMenu", "QARZVNWireframeCategory"},
    {"QARZVNPointMenu", "QARZVNWireframeCategory"},
    {"QARZVNProjectMenu", "QARZVNWireframeCategory"},
    {"QARZVNSRSPointMenu", "QARZVNWireframeCategory"},
    {"QARZVNAxisSystemMenu", "QARZVNWireframeCategory"},
    {"QARZVNAxisSystemFromRobotMenu", "QARZVNWireframeCategory"},
    {"QARZVNRemoveMenu", ""}};

}  // namespace

// The order matters: the definition frame is the parent of the position label and field, and
// Subscribe needs the fields to exist. The count editor is still missing when the constructor
// ends.
QARPrtCreateUserPatternPanel::QARPrtCreateUserPatternPanel(const QARString& name, int context, int createFlag)
    : QARPrtCreatePatternPanel(name, context, 0), createFlag_(createFlag) {
  definitionFrame_ = new QARDlgFrame(GetMainFrame(), "RefDefinitionFrame", 0);
  positionsLabel_ = new QARDlgLabel(definitionFrame_, "Pos", kEditorLabelStyle);
  positionsLabel_->SetTitle(ResourceText("FrmRoot.FrmMain.RefDefinitionFrame.Pos.Title", "Positions:"));
  BuildAnchorField();
  BuildPositionsField(context);
  SetPositionsEditorHelps();
  if (prt_ui_modification) InitLabels();
  Subscribe();
  // The title is replaced only when the resource gives a text that is not null; otherwise the one
  // set before stays.
  if (QARUnicodeString title; GetResourceValueFromKey("UserPatternPanelTitle", title) && !title.IsNull())
    SetTitle(title);
}

// The subscription's callback holds this panel's address, so it must end before the panel is gone.
// It may already have been ended by RequestDelayedDestruction.
QARPrtCreateUserPatternPanel::~QARPrtCreateUserPatternPanel() { countSubscription_.End(); }

// Destruction comes later than this request, so what could still act in between is stopped now:
// the anchor's 3D label and the count subscription.
void QARPrtCreateUserPatternPanel::RequestDelayedDestruction() {
  if (anchorField_) anchorField_->Remove3DLabel();
  // A panel on its way out is told of no count change any more.
  countSubscription_.End();
  QARPrtDialog::RequestDelayedDestruction();
}

void QARPrtCreateUserPatternPanel::BuildAnchorField() {
  // The anchor belongs beside the reference item; a panel without that frame puts it in the main
  // frame. The cast gives both branches one type.
  QARDialog* items = GetRefItemFrame() ? static_cast<QARDialog*>(GetRefItemFrame()) : GetMainFrame();
  anchorField_ = new QARZVNUISelector(items, "AnchorSel", kFieldStyle);
  for (const auto& [item, category] : kAnchorMenu) anchorField_->SetContextualItem(item, category);
  SetEditorHelps(anchorField_, "FrmRoot.FrmMain.RefItemFrame.AnchorSel");
  anchorLabel_ = new QARDlgLabel(items, "AnchorSelLabel", 0);
  anchorLabel_->SetTitle(ResourceText("FrmRoot.FrmMain.RefItemFrame.AnchorSelLabel.Title", "Reference:"));
}

// Creates exactly one of the two position fields. In contexts 3 and 5 the field is made too, but
// without contextual entries.
void QARPrtCreateUserPatternPanel::BuildPositionsField(int context) {
  const bool special = context == 3 || context == 5;
  if (prt_pattern_3d) {
    positionsMulti_ = new QARZVNUISelectorMulti(definitionFrame_, "FraRefPos", kFieldStyle);
    if (special) return;
    for (const char* item : {"QARZVNSketchMenu", "QARZVNSketchPosMenu"})
      positionsMulti_->SetContextualItem(item, "QARZVNWireframeCategory");
    positionsMulti_->SetContextualItem("QARZVNSketchBased", "");
    for (const char* item : {"QARZVNPointMenu", "QARZVNAxisSystemMenu", "QARZVNAxisSystemFromRobotMenu"})
      positionsMulti_->SetContextualItem(item, "QARZVNWireframeCategory");
    // The axis system repetition is offered under the same setting by which TakePick accepts one
    // as a position.
    if (prt_userpatt_axisrepeat)
      positionsMulti_->SetContextualItem("QARZVNAxisSystemRepetitionMenu", "QARZVNWireframeCategory");
    return;
  }
  // The single-position field offers sketch entries alone, without the point and axis system
  // entries of the other field.
  positionsList_ = new QARZVNUISelectorList(definitionFrame_, "FraRefPos", 3, kFieldStyle);
  if (!special) positionsList_->SetContextualMenu({"QARZVNSketchMenu", "QARZVNSketchPosMenu", "QARZVNSketchBased"});
}

void QARPrtCreateUserPatternPanel::SetPositionsEditorHelps() {
  // Both field types are handled through their common base. When there is no field or it has no
  // editor, no help is set.
  QARZVNUISelector* field = positionsMulti_ ? static_cast<QARZVNUISelector*>(positionsMulti_) : positionsList_;
  QARDlgSelectorList* editor = field ? field->GetEditor() : nullptr;
  if (!editor) return;
  // The editor is kept one line high, even though the field may hold several positions.
  editor->SetVisibleTextHeight(1);
  const std::string key = "FrmRoot.FrmMain.RefDefinitionFrame.Pos.";
  QARDlgSetShortHelp(editor, ResourceText((key + "ShortHelp").c_str(), "Position Elements."));
  QARDlgSetLongHelp(editor, ResourceText((key + "LongHelp").c_str(),
                                         "Specifies the position Elements, which could be a Sketch of points, 3D "
                                         "points or Axis Systems."));
  QARDlgSetHelp(editor, ResourceText((key + "Help").c_str(), "Specifies the Elements to define positions."));
}

// The 3D label takes its text from the same catalog key as the title of anchorLabel_, so both name
// the anchor alike. It is called only under prt_ui_modification.
void QARPrtCreateUserPatternPanel::InitLabels() {
  if (!anchorField_) return;
  anchorField_->Set3DLabelText(QARMsgCatalog::BuildMessage(
      "QARPrtCreateUserPatternPanel", "FrmRoot.FrmMain.RefItemFrame.AnchorSelLabel.Title", nullptr, 0, ""));
}

// Links the fields to the methods below. Removal, replacement and closing of the sub-panel are
// signalled by positionsMulti_ only; the single field reports nothing but its activation.
void QARPrtCreateUserPatternPanel::Subscribe() {
  using P = QARPrtCreateUserPatternPanel;
  AddAnalyseNotificationCB(anchorField_, QARZVNUISelector::GetActivateNotification(), &P::GetNotifAnchor, nullptr);
  if (positionsMulti_) {
    AddAnalyseNotificationCB(positionsMulti_, QARZVNUISelector::GetActivateNotification(), &P::GetNotifPosition,
                             nullptr);
    // Selecting a line in the field's inner list counts as activating the field, so it leads to
    // the same method.
    if (QARDlgSelectorList* list = positionsMulti_->GetZVNSelectorList())
      AddAnalyseNotificationCB(list, QARDlgSelectorList::GetListSelectNotification(), &P::GetNotifPosition, nullptr);
    AddAnalyseNotificationCB(positionsMulti_, QARZVNUIRemoveNotification::ClassName(), &P::RemovePosElems, nullptr);
    AddAnalyseNotificationCB(positionsMulti_, QARZVNUIReplaceNotification::ClassName(), &P::ReplacePosElem, nullptr);
    AddAnalyseNotificationCB(positionsMulti_, QARZVNUIPushCloseButtonNotification::ClassName(), &P::ClosePosSubPanel,
                             nullptr);
  } else if (positionsList_) {
    AddAnalyseNotificationCB(positionsList_, QARZVNUISelector::GetActivateNotification(), &P::GetNotifPosition,
                             nullptr);
  }
  // The check button comes from the base panel and may be absent.
  if (QARDlgCheckButton* check = GetDesignIntentCheck())
    AddAnalyseNotificationCB(check, QARDlgCheckButton::GetChkBModifyNotification(), &P::CheckDesignIntent, nullptr);
}

QARString QARPrtCreateUserPatternPanel::GetResourceFilename(int level) const {
  return ResourceFilenameOf("QARPrtCreateUserPatternPanel", level);
}

// ---------------------------------------------------------------------------------------------
// What the user's actions send
// ---------------------------------------------------------------------------------------------
void QARPrtCreateUserPatternPanel::GetNotifAnchor(QARCommand*, QARNotification*, void*) {
  if (anchorField_) anchorField_->SetSelect();
  _Send(new QARPrtAnchorNotification());
  ClearSelectListPosElt();
  ClearItemField();
}

// The counterpart of GetNotifAnchor for the positions. It also serves a selection in the inner
// list of positionsMulti_.
void QARPrtCreateUserPatternPanel::GetNotifPosition(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtPosNotification());
  if (anchorField_) anchorField_->ClearSelect();
  ClearItemField();
}

void QARPrtCreateUserPatternPanel::GetNotifStep(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtStepNotification());
  ClearSelectListPosElt();
}

// Called through the count subscription set up in SetPattern, and passes the change on to the
// command.
void QARPrtCreateUserPatternPanel::ModifyNbPos() { _Send(new QARPrtNumber1Notification()); }

// The base panel handles the item field first; this override adds the two fields that exist only
// here.
void QARPrtCreateUserPatternPanel::GetRefItem(QARCommand* sender, QARNotification* notification, void* data) {
  QARPrtCreatePatternPanel::GetRefItem(sender, notification, data);
  ClearSelectListPosElt();
  if (anchorField_) anchorField_->ClearSelect();
}

// Calls the command directly because the removed features have to go along. The request is ignored
// if the command is of another class.
void QARPrtCreateUserPatternPanel::RemovePosElems(QARCommand*, QARNotification* notification, void*) {
  auto* command = dynamic_cast<QARPrtModifyUserPatternCommand*>(GetModifyPatternCommand());
  auto* remove = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  if (command && remove) command->RemovePosElems(remove->GetSpecsToRemove());
}

// The command remembers one position to replace, so exactly one has to be selected; with none or
// two selected nothing is remembered. The next pick then takes its place.
void QARPrtCreateUserPatternPanel::ReplacePosElem(QARCommand*, QARNotification*, void*) {
  auto* command = dynamic_cast<QARPrtModifyUserPatternCommand*>(GetModifyPatternCommand());
  if (!command || !positionsMulti_ || !GetItemMultiSelector()) return;
  const QARListValQARISpecObject_var selected = positionsMulti_->GetSelectedFeatures();
  if (selected.Size() == 1) command->ReplacePosElem(selected[1]);
}

void QARPrtCreateUserPatternPanel::ClosePosSubPanel(QARCommand*, QARNotification*, void*) {
  if (auto* command = dynamic_cast<QARPrtModifyUserPatternCommand*>(GetModifyPatternCommand()))
    command->ClosePosSubPanel();
}

// ---------------------------------------------------------------------------------------------
// What the command shows
// ---------------------------------------------------------------------------------------------
void QARPrtCreateUserPatternPanel::SetPattern(QARISpecObject_var pattern) {
  if (!pattern) return;
  // The base comes first because GetInPanelEdition and SetPosEltName read the pattern through
  // GetPattern.
  QARPrtCreatePatternPanel::SetPattern(pattern);
  AddContextualMenu();
  // Has to run before DisplayInPanel, which lays out the count editor and label created here.
  GetInPanelEdition();
  const int context = GetContextCode();
  // For a new pattern that starts from an item, the field still to be filled becomes the target:
  // the positions if the item is known, else the item.
  if (createFlag_ && StartsFromItem(context)) {
    const QARIPrtPatternObj_var object(pattern);
    if (object && object->GetItem())
      SetSelectListPosElt();
    else
      ActivateItemSelectorEditor();
  }
  DisplayInPanel();
  // One subscription, whatever the number of times the pattern is given.
  countSubscription_.Follow(pattern, [this] { ModifyNbPos(); });
  const QARIUserPatt_var user(pattern);
  // A nonzero flag shows as checked, so the control agrees with the pattern before the user
  // touches it.
  if (QARDlgCheckButton* check = GetDesignIntentCheck(); check && user)
    check->SetState(user->GetDesignIntent() != 0 ? QARDlgCheck : QARDlgUncheck, 0);
  for (const QARISpecObject_var& item : ItemsShown(pattern)) SetItemName(item);
}

// Creates the count editor and label on the first pattern and binds the existing editor to the new
// parameter on later ones. A pattern without a count parameter gets neither.
void QARPrtCreateUserPatternPanel::GetInPanelEdition() {
  const QARIUserPatt_var user(GetPattern());
  const QARIQvoParm_var count(user ? user->GetInstanceCountParameter() : QARIQvoParm_var());
  if (!count) return;
  // A second editor would lie in the same frame under the same name, so the first one is reused.
  if (!countEditor_)
    countEditor_ = new QARQvoParamFrame(definitionFrame_, "Number", count, kValueEditorStyle, QARUnicodeString());
  else
    countEditor_->SetParameter(count, 0);
  if (!countLabel_) {
    countLabel_ = new QARDlgLabel(definitionFrame_, "QvoLabel", kEditorLabelStyle);
    countLabel_->SetTitle(ResourceText("FrmRoot.FrmMain.RefDefinitionFrame.QvoLabel.Title", "Instance(s):"));
  }
}

// Places the fields by attachments. It relies on the constructor for the frames and position label
// and on GetInPanelEdition for the count fields.
void QARPrtCreateUserPatternPanel::DisplayInPanel() {
  GetMainFrame()->SetVerticalAttachment(0, QARDlgTopOrLeft, {definitionFrame_, GetRefItemFrame()});
  if (QARDlgFrame* items = GetRefItemFrame()) {
    items->SetHorizontalAttachment(1, QARDlgTopOrLeft, {anchorLabel_, anchorField_});
    items->SetHorizontalAttachment(2, QARDlgTopOrLeft, {GetDesignIntentCheck()});
  }
  // Whichever position field was created is laid out; the layout is the same for both.
  QARDialog* positions = positionsMulti_ ? static_cast<QARDialog*>(positionsMulti_) : positionsList_;
  definitionFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {positionsLabel_, countLabel_});
  if (positions) {
    // Labels share one vertical line and the fields another, while the horizontal attachments put
    // each label level with its field.
    definitionFrame_->SetVerticalAttachment(2, 2, {positions, countEditor_});
    definitionFrame_->SetHorizontalAttachment(0, 5, {positionsLabel_, positions});
  }
  definitionFrame_->SetHorizontalAttachment(2, 5, {countLabel_, countEditor_});
}

// Selects the position field at the start in context 0, and in contexts 1 and 4 only when
// createFlag_ is 0. With createFlag_ set and context 1, for example, nothing is selected here.
void QARPrtCreateUserPatternPanel::Initialize() {
  QARPrtCreatePatternPanel::Initialize();
  SetVisibility(2);
  const int context = GetContextCode();
  if (context == 0 || (createFlag_ == 0 && (context == 1 || context == 4))) SetSelectListPosElt();
}

// Replaces what the position field shows. The single field takes just the first element, and an
// empty list leaves it as it was.
void QARPrtCreateUserPatternPanel::SetPosEltName(QARListValQARISpecObject_var& list) {
  if (!positionsMulti_) {
    if (positionsList_ && list.Size() != 0) {
      positionsList_->RemoveAll();
      positionsList_->AddElement(list[1].get(), QARUnicodeString(), QARUnicodeString());
    }
    return;
  }
  // AddFeature adds to what is there, so the field is emptied first; showing the same list twice
  // then gives no double lines.
  positionsMulti_->RemoveAllFeatures();
  const QARISpecAttrAccess_var access(GetPattern());
  if (!access) return;
  const QARSpecAttrKey key = QARKeySetVelmor::GetKeyUserPatternListSpec();
  // A geometrical set stored as the only element appears under its own name, and the list passed
  // in is not used: a set of twelve points gives one line instead of twelve.
  if (access->GetListSize(key) == 1 && QARIMmiGeometricalSet_var(access->GetSpecObjectFromList(key, 1))) {
    positionsMulti_->AddFeature(access->GetSpecObjectFromList(key, 1), QARUnicodeString());
    return;
  }
  for (int k = 1; k <= list.Size(); ++k) positionsMulti_->AddFeature(list[k], QARUnicodeString());
}

// Empties the display only; the positions stored in the pattern are not touched.
void QARPrtCreateUserPatternPanel::ClearListPosElt() {
  if (positionsMulti_) positionsMulti_->RemoveAllFeatures();
  if (positionsList_) positionsList_->RemoveAll();
}

void QARPrtCreateUserPatternPanel::UnsetPosEltName() { ClearListPosElt(); }

// Makes the position field the target without telling the command, unlike GetNotifPosition, which
// also sends a notification.
void QARPrtCreateUserPatternPanel::SetSelectListPosElt() {
  if (positionsMulti_) positionsMulti_->SetSelect();
  if (positionsList_) positionsList_->SetSelect();
  if (anchorField_) anchorField_->ClearSelect();
  ClearItemField();
}

// Takes the selection off the field but keeps its contents, which ClearListPosElt would remove.
void QARPrtCreateUserPatternPanel::ClearSelectListPosElt() {
  if (positionsMulti_) positionsMulti_->ClearSelect();
  if (positionsList_) positionsList_->ClearSelect();
}

void QARPrtCreateUserPatternPanel::SetAnchorName(QARISpecObject_var anchor) {
  if (!anchorField_) return;
  anchorField_->SetFeature(anchor.get(), QARUnicodeString());
  // Without an anchor the field is selected, ready for the user to pick one.
  if (!anchor) anchorField_->SetSelect();
}

// This panel builds no step field: a step element is shown nowhere.
void QARPrtCreateUserPatternPanel::SetStepEltName(QARISpecObject_var) {}
