// The pattern widget base: the objects-to-pattern field, the keep-specification box and the
// stagger-step editor's enabling, which the pattern definition commands drive.
#include "pattern/vid/QARPrtPatternPanelVidWidget.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidExpanderPreference.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "notifications/QARPrtNotifications.h"
#include "pattern/base/PatternKeepSpecification.h"
#include "pattern/base/PatternParameterJournal.h"
#include "pattern/panels/ItemsShown.h"
#include "pattern/panels/PatternItemState.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/editor.h"
#include "qar/features/pattern.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"

// Keeps the controls common to the pattern panels in step with the pattern and the command behind
// them. A concrete widget sets the context, binds its controls through FindChildren, and then has
// the fields labelled and filled, since the initialising methods work on the bound pointers.
// Commands push changes in through methods such as SetItemName and the sensitivity setters. User
// clicks travel the other way, as events supplied by FieldEvents or as notifications relayed to
// the father command. The pattern handle and the context code decide what the objects field
// accepts, says and offers in its menu.
QAR_PRT_IMPLEMENT_CLASS(QARPrtPatternPanelVidWidget, QARKstMasterPanelVidWidget, TypeOfClass_Implementation, "QARNull")

namespace {
constexpr const char* kCatalog = "QARPrtRectPatternPanelVidWidget";
}

QARPrtPatternPanelVidWidget::QARPrtPatternPanelVidWidget(QARCommand* father, const QARString& name)
    : QARKstMasterPanelVidWidget(father, name) {}

QARPrtPatternPanelVidWidget::QARPrtPatternPanelVidWidget() = default;

QARPrtPatternPanelVidWidget::~QARPrtPatternPanelVidWidget() {
  father_ = nullptr;
  objectsSelector_ = nullptr;
  staggerStepEditor_ = nullptr;
  keepSpec_ = nullptr;
}

QARString QARPrtPatternPanelVidWidget::GetResourceFilename(int level) const {
  // Level 0 or below names the shared catalog, and deeper levels are passed to the base shifted by
  // one: level 2 here is the base's level 1.
  return level <= 0 ? QARString(kCatalog) : QARKstMasterPanelVidWidget::GetResourceFilename(level - 1);
}

void QARPrtPatternPanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  QARPrtVidCommandStackRelay::Resend(this, father_, notification);
}

void QARPrtPatternPanelVidWidget::SetUp(int contextCode, const char* style) {
  // Stored first because InitializeObjectsField later picks the field's menu from it.
  SetContextCode(contextCode);
  SetTemplateName("Default");
  SetCustomStyle(style, "Default", "");
  AddAnalyseNotificationCB(nullptr, QARKstGetCurrentSolidNotificationCtx::ClassName(),
                           &QARPrtPatternPanelVidWidget::ResendNotifStackCommand, nullptr);
}

void QARPrtPatternPanelVidWidget::ShowSelectedAsTooltip(QARVidCtlSimpleCombo* combo) {
  if (combo) combo->SetTooltipShortHelp(combo->GetSelectedText());
}

void QARPrtPatternPanelVidWidget::SetDesignIntentState(unsigned char state) {
  if (keepSpec_) keepSpec_->SetCheckState(state);
  // Raised even when no box is bound, so listeners hear of the change either way.
  DispatchNew(FieldEvents().keepSpecClick());
}

// Decides by the kind of pattern and the context whether object enters the field. A list pattern
// gathers objects; otherwise an accepted object replaces what the field showed, and a refused one
// leaves the field as it was, without any message.
void QARPrtPatternPanelVidWidget::SetItemName(const QARISpecObject_var& object) {
  const PatternItemState state = PatternItemState::Of(pattern_);
  if (!objectsSelector_ || !state.isPattern) return;
  if (state.listPattern) {
    objectsSelector_->AddObjectToMultiSelector(object.get());
    return;
  }
  if (!object) {
    // The list counts from 1. Only a single shown object is taken out of the highlight; with two
    // or more the field is emptied and the highlight stays as it is.
    const QARListValQARBaseUnknown_var shown = objectsSelector_->GetObjectList();
    if (shown.Size() == 1) RemoveElementFromHSO(QARISpecObject_var(shown[1].get()));
    objectsSelector_->EmptyListObject();
    return;
  }
  QARListValQARBaseUnknown_var only;
  only.Append(QARBaseUnknown_var(object.get()));
  // Outside contexts 0 and 5 the object is taken without further checks.
  if (state.context != 0 && state.context != 5) {
    objectsSelector_->SetObjectList(only);
    return;
  }
  // Slave geometry is listed only when it has no master element. The return inside this block
  // keeps a refused one from reaching the feature test below.
  if (const QARISlaveGeometry_var slave{object}) {
    if (!slave->GetMasterElement()) objectsSelector_->SetObjectList(only);
    return;
  }
  // While the pattern is of the current solid, a feature does not displace the field's
  // "CurrentSolid" text.
  if (state.currentSolid) return;
  if (PatternItemState::ListsFeature(object)) objectsSelector_->SetObjectList(only);
}

void QARPrtPatternPanelVidWidget::UnsetItemName(QARISpecObject_var& object) {
  if (objectsSelector_) objectsSelector_->RemoveObjectFromMultiSelector(object.get());
}

void QARPrtPatternPanelVidWidget::UpdateItemLabel() {
  // Objects in the field take precedence over any text, so the label is written only while the
  // list is empty.
  if (objectsSelector_ && objectsSelector_->GetObjectList().Size() > 0) return;
  const PatternItemState state = PatternItemState::Of(pattern_);
  // Contexts other than 0 and 5, and list patterns, get the "No_Selection" text even on the
  // current solid.
  if (state.OnCurrentSolid() && (state.context == 0 || state.context == 5) && !state.listPattern) {
    const QARUnicodeString text = QARMsgCatalog::BuildMessage(kCatalog, "CurrentSolid", nullptr, 0, "");
    if (!objectsSelector_) return;
    objectsSelector_->SetTextOpacity(255);
    objectsSelector_->SetText(text);
    return;
  }
  const QARUnicodeString text = QARMsgCatalog::BuildMessage(kCatalog, "No_Selection", nullptr, 0, "");
  if (objectsSelector_) objectsSelector_->SetText(text);
}

void QARPrtPatternPanelVidWidget::ShowInReferenceSelector(QARKstVidSelector* selector,
                                                          const QARISpecObject_var& element) {
  if (!selector) return;
  // The element shown so far must leave the highlight before the new one is added, because
  // afterwards the selector no longer tells which one it was.
  if (QARBaseUnknown* shown = selector->GetFeatureInSelector()) RemoveElementFromHSO(QARISpecObject_var(shown));
  selector->AddElement(element.get());
  selector->SetHasFocus(0);
}

void QARPrtPatternPanelVidWidget::FocusReferenceSelector(QARKstVidSelector* selector,
                                                         std::initializer_list<QARKstVidSelector*> others) {
  // The focus is given first and taken from the others after, so selector must not be among
  // others: the loop would take its focus away again.
  if (selector) selector->SetHasFocus(1);
  if (QARKstVidMultiSelector* objects = GetObjectsSelector()) objects->SetHasFocus(0);
  for (QARKstVidSelector* other : others)
    if (other) other->SetHasFocus(0);
}

void QARPrtPatternPanelVidWidget::FocusObjectsField(std::initializer_list<QARKstVidSelector*> references) {
  if (QARKstVidMultiSelector* objects = GetObjectsSelector()) objects->SetHasFocus(1);
  for (QARKstVidSelector* reference : references)
    if (reference) reference->SetHasFocus(0);
}

void QARPrtPatternPanelVidWidget::RemoveElementFromHSO(QARISpecObject_var object) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  // The highlighted set belongs to the current editor; without an editor or a set there is nothing
  // to take out.
  if (!editor || !editor->GetHSO()) return;
  const QARIBuildPath_var builder(object);
  if (!builder) return;
  QARPathElement* path = nullptr;
  // The path is built relative to the editor's active object, so that it can match the one in the
  // highlighted set. It comes with a reference that is released once the element is out.
  builder->ExtractPathElement(&editor->GetUIActiveObject(), &path);
  if (!path) return;
  editor->GetHSO()->RemoveElement(path);
  path->Release();
}

void QARPrtPatternPanelVidWidget::SetStagParamSensitivity(unsigned char enabled) {
  // The flag is compared as 0 or 1 and set only when it changes: enabled = 2 counts as 1, so an
  // editor already enabled is not touched.
  if (staggerStepEditor_ && staggerStepEditor_->GetEnableFlag() != (enabled != 0 ? 1 : 0))
    staggerStepEditor_->SetEnableFlag(enabled);
}

void QARPrtPatternPanelVidWidget::SetSelectionModeSensitivity(unsigned char enabled) {
  if (keepSpec_) keepSpec_->SetEnableFlag(enabled);
}

unsigned char QARPrtPatternPanelVidWidget::IfPattListWithSingleItem(QARISpecObject_var& pattern) {
  return IsPatternOfSingleItem(pattern) ? 1 : 0;
}

QARGuiContextualMenuData QARPrtPatternPanelVidWidget::ViewEntries() {
  return QARGuiContextualMenuData(nullptr, "QARZVNCenterGraphMenu") |
         QARGuiContextualMenuData(nullptr, "QARZVNReframeOnHSOMenu") |
         QARGuiContextualMenuData(nullptr, "QARZVNSwapHideShowMenu") |
         QARGuiContextualMenuData(nullptr, "QARZVNOpenPropertyMenu") |
         QARGuiContextualMenuData(nullptr, "QARZVNOtherSelectionsMenu");
}

namespace {

QARGuiContextualMenuData FeatureEntry(const char* item) {
  return QARGuiContextualMenuData("QAREKstFeatureCategoryCtx", item);
}

}  // namespace

// Depends on the context alone, so it can be asked for without a widget. Context 0 offers the
// current solid and five feature kinds, 5 the current solid only, and 1 and 4 share the point and
// line entries. A context added here must also be added to the test in InitializeObjectsField.
QARGuiContextualMenuData QARPrtPatternPanelVidWidget::ObjectsMenu(int context) {
  switch (context) {
    case 0:
      return QARGuiContextualMenuData(nullptr, "QAREKstVelmorGetCurrentSolidCtxItem") |
             FeatureEntry("QAREKstVelmorPadCtxItem") | FeatureEntry("QAREKstVelmorPocketCtxItem") |
             FeatureEntry("QAREKstVelmorShaftCtxItem") | FeatureEntry("QAREKstVelmorGrooveCtxItem") |
             FeatureEntry("QAREKstVelmorHoleCtxItem") | ViewEntries();
    case 1:
    case 4:
      return QARGuiContextualMenuData("QARZVNWireframeCategory", "QARZVNPointMenu") |
             QARGuiContextualMenuData("QARZVNWireframeCategory", "QARZVNLineMenu") | ViewEntries();
    case 5:
      return QARGuiContextualMenuData(nullptr, "QAREKstVelmorGetCurrentSolidCtxItem") | ViewEntries();
    default:
      return QARGuiContextualMenuData();
  }
}

void QARPrtPatternPanelVidWidget::InitializeObjectsField(QARVidGPLabel* label, const char* catalog,
                                                         const char* columnCatalog) {
  QARKstVidMultiSelector* selector = objectsSelector_;
  // Without the field nothing at all is initialised, neither the label nor the keep-specification
  // box.
  if (!selector) return;
  InitializeLabelWithNLS(label, "ObjToPattLabel", catalog);
  selector->SetFatherWidget(this);
  selector->SetFlagLabel(QARMsgCatalog::BuildMessage(catalog, "ObjToPattFlag", nullptr, 0, ""));
  selector->SetMultiSelectorWithoutIndicator();
  selector->SetTooltipLongHelp(QARMsgCatalog::BuildMessage(catalog, "ObjToPattField", nullptr, 0, ""));
  selector->SetHasFocus(0);
  // ObjectsMenu returns an empty menu for other contexts; this test keeps that empty menu from
  // replacing the one the field has.
  if (context_ == 0 || context_ == 1 || context_ == 4 || context_ == 5)
    selector->SetContextualMenu(ObjectsMenu(context_));
  // The box takes its text from the shared catalog and not from the kind's, unlike the label and
  // helps above.
  InitializeCheckBoxLabelWithNLS(keepSpec_, "KeySpecification", kCatalog);
  selector->SetColumnTitleOfSingleList(
      QARMsgCatalog::BuildMessage(columnCatalog, "KeyObjectColumnTitle", nullptr, 0, ""));
  selector->InitializeAllTitlesOfColumnsInMultiTable();
}

// Reads the box, lets PatternKeepSpecification act on the pattern, then brings the box in line
// with the outcome. A missing box counts as unchecked, and the pattern is still treated.
void QARPrtPatternPanelVidWidget::ApplyKeepSpecification() {
  // A local handle, because both calls below take a reference they may change, while GetPattern
  // gives a constant one.
  QARISpecObject_var pattern = GetPattern();
  QARVidCtlCheckBox* box = GetKeepSpecCheck();
  const bool checked = box && box->GetCheckState() == QARVidChecked;
  const PatternKeepSpecification::Outcome outcome =
      PatternKeepSpecification::Apply(pattern, checked, IfPattListWithSingleItem(pattern) == 1);
  // The box is only ever unchecked here, when the user checked it and the outcome refused: checked
  // with a refusal becomes unchecked, while an unchecked box stays so whatever the outcome.
  if (box && !outcome.checked && checked) box->SetCheckState(QARVidUnchecked);
  using Enabling = PatternKeepSpecification::Enabling;
  // Unchanged leaves the box enabled or greyed as it was; the other outcomes set it.
  if (outcome.enabling != Enabling::Unchanged)
    SetSelectionModeSensitivity(outcome.enabling == Enabling::Enabled ? 1 : 0);
}

void QARPrtPatternPanelVidWidget::OnClickMultiSelectorRemoveButton(QARBaseUnknown*, QARSYPEventArgs*) {
  QARKstVidMultiSelector* selector = GetObjectsSelector();
  if (!selector) return;
  // Stored before the events go out, since a listener asks for it through GetFeatureToRemove while
  // handling them. The field's click comes first, so listeners see the objects field activated
  // before they are told to remove.
  toRemove_ = QARISpecObject_var(selector->GetFeatureToRemove());
  DispatchNew(FieldEvents().editorClick());
  DispatchNew(FieldEvents().removeClick());
}

void QARPrtPatternPanelVidWidget::OnClickMultiSelectorReplaceButton(QARBaseUnknown*, QARSYPEventArgs*) {
  QARKstVidMultiSelector* selector = GetObjectsSelector();
  if (!selector) return;
  // Kept in a handle of its own, so a replacement does not overwrite the object last marked for
  // removal. The order of events matters as it does for removal.
  toReplace_ = QARISpecObject_var(selector->GetFeatureToReplace());
  DispatchNew(FieldEvents().editorClick());
  DispatchNew(FieldEvents().replaceClick());
}

// Binds both buttons to this widget's handlers. The handlers fetch the field again through
// GetObjectsSelector, so selector should be the bound objects field.
void QARPrtPatternPanelVidWidget::SubscribeObjectsButtons(QARKstVidMultiSelector* selector) {
  using S = QARPrtVidEventSubscription;
  using Self = QARPrtPatternPanelVidWidget;
  S::Subscribe(selector, QARKstVidMultiSelector::QARKstClickOnMultiSelectorRemoveButton(), this,
               &Self::OnClickMultiSelectorRemoveButton);
  S::Subscribe(selector, QARKstVidMultiSelector::QARKstClickOnMultiSelectorReplaceButton(), this,
               &Self::OnClickMultiSelectorReplaceButton);
}

void QARPrtPatternPanelVidWidget::FillSelectorFromPattern() {
  // Each item passes through SetItemName and its filters. A list pattern therefore collects its
  // items, while for any other each accepted item replaces the one before it.
  for (const QARISpecObject_var& item : ItemsShown(GetPattern())) SetItemName(item);
}

int QARPrtPatternPanelVidWidget::SelectedTabPage() const { return tabs_ ? tabs_->GetSelectedPage() : -1; }

void QARPrtPatternPanelVidWidget::ShowWarningButton(unsigned char show, const char* catalog) {
  if (!warningButton_) return;
  warningButton_->SetVisibleFlag(show);
  // The tooltip is set for exactly 1; hiding the button leaves its old text in place.
  if (show == 1)
    warningButton_->SetTooltipShortHelp(QARMsgCatalog::BuildMessage(catalog, "WarningMsg", nullptr, 0, ""));
}

void QARPrtPatternPanelVidWidget::InitializePagesAndOptions(std::initializer_list<TooltipPicture> pictures,
                                                            const char* key) {
  constexpr double kTooltipDelay = 8.0;
  if (tabs_) tabs_->SetSelectedPage(0);
  for (const TooltipPicture& tooltip : pictures)
    if (tooltip.button) {
      ManageWidgetToolTipImage(tooltip.button, tooltip.picture);
      tooltip.button->SetTooltipShortToLongDelay(kTooltipDelay);
    }
  // The stored state is read as the host allows; only 1 opens the options.
  int level = -1;
  // Starting from "not recording" means the preference is read if the call below leaves these two
  // values alone.
  unsigned char recording = 0;
  GetSoftwareRecordLevelForVidPanelKst(level, recording);
  if (!optionsExpander_) return;
  int value = 0;
  // While the host records, the user's preference is read only from level 7 on: recording at level
  // 5 leaves value at 0 and the options closed, whereas level 7, or no recording, reads the stored
  // state.
  if (!recording || level >= 7) {
    unsigned char found = 0;
    ReadPanelPreference(QARPrtVidExpanderPreference::Repository(), key, value, found);
  }
  // Whether the key was found is not consulted; anything other than 1, such as 0 or 2, closes the
  // options.
  optionsExpander_->SetExpandedFlag(value == 1 ? 1 : 0);
}

void QARPrtPatternPanelVidWidget::SaveOptionsExpander(const char* key) {
  // An expander that is not bound is stored as closed. The key must be the one given to
  // InitializePagesAndOptions for the state to come back.
  int value = optionsExpander_ && optionsExpander_->GetExpandedFlag() ? 1 : 0;
  WritePanelPreference(QARPrtVidExpanderPreference::Repository(), key, value);
}

void QARPrtPatternPanelVidWidget::InitializeReferenceSelector(QARKstVidSelector* selector, const char* catalog,
                                                              const char* flag, const char* field) {
  if (!selector) return;
  selector->SetFatherWidget(this);
  selector->SetContextualMenu(QARPrtVidSelectorMenus::DirectionMenu(false));
  selector->SetFlagLabel(QARMsgCatalog::BuildMessage(catalog, flag, nullptr, 0, ""));
  selector->SetHasFocus(0);
  selector->SetTooltipLongHelp(QARMsgCatalog::BuildMessage(catalog, field, nullptr, 0, ""));
}

void QARPrtPatternPanelVidWidget::ParameterComboSelected(const char* comboName, QARVidCtlSimpleCombo* combo) {
  // The kind reacts first and the tooltip is read after, so it shows the line selected once the
  // driving mode has been changed. The base version of this call does nothing.
  ModifyComboDrivingby(comboName);
  ShowSelectedAsTooltip(combo);
}

// Children and specs run in parallel: specs[3] fills children[3], and a bound.objects of 3 then
// makes that child the objects field. Must run before the fields are initialised or subscribed, as
// those steps use the pointers bound here.
void QARPrtPatternPanelVidWidget::FindChildren(std::span<QARVidWidget*> children,
                                               std::span<const QARPrtVidChildSpec> specs, const BoundChildren& bound) {
  // Stops at the shorter of the two tables, so entries of children beyond specs keep the value the
  // caller gave them.
  for (size_t child = 0; child < specs.size() && child < children.size(); ++child)
    children[child] = specs[child].find(*this, specs[child].name);
  // The indices in bound are not checked, and the casts trust them: each must lie inside children
  // and name a child of the matching control type. When a kind's table is reordered, its
  // BoundChildren must follow.
  SetObjectsSelector(static_cast<QARKstVidMultiSelector*>(children[bound.objects]));
  SetKeepSpecCheck(static_cast<QARVidCtlCheckBox*>(children[bound.keepSpec]));
  SetStaggerStepEditor(static_cast<QARVidCtl*>(children[bound.staggerStep]));
  SetTabs(static_cast<QARVidCtlTab*>(children[bound.tabs]));
  SetWarningButton(static_cast<QARVidCtlButton*>(children[bound.warning]));
  SetOptionsExpander(static_cast<QARVidCtlExpander*>(children[bound.expander]));
  combos_[0] = static_cast<QARVidCtlSimpleCombo*>(children[bound.combo1]);
  combos_[1] = static_cast<QARVidCtlSimpleCombo*>(children[bound.combo2]);
}

void QARPrtPatternPanelVidWidget::OnSelectFirstParameterCombo(QARBaseUnknown*, QARSYPEventArgs*) {
  // The name and the index go together: "Combo1" tells the kind which direction changed, while
  // combos_[0] is the control whose tooltip is refreshed.
  ParameterComboSelected("Combo1", combos_[0]);
}

void QARPrtPatternPanelVidWidget::OnSelectSecondParameterCombo(QARBaseUnknown*, QARSYPEventArgs*) {
  ParameterComboSelected("Combo2", combos_[1]);
}
