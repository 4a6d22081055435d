// The classic pattern panel base: the object-to-pattern field and what it tells the command.
#include "pattern/panels/QARPrtCreatePatternPanel.h"

#include <vector>

#include "framework/commands/QARPrtPanelCmd.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "pattern/base/PatternKeepSpecification.h"
#include "pattern/base/PatternParameterJournal.h"
#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "pattern/panels/PatternItemState.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dialoghelp.h"
#include "qar/dlgmenus.h"
#include "qar/features/pattern.h"
#include "qar/features/shape.h"
#include "qar/paramframe.h"
#include "qar/zvnselector.h"

// Two flows meet in this panel. User events in the object field arrive through callbacks and
// either leave as notifications (objects asked for, current solid, cancel) or become direct calls
// on the father command when it defines a pattern (remove, replace, close the sub-panel). In the
// other direction, SetPattern stores the pattern, and SetItemName, AddContextualMenu and
// UpdateItemLabel read its state afresh from there at each call. SetPattern therefore has to come
// before them, or they act as if there were no pattern. CheckDesignIntent is the one callback that
// applies the user's choice to the pattern itself.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePatternPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

// The contextual entries of the object field in a context: the wireframe point and line in the
// shape and volume contexts, the five feature creations in the part context, none otherwise.
std::vector<std::pair<const char*, const char*>> ItemMenuEntries(int context) {
  if (context == QARPrtPanelCmd::ShapeContext || context == QARPrtPanelCmd::VolumeContext)
    return {{"QARZVNPointMenu", "QARZVNWireframeCategory"}, {"QARZVNLineMenu", "QARZVNWireframeCategory"}};
  if (context == QARPrtPanelCmd::PartContext)
    return {{"QAREKstVelmorPadCtxItem", "QAREKstFeatureCategoryCtx"},
            {"QAREKstVelmorPocketCtxItem", "QAREKstFeatureCategoryCtx"},
            {"QAREKstVelmorShaftCtxItem", "QAREKstFeatureCategoryCtx"},
            {"QAREKstVelmorGrooveCtxItem", "QAREKstFeatureCategoryCtx"},
            {"QAREKstVelmorHoleCtxItem", "QAREKstFeatureCategoryCtx"}};
  return {};
}

}  // namespace

// The order of the body matters: the field is built inside refItemFrame_, its menu entries depend
// on context_, and the subscriptions need the field to exist. The frame stays without attachments
// until a derived panel calls LayOutRefItemFrame.
QARPrtCreatePatternPanel::QARPrtCreatePatternPanel(const QARString& name, int contextCode, int withMore)
    : QARPrtDialog(name, kDefinitionPanelStyle, withMore, 0), context_(contextCode) {
  parentFrame_ = GetMainFrame();
  refItemFrame_ = new QARDlgFrame(parentFrame_, "RefItemFrame", 0);
  designIntent_ = new QARDlgCheckButton(refItemFrame_, "CheckDesignIntent", 0);
  itemLabel_ = new QARDlgLabel(refItemFrame_, "LabItem", 0);
  BuildItemSelector();
  SubscribeItemField();
  SetDefaultButton(QARDlgWndBtnOK);
}

// Deletes no widget and only drops the pointers to them; the pattern handle is released by its own
// destructor.
QARPrtCreatePatternPanel::~QARPrtCreatePatternPanel() {
  parentFrame_ = refItemFrame_ = nullptr;
  designIntent_ = nullptr;
  stagParamControl_ = nullptr;
  itemLabel_ = nullptr;
  itemSelector_ = itemMultiSelector_ = nullptr;
  warningIcon_ = nullptr;
}

void QARPrtCreatePatternPanel::BuildItemSelector() {
  itemMultiSelector_ = new QARZVNUISelectorMulti(refItemFrame_, "FraItem", 0);
  // Both members point to the same widget under two types, so a null test on either one covers the
  // other.
  itemSelector_ = itemMultiSelector_;
  // In a context without entries the list is empty and the field gets no creation item.
  for (const auto& [item, category] : ItemMenuEntries(context_)) itemMultiSelector_->SetContextualItem(item, category);
  // The field's built-in label is blanked because LabItem, a separate widget, stands beside it in
  // the frame.
  itemMultiSelector_->GetLabel()->SetTitle(QARUnicodeString());
  if (QARDlgSelectorList* list = itemMultiSelector_->GetZVNSelectorList())
    list->SetTitle(ResourceText("RefItemFramePrompt", "Object to Pattern"));
  SetEditorHelps(itemMultiSelector_, "FrmRoot.FrmMain.RefItemFrame.FraItem");
}

// Only the last icon made is remembered, so ManageIconForWarning acts on that one if a panel calls
// this twice.
QARDlgLabel* QARPrtCreatePatternPanel::MakeWarningIcon(QARDlgFrame* frame, const char* catalog) {
  constexpr QARDlgStyle kWarningStyle = 5;
  warningIcon_ = new QARDlgLabel(frame, "LabWarning", kWarningStyle);
  warningIcon_->SetIconName("I_Warning");
  QARDlgSetShortHelp(warningIcon_, QARMsgCatalog::BuildMessage(catalog, "WarningMsg", nullptr, 0, ""));
  warningIcon_->SetVisibility(QARDlgHide);
  return warningIcon_;
}

// Handlers such as PushCancel and GetRefItem are virtual, and a call through a member pointer is
// dispatched when it is made. An override in a derived panel therefore receives these events
// although they are registered while the base is being constructed.
void QARPrtCreatePatternPanel::SubscribeItemField() {
  using P = QARPrtCreatePatternPanel;
  AddAnalyseNotificationCB(this, QARDlgDiaHELPNotification::ClassName(), &P::PushHelp, nullptr);
  AddAnalyseNotificationCB(this, QARDlgDiaCANCELNotification::ClassName(), &P::PushCancel, nullptr);
  // Closing the window and pressing Cancel take the same path; PushCancel forwards the
  // notification it got, so the receiver can still tell them apart.
  AddAnalyseNotificationCB(this, QARDlgDiaCLOSENotification::ClassName(), &P::PushCancel, nullptr);
  // A click in the field, or a line chosen in its list, asks for the objects.
  AddAnalyseNotificationCB(itemMultiSelector_, QARZVNUISelector::GetActivateNotification(), &P::GetRefItem, nullptr);
  // So does a line chosen, or a click, in its editor list.
  if (QARDlgSelectorList* editor = itemMultiSelector_->GetEditor()) {
    AddAnalyseNotificationCB(editor, QARDlgSelectorList::GetListSelectNotification(), &P::GetRefItem, nullptr);
    AddAnalyseNotificationCB(editor, QARDlgSelectorList::GetListClickNotification(), &P::GetRefItem, nullptr);
  }
  AddAnalyseNotificationCB(itemMultiSelector_, QARZVNUIRemoveNotification::ClassName(), &P::RemoveRefItems, nullptr);
  AddAnalyseNotificationCB(itemMultiSelector_, QARZVNUIReplaceNotification::ClassName(), &P::ReplaceRefItem, nullptr);
  AddAnalyseNotificationCB(itemMultiSelector_, QARZVNUIPushCloseButtonNotification::ClassName(), &P::CloseItemSubPanel,
                           nullptr);
  if (QARDlgSelectorList* list = itemMultiSelector_->GetZVNSelectorList()) {
    AddAnalyseNotificationCB(list, QARDlgSelectorList::GetListSelectNotification(), &P::GetRefItem, nullptr);
    AddAnalyseNotificationCB(itemMultiSelector_, QARZVNUIPushBagButtonNotification::ClassName(), &P::BagIsOpened,
                             nullptr);
  }
}

// The fallback serves two cases: the key is not found, or it is found with a null text.
QARUnicodeString QARPrtCreatePatternPanel::ResourceText(const char* key, const char* fallback) const {
  QARUnicodeString text;
  if (GetResourceValueFromKey(key, text) && !text.IsNull()) return text;
  return QARUnicodeString(fallback);
}

void QARPrtCreatePatternPanel::SetEditorHelps(QARZVNUISelector* field, const std::string& key) const {
  QARDlgSelectorList* editor = field ? field->GetEditor() : nullptr;
  if (!editor) return;
  QARDlgSetHelp(editor, ResourceText((key + ".Help").c_str(), ""));
  QARDlgSetLongHelp(editor, ResourceText((key + ".LongHelp").c_str(), ""));
}

// Index 0 or below names this panel's file, and higher indexes move on to the base chain shifted
// by one: 1 here asks QARDialog for its index 0.
QARString QARPrtCreatePatternPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtCreatePatternPanel") : QARDialog::GetResourceFilename(index - 1);
}

// Puts one more file in front of the chain: index 0 gives own, 1 gives QARPrtCreatePatternPanel, 2
// gives QARDialog's index 0. The qualified call matters: an unqualified one would be dispatched to
// a kind's override, and if that override calls this method, index 1 would give own again.
QARString QARPrtCreatePatternPanel::ResourceFilenameOf(const char* own, int index) const {
  return index <= 0 ? QARString(own) : QARPrtCreatePatternPanel::GetResourceFilename(index - 1);
}

void QARPrtCreatePatternPanel::ShowItem(const QARISpecObject_var& item) {
  itemMultiSelector_->AddFeature(item, QARUnicodeString());
}

// A pattern that copies a list adds the item to those already shown. Any other pattern, or no
// pattern, shows one item at most, so the field is emptied first and the item is added only if the
// later tests let it through.
void QARPrtCreatePatternPanel::SetItemName(const QARISpecObject_var& item) {
  if (!itemSelector_) return;
  const PatternItemState state = PatternItemState::Of(pattern_);
  if (state.isPattern && state.listPattern) {
    // The item a list pattern holds for the current solid gets no line of its own; other items are
    // still added.
    if (state.OnCurrentSolid() && item == state.item) return;
    ShowItem(item);
    return;
  }
  itemMultiSelector_->RemoveAllFeatures();
  // For a pattern without a list, a null item is thus the way to empty the field.
  if (!item) return;
  // Kinds other than 0 and 5 cannot stand for the current solid, so their item is shown without
  // further tests.
  if (state.isPattern && !state.KindMayBeCurrentSolid()) {
    ShowItem(item);
    return;
  }
  // Slave geometry is decided here alone: it is shown when it has no master element and left out
  // when it has one, whatever the current-solid state says.
  if (const QARISlaveGeometry_var slave{item}) {
    if (!slave->GetMasterElement()) ShowItem(item);
    return;
  }
  // Reached for kinds 0 and 5 and for a feature that is no pattern; the latter has currentSolid
  // false and goes on to the ListsFeature test.
  if (state.currentSolid) return;
  if (PatternItemState::ListsFeature(item)) ShowItem(item);
}

void QARPrtCreatePatternPanel::UnsetItemName(QARISpecObject_var& item) {
  if (itemMultiSelector_) itemMultiSelector_->RemoveFeature(item);
}

void QARPrtCreatePatternPanel::CheckDesignIntent(QARCommand*, QARNotification*, void*) {
  QARDlgCheckButton* box = GetDesignIntentCheck();
  // A local copy is needed because IfPattListWithSingleItem takes a non-const reference, while
  // GetPattern returns a const one.
  QARISpecObject_var pattern = GetPattern();
  // The box unchecked here tells its change again: that change is this one.
  if (!box || !QARIPrtPattern_var(pattern) || checkingDesignIntent_) return;
  checkingDesignIntent_ = true;
  const bool checked = box->GetState() == QARDlgCheck;
  const PatternKeepSpecification::Outcome outcome =
      PatternKeepSpecification::Apply(pattern, checked, IfPattListWithSingleItem(pattern) == 1);
  // The box was checked but the outcome refuses it, so the display is brought back in line. The
  // flag must still be set here, otherwise the change told by SetState would run Apply a second
  // time.
  if (!outcome.checked && checked) box->SetState(QARDlgUncheck, 1);
  using Enabling = PatternKeepSpecification::Enabling;
  // Unchanged leaves the box's sensitivity as it was; only the two other outcomes touch it.
  if (outcome.enabling != Enabling::Unchanged)
    SetSelectionModeSensitivity(outcome.enabling == Enabling::Enabled ? QARDlgEnable : QARDlgDisable);
  checkingDesignIntent_ = false;
}

// Empty on purpose of the base behaviour: the Help event reaches it, and nothing happens unless a
// derived panel overrides it.
void QARPrtCreatePatternPanel::PushHelp(QARCommand*, QARNotification*, void*) {}

void QARPrtCreatePatternPanel::PushCancel(QARCommand*, QARNotification* notification, void*) { _Send(notification); }

void QARPrtCreatePatternPanel::PushOK(QARCommand*, QARNotification*, void*) {}

void QARPrtCreatePatternPanel::GetRefItem(QARCommand*, QARNotification*, void*) { _Send(new QARPrtItemNotification()); }

void QARPrtCreatePatternPanel::PushItemSolid(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtCurrentSolidNotification());
}

void QARPrtCreatePatternPanel::AddContextualMenu() {
  const PatternItemState state = PatternItemState::Of(pattern_);
  // Reads the stored pattern, so a call before SetPattern adds no menu. Of the pattern kinds, only
  // 0 and 5 get one.
  if (!itemSelector_ || !state.isPattern || !state.KindMayBeCurrentSolid()) return;
  // A pattern set again keeps the menu made the first time.
  if (itemSelector_->FindDialog("CtxSolid")) return;
  auto* menu = new QARDlgContextualMenu(itemSelector_, "CtxSolid");
  auto* item = new QARDlgPushItem(menu, "ItmSolid", 0);
  item->SetTitle(QARUnicodeString("Get Current Solid"));
  AddAnalyseNotificationCB(item, QARDlgPushItem::GetMenuIActivateNotification(),
                           &QARPrtCreatePatternPanel::PushItemSolid, nullptr);
}

void QARPrtCreatePatternPanel::ClearItemField() {
  if (itemSelector_) itemSelector_->ClearSelect();
}

void QARPrtCreatePatternPanel::Initialize() {}

void QARPrtCreatePatternPanel::SetSelectionModeSensitivity(unsigned long sensitivity) {
  if (designIntent_) designIntent_->SetSensitivity(static_cast<int>(sensitivity));
}

void QARPrtCreatePatternPanel::SetDesignIntentState(unsigned long state) {
  if (designIntent_) designIntent_->SetState(static_cast<int>(state), 1);
}

void QARPrtCreatePatternPanel::SetPattern(QARISpecObject_var pattern) {
  // Has to be stored before the label is updated, since UpdateItemLabel reads the state from
  // pattern_.
  pattern_ = pattern;
  UpdateItemLabel();
}

void QARPrtCreatePatternPanel::UpdateItemLabel() {
  if (!itemSelector_) return;
  // The text is left alone while the field lists something, so this must be called again once the
  // field has been emptied.
  if (itemMultiSelector_ ? itemMultiSelector_->GetFeatureCount() > 0 : itemSelector_->GetShownElement() != nullptr)
    return;
  // Without a pattern the read fails and the field keeps its standard text.
  const PatternItemState state = PatternItemState::Of(pattern_);
  // All three conditions are needed: a list pattern or a kind other than 0 and 5 gets the standard
  // text even when the current-solid flag is set. The other branch also clears a "Current Solid"
  // left by an earlier pattern.
  if (state.OnCurrentSolid() && state.KindMayBeCurrentSolid() && !state.listPattern)
    itemSelector_->SetNoSelectionText(ResourceText("CurrentSolid", "Current Solid"));
  else
    itemSelector_->SetNoSelectionText(QARUnicodeString());
}

void QARPrtCreatePatternPanel::SetStagParamSensitivity(unsigned long sensitivity) {
  if (stagParamControl_) stagParamControl_->SetSensitivity(static_cast<int>(sensitivity));
}

void QARPrtCreatePatternPanel::SetParmHalf(QARIQvoParm_var& source, QARIQvoParm_var& target) {
  // A source of 30 gives the target 15; a null source counts as 0, so the target is then set to 0
  // rather than left as it was.
  const double value = source ? source->GetRealValue() : 0.0;
  if (target) target->Valuate(value * 0.5);
}

void QARPrtCreatePatternPanel::ActivateItemSelectorEditor() {
  if (itemMultiSelector_ && itemMultiSelector_->GetFeatureCount() > 0) itemMultiSelector_->SetSelect();
}

void QARPrtCreatePatternPanel::BagIsOpened(QARCommand*, QARNotification*, void*) { bagOpen_ = true; }

void QARPrtCreatePatternPanel::CloseItemSubPanel(QARCommand*, QARNotification*, void*) {
  QARPrtModifyPatternCommand* command = GetModifyPatternCommand();
  if (!command) return;
  // Cleared before the command is called, so that IsBagOpened already answers 0 if it is asked
  // during that call.
  bagOpen_ = false;
  command->CloseItemSubPanel();
}

QARPrtModifyPatternCommand* QARPrtCreatePatternPanel::GetModifyPatternCommand() const {
  // The father may be another command: only a pattern definition command is answered.
  return dynamic_cast<QARPrtModifyPatternCommand*>(GetFatherCommand());
}

unsigned char QARPrtCreatePatternPanel::IfPattListWithSingleItem(QARISpecObject_var& pattern) {
  return IsPatternOfSingleItem(pattern) ? 1 : 0;
}

void QARPrtCreatePatternPanel::ManageIconForWarning(unsigned char show) {
  if (warningIcon_) warningIcon_->SetVisibility(show == 1 ? QARDlgShow : QARDlgHide);
}

void QARPrtCreatePatternPanel::RemoveRefItems(QARCommand*, QARNotification* notification, void*) {
  QARPrtModifyPatternCommand* command = GetModifyPatternCommand();
  auto* removal = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  if (!command || !removal) return;
  // The list is local and handed over by address, so the pointer is valid only until the call
  // returns. The lines are not removed from the field here.
  QARListValQARISpecObject_var items = removal->GetSpecsToRemove();
  command->RemoveRefItems(&items);
}

void QARPrtCreatePatternPanel::ReplaceRefItem(QARCommand*, QARNotification*, void*) {
  QARPrtModifyPatternCommand* command = GetModifyPatternCommand();
  if (!command || !itemMultiSelector_ || !itemMultiSelector_->GetZVNSelectorList()) return;
  const QARListValQARISpecObject_var selected = itemMultiSelector_->GetSelectedFeatures();
  // These lists count from 1, so selected[1] is the sole element. With no line or several lines
  // selected there is no single item to replace, and nothing happens.
  if (selected.Size() == 1) command->ReplaceRefItem(selected[1]);
}

QARQvoParamFrame* QARPrtCreatePatternPanel::MakeParameterEditor(const QARIQvoParm_var& parameter, const char* name,
                                                                QARDlgFrame* parent, unsigned style,
                                                                const char* labelName, QARDlgLabel*& label) {
  constexpr QARDlgStyle kEditorLabelStyle = 0x100000;
  if (!parent) return nullptr;
  // Made before the editor is looked up and even when parameter is null, so a null result can
  // still leave a new label. The caller's pointer is filled through the reference, which keeps a
  // later call from making a second one.
  if (!label) label = new QARDlgLabel(parent, labelName, kEditorLabelStyle);
  // An editor found under this name is returned as it is: parameter and style are not applied to
  // it, so showing another parameter takes more than calling this again.
  if (auto* existing = dynamic_cast<QARQvoParamFrame*>(parent->FindDialog(name))) return existing;
  if (!parameter) return nullptr;
  return new QARQvoParamFrame(parent, name, parameter, style, QARUnicodeString());
}

void QARPrtCreatePatternPanel::LayOutRefItemFrame() {
  refItemFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {itemLabel_, itemMultiSelector_});
  refItemFrame_->SetHorizontalAttachment(2, QARDlgTopOrLeft, {designIntent_});
  refItemFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {itemLabel_, designIntent_});
}
