// The mirror widget: its children, the initialisation of its fields from the mirror, its five
// events, and the operations the mirror command calls while it runs.
#include "mirror/QARPrtMirrorPanelVidWidget.h"

#include <string>

#include "framework/vid/MultiSelectorListEvents.h"
#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidControlRules.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "framework/vid/SelectorClicks.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/features/mirror.h"
#include "qar/features/pattern.h"
#include "qar/guimenus.h"

QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtMirrorPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtMirrorPanelVidWidget, QARPrtMirrorKeepSpecClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtMirrorPanelVidWidget, QARPrtMirroringEltEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtMirrorPanelVidWidget, QARPrtObjectToMirrorEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtMirrorPanelVidWidget, QARPrtMultiSelectorRemoveButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtMirrorPanelVidWidget, QARPrtMultiSelectorReplaceButtonClick)

namespace {

const char* const kCatalog = "QARPrtMirrorPanelVidWidget";
// DescribeIntrospection registers the grid accessors under this name and SetObjectMirrorGridCst
// passes it with each change, so both must use the same string.
const char* const kGridProperty = "ObjectMirrorGridCst";

QARUnicodeString Text(const char* key) { return QARMsgCatalog::BuildMessage(kCatalog, key); }

// The two layouts differ only in the third argument: 1 while the warning button is shown, 3 while
// it is not.
QARVidLayGridConstraints ObjectsGrid(bool warningShown) {
  return QARVidLayGridConstraints(2, 2, warningShown ? 1 : 3, 1, 1, 1, 0, 0);
}

}  // namespace

QARPrtMirrorPanelVidWidget::QARPrtMirrorPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  // TemplateDataUpdated fills the child pointers and Init would wipe them, so Init comes before
  // the template is named.
  Init();
  SetTemplateName("Default");
  SetCustomStyle("QARPrtMirrorPanelVidWidget.sypstyle", "Default", "");
  // Both notifications share one callback, which hands them to the father command.
  for (const char* notification :
       {QARKstClearSelectionNotificationCtx::ClassName(), QARKstGetCurrentSolidNotificationCtx::ClassName()})
    AddAnalyseNotificationCB(nullptr, notification, &QARPrtMirrorPanelVidWidget::ResendNotifStackCommand, nullptr);
}

// Unlike the other constructor, this one sets no custom style and registers no notification
// callbacks.
QARPrtMirrorPanelVidWidget::QARPrtMirrorPanelVidWidget() {
  Init();
  SetTemplateName("Default");
}

QARPrtMirrorPanelVidWidget::~QARPrtMirrorPanelVidWidget() {
  Init();
  // Init leaves the two remembered objects alone, so they are cleared separately.
  toRemove_ = toReplace_ = nullptr;
}

// Drops the pointers without destroying what they point to. It also forgets the feature and the
// father command, so calling it after SetFeature or SetFatherCommand would lose them.
void QARPrtMirrorPanelVidWidget::Init() {
  elementLabel_ = objectsLabel_ = nullptr;
  elementSelector_ = nullptr;
  objectsSelector_ = nullptr;
  keepSpecCheck_ = nullptr;
  warningButton_ = nullptr;
  feature_ = nullptr;
  fatherCommand_ = nullptr;
  objectsGrid_ = ObjectsGrid(false);
}

void QARPrtMirrorPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtMirrorPanelVidWidget>& builder) {
  using Widget = QARPrtMirrorPanelVidWidget;
  // The check box gets its handler through this registration by name; AddEventHandlers subscribes
  // the two selectors only.
  builder.EventHandler<&Widget::OnClickKeepSpecCheck>("OnClickKeepSpecCheck")
      .GridConstraintsAccessors<&Widget::GetObjectMirrorGridCst, &Widget::SetObjectMirrorGridCst>(kGridProperty);
}

// The names must match those of the children in the template. Methods that call into a child test
// its pointer first, so a field left null is passed over.
void QARPrtMirrorPanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  elementLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "MirroringEltLabel");
  objectsLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "ObjToMirrorLabel");
  elementSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "MirroringEltSelector");
  objectsSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "MirrorObjectSelector");
  keepSpecCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "CheckSpec");
  warningButton_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "MirrorWarningBtn");
}

// Needs the child pointers from TemplateDataUpdated and the mirror from SetFeature. On the first
// run the handlers are subscribed last, so nothing done while the fields are being filled can
// reach them.
void QARPrtMirrorPanelVidWidget::InitializeWidget() {
  InitializeMirroringElementwidget();
  InitializeObjectToMirrorwidget();
  InitializeCheckSpecwidget();
  AddEventHandlers();
}

// The item the pattern copies is the current solid: it repeats neither one object nor a list.
bool QARPrtMirrorPanelVidWidget::CopiesCurrentSolid() const {
  const QARIPrtPattern_var pattern(feature_);
  bool flag = false;
  // A feature that is no pattern, or whose flag cannot be read, gives false, and callers then
  // treat it like a mirror of chosen objects.
  return pattern && SUCCEEDED(pattern->GetCurrentSolidFlag(flag)) && flag;
}

void QARPrtMirrorPanelVidWidget::InitializeMirroringElementwidget() {
  if (!elementSelector_) return;
  if (elementLabel_) InitializeLabelWithNLS(elementLabel_, "MirroringEltLabel", kCatalog);
  elementSelector_->SetContextualMenu(QARPrtVidSelectorMenus::PlaneMenu());
  elementSelector_->SetFatherWidget(this);
  elementSelector_->SetFlagLabel(Text("MirroringEltFlag"));
  // The mirroring element is the field that starts active; the objects field gains the focus
  // later, through SetFocusOnMultiSelector.
  elementSelector_->SetHasFocus(1);
  // Stays empty when the feature is no mirror or has no element yet, and then nothing is added to
  // the selector.
  QARISpecObject_var element;
  if (const QARIMirror_var mirror{feature_}) mirror->GetMirroringElement(element);
  if (element) elementSelector_->AddElement(element.get());
}

void QARPrtMirrorPanelVidWidget::InitializeObjectToMirrorwidget() {
  if (!objectsSelector_ || !QARIPrtPattern_var(feature_)) return;
  if (objectsLabel_) InitializeLabelWithNLS(objectsLabel_, "ObjToMirrorLabel", kCatalog);
  // The text does more than inform the user: IsObjectMirrorMSCurrentSolid compares the field with
  // the same "Current" message to tell this case from an empty selection.
  if (CopiesCurrentSolid()) {
    objectsSelector_->SetText(Text("Current"));
    objectsSelector_->SetTextOpacity(255);
  } else {
    objectsSelector_->SetText(Text("no_selection"));
  }
  objectsSelector_->SetFatherWidget(this);
  objectsSelector_->SetFlagLabel(Text("ObjectToMirrorFlag"));
  objectsSelector_->SetContextualMenu(QARGuiContextualMenuData("", "QAREKstVelmorClearAllCtxItem") |
                                      QARGuiContextualMenuData("", "QAREKstVelmorGetCurrentSolidCtxItem"));
  objectsSelector_->SetColumnTitleOfSingleList(Text("ObjectToMirror"));
}

void QARPrtMirrorPanelVidWidget::InitializeCheckSpecwidget() {
  const QARIPrtPattern_var pattern(feature_);
  if (!pattern) return;
  if (keepSpecCheck_) InitializeCheckBoxLabelWithNLS(keepSpecCheck_, "CheckSpecLabel", kCatalog);
  // For the current solid the box gets its label but keeps the enabled and checked state it
  // already had; it is enabled here just for a mirror of chosen objects.
  if (!keepSpecCheck_ || CopiesCurrentSolid()) return;
  keepSpecCheck_->SetEnableFlag(1);
  if (pattern->GetKeepSpecMode() == 1) keepSpecCheck_->SetCheckState(QARVidChecked);
}

void QARPrtMirrorPanelVidWidget::AddEventHandlers() {
  using W = QARPrtMirrorPanelVidWidget;
  SubscribeSelectorClicks(elementSelector_, this, &W::MirroringEltEditorClick);
  SubscribeMultiSelectorList(objectsSelector_, this, &W::ObjectToMirrorEditorClick, &W::OnMultiSelectorRemoveButton,
                             &W::OnMultiSelectorReplaceButton);
}

// ---------------------------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------------------------
void QARPrtMirrorPanelVidWidget::MirroringEltEditorClick(QARBaseUnknown*, QARSYPEventArgs* args) {
  // A call without arguments has no event name to compare and counts as an ordinary click.
  const QARSYPEvent* event = args ? args->GetEvent() : nullptr;
  const bool indicator = event && std::string(event->GetName()) == "QARKstClickOnSelectorIndicator";
  // A click on the selector's indicator leaves the focus of the objects field as it is; other
  // clicks take it away. The command receives the event in both cases.
  if (!indicator && objectsSelector_) objectsSelector_->SetHasFocus(0);
  DispatchNew(QARPrtMirroringEltEditorClick());
}

// The focus moves to the objects field (which raises the event once), the pending replacement is
// forgotten, then the click itself raises it again.
void QARPrtMirrorPanelVidWidget::ObjectToMirrorEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // When either selector is missing, this call returns without raising anything, and the event
  // goes out just once, from the end of this method.
  SetFocusOnMultiSelector();
  toReplace_ = nullptr;
  DispatchNew(QARPrtObjectToMirrorEditorClick());
}

void QARPrtMirrorPanelVidWidget::OnMultiSelectorRemoveButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!objectsSelector_) return;
  // Stored before the event is raised, because the command reads the object back through
  // GetFeatureToRemove while handling it.
  toRemove_ = QARISpecObject_var(objectsSelector_->GetFeatureToRemove());
  DispatchNew(QARPrtMultiSelectorRemoveButtonClick());
}

void QARPrtMirrorPanelVidWidget::OnMultiSelectorReplaceButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!objectsSelector_) return;
  // The object stays remembered after the event, until the next click in the objects field clears
  // it or another replace click overwrites it. An empty toReplace_ therefore means that no
  // replacement is pending.
  toReplace_ = QARISpecObject_var(objectsSelector_->GetFeatureToReplace());
  DispatchNew(QARPrtMultiSelectorReplaceButtonClick());
}

void QARPrtMirrorPanelVidWidget::OnClickKeepSpecCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  // The event carries no state; the new value of the box can be read with GetDesignIntentState.
  DispatchNew(QARPrtMirrorKeepSpecClick());
}

void QARPrtMirrorPanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  // The receiver is the command last given to SetFatherCommand; Init leaves it null until then.
  QARPrtVidCommandStackRelay::Resend(this, fatherCommand_, notification);
}

// ---------------------------------------------------------------------------------------------
// What the command calls
// ---------------------------------------------------------------------------------------------
void QARPrtMirrorPanelVidWidget::SetMirrorElementSelector(const QARISpecObject_var& element) {
  if (elementSelector_) elementSelector_->AddElement(element.get());
}

// Shows the given objects in place of the former list and, when there are none, switches the
// keep-specification box off. A list with objects does not enable the box again: that takes
// SetSelectionModeSensitivity. The text of the field is not touched either.
void QARPrtMirrorPanelVidWidget::SetItemList(const QARListValQARISpecObject_var& objects) {
  if (!objectsSelector_) return;
  QARListValQARBaseUnknown_var list;
  // Positions run from 1 to Size(), and empty entries are skipped: A, empty, B gives a list of
  // two.
  for (int i = 1; i <= objects.Size(); ++i)
    if (objects[i]) list.Append(QARBaseUnknown_var(objects[i].get()));
  objectsSelector_->SetObjectList(list);
  if (objects.Size() > 0 || !keepSpecCheck_) return;
  // Unchecked before it is disabled, so that no tick remains on a box the user can no longer
  // change.
  if (keepSpecCheck_->GetCheckState() == QARVidChecked) keepSpecCheck_->SetCheckState(QARVidUnchecked);
  keepSpecCheck_->SetEnableFlag(0);
}

void QARPrtMirrorPanelVidWidget::SetSelectorCurrentSolid() {
  // The pattern itself must already say that it copies the current solid; called before that flag
  // is set, this changes nothing.
  if (!objectsSelector_ || !QARIPrtPattern_var(feature_) || !CopiesCurrentSolid()) return;
  objectsSelector_->SetText(Text("Current"));
  objectsSelector_->SetTextOpacity(255);
}

// Judges by what the field shows, not by the pattern. An empty list with the "Current" text gives
// 1; an empty list with the "no_selection" text gives 0, and so does a list of one object whatever
// the text.
unsigned char QARPrtMirrorPanelVidWidget::IsObjectMirrorMSCurrentSolid() const {
  return objectsSelector_ && objectsSelector_->GetObjectList().Size() == 0 &&
                 objectsSelector_->GetText().str() == Text("Current").str()
             ? 1
             : 0;
}

void QARPrtMirrorPanelVidWidget::SetFocusOnMultiSelector() {
  // Both selectors are needed, since the focus passes from one to the other; without them no event
  // is raised.
  if (!objectsSelector_ || !elementSelector_) return;
  objectsSelector_->SetHasFocus(1);
  elementSelector_->SetHasFocus(0);
  DispatchNew(QARPrtObjectToMirrorEditorClick());
}

void QARPrtMirrorPanelVidWidget::GetDesignIntentState(unsigned char& checked) const {
  // Set first, so the caller gets 0 even when the template has no such box.
  checked = 0;
  if (keepSpecCheck_) checked = keepSpecCheck_->GetCheckState() == QARVidChecked ? 1 : 0;
}

void QARPrtMirrorPanelVidWidget::SetDesignIntentState(const unsigned char& checked) {
  if (keepSpecCheck_) keepSpecCheck_->SetCheckState(checked ? QARVidChecked : QARVidUnchecked);
}

void QARPrtMirrorPanelVidWidget::SetSelectionModeSensitivity(const unsigned char& enabled) {
  if (keepSpecCheck_) keepSpecCheck_->SetEnableFlag(enabled);
}

void QARPrtMirrorPanelVidWidget::ManageDisplayWarningButton(unsigned char show) {
  if (!warningButton_) return;
  warningButton_->SetVisibleFlag(show);
  if (show == 1) {
    const QARIMirror_var mirror(feature_);
    if (!QARIPrtMirror_var(feature_) || !mirror) return;
    // The tooltip follows the number of objects: 3 gives "WarningMsg", 1 gives "WarningMsgSingle",
    // and 0 gives the message of the empty key.
    const int count = mirror->GetObjectsToMirror().Size();
    warningButton_->SetTooltipShortHelp(count >= 2   ? Text("WarningMsg")
                                        : count == 1 ? Text("WarningMsgSingle")
                                                     : Text(""));
  }
  // The grid goes with the button: with show 1 the third constraint becomes 1, with show 0 it
  // returns to 3.
  const QARVidLayGridConstraints grid = ObjectsGrid(show == 1);
  SetObjectMirrorGridCst(&grid);
}

void QARPrtMirrorPanelVidWidget::SetObjectMirrorGridCst(const QARVidLayGridConstraints* constraints) {
  QARPrtVidControlRules::ChangeGridProperty(this, objectsGrid_, constraints, kGridProperty);
}

// Leaves the mirroring element as the one field to edit. It must run after InitializeWidget, which
// writes the same text and can enable the box again.
void QARPrtMirrorPanelVidWidget::RestrictedDisplayForOldMirror() {
  const QARIPrtPattern_var pattern(feature_);
  // All or nothing: if one of these is missing, no field is restricted.
  if (!keepSpecCheck_ || !objectsSelector_ || !objectsLabel_ || !elementSelector_ || !pattern) return;
  // The list flag decides here, not the current solid flag used by the other methods.
  objectsSelector_->SetText(Text(pattern->GetListFlag() ? "Feature_list" : "Current"));
  objectsSelector_->SetEnableFlag(0);
  SetEnableDisableLabel(objectsLabel_, 0);
  keepSpecCheck_->SetEnableFlag(0);
  elementSelector_->SetHasFocus(1);
}
