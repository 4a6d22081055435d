// The user pattern widget: its children, the set-up of its four fields, its events, what it
// shows for the command, and its keep-specification box.
#include "userpattern/vid/QARPrtUserPatternPanelVidWidget.h"

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "notifications/QARPrtNotifications.h"
#include "pattern/base/ItemContexts.h"
#include "qar/catalogs.h"
#include "qar/features/geometricalset.h"
#include "qar/features/pattern.h"
#include "qar/guimenus.h"
#include "qar/profileservices.h"
#include "qar/settings.h"
#include "qar/sketch.h"

// Binds the user pattern's fields to the controls of the widget's template, fills them from the
// pattern and turns clicks into named events dispatched on the widget. InitializeWidget sets up
// the fields first, then fills them through SetPattern, and attaches the handlers last. The click
// handlers first settle focus and the element to remove or replace, and only then dispatch, so a
// subscriber finds that state ready when its event arrives. Changes of the instance count take the
// same way out, through the count subscription and ModifyNbPos.
QAR_PRT_VID_IMPLEMENT_WIDGET_ON(QARPrtUserPatternPanelVidWidget, QARPrtPatternPanelVidWidget)

using Widget = QARPrtUserPatternPanelVidWidget;

QAR_PRT_VID_DEFINE_EVENT(Widget, QARObjToPatternClickEditorEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtMultiSelectorRemoveButtonClick)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtMultiSelectorReplaceButtonClick)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtPositionEditorClickEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtAnchorEditorClickEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtClickCheckBoxEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtMultiSelPositionRemoveButtonClick)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtMultiSelPositionReplaceButtonClick)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtNumber1NotifEvent)

namespace {

constexpr const char* kCatalog = "QARPrtUserPatternPanelVidWidget";

QARUnicodeString Message(const char* key) { return QARMsgCatalog::BuildMessage(kCatalog, key, nullptr, 0, ""); }

QARGuiContextualMenuData Wireframe(const char* item) {
  return QARGuiContextualMenuData("QARZVNWireframeCategory", item);
}

// Copies the list in order, with a bare handle for each element. These lists count from 1, so the
// loop runs through Size() inclusive; an empty list gives an empty result.
QARListValQARBaseUnknown_var Objects(const QARListValQARISpecObject_var& specs) {
  QARListValQARBaseUnknown_var objects;
  for (int k = 1; k <= specs.Size(); ++k) objects.Append(QARBaseUnknown_var(specs[k].get()));
  return objects;
}

}  // namespace

QARPrtUserPatternPanelVidWidget::QARPrtUserPatternPanelVidWidget(QARCommand* father, const QARString& name,
                                                                 int& contextCode, int createFlag)
    : QARPrtPatternPanelVidWidget(father, name), createFlag_(createFlag) {
  // Init has to come before SetUp: it nulls the child pointers, so running it afterwards would
  // drop any child that SetUp had bound.
  Init();
  SetUp(contextCode, "QARPrtUserPatternPanelVidWidget.sypstyle");
}

// Without arguments createFlag_ keeps its default 0, so SetPattern takes the edit path and does
// not move the focus.
QARPrtUserPatternPanelVidWidget::QARPrtUserPatternPanelVidWidget() {
  Init();
  SetTemplateName("Default");
}

QARPrtUserPatternPanelVidWidget::~QARPrtUserPatternPanelVidWidget() {
  // The subscription's callback captures this and dispatches on the widget, so it is ended before
  // anything else is cleared.
  countSubscription_.End();
  Init();
  toRemove_ = nullptr;
  toReplace_ = nullptr;
}

// Forgets the children without deleting them. It also resets the objects selector and the
// keep-specification box, which are reached through setters rather than members of this class. The
// creation flag and the elements to remove or replace are left alone.
void QARPrtUserPatternPanelVidWidget::Init() {
  objectsLabel_ = nullptr;
  SetObjectsSelector(nullptr);
  SetKeepSpecCheck(nullptr);
  anchorLabel_ = positionsLabel_ = numberLabel_ = nullptr;
  positionsSelector_ = nullptr;
  anchorSelector_ = nullptr;
  numberEditor_ = nullptr;
}

void QARPrtUserPatternPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<Widget>& builder) {
  // The one handler that is registered by name; the others are only attached in code, by
  // AddEventHandlers.
  builder.EventHandler<&Widget::OnClickKeepSpecButton>("OnClickKeepSpecButton");
}

// Looks the children up again after the base has done its part. The strings must match the element
// names in the template, so renaming an element means changing both sides.
void QARPrtUserPatternPanelVidWidget::TemplateDataUpdated() {
  QARPrtPatternPanelVidWidget::TemplateDataUpdated();
  objectsLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "ObjToPattLabel");
  SetObjectsSelector(QARPrtVidNamedChild<QARKstVidMultiSelector>(*this, "ObjToPattSelector"));
  SetKeepSpecCheck(QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "KeepSpec"));
  anchorLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "AnchorLabel");
  anchorSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "AnchorSelector");
  positionsLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "PositionLabel");
  positionsSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(*this, "PositionSelector");
  numberLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "NumberLabel");
  numberEditor_ = QARPrtVidNamedChild<QARVidCtl>(*this, "NumberSpinner");
}

void QARPrtUserPatternPanelVidWidget::SetFeature(const QARISpecObject_var& feature) { SetPatternFeature(feature); }

void QARPrtUserPatternPanelVidWidget::InitializeWidget() {
  InitializeObjectsField(objectsLabel_, kCatalog, kCatalog);
  InitializeAnchorFrame();
  InitializePositionFrame();
  InitializeNumberWidgetFrame();
  // Comes after the field set-ups because it may move the focus they gave, for instance from the
  // positions to the objects while a pattern is being created.
  SetPattern();
  AddEventHandlers();
}

// ---------------------------------------------------------------------------------------------
// The four fields
// ---------------------------------------------------------------------------------------------

void QARPrtUserPatternPanelVidWidget::InitializeAnchorFrame() {
  if (!anchorSelector_) return;
  if (anchorLabel_) InitializeLabelWithNLS(anchorLabel_, "AnchorLabel", kCatalog);
  anchorSelector_->SetFatherWidget(this);
  anchorSelector_->SetContextualMenu(
      Wireframe("QARZVNEndpointMenu") | QARGuiContextualMenuData("QARZVNOperationsCategory", "QARZVNExtractMenu") |
      QARGuiContextualMenuData("QARZVNOperationsCategory", "QARZVNTesselateMenu") | Wireframe("QARZVNExtremumMenu") |
      Wireframe("QARZVNIntersectMenu") | Wireframe("QARZVNMidpointMenu") | Wireframe("QARZVNPointMenu") |
      Wireframe("QARZVNProjectMenu") | Wireframe("QARZVNSRSPointMenu") | Wireframe("QARZVNAxisSystemMenu") |
      Wireframe("QARZVNAxisSystemFromRobotMenu") | QARPrtVidSelectorMenus::RemoveMenu());
  anchorSelector_->SetNoSelectionText(Message("Key_NoMandatorySelector"), 255, 0, 0);
  anchorSelector_->SetFlagLabel(Message("AnchorFlag"));
  anchorSelector_->SetTooltipLongHelp(Message("AnchorField"));
  anchorSelector_->SetHasFocus(0);
  // The anchor is added only when the feature is a user pattern and has one; otherwise the
  // no-selection text set above stays in view.
  if (const QARIUserPatt_var user{GetPattern()})
    if (const QARISpecObject_var anchor = user->GetAnchor()) anchorSelector_->AddElement(anchor.get());
}

void QARPrtUserPatternPanelVidWidget::InitializePositionFrame() {
  if (!positionsSelector_) return;
  if (positionsLabel_) InitializeLabelWithNLS(positionsLabel_, "PositionLabel", kCatalog);
  positionsSelector_->SetFatherWidget(this);
  positionsSelector_->SetMultiSelectorWithoutIndicator();
  positionsSelector_->SetContextualButtonStyle(1);
  const int context = GetContextCode();
  // Contexts 3 and 5 get no contextual menu on the positions. In context 0 the menu has the three
  // sketch entries and the view entries, plus the 3D ones below when their settings allow.
  if (context != 3 && context != 5) {
    QARGuiContextualMenuData menu =
        Wireframe("QARZVNSketchMenu") | Wireframe("QARZVNSketchPosMenu") |
        QARGuiContextualMenuData(nullptr, "QARZVNSketchBased", "I_Sketcher", "ZVNSketchStacked", "");
    if (prt_pattern_3d != 0) {
      menu = menu | Wireframe("QARZVNPointMenu") | Wireframe("QARZVNAxisSystemMenu") |
             Wireframe("QARZVNAxisSystemFromRobotMenu");
      // Nested on purpose: the axis system repetition entry needs both settings, so
      // prt_userpatt_axisrepeat has no effect while prt_pattern_3d is 0.
      if (prt_userpatt_axisrepeat != 0) menu = menu | Wireframe("QARZVNAxisSystemRepetitionMenu");
    }
    positionsSelector_->SetContextualMenu(menu | ViewEntries());
  }
  // Positions hold the focus at first, as the anchor was given 0; SetPattern or
  // InitializeFocusOfWidget may change that later.
  positionsSelector_->SetHasFocus(1);
  if (const QARIUserPatt_var user{GetPattern()}) {
    // A named local is needed because SetPosEltName takes a non-const reference.
    QARListValQARISpecObject_var positions = user->GetPositions();
    SetPosEltName(positions);
  }
  positionsSelector_->SetTooltipLongHelp(Message("PositionField"));
  positionsSelector_->SetColumnTitleOfSingleList(Message("KeyPositionColumnTitle"));
  positionsSelector_->InitializeAllTitlesOfColumnsInMultiTable();
}

// Ties the number editor to the pattern's own count parameter. Without a user pattern or a count
// parameter only the label is set up. The address of numberEditor_ is passed, so the call is able
// to change which control the member points to.
void QARPrtUserPatternPanelVidWidget::InitializeNumberWidgetFrame() {
  if (numberLabel_) InitializeLabelWithNLS(numberLabel_, "NumberLabel", kCatalog);
  const QARIUserPatt_var user(GetPattern());
  const QARIQvoParm_var count(user ? user->GetInstanceCountParameter() : QARIQvoParm_var());
  if (numberEditor_ && count)
    InitializeVidFrameParameter(this, count.get(), &numberEditor_, "NumberSpinner", QARQvo::QARQvoNoLabel);
}

// Context 0 goes to the positions first. Where StartsFromItem holds, an edit (flag 0) goes to the
// positions and a creation (flag 1) to the objects, which wins if both rules apply. In other
// contexts the focus stays where it was. Each move also dispatches the matching click event, so
// subscribers follow it as if the user had clicked.
void QARPrtUserPatternPanelVidWidget::InitializeFocusOfWidget() {
  const int context = GetContextCode();
  const bool shape = StartsFromItem(context);
  if (context == 0) ActivateListPosEltField();
  if (createFlag_ == 0) {
    if (shape) ActivateListPosEltField();
    return;
  }
  if (shape) ActivateItemSelectorEditor();
}

// ---------------------------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------------------------
void QARPrtUserPatternPanelVidWidget::AddEventHandlers() {
  using S = QARPrtVidEventSubscription;
  using M = QARKstVidMultiSelector;
  if (QARKstVidMultiSelector* selector = GetObjectsSelector()) {
    S::Subscribe(selector, M::QARVidClickOnMultiSelectorEditor(), this, &Widget::OnObjectToPatternEditorClick);
    // Opening the drop-down list counts as choosing the field, so it shares the handler of the
    // editor click.
    S::Subscribe(selector, M::QARKstVidMultiSelectorOpenList(), this, &Widget::OnObjectToPatternEditorClick);
    SubscribeObjectsButtons(selector);
  }
  if (positionsSelector_) {
    S::Subscribe(positionsSelector_, M::QARVidClickOnMultiSelectorEditor(), this, &Widget::OnPositionEditorClick);
    S::Subscribe(positionsSelector_, M::QARKstVidMultiSelectorOpenList(), this, &Widget::OnPositionEditorClick);
    S::Subscribe(positionsSelector_, M::QARKstClickOnMultiSelectorRemoveButton(), this,
                 &Widget::OnClickPosMultiSelRemoveButton);
    S::Subscribe(positionsSelector_, M::QARKstClickOnMultiSelectorReplaceButton(), this,
                 &Widget::OnClickPosMultiSelReplaceButton);
  }
  SubscribeSelectorClicks(anchorSelector_, this, &Widget::OnAnchorEditorClick);
  // The widget is both sender and receiver here: the handler listens to the widget's own check box
  // event, not to an event of the box.
  S::Subscribe(this, QARPrtClickCheckBoxEvent(), this, &Widget::OnClickKeepSpecButton);
}

// Callers pass exactly one true, which keeps a single selector in focus; missing selectors are
// skipped.
void QARPrtUserPatternPanelVidWidget::Focus(bool objects, bool anchor, bool positions) {
  if (QARKstVidMultiSelector* selector = GetObjectsSelector()) selector->SetHasFocus(objects ? 1 : 0);
  if (anchorSelector_) anchorSelector_->SetHasFocus(anchor ? 1 : 0);
  if (positionsSelector_) positionsSelector_->SetHasFocus(positions ? 1 : 0);
}

// Gives the focus and raises the event as a click would, but leaves the pop-up lists and
// toReplace_ untouched.
void QARPrtUserPatternPanelVidWidget::ActivateItemSelectorEditor() {
  Focus(true, false, false);
  Dispatch(QARObjToPatternClickEditorEvent());
}

void QARPrtUserPatternPanelVidWidget::ActivateListPosEltField() {
  Focus(false, false, true);
  Dispatch(QARPrtPositionEditorClickEvent());
}

void QARPrtUserPatternPanelVidWidget::OnObjectToPatternEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  Focus(true, false, false);
  // Closes the other field's list, so that the two drop-downs are not open together.
  if (positionsSelector_ && positionsSelector_->GetPopUpListVisibility()) positionsSelector_->SetPopUpListVisibility(0);
  // A plain click on the field ends a replacement begun earlier. It is cleared before the
  // dispatch, so subscribers already see null.
  toReplace_ = nullptr;
  Dispatch(QARObjToPatternClickEditorEvent());
}

void QARPrtUserPatternPanelVidWidget::OnPositionEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARKstVidMultiSelector* objects = GetObjectsSelector();
  if (objects && objects->GetPopUpListVisibility()) objects->SetPopUpListVisibility(0);
  Focus(false, false, true);
  toReplace_ = nullptr;
  Dispatch(QARPrtPositionEditorClickEvent());
}

void QARPrtUserPatternPanelVidWidget::OnAnchorEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  Focus(false, true, false);
  Dispatch(QARPrtAnchorEditorClickEvent());
}

void QARPrtUserPatternPanelVidWidget::OnClickPosMultiSelRemoveButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!positionsSelector_) return;
  // Stored before both dispatches, since the event itself carries no element. The editor event
  // goes first, so the positions field is announced as the active one before the removal is.
  toRemove_ = QARISpecObject_var(positionsSelector_->GetFeatureToRemove());
  Dispatch(QARPrtPositionEditorClickEvent());
  Dispatch(QARPrtMultiSelPositionRemoveButtonClick());
}

void QARPrtUserPatternPanelVidWidget::OnClickPosMultiSelReplaceButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!positionsSelector_) return;
  toReplace_ = QARISpecObject_var(positionsSelector_->GetFeatureToReplace());
  // Dispatched directly rather than through OnPositionEditorClick, which would reset toReplace_
  // just before the replace event needs it.
  Dispatch(QARPrtPositionEditorClickEvent());
  Dispatch(QARPrtMultiSelPositionReplaceButtonClick());
}

void QARPrtUserPatternPanelVidWidget::ModifyNbPos() { Dispatch(QARPrtNumber1NotifEvent()); }

void QARPrtUserPatternPanelVidWidget::OnClickKeepSpecButton(QARBaseUnknown*, QARSYPEventArgs*) {
  // Does nothing while the feature is not a user pattern, so a click on the box then has no
  // effect.
  if (!QARIUserPatt_var(GetPattern())) return;
  ApplyKeepSpecification();
}

// ---------------------------------------------------------------------------------------------
// What the command shows
// ---------------------------------------------------------------------------------------------
void QARPrtUserPatternPanelVidWidget::SetPattern() {
  // Runs before the pattern test, so the label is refreshed even when there is no user pattern to
  // show.
  UpdateItemLabel();
  const QARISpecObject_var pattern = GetPattern();
  const QARIUserPatt_var user(pattern);
  if (!user) return;
  const int context = GetContextCode();
  // In a creation that starts from an item, the focus goes to the first field still to be filled:
  // the positions when the pattern already has its item, else the objects. A feature without the
  // QARIPrtPatternObj interface counts as having no item.
  if (StartsFromItem(context) && createFlag_ != 0) {
    const QARIPrtPatternObj_var side(pattern);
    if (side && side->GetItem())
      ActivateListPosEltField();
    else
      ActivateItemSelectorEditor();
  }
  // One subscription, whatever the number of times the panel is filled.
  countSubscription_.Follow(pattern, [this] { ModifyNbPos(); });
  // Any nonzero design intent shows as checked, so 0 clears the box while 1 or 2 ticks it.
  if (QARVidCtlCheckBox* box = GetKeepSpecCheck())
    box->SetCheckState(user->GetDesignIntent() != 0 ? QARVidChecked : QARVidUnchecked);
  FillSelectorFromPattern();
}

// Shows the positions, but the pattern's stored list can override the one passed in. If that list
// holds exactly one element and it is a geometrical set, the selector gets the set as a single
// line, even when the passed list has five positions. Two stored sets, or one sketch, show the
// passed list. If the pattern gives no attribute access, the selector keeps its content.
void QARPrtUserPatternPanelVidWidget::SetPosEltName(QARListValQARISpecObject_var& list) {
  if (!positionsSelector_) return;
  const QARISpecAttrAccess_var access(GetPattern());
  if (!access) return;
  const QARSpecAttrKey key = QARKeySetVelmor::GetKeyUserPatternListSpec();
  if (access->GetListSize(key) == 1) {
    const QARISpecObject_var set = access->GetSpecObjectFromList(key, 1);
    if (QARIMmiGeometricalSet_var(set)) {
      QARListValQARBaseUnknown_var one;
      one.Append(QARBaseUnknown_var(set.get()));
      positionsSelector_->SetObjectList(one);
      return;
    }
  }
  positionsSelector_->SetObjectList(Objects(list));
}

void QARPrtUserPatternPanelVidWidget::UnsetPosEltName() {
  if (positionsSelector_) positionsSelector_->EmptyListObject();
}

void QARPrtUserPatternPanelVidWidget::SetAnchorName(QARISpecObject_var anchor) {
  if (anchorSelector_) anchorSelector_->AddElement(anchor.get());
}

// Concerns the anchor alone, because InitializePositionFrame puts the positions selector in its
// mode without indicator.
void QARPrtUserPatternPanelVidWidget::SetSelectorIndicatorVisibility(unsigned char visible) {
  if (anchorSelector_) anchorSelector_->SetIndicatorVisibility(visible);
}
