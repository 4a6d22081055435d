// The automatic draft's widget: its fields from the draft, the material buttons, the events it
// raises for the command, and the help picture with its expander.
#include "autodraft/QARPrtAutoDraftPanelVidWidget.h"

#include "autodraft/AutoDraftMaterialSides.h"
#include "autodraft/QARPrtAutoDraftFields.h"
#include "fillet/vid/HelpPictureExpanderTexts.h"
#include "framework/commands/HeldReference.h"
#include "framework/vid/MultiSelectorListEvents.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidExpanderPreference.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "interfaces/QARIAutoDraftAuto.h"
#include "qar/catalogs.h"
#include "qar/features/part.h"
#include "qar/guimenus.h"
#include "qar/knowledge.h"
#include "qar/settings.h"

// Mirrors an automatic draft in the controls of the widget panel and turns the user's clicks into
// named events. TemplateDataUpdated finds the controls, InitializeWidget dresses them, and
// Initialize reads the draft given by SetAutoDraft before it binds the handlers. A click on a
// selector raises an event and leaves the draft alone; the new content comes back when UpdatePanel
// rereads the draft. The material buttons differ, as ChooseMaterial writes the mode itself.
// RefreshButtonSensitivity works out from the draft whether the inputs suffice and raises the
// enabling or the disabling event.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtAutoDraftPanelVidWidget)

QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoDraftPanelVidWidget, QARPrtMainPullDirEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoDraftPanelVidWidget, QARPrtFuncSurfEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoDraftPanelVidWidget, QARPrtPartElemEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoDraftPanelVidWidget, QARPrtPartElemRemoveEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoDraftPanelVidWidget, QARPrtFacesToRemoveEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoDraftPanelVidWidget, QARPrtFacesToReplaceEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoDraftPanelVidWidget, QARPrtOKPreviewEnableEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoDraftPanelVidWidget, QARPrtOKPreviewDisableEvent)

namespace {

constexpr const char* kAutoDraftPanelVidWidgetCatalog = "QARPrtAutoDraftPanelVidWidget";
constexpr const char* kRepository = "VelmorVid";
// The expander's state is restored and saved under this key in kRepository; changing either one
// loses the state already stored for the user.
constexpr const char* kExpanderKey = "AutoDraft_HelpPictureExp";
constexpr int kFeatureIndicatorStyle = 1;
constexpr int kIndicatorLocation = 1;
constexpr const char* kWireframe = "QARZVNWireframeCategory";
constexpr const char* kOperations = "QARZVNOperationsCategory";
// The menu for a single functional face, in this order. RefreshFunctionalFacesMenu starts from the
// first entry and appends the others.
constexpr const char* kSelectedItems[] = {"QARZVNCenterGraphMenu",     "QARZVNReframeOnHSOMenu",
                                          "QARZVNSwapHideShowMenu",    "QARZVNOpenPropertyMenu",
                                          "QARZVNOtherSelectionsMenu", "QARZVNRemoveMenu"};

QARUnicodeString Text(const char* key) {
  return QARMsgCatalog::BuildMessage(kAutoDraftPanelVidWidgetCatalog, key, nullptr, 0, "");
}

// The selection items, such as remove, are built with a null category, while the line, assemble
// and extrapolate items name theirs.
QARGuiContextualMenuData Item(const char* category, const char* item) {
  return QARGuiContextualMenuData(category, item);
}

QARGuiContextualMenuData PullDirMenu() {
  return Item(kWireframe, "QARZVNLineMenu") | QARPrtVidSelectorMenus::ReferencePlanesMenu() |
         QARPrtVidSelectorMenus::ReferenceAxesMenu();
}

// Reference planes are offered unless prt_cfo_autodraft_noplane is set. The command puts its
// filter on the parting element pick under the same setting, so the menu and the pick have to be
// changed together.
QARGuiContextualMenuData PartingMenu() {
  QARGuiContextualMenuData menu = Item(nullptr, "QARZVNRemoveMenu") | Item(kOperations, "QARZVNAssembleMenu") |
                                  Item(kOperations, "QARZVNExtrapolMenu");
  if (!prt_cfo_autodraft_noplane) menu = menu | QARPrtVidSelectorMenus::ReferencePlanesMenu();
  return menu;
}

}  // namespace

QARPrtAutoDraftPanelVidWidget::QARPrtAutoDraftPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  SetCustomStyle("QARPrtAutoDraftPanelVidWidget.sypstyle", "Default", "");
}

// The class factory passes neither dialog nor name, so this constructor names just the template,
// while the other one sets the style file as well.
QARPrtAutoDraftPanelVidWidget::QARPrtAutoDraftPanelVidWidget() { SetTemplateName("Default"); }

// The callback goes first: it captures this widget and is reached through angle_, which must still
// be set. The range is restored and the picture cleared while the draft is still held, so the
// reference is let go last.
QARPrtAutoDraftPanelVidWidget::~QARPrtAutoDraftPanelVidWidget() {
  RemoveAngleCallback();
  angleRange_.Restore();
  helpPicture_.Clear();
  LetGoReference(feature_);
}

void QARPrtAutoDraftPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtAutoDraftPanelVidWidget>&) {}

// Looks up each control by its name in the style, so a control renamed there must be renamed here
// too. The other methods work on these pointers, which therefore have to be filled before
// InitializeWidget and Initialize run.
void QARPrtAutoDraftPanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  addButton_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "AddBtn");
  removeButton_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "RemoveBtn");
  angleLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "AngleLabel");
  angleField_ = QARPrtVidNamedChild<QARVidCtl>(self, "AngleParmCtrl");
  pullDirLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "PullDirLabel");
  pullDirSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "PullDirSel");
  funcFacesLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "LabFuncfaces");
  funcFacesSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "SelectorFunctionalFaces");
  partingLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "LabPartingElement");
  partingSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "PartElementSel");
  expander_ = QARPrtVidNamedChild<QARVidCtlExpander>(self, "HelpingPictureExpander");
  viewer_ = QARPrtVidNamedChild<QARVidCtl2DViewer>(self, "HelpingPictureImageViewer");
}

// Sets texts, tooltips, menus and the picture's viewer. Nothing here reads feature_, so it does
// not depend on SetAutoDraft having been called; what depends on the draft waits for Initialize.
void QARPrtAutoDraftPanelVidWidget::InitializeWidget() {
  InitializeBasicFrame();
  InitializePullDirFrame();
  InitializeOtherFrame();
  InitializeHelpPictureExpander();
  InitializeHelpingPicFrame();
}

void QARPrtAutoDraftPanelVidWidget::InitializeBasicFrame() {
  if (addButton_) addButton_->SetTooltipShortHelp(Text("DraftAddMaterialMode"));
  if (removeButton_) removeButton_->SetTooltipShortHelp(Text("DraftRemoveMaterialMode"));
}

void QARPrtAutoDraftPanelVidWidget::InitializePullDirFrame() {
  InitializeLabelWithNLS(pullDirLabel_, "PullDir", kAutoDraftPanelVidWidgetCatalog);
  if (pullDirSelector_) {
    pullDirSelector_->SetFatherWidget(this);
    pullDirSelector_->SetContextualMenu(PullDirMenu());
    pullDirSelector_->SetFlagLabel(Text("PullDir"));
    pullDirSelector_->SetTooltipShortHelp(Text("PullDirSelTooltip"));
  }
  InitializeLabelWithNLS(angleLabel_, "AngleLabel", kAutoDraftPanelVidWidgetCatalog);
  if (angleField_) angleField_->SetTooltipShortHelp(Text("AngleCtrlTooltip"));
}

void QARPrtAutoDraftPanelVidWidget::InitializeOtherFrame() {
  InitializeLabelWithNLS(funcFacesLabel_, "Functionalfaces", kAutoDraftPanelVidWidgetCatalog);
  if (funcFacesSelector_) {
    funcFacesSelector_->SetFatherWidget(this);
    // A starting menu only: as soon as UpdatePanel has filled the list, RefreshFunctionalFacesMenu
    // replaces it with one that fits the number of faces.
    funcFacesSelector_->SetContextualMenu(Item(nullptr, "QARZVNRemoveMenu"));
    funcFacesSelector_->SetColumnTitleOfSingleList(Text("Functionalfaces"));
    funcFacesSelector_->SetMultiSelectorIndicatorLocation(kIndicatorLocation);
    funcFacesSelector_->SetFlagLabel(Text("Functionalfaces"));
    funcFacesSelector_->SetTooltipShortHelp(Text("FunctionalFacesSelTooltip"));
  }
  InitializeLabelWithNLS(partingLabel_, "PartingElement", kAutoDraftPanelVidWidgetCatalog);
  if (partingSelector_) {
    partingSelector_->SetFatherWidget(this);
    partingSelector_->SetContextualMenu(PartingMenu());
    partingSelector_->SetIndicatorStyle(kFeatureIndicatorStyle);
    partingSelector_->SetFlagLabel(Text("PartingElement"));
    partingSelector_->SetTooltipShortHelp(Text("PartingElementSelTooltip"));
  }
}

void QARPrtAutoDraftPanelVidWidget::InitializeHelpPictureExpander() {
  QARPrtVidExpanderPreference::Restore(this, expander_, kRepository, kExpanderKey, false);
}

void QARPrtAutoDraftPanelVidWidget::InitializeHelpingPicFrame() {
  ShowHelpPictureTexts(expander_, viewer_, kAutoDraftPanelVidWidgetCatalog);
  helpPicture_.SetViewer(viewer_);
}

// Must name the same repository and key as InitializeHelpPictureExpander, or the next panel would
// not find the state again.
void QARPrtAutoDraftPanelVidWidget::SaveVidPreferences() {
  QARPrtVidExpanderPreference::Save(this, expander_, kRepository, kExpanderKey);
}

HRESULT QARPrtAutoDraftPanelVidWidget::SetAutoDraft(QARIPrtAutoDraft* draft) {
  return HoldReference(feature_, draft) ? S_OK : E_FAIL;
}

// Call it once, after SetAutoDraft. A second run would register another angle callback and
// overwrite the number of the first, which RemoveAngleCallback could then no longer remove. The
// handlers are bound last, so the button states set here do not reach them, and because the angle
// callback needs angle_, which InitializeAngleField obtains.
HRESULT QARPrtAutoDraftPanelVidWidget::Initialize() {
  if (feature_) {
    int mode = -1;
    feature_->GetMode(mode);
    // A mode that is neither of the two leaves both buttons in the state the style gave them.
    if (mode == kAddMaterial || mode == kRemoveMaterial) {
      if (addButton_) addButton_->SetCheckState(mode == kAddMaterial ? 1 : 0);
      if (removeButton_) removeButton_->SetCheckState(mode == kRemoveMaterial ? 1 : 0);
    }
    InitializeAngleField();
    helpPicture_.Update(RemoveMaterialChecked(), feature_);
  }
  AddEventHandlers();
  return S_OK;
}

// Without the control neither angle_ nor its range is set up, and AddEventHandlers then has no
// parameter to listen to. The control's address is handed over, so the focus call reads the member
// again afterwards instead of relying on an earlier copy.
void QARPrtAutoDraftPanelVidWidget::InitializeAngleField() {
  if (!angleField_) return;
  KeepDraftAngleRange(feature_, angle_, angleRange_);
  InitializeVidFrameParameter(this, angle_.get(), &angleField_, "AngleParm", QARQvo::QARQvoNoLabel);
  SetFocusInVidFrameParameter(angleField_, 1);
}

void QARPrtAutoDraftPanelVidWidget::AddEventHandlers() {
  using W = QARPrtAutoDraftPanelVidWidget;
  // Skips a control that was not found, so the calls below need no test of their own.
  auto bind = [this](QARVidWidget* control, QARSYPEvent* event, QARPrtVidEventSubscription::Method<W> handler) {
    if (control) QARPrtVidEventSubscription::Subscribe(control, event, this, handler);
  };
  bind(addButton_, QARVidCtlButton::Click(), &W::OnClickAddMaterial);
  bind(removeButton_, QARVidCtlButton::Click(), &W::OnClickRemoveMaterial);
  // The editor and the indicator of a selector share one handler: clicking either makes the field
  // current.
  bind(pullDirSelector_, QARKstVidSelector::QARKstClickOnSelectorEditor(), &W::ModifyMainPullDir);
  bind(pullDirSelector_, QARKstVidSelector::QARKstClickOnSelectorIndicator(), &W::ModifyMainPullDir);
  SubscribeMultiSelectorList(funcFacesSelector_, this, &W::ModifyFuncSurf, &W::RemoveFuncSurf, &W::ReplaceFuncSurf);
  bind(partingSelector_, QARKstVidSelector::QARKstClickOnSelectorEditor(), &W::ModifyPartElem);
  bind(partingSelector_, QARKstVidSelector::QARKstClickOnSelectorIndicator(), &W::ModifyPartElem);
  bind(partingSelector_, QARKstVidSelector::QARKstClickOnSelectorIndicatorRemoveButton(), &W::RemovePartingElem);
  bind(viewer_, QARVidCtlViewerBase::GraphicWindowSwapEvt(), &W::OnHelpingPictureImageViewerChange);
  // The callback goes with the widget (destructor): a parameter outliving the panel calls nothing.
  if (QARIParmEvents_var events{angle_})
    angleCallback_ = events->GetDispatcher()->AddCallback([this](QARNotification*) { RefreshButtonSensitivity(); });
}

// Zero means that no callback is registered, so a second call does nothing. The number is reset
// even when the parameter no longer offers its events.
void QARPrtAutoDraftPanelVidWidget::RemoveAngleCallback() {
  if (angleCallback_ == 0) return;
  if (QARIParmEvents_var events{angle_}) events->GetDispatcher()->RemoveCallback(angleCallback_);
  angleCallback_ = 0;
}

// Fills the three fields from a single reading of the draft. The focus and the buttons come after
// the fields, so they are set for the content now shown.
HRESULT QARPrtAutoDraftPanelVidWidget::UpdatePanel(QARPrtAutoDraftPanelStateEnum field) {
  const QARPrtAutoDraftFields shown(feature_);
  if (funcFacesSelector_) {
    const QARListValQARISpecObject_var& faces = shown.FunctionalFaces();
    QARListValQARBaseUnknown_var objects;
    // The list counts from 1: with three faces, i runs over 1, 2 and 3, and faces[3] is the last.
    for (int i = 1; i <= faces.Size(); ++i) objects.Append(QARBaseUnknown_var(faces[i].get()));
    funcFacesSelector_->SetObjectList(objects);
    // Has to follow SetObjectList, because the menu is chosen from the number of objects the
    // selector itself reports.
    RefreshFunctionalFacesMenu();
  }
  if (pullDirSelector_) pullDirSelector_->AddElement(shown.PullingDirection().get());
  if (partingSelector_) partingSelector_->AddElement(shown.PartingElement().get());
  SelectField(field);
  RefreshButtonSensitivity();
  return S_OK;
}

// Translates the field into the codes 1 to 3 of ManageSelectorFocus. A value outside the three
// fields returns without touching the focus, whereas an unknown code given to ManageSelectorFocus
// directly takes the focus from all three selectors.
void QARPrtAutoDraftPanelVidWidget::SelectField(QARPrtAutoDraftPanelStateEnum field) {
  switch (field) {
    case MainPullDirField:
      ManageSelectorFocus(1);
      break;
    case FunctionalFacesField:
      ManageSelectorFocus(2);
      break;
    case PartingElementField:
      ManageSelectorFocus(3);
      break;
    default:
      break;
  }
}

void QARPrtAutoDraftPanelVidWidget::ManageSelectorFocus(int code) {
  // Ordered by code, so code 2 gives selectors[1], the functional faces. The focus is first taken
  // from all three and then given to one, so two fields are not current together; code 0 leaves
  // none current.
  QARKstVidSelectorBase* selectors[] = {pullDirSelector_, funcFacesSelector_, partingSelector_};
  for (QARKstVidSelectorBase* selector : {selectors[1], selectors[0], selectors[2]})
    if (selector) selector->SetHasFocus(0);
  if (code >= 1 && code <= 3 && selectors[code - 1]) selectors[code - 1]->SetHasFocus(1);
  // The pop-up list of the faces closes when their field is not the current one.
  if (funcFacesSelector_ && !funcFacesSelector_->GetHasFocus()) funcFacesSelector_->SetPopUpListVisibility(0);
}

// The caller must have tested funcFacesSelector_, which is used here unchecked. No face gives an
// empty menu, one face the full menu, and several faces just the remove item.
void QARPrtAutoDraftPanelVidWidget::RefreshFunctionalFacesMenu() {
  const int count = funcFacesSelector_->GetObjectList().Size();
  if (count == 0) {
    funcFacesSelector_->SetContextualMenu(QARGuiContextualMenuData());
  } else if (count == 1) {
    QARGuiContextualMenuData menu = Item(nullptr, kSelectedItems[0]);
    // The first item is already in the menu, so the loop passes over it and appends the other
    // five. Comparing the pointers is enough, since both sides come from the same array.
    for (const char* item : kSelectedItems) menu = item == kSelectedItems[0] ? menu : menu | Item(nullptr, item);
    funcFacesSelector_->SetContextualMenu(menu);
  } else {
    funcFacesSelector_->SetContextualMenu(Item(nullptr, "QARZVNRemoveMenu"));
  }
}

// Reads the draft afresh at each call, so it can follow any change, be it of the angle, the mode
// or a field. Without a draft it raises the disable event.
void QARPrtAutoDraftPanelVidWidget::RefreshButtonSensitivity() {
  const bool enough = feature_ && QARPrtAutoDraftFields(feature_).CanBuild();
  Raise(enough ? QARPrtOKPreviewEnableEvent() : QARPrtOKPreviewDisableEvent());
}

// The mode comes from the buttons and not from the draft, so the check states must be up to date
// before this is called.
HRESULT QARPrtAutoDraftPanelVidWidget::RefreshUpdate() {
  helpPicture_.Update(RemoveMaterialChecked(), feature_);
  return S_OK;
}

void QARPrtAutoDraftPanelVidWidget::SetMainDirectionName(QARISpecObject_var element) {
  if (pullDirSelector_) pullDirSelector_->AddElement(element.get());
}

// Gives what the last remove or replace click stored. The values stay until the next such click,
// so a listener should ask for them while it handles the event.
void QARPrtAutoDraftPanelVidWidget::GetFaceToRemoveReplace(QARISpecObject_var& face,
                                                           QARPrtAutoDraftPanelStateEnum& field) const {
  face = faceToRemoveReplace_;
  field = faceField_;
}

// The focus moves before the event is raised, so a listener that answers with UpdatePanel for
// another field has the last word. The same holds for the two handlers below.
void QARPrtAutoDraftPanelVidWidget::ModifyMainPullDir(QARBaseUnknown*, QARSYPEventArgs*) {
  ManageSelectorFocus(1);
  Raise(QARPrtMainPullDirEvent());
}

void QARPrtAutoDraftPanelVidWidget::ModifyFuncSurf(QARBaseUnknown*, QARSYPEventArgs*) {
  ManageSelectorFocus(2);
  Raise(QARPrtFuncSurfEvent());
}

void QARPrtAutoDraftPanelVidWidget::ModifyPartElem(QARBaseUnknown*, QARSYPEventArgs*) {
  ManageSelectorFocus(3);
  Raise(QARPrtPartElemEvent());
}

// Just passes the request on: the field keeps its content until the listener changes the draft and
// calls UpdatePanel.
void QARPrtAutoDraftPanelVidWidget::RemovePartingElem(QARBaseUnknown*, QARSYPEventArgs*) {
  Raise(QARPrtPartElemRemoveEvent());
}

void QARPrtAutoDraftPanelVidWidget::RemoveFuncSurf(QARBaseUnknown*, QARSYPEventArgs*) {
  if (funcFacesSelector_) {
    // Stored before the event is raised, because the event itself names no face and the listener
    // fetches it through GetFaceToRemoveReplace.
    faceToRemoveReplace_ = QARISpecObject_var(funcFacesSelector_->GetFeatureToRemove());
    faceField_ = FunctionalFacesField;
  }
  Raise(QARPrtFacesToRemoveEvent());
  // The listener may have shortened the list: going from two faces to one, for example, brings
  // back the full menu.
  if (funcFacesSelector_) RefreshFunctionalFacesMenu();
  RefreshButtonSensitivity();
}

// Works as RemoveFuncSurf does, with the face to replace. The menu is left as it is, since it
// depends on the number of faces alone.
void QARPrtAutoDraftPanelVidWidget::ReplaceFuncSurf(QARBaseUnknown*, QARSYPEventArgs*) {
  if (funcFacesSelector_) {
    faceToRemoveReplace_ = QARISpecObject_var(funcFacesSelector_->GetFeatureToReplace());
    faceField_ = FunctionalFacesField;
  }
  Raise(QARPrtFacesToReplaceEvent());
  RefreshButtonSensitivity();
}

void QARPrtAutoDraftPanelVidWidget::OnClickAddMaterial(QARBaseUnknown*, QARSYPEventArgs*) {
  ChooseMaterial(addButton_, removeButton_, kAddMaterial);
}

void QARPrtAutoDraftPanelVidWidget::OnClickRemoveMaterial(QARBaseUnknown*, QARSYPEventArgs*) {
  ChooseMaterial(removeButton_, addButton_, kRemoveMaterial);
}

// The two buttons are a radio pair: clicking the checked one leaves it checked and changes nothing.
// OK and Preview follow the new mode at once: in the parting element's field the command does not
// move, and would not refresh them.
void QARPrtAutoDraftPanelVidWidget::ChooseMaterial(QARVidCtlButton* button, QARVidCtlButton* other, int mode) {
  if (!button || !feature_) return;
  // The button has already toggled when the click arrives, so 0 here means that it was the checked
  // one. With Add checked, a click on Add comes in as 0, is set back to 1, and the mode is not
  // written.
  if (button->GetCheckState() == 0) {
    button->SetCheckState(1);
    return;
  }
  // Must come before RefreshUpdate, which asks the remove button for the mode to draw.
  if (other) other->SetCheckState(0);
  // The journal records the mode only when the draft has accepted it.
  if (SUCCEEDED(feature_->SetMode(mode)))
    if (QARIAutoDraftAuto_var journal{QARISpecObject_var(feature_)}) journal->put_Mode();
  RefreshUpdate();
  RefreshButtonSensitivity();
  Raise(QARPrtPartElemEvent());
}

// Bound to the viewer's window swap, so the viewpoint is locked at each swap and not just once at
// the start.
void QARPrtAutoDraftPanelVidWidget::OnHelpingPictureImageViewerChange(QARBaseUnknown*, QARSYPEventArgs*) {
  helpPicture_.LockViewpoint();
}

// A missing remove button counts as unchecked, so the picture is then updated as for adding
// material.
bool QARPrtAutoDraftPanelVidWidget::RemoveMaterialChecked() const {
  return removeButton_ && removeButton_->GetCheckState() == 1;
}

void QARPrtAutoDraftPanelVidWidget::Raise(QARSYPEvent* event) {
  if (event) DispatchNew(event);
}
