// The boolean operations' widget: its children, the initialisation of its fields by operation,
// context and mode, its three events, and the operations the command calls while it runs.
#include "boolean/QARPrtBooleanPanelVidWidget.h"

#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/guimenus.h"
#include "qar/settings.h"

// The three events defined here are what the class's static accessors return, and the click
// handlers below raise them with DispatchNew.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtBooleanPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtBooleanPanelVidWidget, QARPrtBooleanFirstFieldEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtBooleanPanelVidWidget, QARPrtBooleanSecondFieldEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtBooleanPanelVidWidget, QARPrtBooleanSimplifGeomCheckClick)

namespace {

const char* const kCatalog = "QARPrtBooleanPanelVidWidget";

QARGuiContextualMenuData ViewItems() {
  return QARGuiContextualMenuData(nullptr, "QARZVNCenterGraphMenu") |
         QARGuiContextualMenuData(nullptr, "QARZVNReframeOnHSOMenu") |
         QARGuiContextualMenuData(nullptr, "QARZVNSwapHideShowMenu") |
         QARGuiContextualMenuData(nullptr, "QARZVNOpenPropertyMenu") |
         QARGuiContextualMenuData(nullptr, "QARZVNOtherSelectionsMenu");
}

QARGuiContextualMenuData RdxItems() {
  return QARGuiContextualMenuData(nullptr, "QARZVNRemodixMenu") |
         QARGuiContextualMenuData(nullptr, "QARZVNRemodixBased", "I_3DSketchPositioning", "QARRemodixFeature");
}

// The menu of an operand field: none between volumes without direct-shape editing; otherwise its
// items, with the view items in an edit.
void SetOperandFieldMenu(QARKstVidSelectorBase& selector, int volume, int creation) {
  // Only the volume context with prt_volume_bool_rdx at 0 stops here, and the selector then keeps
  // the menu it had. A solid context always goes on, whatever the setting.
  if (volume != 0 && prt_volume_bool_rdx == 0) return;
  // An edit (creation 0) gets the view items followed by the Remodix items, a creation (1) only
  // the latter. Any other value sets no menu.
  if (creation == 0) selector.SetContextualMenu(ViewItems() | RdxItems());
  if (creation == 1) selector.SetContextualMenu(RdxItems());
}

QARUnicodeString WidgetText(const char* key) { return QARMsgCatalog::BuildMessage(kCatalog, key); }

}  // namespace

QARPrtBooleanPanelVidWidget::QARPrtBooleanPanelVidWidget(QARCommand* dialog, const QARString& name,
                                                         unsigned char& volume, QARString& operation, int& creation)
    : QARKstMasterPanelVidWidget(dialog, name) {
  // Init sets volume_ back to 0, so it has to run before the three arguments are copied; called
  // after them, it would turn a volume panel into a solid one.
  Init();
  volume_ = volume;
  operation_ = QARUnicodeString(operation);
  creation_ = creation;
  SetTemplateName("Default");
  SetCustomStyle("QARPrtBooleanPanelVidWidget.sypstyle", "Default", "");
  using W = QARPrtBooleanPanelVidWidget;
  // All three notifications end in ResendNotifStackCommand. Only this constructor registers them;
  // a widget made by the default one relays nothing.
  for (const char* notification :
       {QARGuiCommandStackNotification::ClassName(), QARPrtSwapOperandNotification::ClassName(),
        QARKstClearSelectionNotificationCtx::ClassName()})
    AddAnalyseNotificationCB(nullptr, notification, &W::ResendNotifStackCommand, nullptr);
}

// Leaves the operation empty and the volume and creation flags at 0, and sets neither a custom
// style nor notification callbacks.
QARPrtBooleanPanelVidWidget::QARPrtBooleanPanelVidWidget() {
  Init();
  SetTemplateName("Default");
}

// The child pointers are only dropped, not deleted: they were looked up by name in the template
// and this class does not own them.
QARPrtBooleanPanelVidWidget::~QARPrtBooleanPanelVidWidget() {
  Init();
  operation_ = QARUnicodeString();
}

// Shared by both constructors and the destructor. It leaves operation_ and creation_ alone, which
// is why the destructor empties operation_ itself.
void QARPrtBooleanPanelVidWidget::Init() {
  firstLabel_ = secondLabel_ = afterLabel_ = nullptr;
  firstSelector_ = nullptr;
  secondSelector_ = afterSelector_ = nullptr;
  simplifyCheck_ = nullptr;
  feature_ = nullptr;
  fatherCommand_ = nullptr;
  volume_ = 0;
}

void QARPrtBooleanPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtBooleanPanelVidWidget>& builder) {
  // The check box's handler is published here by name and is not subscribed in AddEventHandlers,
  // unlike the handlers of the two operand fields. Renaming it means changing this string and
  // whatever refers to it.
  builder.EventHandler<&QARPrtBooleanPanelVidWidget::OnClickBooleanSimplifCheck>("OnClickBooleanSimplifCheck");
}

// Fills the child pointers by name, so the strings must match the names in the template. Until
// this has run the pointers are null, and the initialisers and setters that need them return
// without doing anything; it therefore has to come before InitializeWidget.
void QARPrtBooleanPanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  firstLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "BooleanFirstFieldLabel");
  firstSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "BooleanFirstFieldSelector");
  secondLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "BooleanSecondFieldLabel");
  secondSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "BooleanSecondFieldSelector");
  afterLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "BooleanAfterLabel");
  afterSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "BooleanAfterSelector");
  simplifyCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "BooleanCheckSimplif");
}

// Each step tests its own children, so a template lacking one field still gets the others
// initialised. The handlers come last, and only for the selectors that exist.
void QARPrtBooleanPanelVidWidget::InitializeWidget() {
  InitializeFirstField();
  InitializeSecondField();
  InitializeAfterField();
  InitializeCheckNoSimplifcation();
  AddEventHandlers();
}

QARString QARPrtBooleanPanelVidWidget::Context(bool exactlyOne) const {
  // The two tests differ only for a flag other than 0 and 1: with volume_ at 2, Context(true)
  // gives "Solid" and Context(false) gives "Volume".
  const bool volume = exactlyOne ? volume_ == 1 : volume_ != 0;
  return volume ? "Volume" : "Solid";
}

void QARPrtBooleanPanelVidWidget::InitializeFirstField() {
  if (!firstLabel_ || !firstSelector_) return;
  // The message key is put together from three parts: operation "UNION" with volume_ at 1 gives
  // "FirstFieldUNIONVolume". A new operation or context therefore needs its own keys in the
  // catalog.
  InitializeLabelWithNLS(firstLabel_, QARString("FirstField") + QARString(operation_.str()) + Context(true), kCatalog);
  firstSelector_->SetMultiSelectorWithoutIndicator();
  firstSelector_->SetFatherWidget(this);
  firstSelector_->SetContextualButtonStyle(1);
  firstSelector_->SetContextualMenuStyle(0);
  firstSelector_->SetColumnTitleOfSingleList(WidgetText("KeyFirstFieldMSTitle"));
  SetOperandFieldMenu(*firstSelector_, volume_, creation_);
  firstSelector_->SetTooltipLongHelp(WidgetText(volume_ != 0 ? "KeyFirstFieldVolume" : "KeyFirstFieldSolid"));
}

void QARPrtBooleanPanelVidWidget::InitializeSecondField() {
  if (!secondLabel_ || !secondSelector_) return;
  // Built like the first field's key, but with the looser context test: "UNION" with volume_ at 0
  // gives "SecondFieldUNIONSolid".
  InitializeLabelWithNLS(secondLabel_, QARString("SecondField") + QARString(operation_.str()) + Context(false),
                         kCatalog);
  secondSelector_->SetSelectorWithoutIndicator();
  secondSelector_->SetFatherWidget(this);
  secondSelector_->SetContextualButtonStyle(1);
  SetOperandFieldMenu(*secondSelector_, volume_, creation_);
  secondSelector_->SetTooltipLongHelp(WidgetText(volume_ != 0 ? "KeySecondFieldVolume" : "KeySecondFieldSolid"));
}

void QARPrtBooleanPanelVidWidget::InitializeAfterField() {
  if (!afterLabel_ || !afterSelector_) return;
  InitializeLabelWithNLS(afterLabel_, "AfterField", kCatalog);
  // Label and selector are both disabled, since this field only displays; SetAfterFieldOperand
  // disables them again after each change.
  SetEnableDisableLabel(afterLabel_, 0);
  afterSelector_->SetSelectorWithoutIndicator();
  afterSelector_->SetContextualButtonStyle(1);
  afterSelector_->SetFatherWidget(this);
  afterSelector_->SetEnableFlag(0);
  afterSelector_->SetContextualMenu(QARGuiContextualMenuData(nullptr, nullptr));
  afterSelector_->SetContextualMenuStyle(1);
  afterSelector_->SetTooltipLongHelp(WidgetText(volume_ != 0 ? "KeyAfterFieldVolume" : "KeyAfterFieldSolid"));
}

void QARPrtBooleanPanelVidWidget::InitializeCheckNoSimplifcation() {
  if (!simplifyCheck_) return;
  // The box is made visible by the setting in any context, or without it for a union of solids. In
  // the other cases the visible flag is not touched, so the box stays as the template left it:
  // "UNION" with volume_ at 1 and the setting at 0 changes nothing.
  if (prt_booleansimplif != 0 || (operation_.str() == "UNION" && volume_ == 0)) simplifyCheck_->SetVisibleFlag(1);
  InitializeCheckBoxLabelWithNLS(simplifyCheck_, "CheckSimplif", kCatalog);
}

void QARPrtBooleanPanelVidWidget::AddEventHandlers() {
  using W = QARPrtBooleanPanelVidWidget;
  using S = QARPrtVidEventSubscription;
  // A click in the first field's editor and the opening of its list lead to the same handler, so
  // the command receives one kind of event for both.
  if (firstSelector_) {
    S::Subscribe(firstSelector_, QARKstVidMultiSelector::QARVidClickOnMultiSelectorEditor(), this,
                 &W::OnFirstFieldClick);
    S::Subscribe(firstSelector_, QARKstVidMultiSelector::QARKstVidMultiSelectorOpenList(), this, &W::OnFirstFieldClick);
  }
  if (secondSelector_)
    S::Subscribe(secondSelector_, QARKstVidSelector::QARKstClickOnSelectorEditor(), this, &W::OnSecondFieldClick);
}

void QARPrtBooleanPanelVidWidget::OnFirstFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtBooleanFirstFieldEditorClick());
}

void QARPrtBooleanPanelVidWidget::OnSecondFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtBooleanSecondFieldEditorClick());
}

void QARPrtBooleanPanelVidWidget::OnClickBooleanSimplifCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtBooleanSimplifGeomCheckClick());
}

// ---------------------------------------------------------------------------------------------
// What the command calls
// ---------------------------------------------------------------------------------------------
void QARPrtBooleanPanelVidWidget::SetFirstFieldOperand(QARListValQARISpecObject_var& objects) {
  if (!firstSelector_) return;
  QARListValQARBaseUnknown_var list;
  // The host's lists count from 1, hence the bounds of the loop.
  for (int i = 1; i <= objects.Size(); ++i) list.Append(QARBaseUnknown_var(objects[i].get()));
  firstSelector_->SetObjectList(list);
  // The flag is raised for two objects or more and is not lowered here for a shorter list.
  if (objects.Size() > 1) firstSelector_->SetExpandCollapseFlag(1);
}

void QARPrtBooleanPanelVidWidget::SetFirstFieldOperand(const QARISpecObject_var& object) {
  if (!firstSelector_) return;
  // The field is emptied first, so it ends with this object alone, or with nothing when the object
  // is null.
  firstSelector_->EmptyListObject();
  // In the volume context this replaces the menu given at initialisation, even when the object is
  // null. With prt_volume_bool_rdx at 0 the field had received no menu then and gets the view
  // items here.
  if (volume_ != 0)
    firstSelector_->SetContextualMenu(prt_volume_bool_rdx != 0 ? ViewItems() | RdxItems() : ViewItems());
  if (object) firstSelector_->AddObjectToMultiSelector(object.get());
}

void QARPrtBooleanPanelVidWidget::SetSecondFieldOperand(const QARISpecObject_var& object) {
  // A null object is handed to the selector as a null pointer, whereas the first field skips the
  // call for one.
  if (secondSelector_) secondSelector_->AddElement(object.get());
}

void QARPrtBooleanPanelVidWidget::SetAfterFieldOperand(const QARISpecObject_var& feature) {
  if (!afterSelector_) return;
  afterSelector_->AddElement(feature.get());
  // Disabled again after the element is added, so that the field stays read-only.
  afterSelector_->SetEnableFlag(0);
  SetEnableDisableLabel(afterLabel_, 0);
}

// Selector and label change together, so that the label does not look active beside a disabled
// field.
void QARPrtBooleanPanelVidWidget::SetFirstFieldAvailability(unsigned char available) {
  if (!firstSelector_) return;
  firstSelector_->SetEnableFlag(available);
  SetEnableDisableLabel(firstLabel_, available);
}

void QARPrtBooleanPanelVidWidget::SetSecondFieldAvailability(unsigned char available) {
  if (!secondSelector_) return;
  secondSelector_->SetEnableFlag(available);
  SetEnableDisableLabel(secondLabel_, available);
}

void QARPrtBooleanPanelVidWidget::ManageFieldFocus(int field, unsigned char focus) {
  // All three selectors are required, even though only one is named by field: the array below is
  // dereferenced for the others as well.
  if (!firstSelector_ || !secondSelector_ || !afterSelector_) return;
  QARKstVidSelectorBase* fields[3] = {firstSelector_, secondSelector_, afterSelector_};
  if (field < 1 || field > 3) return;
  fields[field - 1]->SetHasFocus(focus);
  // Only a focus of 1 takes the focus from the other fields. Removing it from one field leaves the
  // other two as they are.
  if (focus != 1) return;
  // Row field - 1 lists the other two fields, numbered from 1. For field 2 the row is {1, 3}, so
  // fields[0] and fields[2] lose the focus.
  static const int kOthers[3][2] = {{2, 3}, {1, 3}, {2, 1}};
  for (int other : kOthers[field - 1]) fields[other - 1]->SetHasFocus(0);
}

void QARPrtBooleanPanelVidWidget::GetNoSimplificationMode(int& mode) const {
  mode = 0;
  // Any state other than checked counts as no simplification, while a missing box leaves the 0 set
  // above.
  if (simplifyCheck_ && simplifyCheck_->GetCheckState() != QARVidChecked) mode = 1;
}

void QARPrtBooleanPanelVidWidget::SetNoSimplificationMode(const int& mode) {
  // Any mode other than 0 unchecks the box.
  if (simplifyCheck_) simplifyCheck_->SetCheckState(mode == 0 ? QARVidChecked : QARVidUnchecked);
}

void QARPrtBooleanPanelVidWidget::SetClearSelectionContextualMenu() {
  if (!firstSelector_) return;
  // The menu is reset before the new one is set, and the view items are given again along with the
  // clear-all item. SetSwapOperandContextualMenu works the same way on the same selector, so the
  // last of the two called decides the menu.
  firstSelector_->ResetContextualMenu();
  firstSelector_->SetContextualMenu(ViewItems() | QARGuiContextualMenuData("", "QAREKstVelmorClearAllCtxItem"));
}

void QARPrtBooleanPanelVidWidget::SetSwapOperandContextualMenu() {
  if (!firstSelector_) return;
  firstSelector_->ResetContextualMenu();
  firstSelector_->SetContextualMenu(ViewItems() | QARGuiContextualMenuData("", "QARPrtBoolSwapOperandsCtxMenu"));
}

void QARPrtBooleanPanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  // The relay is given the father command, which is null until SetFatherCommand has been called.
  QARPrtVidCommandStackRelay::Resend(this, fatherCommand_, notification);
}
