// The face-face fillet panel's widget: its children, the faces and radius fields, the near point,
// hold curve and spine fields, the expander of the optional fields, the selectors' focus and the
// events the command hears.
#include "fillet/vid/QARPrtFaceFaceFilletPanelVidWidget.h"

#include <initializer_list>

#include "fillet/menus/FilletElementMenus.h"
#include "fillet/vid/CatalogTexts.h"
#include "fillet/vid/FilletNoSelectionText.h"
#include "fillet/vid/WidgetEvents.h"
#include "framework/vid/MultiSelectorListEvents.h"
#include "framework/vid/QARPrtVidControlRules.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "qar/catalogs.h"
#include "qar/features/fillet.h"
#include "qar/guimenus.h"

// Shows a face-face fillet in a panel and turns clicks in its fields into events for the command.
// TemplateDataUpdated finds the child widgets by name, then InitializeWidget fills each frame from
// feature_ and subscribes the handlers last. Later, the command's changes reach the fields through
// the Set, Reset, Add and Remove methods, which keep content and menu in step. The handlers don't
// change the fillet; they dispatch the events defined below. A panel preference remembers whether
// the optional fields were expanded.
QAR_PRT_VID_IMPLEMENT_WIDGET_ON(QARPrtFaceFaceFilletPanelVidWidget, QARPrtFilletPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFaceFaceFilletPanelVidWidget, QARPrtVidFaceToFaceFaceFilletClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFaceFaceFilletPanelVidWidget, QARPrtVidFaceToFaceFaceFilletRemoveButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFaceFaceFilletPanelVidWidget, QARPrtVidFaceToFaceFaceFilletReplaceButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFaceFaceFilletPanelVidWidget, QARPrtVidHoldCurveFaceFaceFilletEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFaceFaceFilletPanelVidWidget, QARPrtVidHoldCurveFaceFaceFilletIndicatorRemoveClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFaceFaceFilletPanelVidWidget, QARPrtVidNearPointFaceFaceFilletEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFaceFaceFilletPanelVidWidget, QARPrtVidSpineFaceFaceFilletEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtFaceFaceFilletPanelVidWidget, QARPrtVidSpineFaceFaceFilletIndicatorRemoveClick)

namespace {

constexpr const char* kFaceFaceFilletPanelVidWidgetCatalog = "QARPrtFaceFaceFilletPanelVidWidget";
// A constant object that is called like a function: given a key, it looks the text up in this
// panel's catalog.
constexpr CatalogTexts FaceFaceFilletMessage{kFaceFaceFilletPanelVidWidgetCatalog};

using fillet_menus::ElementItems;
using fillet_menus::Item;
constexpr const char* kFaceFaceW = fillet_menus::kWireframe;
constexpr const char* kFaceFaceO = fillet_menus::kOperations;
constexpr const auto& kNearPointItems = fillet_menus::kPointItems;
// Each row pairs a menu group with a command. The templates below deduce the number of rows, so a
// row can be added here without changing a count elsewhere.
constexpr Item kHoldCurveItems[] = {{kFaceFaceW, "QARZVNLineMenu"},      {kFaceFaceO, "QARZVNAssembleMenu"},
                                    {kFaceFaceO, "QARZVNBoundaryMenu"},  {kFaceFaceO, "QARZVNExtractMenu"},
                                    {kFaceFaceO, "QARZVNTesselateMenu"}, {kFaceFaceW, "QARZVNIntersectMenu"},
                                    {kFaceFaceW, "QARZVNProjectMenu"}};
constexpr const auto& kSpineItems = fillet_menus::kLineItems;

// A filled field offers the general items, its element items and the removal.
template <size_t N>
QARGuiContextualMenuData FilledMenu(const Item (&items)[N]) {
  // The removal comes last, after the ways to choose or make another element. EmptyField goes back
  // to the element items alone.
  return QARPrtVidSelectorMenus::SelectedElementMenu() | ElementItems(items) | QARPrtVidSelectorMenus::RemoveMenu();
}

// Sets element in a single-element field with the menu of a filled field; an empty element leaves
// the menu.
template <size_t N>
void FillField(QARKstVidSelector* selector, QARISpecObject_var& element, const Item (&items)[N]) {
  if (!selector) return;
  // An empty element is passed on too, but the menu is then left as it was. To go back to an empty
  // field with its matching menu, EmptyField is the one to call.
  selector->AddElement(element.get());
  if (element) selector->SetContextualMenu(FilledMenu(items));
}

template <size_t N>
void EmptyField(QARKstVidSelector* selector, const Item (&items)[N]) {
  // The counterpart of FillField: it takes the element out and drops the removal entry from the
  // menu, since there is nothing left to remove.
  if (!selector) return;
  selector->RemoveElement();
  selector->SetContextualMenu(ElementItems(items));
}

// The texts of a field of one element: the key of its label and flag, and of its tooltip.
struct FieldTexts {
  // One key serves two widgets: the label beside the field and the flag on its 3D indicator show
  // the same text.
  const char* flag;
  const char* tooltip;
};

// A field of one element of the fillet (its hold curve, its spine) with its label: its flag and
// tooltip, the element a face-face fillet has (read by element) or the items to make one, greyed on
// a conic fillet.
template <size_t N, class Element>
void InitializeElementField(QARVidWidget* father, QARVidGPLabel* label, QARKstVidSelector* selector,
                            const FieldTexts& texts, const Item (&items)[N], const QARIPrtFaceFillet_var& prt,
                            bool faceFaceFillet, Element element) {
  // Both widgets are needed, as the greying further down acts on the pair; with one missing, the
  // frame is left alone.
  if (!label || !selector) return;
  InitializeLabelWithNLS(label, texts.flag, kFaceFaceFilletPanelVidWidgetCatalog);
  selector->SetFatherWidget(father);
  selector->SetIndicatorStyle(1);
  selector->SetFlagLabel(FaceFaceFilletMessage(texts.flag));
  ShowFilletNoSelectionText(selector);
  // The element callable reads through prt without a test of its own, so it must not be called
  // before this condition has passed. When it fails, the field stays without an element and no
  // menu is set here.
  if (faceFaceFillet && prt) {
    // A named variable is needed because FillField takes a non-const reference. The two branches
    // below set the menu in either case, since FillField alone would leave it unset for an empty
    // element.
    QARISpecObject_var found = element();
    if (found)
      FillField(selector, found, items);
    else
      selector->SetContextualMenu(ElementItems(items));
  }
  // Comes after the filling, so a conic fillet still shows its element, but greyed together with
  // the label. Nothing here enables the field again for other fillets.
  if (prt && prt->GetConic() == 1) QARPrtVidControlRules::EnableWithItsLabel(selector, label, false);
  selector->SetTooltipShortHelp(FaceFaceFilletMessage(texts.tooltip));
}

}  // namespace

QARPrtFaceFaceFilletPanelVidWidget::QARPrtFaceFaceFilletPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARPrtFilletPanelVidWidget(dialog, name) {
  // Gives the pointers a defined null value. They stay null until TemplateDataUpdated looks the
  // children up, and the null tests throughout this class depend on that.
  Init();
  SetTemplateName("Default");
  SetCustomStyle("QARPrtFaceFaceFilletPanelVidWidget.sypstyle", "Default", "");
}

QARPrtFaceFaceFilletPanelVidWidget::QARPrtFaceFaceFilletPanelVidWidget() {
  // Same start as the other constructor, but without a dialog, a name or the custom style.
  SetTemplateName("Default");
  Init();
}

// Just forgets the child widgets; it doesn't delete them, as this class doesn't own them.
QARPrtFaceFaceFilletPanelVidWidget::~QARPrtFaceFaceFilletPanelVidWidget() { Init(); }

// Resets the six children that this class looks up itself. A child added to TemplateDataUpdated
// should be added here as well, or its pointer would be undefined until the template is loaded.
void QARPrtFaceFaceFilletPanelVidWidget::Init() {
  radiusLabel_ = nullptr;
  radiusControl_ = nullptr;
  nearPointLabel_ = nullptr;
  nearPointSelector_ = nullptr;
  optionsExpander_ = nullptr;
  separator_ = nullptr;
}

void QARPrtFaceFaceFilletPanelVidWidget::DescribeIntrospection(
    QARPrtVidWidgetBuilder<QARPrtFaceFaceFilletPanelVidWidget>& builder) {
  DescribeOptionHandlers(builder, true);
}

void QARPrtFaceFaceFilletPanelVidWidget::TemplateDataUpdated() {
  // The base version runs first, then this class finds its own children. Fields such as the faces,
  // hold curve and spine selectors aren't looked up here, although the methods below use them.
  QARPrtFilletPanelVidWidget::TemplateDataUpdated();
  // The strings have to match the names of the children in the template. Since the methods test
  // these pointers before use, a child that isn't found leaves its frame out.
  radiusLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "RadiusLabel");
  radiusControl_ = QARPrtVidNamedChild<QARVidCtl>(*this, "RadiusParmCtrl");
  optionsExpander_ = QARPrtVidNamedChild<QARVidCtlExpander>(*this, "OptionalParameters");
  nearPointLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "NearPointLabel");
  nearPointSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "NearPointSelector");
  separator_ = QARPrtVidNamedChild<QARKstVidSeparator>(*this, "Separator_3");
}

void QARPrtFaceFaceFilletPanelVidWidget::InitializeWidget() {
  // Each call sets up one frame by itself and reads the fillet again, so the frames don't pass
  // data to one another.
  InitializeSupportFrame();
  InitializeFacesToFilletFrame();
  InitializeRadiusParameterFrame();
  InitializeEndsFilletFrame();
  InitializeLimitingElementFrame();
  InitializeKeepEdgeFrame();
  InitializeNearPointFrame();
  InitializeHoldCurveFrame();
  InitializeSpineFrame();
  InitializeConicParameterFrame();
  // Whether the expander opens is worked out from the fillet and the stored preference, not from
  // the fields filled above.
  InitializeOptionalParametersExpander();
  InitializeParentsOnlyFrame();
  // Comes last, so events that the fields raise while being filled don't reach the handlers
  // subscribed there.
  AddEventHandlers();
}

// ---- Faces and radius ------------------------------------------------------------------------------

void QARPrtFaceFaceFilletPanelVidWidget::ShowFeatureFaces() {
  // Adds the faces to the list as it stands, without emptying it, whereas
  // AddObjectInFaceToFilletField starts from an empty list. A second call would therefore add the
  // faces again.
  const QARIFaceFillet_var faces(feature_);
  if (!faces) return;
  const QARISpecObject_var first = faces->GetFirstFace();
  const QARISpecObject_var second = faces->GetSecondFace();
  AddFaceWithFlag("Key_flag_1", first);
  AddFaceWithFlag("Key_flag_2", second);
  if (first && second) facesSelector_->SetContextualMenu(QARPrtVidSelectorMenus::RemoveMenu());
}

void QARPrtFaceFaceFilletPanelVidWidget::AddObjectInFaceToFilletField() {
  if (!facesSelector_) return;
  // The list is rebuilt from the fillet instead of having one face appended, because the flag of
  // the face already shown can change when the second one arrives.
  facesSelector_->EmptyListObjectWithoutAutomaticClose();
  const QARIFaceFillet_var faces(feature_);
  const QARISpecObject_var first = faces ? faces->GetFirstFace() : nullptr;
  const QARISpecObject_var second = faces ? faces->GetSecondFace() : nullptr;
  // The numbered flags are used just when there are two faces to tell apart. With the second face
  // alone, the list holds that face under the plain Key_flag text; once the first is chosen too,
  // the rows become first with Key_flag_1 and second with Key_flag_2.
  if (first && second) {
    AddFaceWithFlag("Key_flag_1", first);
    AddFaceWithFlag("Key_flag_2", second);
  } else if (first || second) {
    AddFaceWithFlag("Key_flag", first ? first : second);
  }
  if (first || second) facesSelector_->SetContextualMenu(QARPrtVidSelectorMenus::RemoveMenu());
}

void QARPrtFaceFaceFilletPanelVidWidget::RemoveObjectInFaceToFilletField() {
  if (!facesSelector_) return;
  facesSelector_->EmptyListObjectWithoutAutomaticClose();
  // After a removal there is one face at most to show, so the flag goes back to the text without a
  // number.
  facesSelector_->SetFlagLabel(FaceFaceFilletMessage("Key_flag"));
  const QARIFaceFillet_var faces(feature_);
  if (!faces) return;
  // Reads what the fillet still has, so the face must already be gone from the fillet when this is
  // called. The first face has priority: if it is the one removed, the second takes the single
  // row.
  QARISpecObject_var remaining = faces->GetFirstFace();
  if (!remaining) remaining = faces->GetSecondFace();
  facesSelector_->AddObjectToMultiSelector(remaining.get());
  // While a face remains, the removal menu stays in place; with none left, an empty menu replaces
  // it.
  if (!remaining) facesSelector_->SetContextualMenu(QARGuiContextualMenuData());
}

void QARPrtFaceFaceFilletPanelVidWidget::InitializeRadiusParameterFrame() {
  if (!radiusLabel_ || !radiusControl_) return;
  InitializeLabelWithNLS(radiusLabel_, "Key_FilletRadius", kFaceFaceFilletPanelVidWidgetCatalog);
  // The second test just checks that the feature is a face fillet; the radius itself is read
  // through prt. If either interface is absent, the label is set but no editor is made.
  if (const QARIPrtFaceFillet_var prt{feature_}; prt && QARIFaceFillet_var(feature_))
    InitializeVidFrameParameter(this, prt->GetRadiusParameter().get(), radiusControl_, "FaceFaceRadiusEditor",
                                QARQvo::QARQvoNoLabel);
}

void QARPrtFaceFaceFilletPanelVidWidget::SetFocusInMainParameterEditor(unsigned char focus) {
  // Any nonzero focus is turned into 1, so callers needn't pass exactly 1.
  if (radiusControl_) SetFocusInVidFrameParameter(radiusControl_, focus ? 1 : 0);
}

// ---- Near point, hold curve and spine --------------------------------------------------------------

void QARPrtFaceFaceFilletPanelVidWidget::InitializeNearPointFrame() {
  if (!nearPointLabel_ || !nearPointSelector_) return;
  InitializeLabelWithNLS(nearPointLabel_, "Key_NearPoint", kFaceFaceFilletPanelVidWidgetCatalog);
  // The near point has no indicator, hence no flag text. This is one reason the frame isn't set up
  // by InitializeElementField; it also isn't greyed on a conic fillet.
  nearPointSelector_->SetSelectorWithoutIndicator();
  nearPointSelector_->SetFatherWidget(this);
  ShowFilletNoSelectionText(nearPointSelector_);
  const QARIPrtFaceFillet_var prt(feature_);
  // Needs just the QARIPrtFaceFillet interface, whereas the hold curve and the spine are also
  // tested for QARIFaceFillet.
  QARISpecObject_var point = prt ? prt->GetNearPoint() : nullptr;
  // FillField doesn't set a menu for an empty element, so the empty case sets the plain creation
  // items itself.
  if (point)
    FillField(nearPointSelector_, point, kNearPointItems);
  else
    nearPointSelector_->SetContextualMenu(ElementItems(kNearPointItems));
  nearPointSelector_->SetTooltipShortHelp(FaceFaceFilletMessage("Key_NearPointToolTip"));
}

void QARPrtFaceFaceFilletPanelVidWidget::InitializeHoldCurveFrame() {
  // Must outlive the call below, because the lambda holds it by reference. The lambda is run
  // within that call, so this local is enough.
  const QARIPrtFaceFillet_var prt(feature_);
  InitializeElementField(this, holdCurveLabel_, holdCurveSelector_, {"Key_HoldCurve", "Key_HoldCurveToolTip"},
                         kHoldCurveItems, prt, QARIFaceFillet_var(feature_) != nullptr,
                         [&] { return prt->GetHoldCurve(); });
}

void QARPrtFaceFaceFilletPanelVidWidget::InitializeSpineFrame() {
  // Set up like the hold curve, with its own texts, items and getter; the shared function brings
  // the indicator, the menu and the greying.
  const QARIPrtFaceFillet_var prt(feature_);
  InitializeElementField(this, spineLabel_, spineSelector_, {"Key_Spine", "Key_SpineToolTip"}, kSpineItems, prt,
                         QARIFaceFillet_var(feature_) != nullptr, [&] { return prt->GetSpine(); });
}

void QARPrtFaceFaceFilletPanelVidWidget::SetNearPointField(QARISpecObject_var& element) {
  // With an empty element the previous menu stays, removal entry included; ResetNearPointField is
  // the way to clear the field.
  FillField(nearPointSelector_, element, kNearPointItems);
}

void QARPrtFaceFaceFilletPanelVidWidget::ResetNearPointField() { EmptyField(nearPointSelector_, kNearPointItems); }

void QARPrtFaceFaceFilletPanelVidWidget::SetHoldCurveField(QARISpecObject_var& element) {
  // FillField tests the selector itself, but this return also keeps the edges to keep from being
  // enabled when the panel has no hold curve field.
  if (!holdCurveSelector_) return;
  FillField(holdCurveSelector_, element, kHoldCurveItems);
  // The edges to keep go with the hold curve.
  if (element) QARPrtVidControlRules::EnableWithItsLabel(keepEdgeSelector_, keepEdgeLabel_, true);
}

void QARPrtFaceFaceFilletPanelVidWidget::ResetHoldCurveField() {
  if (!holdCurveSelector_) return;
  EmptyField(holdCurveSelector_, kHoldCurveItems);
  // Mirrors SetHoldCurveField: without a hold curve, the edges to keep are greyed. Their list
  // isn't emptied here.
  QARPrtVidControlRules::EnableWithItsLabel(keepEdgeSelector_, keepEdgeLabel_, false);
}

void QARPrtFaceFaceFilletPanelVidWidget::SetSpineField(QARISpecObject_var& element) {
  // Unlike the hold curve, the spine has no effect on the edges to keep, so filling the field is
  // all there is to do.
  FillField(spineSelector_, element, kSpineItems);
}

void QARPrtFaceFaceFilletPanelVidWidget::ResetSpineField() { EmptyField(spineSelector_, kSpineItems); }

// ---- Optional parameters ---------------------------------------------------------------------------

bool QARPrtFaceFaceFilletPanelVidWidget::HasOptions() const {
  // The options are spread over several interfaces of the same feature, and a missing interface
  // counts as having no options of that kind.
  const QARIPrtFaceFillet_var prt(feature_);
  const QARIFillet_var fillet(feature_);
  // A near point, a conic section or at least one edge to keep is enough. These don't require the
  // QARIFaceFillet interface, which the hold curve and the spine on the next line do.
  if (prt && (prt->GetNearPoint() || prt->GetConic() == 1 || prt->GetKeepEdges().Size() > 0)) return true;
  if (prt && QARIFaceFillet_var(feature_) && (prt->GetHoldCurve() || prt->GetSpine())) return true;
  // The limiting elements are read through the general fillet interface, so they count even when
  // prt is null.
  return fillet && fillet->GetLimitingElements().Size() > 0;
}

void QARPrtFaceFaceFilletPanelVidWidget::InitializeOptionalParametersExpander() {
  if (!optionsExpander_) return;
  optionsExpander_->SetLabel(FaceFaceFilletMessage("Key_Title_Expander"));
  // The starting value: open if the fillet uses an option, so that the values in use are visible.
  // The stored preference may override it below.
  bool expanded = HasOptions();
  int stored = 0;
  // Set before the read, together with stored, so that both have a defined value whatever the read
  // does with them.
  unsigned char found = 1;
  ReadPanelPreference(PreferenceRepository(), QARUnicodeString("Fillet_FF_OptionsExp"), stored, found);
  int level = -1;
  unsigned char recording = 0;
  GetSoftwareRecordLevelForVidPanelKst(level, recording);
  // While a recording at a level below 7 is running, the stored preference is ignored and the
  // expander depends on the fillet alone. The level starts at -1, but it has no effect unless
  // recording is set.
  if (!(recording && level < 7)) {
    // A stored 1 opens the expander and any other nonzero value closes it. A stored 0 closes it
    // just if the preference was found; if not, the choice from HasOptions() stands. So a fillet
    // with a spine opens expanded when nothing was saved, but collapsed after a 0 was saved.
    if (stored != 0)
      expanded = stored == 1;
    else if (found)
      expanded = false;
  }
  optionsExpander_->SetExpandedFlag(expanded ? 1 : 0);
}

void QARPrtFaceFaceFilletPanelVidWidget::SaveVidPreferences() {
  // Saves 1 for an open expander and 0 otherwise, including when the panel has no expander. The
  // key must be the same as in InitializeOptionalParametersExpander, which reads the value back.
  int value = optionsExpander_ && optionsExpander_->GetExpandedFlag() == 1 ? 1 : 0;
  WritePanelPreference(PreferenceRepository(), QARUnicodeString("Fillet_FF_OptionsExp"), value);
}

// ---- Focus and indicators ----------------------------------------------------------------------------

void QARPrtFaceFaceFilletPanelVidWidget::ManageSelectorFocus(int selector, unsigned char focus) {
  // Callers pass selector as 1 to 6 in this order, and the tests on 6, 1 and 2 below use the same
  // numbers. Changing the order means changing those tests and the callers too.
  QARKstVidSelectorBase* const selectors[] = {facesSelector_,     limitingSelector_, nearPointSelector_,
                                              holdCurveSelector_, spineSelector_,    keepEdgeSelector_};
  if (selector < 1 || selector > 6) return;
  QARKstVidSelectorBase* chosen = selectors[selector - 1];
  if (chosen) chosen->SetHasFocus(focus ? 1 : 0);
  // Taking the focus from a field ends here. What follows is for a field that gains it, as the
  // others must then let go.
  if (focus != 1) return;
  // Three of the fields have a pop-up to reset, and the one that gets the focus is spared. For
  // example, selector 2 resets the edges to keep and the faces but not the limiting elements,
  // while selector 4, the hold curve, resets all three.
  if (selector != 6) ResetVisibilityOfKeepEdgePopUp();
  if (selector != 1) ResetVisibilityOfFaceFilletPopUp();
  if (selector != 2) ResetVisibilityOfLimitingPopUp();
  for (QARKstVidSelectorBase* other : selectors)
    if (other && other != chosen) other->SetHasFocus(0);
}

void QARPrtFaceFaceFilletPanelVidWidget::SetFaceFaceFilletIndicatorVisibility(unsigned char visible) {
  // Acts on the faces and the near point; the state is then passed on to the inherited method. The
  // hold curve and the spine aren't handled by this loop.
  for (QARKstVidSelectorBase* field : std::initializer_list<QARKstVidSelectorBase*>{facesSelector_, nearPointSelector_})
    if (field) field->SetIndicatorVisibility(visible ? 1 : 0);
  SetFilletIndicatorVisibility(visible != 0);
}

// ---- Events ----------------------------------------------------------------------------------------

void QARPrtFaceFaceFilletPanelVidWidget::AddEventHandlers() {
  using Self = QARPrtFaceFaceFilletPanelVidWidget;
  using Single = QARKstVidSelector;
  // The faces and the support share inherited subscriptions; GetFaceFieldEvents below names this
  // panel's events for the faces.
  AddFacesAndSupportEventHandlers();
  AddLimitingEventHandlers();
  SubscribeFieldEvent(nearPointSelector_, Single::QARKstClickOnSelectorEditor(), this,
                      &Self::OnNearPointFaceFaceFilletEditorClick);
  // The editor and the 3D indicator share a handler, so the command gets the same event from
  // either. The spine below is wired in the same way.
  SubscribeFieldEvent(holdCurveSelector_, Single::QARKstClickOnSelectorEditor(), this,
                      &Self::OnHoldCurveFaceFaceFilletEditorClick);
  SubscribeFieldEvent(holdCurveSelector_, Single::QARKstClickOnSelectorIndicator(), this,
                      &Self::OnHoldCurveFaceFaceFilletEditorClick);
  SubscribeFieldEvent(holdCurveSelector_, Single::QARKstClickOnSelectorIndicatorRemoveButton(), this,
                      &Self::OnHoldCurveFaceFaceFilletIndicatorRemoveClick);
  SubscribeFieldEvent(spineSelector_, Single::QARKstClickOnSelectorEditor(), this,
                      &Self::OnSpineFaceFaceFilletEditorClick);
  SubscribeFieldEvent(spineSelector_, Single::QARKstClickOnSelectorIndicator(), this,
                      &Self::OnSpineFaceFaceFilletEditorClick);
  SubscribeFieldEvent(spineSelector_, Single::QARKstClickOnSelectorIndicatorRemoveButton(), this,
                      &Self::OnSpineFaceFaceFilletIndicatorRemoveClick);
  // The handlers go by position: editor click, removal, replacement. All three are inherited
  // names, and their shared signature means that a swap would still compile.
  SubscribeMultiSelectorList<Self>(keepEdgeSelector_, this, &Self::OnKeepEdgeEditorClick, &Self::OnKeepEdgeRemoveClick,
                                   &Self::OnKeepEdgeReplaceClick);
}

QARPrtFilletPanelVidWidget::FaceFieldEvents QARPrtFaceFaceFilletPanelVidWidget::GetFaceFieldEvents() const {
  // The order has to follow the members of FaceFieldEvents, since the values are given by
  // position: the click, the removal, the replacement.
  return {QARPrtVidFaceToFaceFaceFilletClick(), QARPrtVidFaceToFaceFaceFilletRemoveButtonClick(),
          QARPrtVidFaceToFaceFaceFilletReplaceButtonClick()};
}

void QARPrtFaceFaceFilletPanelVidWidget::OnNearPointFaceFaceFilletEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidNearPointFaceFaceFilletEditorClick());
}

void QARPrtFaceFaceFilletPanelVidWidget::OnHoldCurveFaceFaceFilletEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // Also called by the click on the indicator, and the same event opens the removal sequence
  // below.
  DispatchNew(QARPrtVidHoldCurveFaceFaceFilletEditorClick());
}

// The editor click first takes the command to the hold curve's state, where the removal clears it.
void QARPrtFaceFaceFilletPanelVidWidget::OnHoldCurveFaceFaceFilletIndicatorRemoveClick(QARBaseUnknown*,
                                                                                       QARSYPEventArgs*) {
  DispatchNew(QARPrtVidHoldCurveFaceFaceFilletEditorClick());
  DispatchNew(QARPrtVidHoldCurveFaceFaceFilletIndicatorRemoveClick());
}

void QARPrtFaceFaceFilletPanelVidWidget::OnSpineFaceFaceFilletEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidSpineFaceFaceFilletEditorClick());
}

void QARPrtFaceFaceFilletPanelVidWidget::OnSpineFaceFaceFilletIndicatorRemoveClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // Uses the same two steps as the hold curve's removal: first the event that makes the spine the
  // current field of the command, then the removal. Sent the other way round, the removal would
  // come before the command has turned to the spine.
  DispatchNew(QARPrtVidSpineFaceFaceFilletEditorClick());
  DispatchNew(QARPrtVidSpineFaceFaceFilletIndicatorRemoveClick());
}
