// The pad and pocket widget: its children, the filling of its frames from the prism, the rules
// that keep its controls in step with the prism and with each other, and its named events.
#include "prism/QARPrtPrismPanelVidWidget.h"

#include <initializer_list>

#include "framework/sketchbased/ProfileContours.h"
#include "framework/vid/ProfileWidgetStart.h"
#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidControlRules.h"
#include "framework/vid/QARPrtVidExpanderPreference.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "framework/vid/SelectorClicks.h"
#include "prism/PrismLimitLines.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/sketch.h"

// Shows a pad or pocket in the definition panel and turns the user's actions into named events for
// the command. TemplateDataUpdated finds the child controls by name, SetFeature gives the prism,
// and InitializeWidget then fills the frames from it, so these must run in that order. The On...
// and ...Click handlers mostly just dispatch an event and leave the model to its receiver; ending
// the symmetry on a new first limit type is the exception. In the other direction, the Set...
// methods bring the controls into line with a prism that has already changed. Menus, default texts
// and side buttons are worked out afresh from feature_ on each call, so no copy of the prism's
// state is kept here.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtPrismPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismPanelVidWidget, QARPrtPrismThinCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismPanelVidWidget, QARPrtPrismSimpleCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismPanelVidWidget, QARPrtPrismNeutralCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismPanelVidWidget, QARPrtPrismMergeCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismPanelVidWidget, QARPrtPrismSymetricalCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismPanelVidWidget, QARPrtPrismOuterSideCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismPanelVidWidget, QARPrtPrismInnerSideCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismPanelVidWidget, QARPrtPrismReverseDirectionCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismPanelVidWidget, QARPrtPrismNormalDirectionCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismPanelVidWidget, QARPrtPrismNotNormalDirectionCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismPanelVidWidget, QARPrtPrismFirstLimitComboSelect)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismPanelVidWidget, QARPrtPrismSecondLimitComboSelect)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismPanelVidWidget, QARPrtProfileEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismPanelVidWidget, QARPrtEndLimitEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismPanelVidWidget, QARPrtStartLimitEditorClick)

namespace {

// Serves as the message catalog of the labels, flags and tooltips alike, so a new key used in this
// widget belongs in that catalog.
const char* const kCatalog = "QARPrtPrismPanelVidWidget";
// Shared by InitializeSecondLimitFrame, which restores the expander, and SaveVidPreferences, which
// saves it. Both must use the same key, or the saved state is not found again.
const char* const kSecondLimitKey = "Prism_SecondLimitExp";
// The text opacity of a selector's own texts, and the dim one of its empty-field text.
constexpr int kPlainOpacity = 255;
constexpr int kDimOpacity = 125;

QARUnicodeString message(const char* key) { return QARMsgCatalog::BuildMessage(kCatalog, key); }

// A missing button counts as not pressed, so callers can test optional controls directly.
bool isPressed(const QARVidCtlButton* button) { return button && button->GetCheckState() == QARVidChecked; }

// Sets the state on the control alone: no event of this widget is dispatched and the prism is not
// touched. A null button is ignored.
void press(QARVidCtlButton* button, bool pressed) {
  if (button) button->SetCheckState(pressed ? QARVidChecked : QARVidUnchecked);
}

void setTooltip(QARVidWidget* control, const char* key) {
  if (control) control->SetTooltipLongHelp(message(key));
}

void setVisible(QARVidWidget* control, bool visible) {
  if (control) control->SetVisibleFlag(visible ? 1 : 0);
}

// The element may be null, in which case a null pointer goes to AddElement. SetNormalCheckState
// relies on this when the direction goes back to the normal.
void showInSelector(QARKstVidSelector* selector, const QARISpecObject_var& element) {
  if (selector) selector->AddElement(element.get());
}

// Without a combo the answer is 0, the line that the rest of the widget treats as the plain length
// type.
int comboLine(const QARVidCtlSimpleCombo* combo) { return combo ? combo->GetSelectedIndex() : 0; }

// Compares first, so that a line already selected is not set again.
void selectComboLine(QARVidCtlSimpleCombo* combo, int line) {
  if (combo && combo->GetSelectedIndex() != line) combo->SetSelectedIndex(line);
}

// Whether the body that owns the feature removes material.
bool isInRemovingBody(const QARISpecObject_var& feature) {
  // A feature that is not mechanical, or whose owning tool has no shape properties, ends with a
  // null body and so counts as not removing.
  QARIMechanicalFeature_var mechanical(feature);
  QARIShapeFeatureProperties_var body(mechanical ? mechanical->GetOwningTool() : QARISpecObject_var());
  return body && body->GetPolarity() == PrtRemove;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------
QARPrtPrismPanelVidWidget::QARPrtPrismPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  // The members must be cleared before the profile widget is started, since Init would wipe
  // whatever pointers had been set by then.
  Init();
  StartProfileWidget(this, "QARPrtPrismPanelVidWidget.sypstyle");
}

// Unlike the other constructor, this one clears the members without starting the profile widget or
// giving it a style file.
QARPrtPrismPanelVidWidget::QARPrtPrismPanelVidWidget() { Init(); }

// The children are not deleted here: their pointers are merely cleared. Init leaves feature_
// alone, so the reference to the prism is dropped separately.
QARPrtPrismPanelVidWidget::~QARPrtPrismPanelVidWidget() {
  Init();
  feature_ = QARISpecObject_var();
}

// Run by both constructors and by the destructor. A new child pointer must be added here as well
// as in TemplateDataUpdated, because the methods decide by a null test whether a control exists.
void QARPrtPrismPanelVidWidget::Init() {
  // Same value as the wide case of ManageGridOfProfileSelector, with 3 as third argument: the
  // profile selector starts with the full room, as no side button shows yet.
  profileGridCst_ = QARVidLayGridConstraints(2, 0, 3, 1, 1, 1, 0, 0);
  father_ = nullptr;
  profileSelector_ = directionSelector_ = nullptr;
  profileLabel_ = directionLabel_ = thin1Label_ = thin2Label_ = nullptr;
  first_ = second_ = LimitControls{};
  thinButton_ = outerButton_ = reverseSideButton_ = symmetryButton_ = reverseDirectionButton_ = simpleButton_ = nullptr;
  limit1Separator_ = thinSeparator_ = nullptr;
  thin1Frame_ = thin2Frame_ = nullptr;
  neutralCheck_ = mergeCheck_ = nullptr;
  secondLimitExpander_ = nullptr;
  spacerAfterFirstLength_ = nullptr;
  profileColumnSpacing_ = nullptr;
}

// Publishes the grid property and the handlers under text names. The compiler does not check these
// strings against the places that refer to them, so renaming a method does not rename its handler.
// The clicks in the selectors are not declared here but subscribed in AddEventHandlers.
void QARPrtPrismPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtPrismPanelVidWidget>& builder) {
  using W = QARPrtPrismPanelVidWidget;
  builder.GridConstraintsAccessors<&W::GetProfileGridCst, &W::SetProfileGridCst>("ProfileGridCst")
      .EventHandler<&W::OnSelectFirstLimitCombo>("OnSelectFirstLimitCombo")
      .EventHandler<&W::OnSelectSecondLimitCombo>("OnSelectSecondLimitCombo")
      .EventHandler<&W::OnClickThinButton>("OnClickThinButton")
      .EventHandler<&W::OnClickNeutralCheck>("OnClickNeutralCheck")
      .EventHandler<&W::OnClickMergeCheck>("OnClickMergeCheck")
      .EventHandler<&W::OnClickSymetricalCheck>("OnClickSymetricalCheck")
      .EventHandler<&W::OnClickOuterSideCheck>("OnClickOuterSideCheck")
      .EventHandler<&W::OnClickInnerSideButton>("OnClickInnerSideButton")
      .EventHandler<&W::OnClickDirectionButton>("OnClickDirectionButton")
      .EventHandler<&W::OnClickSimpleButton>("OnClickSimpleButton");
}

// Each pointer is looked up by the child's name, so a child renamed in the template must be
// renamed here too. The side buttons are hidden last, once their pointers are known.
void QARPrtPrismPanelVidWidget::TemplateDataUpdated() {
  QARKstMasterPanelVidWidget::TemplateDataUpdated();
  profileSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "ProfileSelector");
  profileLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "ProfileLabel");
  first_.selector = QARPrtVidNamedChild<QARKstVidSelector>(*this, "LimitTopEltSelector");
  second_.selector = QARPrtVidNamedChild<QARKstVidSelector>(*this, "LimitBottomEltSelector");
  thinButton_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "CheckThick");
  outerButton_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "CheckOuter");
  reverseSideButton_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "ReverseSide");
  limit1Separator_ = QARPrtVidNamedChild<QARKstVidSeparator>(*this, "Limit1Separator");
  first_.length = QARPrtVidNamedChild<QARVidCtl>(*this, "DepthTopParmCtrl");
  first_.lengthLabel = QARPrtVidNamedChild<QARVidGPLabel>(*this, "TopParmLabel");
  first_.combo = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(*this, "TopLimitCombo");
  first_.offset = QARPrtVidNamedChild<QARVidCtl>(*this, "TopOffsetParmCtrl");
  first_.elementLabel = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LimitTopEltLabel");
  first_.offsetLabel = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabelTopOffset");
  first_.typeLabel = QARPrtVidNamedChild<QARVidGPLabel>(*this, "TypeFirstLimit");
  second_.length = QARPrtVidNamedChild<QARVidCtl>(*this, "DepthBottomParmCtrl");
  second_.lengthLabel = QARPrtVidNamedChild<QARVidGPLabel>(*this, "BottomParmLabel");
  second_.combo = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(*this, "BottomLimitCombo");
  second_.offset = QARPrtVidNamedChild<QARVidCtl>(*this, "BottomOffsetParmCtrl");
  second_.elementLabel = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LimitBottomEltLabel");
  second_.offsetLabel = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabelBottomOffset");
  second_.typeLabel = QARPrtVidNamedChild<QARVidGPLabel>(*this, "TypeSecondLimit");
  symmetryButton_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "CheckSym");
  directionSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "DirectionEltSelector");
  // Ties the selector's own default-selection notification to the method that asks for the normal
  // direction again.
  if (directionSelector_)
    AddAnalyseNotificationCB(directionSelector_, QARZVNUIDefaultSelNotification::ClassName(),
                             &QARPrtPrismPanelVidWidget::ResendNotifDefaultSelNotification, nullptr);
  directionLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "DirectionLabel");
  reverseDirectionButton_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "ReverseDirection");
  thin1Frame_ = QARPrtVidNamedChild<QARVidCtl>(*this, "Thin1ParmCtrl");
  thin2Frame_ = QARPrtVidNamedChild<QARVidCtl>(*this, "Thin2ParmCtrl");
  thin1Label_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "ThinThickness1");
  thin2Label_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "ThinThickness2");
  neutralCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "CheckNeutral");
  mergeCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "CheckMerge");
  thinSeparator_ = QARPrtVidNamedChild<QARKstVidSeparator>(*this, "ThinSeparator");
  simpleButton_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "SimplePrism");
  secondLimitExpander_ = QARPrtVidNamedChild<QARVidCtlExpander>(*this, "SecondLimitExpander");
  spacerAfterFirstLength_ = QARPrtVidNamedChild<QARKstLineSpacing>(*this, "Spacer_03");
  profileColumnSpacing_ = QARPrtVidNamedChild<QARKstColumnSpacing>(*this, "ColumnSpacing_011");
  // Only a profile calls for a side button: none shows before the profile frame is filled.
  setVisible(outerButton_, false);
  setVisible(reverseSideButton_, false);
}

// Stores the prism without refreshing any control. It has to be set before InitializeWidget, whose
// frame methods return early when feature_ is not a prism.
void QARPrtPrismPanelVidWidget::SetFeature(const QARISpecObject_var& feature) { feature_ = feature; }

// The father is the command to which the stack notifications are relayed by
// ResendNotifStackCommand and ResendGoToProfileNotifStackCommand.
void QARPrtPrismPanelVidWidget::SetFatherCommand(QARCommand* father) { father_ = father; }

// ---------------------------------------------------------------------------------------------
// Initialisation of the frames
// ---------------------------------------------------------------------------------------------
void QARPrtPrismPanelVidWidget::InitializeWidget() {
  // The plain and thin pair comes first because it presses the plain button whatever the prism is;
  // the profile frame then corrects the pair for a thin prism. With the two calls swapped, a thin
  // prism would open with both buttons pressed.
  InitializeSimpleThinContext();
  InitializeProfileFrame();
  InitializeFirstLimitFrame();
  InitializeSecondLimitFrame();
  InitializeDirectionFrame();
  InitializeThinOptionFrame();
  AddEventHandlers();
}

void QARPrtPrismPanelVidWidget::InitializeSimpleThinContext() {
  if (!QARIPrtPrism_var(feature_) || !simpleButton_) return;
  // A starting state only: InitializeProfileFrame releases this button again if the prism is thin.
  press(simpleButton_, true);
  if (QARIPocket_var(feature_)) simpleButton_->SetIcon("I_Pocket.png");
  // The thin choice is disabled while the profile gives no normal. The command can change this
  // later through SetThinCheckEnable.
  if (thinButton_) thinButton_->SetEnableFlag(NeedsExplicitDirection() ? 0 : 1);
}

void QARPrtPrismPanelVidWidget::InitializeProfileFrame() {
  QARIPrism_var prism(feature_);
  // Without a profile selector the whole frame is skipped, including the thin, symmetry and
  // tooltip settings further down.
  if (!prism || !profileSelector_) return;
  SetProfileContextualMenu();
  profileSelector_->SetFatherWidget(this);
  profileSelector_->SetHasFocus(1);
  profileSelector_->SetFlagLabel(message("ProfileFlag"));
  // A pocket shows the outer side button from the start. With an empty profile this stands,
  // because the contour rules at the end of the method run only from one element up.
  if (QARIPocket_var(feature_) && outerButton_) {
    SetOuterSideVisibility(1);
    press(outerButton_, prism->IsOuterSide() != 0);
    setTooltip(outerButton_, "KeyOuterBtn");
  }
  const QARISpecObject_var profileObject = prism->GetProfile();
  QARIPrtProfile_var profile(profileObject);
  const int count = profile ? profile->GetElementCount() : 0;
  if (profile) {
    // Elements are numbered from 1, so GetElement(count) is the last one. An empty profile gives a
    // null element instead of asking for element 0.
    const QARISpecObject_var last = count > 0 ? profile->GetElement(count) : QARISpecObject_var();
    SetProfileContextualMenu();
    // A single element that is not a piece of BRep, such as one sketch, is shown itself. Otherwise
    // the profile object is shown and the flag goes to the last element: three elements give the
    // profile flagged with element 3, and a single face gives the profile flagged with that face.
    if (count < 2 && !QARIMfBRep_var(last)) {
      showInSelector(profileSelector_, last);
    } else {
      showInSelector(profileSelector_, profileObject);
      if (last) profileSelector_->SetFlagObject(last.get());
    }
    ManageDefaultTextOfDirection();
  }
  InitializeLabelWithNLS(profileLabel_, "ProfileLabel", kCatalog);
  // Undoes the preset of InitializeSimpleThinContext. Both buttons must exist, so that the pair
  // cannot end up half changed.
  if (prism->IsThin() && thinButton_ && simpleButton_) {
    press(thinButton_, true);
    press(simpleButton_, false);
  }
  setTooltip(thinButton_, "KeyThinGeometry");
  setTooltip(simpleButton_, "KeySimpleGeometry");
  // Presses the button for a symmetric prism and otherwise leaves its state alone, which suits a
  // first filling; later changes go through SetSymetricalCheckState.
  if (prism->IsSymmetric()) press(symmetryButton_, true);
  setTooltip(symmetryButton_, "KeySymmetryBtn");
  setTooltip(reverseSideButton_, "KeyReverseSide");
  // The contours decide which side button shows, so the rule waits until there is at least one
  // element to look at.
  if (count >= 1) ManageOuterOrReverseSideVisibility();
}

// Common filling of both limits; the two callers differ in the keys and the length editor's name.
// The selector must not be null: it is used here without a test, and both callers check it first.
void QARPrtPrismPanelVidWidget::InitializeLimitFrame(LimitControls& limit, const QARISpecObject_var& limitObject,
                                                     const char* flagKey, const char* lengthKey,
                                                     const char* lengthEditor) {
  limit.selector->SetContextualMenu(QARPrtVidSelectorMenus::LimitMenu());
  limit.selector->SetFatherWidget(this);
  limit.selector->SetFlagLabel(message(flagKey));
  QARIPrtLimit_var prtLimit(limitObject);
  // The length and offset editors are tied to the limit's own parameters, so they are set up only
  // when the limit object offers them. Labels and combo are filled in either case.
  if (prtLimit) {
    InitializeVidFrameParameter(this, prtLimit->GetLength().get(), limit.length, lengthEditor, QARQvo::QARQvoNoLabel);
    InitializeVidFrameParameter(this, prtLimit->GetOffset().get(), limit.offset, "OffsetParmCtrlEditor",
                                QARQvo::QARQvoNoLabel);
  }
  InitializeLabelWithNLS(limit.lengthLabel, lengthKey, kCatalog);
  InitializeLabelWithNLS(limit.typeLabel, "TypeLabel", kCatalog);
  InitializeLabelWithNLS(limit.offsetLabel, "OffsetLabel", kCatalog);
  InitializeLabelWithNLS(limit.elementLabel, "LimitLabel", kCatalog);
  // The lines must be in the combo before one can be selected, so this comes ahead of
  // selectComboLine.
  QARPrtVidControlRules::FillLimitCombo(limit.combo, kCatalog);
  QARIPrtSimpleLimit_var simple(limitObject);
  if (!simple) return;
  // The limit's type is not itself a line number: LimitComboLine converts it to the line that
  // FillLimitCombo gave it.
  selectComboLine(limit.combo, QARPrtVidControlRules::LimitComboLine(simple->GetLimitType()));
  if (QARISpecObject_var element = simple->GetLimitingElement()) showInSelector(limit.selector, element);
}

void QARPrtPrismPanelVidWidget::InitializeFirstLimitFrame() {
  QARIPrism_var prism(feature_);
  if (!prism || !first_.selector) return;
  // The first limit is the one the user sees as the top one, hence the Top names of its controls,
  // while its click handler and event speak of the end limit.
  InitializeLimitFrame(first_, prism->GetFirstLimit(), "FirstLimitFlag", "TopParmLabel", "DepthTopParmCtrlEditor");
  if (limit1Separator_) limit1Separator_->SetText(message("KeyLimit1Separator"));
}

void QARPrtPrismPanelVidWidget::InitializeSecondLimitFrame() {
  QARIPrism_var prism(feature_);
  if (!prism || !second_.selector) return;
  const QARISpecObject_var limit = prism->GetSecondLimit();
  QARIPrtSimpleLimit_var simple(limit);
  // A limit that is not a simple one is taken as a Dimension, so that its length alone decides
  // whether the expander opens.
  const int kind = simple ? simple->GetLimitType() : PrtLimitDimension;
  // A second limit that does more than mirror nothing starts open, unless symmetry drives it.
  const bool expandedByDefault = !prism->IsSymmetric() && (kind != PrtLimitDimension || prism->GetLength(2) != 0.0);
  // For example, a Dimension of 0 gives closed, a Dimension of 5 gives open, and an up-to-plane
  // limit gives open even at length 0. If the prism is symmetric, all three give closed. The
  // result is passed as the default beside the preference key.
  QARPrtVidExpanderPreference::Restore(this, secondLimitExpander_, QARPrtVidExpanderPreference::Repository(),
                                       kSecondLimitKey, expandedByDefault);
  InitializeLimitFrame(second_, limit, "SecondLimitFlag", "BottomParmLabel", "DepthBotParmCtrlEditor");
}

void QARPrtPrismPanelVidWidget::InitializeDirectionFrame() {
  if (!QARIPrism_var(feature_) || !QARIPrtPrism_var(feature_) || !directionSelector_) return;
  directionSelector_->SetFatherWidget(this);
  directionSelector_->SetFlagLabel(message("DirectionFlag"));
  InitializeLabelWithNLS(directionLabel_, "DirectionLabel", kCatalog);
  SetDirectionContextualMenu();
  // The default text and the element below exclude each other: this call does nothing unless the
  // direction is normal, and the element is shown only if it is not.
  ManageDefaultTextOfDirection();
  setTooltip(reverseDirectionButton_, "KeyReverseDirectionBtn");
  if (!IsDirectionNormal())
    if (QARISpecObject_var element = QARIPrism_var(feature_)->GetDirectionElement())
      showInSelector(directionSelector_, element);
}

void QARPrtPrismPanelVidWidget::InitializeThinOptionFrame() {
  QARIPrism_var prism(feature_);
  // Thicknesses are numbered from 1. Their editors are set up for a plain prism too, so they are
  // ready when the user turns to a thin one.
  if (!prism) return;
  InitializeVidFrameParameter(this, prism->GetThinThickness(1).get(), thin1Frame_, "Thin1CtrlEditor",
                              QARQvo::QARQvoNoLabel);
  InitializeVidFrameParameter(this, prism->GetThinThickness(2).get(), thin2Frame_, "Thin2CtrlEditor",
                              QARQvo::QARQvoNoLabel);
  InitializeLabelWithNLS(thin1Label_, "ThinThickness1", kCatalog);
  InitializeLabelWithNLS(thin2Label_, "ThinThickness2", kCatalog);
  InitializeCheckBoxLabelWithNLS(neutralCheck_, "ChkNeutralLabel", kCatalog);
  InitializeCheckBoxLabelWithNLS(mergeCheck_, "ChkMergeLabel", kCatalog);
  if (thinSeparator_) thinSeparator_->SetText(message("KeyThinSeparator"));
  // Both checks are only ever pressed here, not released, so this relies on them starting
  // unchecked.
  if (prism->IsNeutralFiber()) press(neutralCheck_, true);
  if (prism->IsMergeEnd()) press(mergeCheck_, true);
}

// Links each selector to its click method. The list is the place to add a selector; the handlers
// of buttons and combos are named in DescribeIntrospection instead.
void QARPrtPrismPanelVidWidget::AddEventHandlers() {
  using Click = void (QARPrtPrismPanelVidWidget::*)(QARBaseUnknown*, QARSYPEventArgs*);
  const std::pair<QARKstVidSelector*, Click> selectors[] = {
      {directionSelector_, &QARPrtPrismPanelVidWidget::DirectionEditorClick},
      {profileSelector_, &QARPrtPrismPanelVidWidget::ProfileEditorClick},
      {first_.selector, &QARPrtPrismPanelVidWidget::EndLimitEditorClick},
      {second_.selector, &QARPrtPrismPanelVidWidget::StartLimitEditorClick}};
  for (const auto& [selector, method] : selectors) SubscribeSelectorClicks(selector, this, method);
}

// Counterpart of the Restore call in InitializeSecondLimitFrame, with the same repository and key.
void QARPrtPrismPanelVidWidget::SaveVidPreferences() {
  QARPrtVidExpanderPreference::Save(this, secondLimitExpander_, QARPrtVidExpanderPreference::Repository(),
                                    kSecondLimitKey);
}

// ---------------------------------------------------------------------------------------------
// Menus and texts of the selectors
// ---------------------------------------------------------------------------------------------
void QARPrtPrismPanelVidWidget::SetProfileContextualMenu() {
  // The menu is built for the prism's current profile, so it has to be set again whenever the
  // profile changes.
  QARIPrism_var prism(feature_);
  if (prism) QARPrtVidSelectorMenus::SetProfileMenu(profileSelector_, prism->GetProfile());
}

void QARPrtPrismPanelVidWidget::SetDirectionContextualMenu() {
  if (!QARIPrism_var(feature_) || !QARIPrtPrism_var(feature_) || !directionSelector_) return;
  // Going back to the normal direction is offered only where there is a normal to go back to.
  directionSelector_->SetContextualMenu(
      QARPrtVidSelectorMenus::DirectionMenu(!IsDirectionNormal() && !NeedsExplicitDirection()));
}

// Writes the selector's text when no direction element is chosen. A profile without a normal gives
// the dim request for a direction, a profile with at least one element gives the plain
// normal-direction text, and an empty profile that does have a normal leaves the text as it was.
void QARPrtPrismPanelVidWidget::ManageDefaultTextOfDirection() {
  QARIPrism_var prism(feature_);
  if (!prism || !QARIPrtPrism_var(feature_) || !directionSelector_ || !IsDirectionNormal()) return;
  if (NeedsExplicitDirection()) {
    directionSelector_->SetNoSelectionText(message("KeyNoDirSel"), kDimOpacity, 1, 0);
    return;
  }
  QARIPrtProfile_var profile(prism->GetProfile());
  if (!profile || profile->GetElementCount() < 1) return;
  // The opacity goes back to full here because the text it replaces may have been the dim one.
  directionSelector_->SetSelectorTextOpacity(kPlainOpacity);
  directionSelector_->SetText(message("KeyNormalDir"), 0, 0);
}

// False also when the feature is no Part prism, so a caller that must tell the two apart tests the
// interface itself, as ResendNotifDefaultSelNotification does.
bool QARPrtPrismPanelVidWidget::IsDirectionNormal() const {
  QARIPrtPrism_var prtPrism(feature_);
  return prtPrism && prtPrism->IsNormalToProfile();
}

// Asks the prism for the profile's normal and looks only at whether that fails; the vector is
// thrown away. Without a Part prism the answer is false.
bool QARPrtPrismPanelVidWidget::NeedsExplicitDirection() const {
  QARIPrtPrism_var prtPrism(feature_);
  QARMathVector normal;
  return prtPrism && FAILED(prtPrism->GetProfileNormal(normal));
}

// ---------------------------------------------------------------------------------------------
// Operations of the command
// ---------------------------------------------------------------------------------------------
void QARPrtPrismPanelVidWidget::GetFirstLimitComboIndex(int& index) const {
  // Without a combo the index is left as the caller passed it, so the caller must give it a value
  // beforehand.
  if (first_.combo) index = first_.combo->GetSelectedIndex();
}

void QARPrtPrismPanelVidWidget::GetSecondLimitComboIndex(int& index) const {
  if (second_.combo) index = second_.combo->GetSelectedIndex();
}

// Moves the combo alone. The handler's work, such as emptying the limit's selector, is not called
// from here.
void QARPrtPrismPanelVidWidget::SetFirstLimitComboIndex(int index) { selectComboLine(first_.combo, index); }

void QARPrtPrismPanelVidWidget::SetSecondLimitComboIndex(int index) { selectComboLine(second_.combo, index); }

void QARPrtPrismPanelVidWidget::SetFirstLimitSelector(const QARISpecObject_var& element) {
  showInSelector(first_.selector, element);
}

void QARPrtPrismPanelVidWidget::SetSecondLimitSelector(const QARISpecObject_var& element) {
  showInSelector(second_.selector, element);
}

void QARPrtPrismPanelVidWidget::SetDirectionSelector(const QARISpecObject_var& element) {
  // Menu and default text are read from the prism, not from the element passed in, so the prism
  // must already hold the new direction when this is called.
  SetDirectionContextualMenu();
  showInSelector(directionSelector_, element);
  ManageDefaultTextOfDirection();
}

// Expects the prism to hold the new profile already: the menu is made from it, and the direction's
// text depends on whether the profile has elements and a normal. A null flag object leaves the
// current flag in place.
void QARPrtPrismPanelVidWidget::SetProfileSelector(const QARISpecObject_var& element,
                                                   const QARISpecObject_var& flagObject) {
  SetProfileContextualMenu();
  showInSelector(profileSelector_, element);
  ManageDefaultTextOfDirection();
  if (flagObject && profileSelector_) profileSelector_->SetFlagObject(flagObject.get());
}

// Asks for the change by event instead of writing to the prism. Zero raises the same event as a
// click in the direction selector.
void QARPrtPrismPanelVidWidget::SetNormalCheckState(int normal) {
  if (normal) {
    DispatchNew(QARPrtPrismNormalDirectionCheckClick());
    showInSelector(directionSelector_, QARISpecObject_var());
  } else {
    DispatchNew(QARPrtPrismNotNormalDirectionCheckClick());
  }
}

void QARPrtPrismPanelVidWidget::SetSymetricalCheckState(int checked) {
  // Touches the button only when its state differs. Any non-zero value counts as checked, so 2 on
  // a pressed button changes nothing.
  if (symmetryButton_ && isPressed(symmetryButton_) != (checked != 0)) press(symmetryButton_, checked != 0);
}

void QARPrtPrismPanelVidWidget::SetThinCheckEnable(int enabled) {
  if (thinButton_) thinButton_->SetEnableFlag(enabled);
}

void QARPrtPrismPanelVidWidget::SetSecondLimitExpandFlag(int expanded) {
  // The flag is compared as 0 or 1, so an expander already in the wanted state is left alone.
  if (secondLimitExpander_ && secondLimitExpander_->GetExpandedFlag() != (expanded ? 1 : 0))
    secondLimitExpander_->SetExpandedFlag(expanded);
}

void QARPrtPrismPanelVidWidget::SetSelectorIndicatorVisibility(int visible) {
  for (QARKstVidSelector* selector : {profileSelector_, directionSelector_, first_.selector, second_.selector})
    if (selector) selector->SetIndicatorVisibility(visible);
}

// The grid is settled with the other side button as the one that may still need room, then the
// button itself is shown or hidden.
void QARPrtPrismPanelVidWidget::SetOuterSideVisibility(int visible) {
  ManageGridOfProfileSelector(visible, reverseSideButton_);
  setVisible(outerButton_, visible != 0);
}

void QARPrtPrismPanelVidWidget::SetReverseSideVisibility(int visible) {
  ManageGridOfProfileSelector(visible, outerButton_);
  setVisible(reverseSideButton_, visible != 0);
}

void QARPrtPrismPanelVidWidget::ManageOuterOrReverseSideVisibility() {
  QARIPrism_var prism(feature_);
  if (!prism) return;
  // Everything below follows from the contours and the thin flag at this moment, so the method
  // must run again after a change of either; RaisePlainOrThin does so for the thin flag.
  const ProfileContours contours = ProfileContours::Of(QARIPrtProfile_var(prism->GetProfile()));
  const bool pocket = QARIPocket_var(feature_);
  // Outside material is for a pocket that really removes it; one open contour of a plain prism has
  // two sides to choose between instead.
  int outer = isInRemovingBody(feature_) || QARIPad_var(feature_) ? 0 : 1;
  int reverse = 0;
  // Take a pocket in a body that does not remove material, with one open contour: outer starts at
  // 1, then becomes 0 while reverse becomes 1. If it is thin, outer stays 1 and reverse 0. A pad
  // with one closed contour gets neither button.
  if (contours.count == 1 && !contours.firstClosed && !prism->IsThin()) {
    reverse = 1;
    if (pocket) outer = 0;
  }
  // Both calls are needed in turn, as each one recomputes the grid. When both buttons go from
  // shown to hidden, the first call still finds the reverse button visible and keeps the narrow
  // grid; the second finds neither and widens it.
  if (outerButton_) SetOuterSideVisibility(outer);
  if (reverseSideButton_) SetReverseSideVisibility(reverse);
}

// The button about to be hidden does not count: only the other one can still need the room.
void QARPrtPrismPanelVidWidget::ManageGridOfProfileSelector(int shown, const QARVidWidget* other) {
  // For example, hiding the outer button while the reverse one is visible gives narrow, so the
  // third constraint is 1; with both hidden it is 3 and the column spacing disappears.
  const bool narrow = shown == 1 || (shown == 0 && other && other->GetVisibleFlag() == 1);
  setVisible(profileColumnSpacing_, narrow);
  const QARVidLayGridConstraints constraints(2, 0, narrow ? 1 : 3, 1, 1, 1, 0, 0);
  SetProfileGridCst(&constraints);
}

// Also the setter published for the ProfileGridCst property in DescribeIntrospection, so the name
// passed here must stay the same as there.
void QARPrtPrismPanelVidWidget::SetProfileGridCst(const QARVidLayGridConstraints* constraints) {
  QARPrtVidControlRules::ChangeGridProperty(this, profileGridCst_, constraints, "ProfileGridCst");
}

// Numbers run from 1 to 4: profile, direction, first limit, second limit. Any other number is
// ignored before the array is read.
void QARPrtPrismPanelVidWidget::ManageSelectorFocus(const int& which, int focus) {
  QARKstVidSelector* const selectors[] = {profileSelector_, directionSelector_, first_.selector, second_.selector};
  if (which < 1 || which > 4) return;
  // Giving focus first takes it from the other three, so that one selector at a time holds it.
  // Taking focus away touches only the selector named: which 2 with focus 0 changes the direction
  // selector alone.
  if (focus)
    for (int i = 0; i < 4; ++i)
      if (i != which - 1 && selectors[i]) selectors[i]->SetHasFocus(0);
  if (selectors[which - 1]) selectors[which - 1]->SetHasFocus(focus);
}

// The main parameter is the length of the first limit.
void QARPrtPrismPanelVidWidget::SetFocusInMainParameterEditor(int focus) {
  SetFocusInVidFrameParameter(first_.length, focus ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// Notifications of the host
// ---------------------------------------------------------------------------------------------
void QARPrtPrismPanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  QARPrtVidCommandStackRelay::Resend(this, father_, notification);
}

void QARPrtPrismPanelVidWidget::ResendGoToProfileNotifStackCommand(QARCommand*, QARNotification*, void*) {
  // The profile is read when the notification arrives, so the request goes to the one the prism
  // holds now.
  QARIPrism_var prism(feature_);
  if (prism) QARPrtVidCommandStackRelay::SendGoToProfile(this, father_, prism->GetProfile());
}

void QARPrtPrismPanelVidWidget::ResendNotifDefaultSelNotification(QARCommand*, QARNotification*, void*) {
  // Nothing is raised when the direction is already normal, which spares the command a change that
  // would have no effect.
  if (QARIPrtPrism_var(feature_) && !IsDirectionNormal()) DispatchNew(QARPrtPrismNormalDirectionCheckClick());
}

// ---------------------------------------------------------------------------------------------
// The user's actions
// ---------------------------------------------------------------------------------------------
// The menu of an up-to-element line's element selector offers what that line stops at; the
// selector is emptied whatever the line, since the old element belonged to the old type.
bool QARPrtPrismPanelVidWidget::SelectLimitType(LimitControls& limit) {
  // With either control missing nothing is changed and false is returned, which makes both combo
  // handlers skip their event as well.
  if (!limit.combo || !limit.selector) return false;
  const int line = limit.combo->GetSelectedIndex();
  if (line == kUpToPlaneLine) limit.selector->SetContextualMenu(QARPrtVidSelectorMenus::PlaneMenu());
  if (line == kUpToSurfaceLine) limit.selector->SetContextualMenu(QARPrtVidSelectorMenus::SurfaceMenu());
  // Empties the control alone. The limit in the model is left to whoever receives the combo event.
  limit.selector->RemoveElement();
  return true;
}

void QARPrtPrismPanelVidWidget::OnSelectFirstLimitCombo(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!SelectLimitType(first_)) return;
  // Only a length can be mirrored: another type ends the symmetry at once.
  QARIPrism_var prism(feature_);
  if (first_.combo->GetSelectedIndex() != 0 && prism && prism->IsSymmetric()) {
    prism->SetSymmetric(0);
    press(symmetryButton_, false);
  }
  MangeSpaceAfterFirstLenght();
  DispatchNew(QARPrtPrismFirstLimitComboSelect());
}

void QARPrtPrismPanelVidWidget::OnSelectSecondLimitCombo(QARBaseUnknown*, QARSYPEventArgs*) {
  if (SelectLimitType(second_)) DispatchNew(QARPrtPrismSecondLimitComboSelect());
}

void QARPrtPrismPanelVidWidget::OnClickSimpleButton(QARBaseUnknown*, QARSYPEventArgs*) {
  // The event is raised only if the pair reports a change of choice; the spacer below is brought
  // up to date in either case.
  if (QARPrtVidControlRules::ClickExclusivePair(simpleButton_, thinButton_))
    RaisePlainOrThin(QARPrtPrismSimpleCheckClick());
  // Comes after the pair has settled, because the rule reads the state of the thin button.
  MangeSpaceAfterFirstLenght();
}

void QARPrtPrismPanelVidWidget::OnClickThinButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (QARPrtVidControlRules::ClickExclusivePair(thinButton_, simpleButton_))
    RaisePlainOrThin(QARPrtPrismThinCheckClick());
  MangeSpaceAfterFirstLenght();
}

// The command has changed the thin flag once the event is back: a thin extrusion has no side of an
// open profile to choose, a plain one has again.
void QARPrtPrismPanelVidWidget::RaisePlainOrThin(const QARSYPEvent* event) {
  // The order matters: the side buttons depend on the prism's thin flag, which is still the old
  // one until the event has been handled.
  DispatchNew(event);
  ManageOuterOrReverseSideVisibility();
}

void QARPrtPrismPanelVidWidget::MangeSpaceAfterFirstLenght() {
  setVisible(spacerAfterFirstLength_, comboLine(first_.combo) == 0 && !isPressed(thinButton_));
}

void QARPrtPrismPanelVidWidget::OnClickNeutralCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtPrismNeutralCheckClick());
}

void QARPrtPrismPanelVidWidget::OnClickMergeCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtPrismMergeCheckClick());
}

// Only announces the click. If the command settles on another state, it puts the button right
// through SetSymetricalCheckState.
void QARPrtPrismPanelVidWidget::OnClickSymetricalCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtPrismSymetricalCheckClick());
}

void QARPrtPrismPanelVidWidget::OnClickOuterSideCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtPrismOuterSideCheckClick());
}

void QARPrtPrismPanelVidWidget::OnClickInnerSideButton(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtPrismInnerSideCheckClick());
}

// Asks for the reversal and keeps no state of its own: the button is not a toggle that this widget
// reads back.
void QARPrtPrismPanelVidWidget::OnClickDirectionButton(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtPrismReverseDirectionCheckClick());
}

// A click in the direction selector means that the user wants a direction other than the normal,
// even before an element has been picked.
void QARPrtPrismPanelVidWidget::DirectionEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtPrismNotNormalDirectionCheckClick());
}

void QARPrtPrismPanelVidWidget::ProfileEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtProfileEditorClick());
}

// The end limit is the first one: AddEventHandlers ties this method to first_.selector.
void QARPrtPrismPanelVidWidget::EndLimitEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtEndLimitEditorClick());
}

// The start limit is the second one, tied to second_.selector.
void QARPrtPrismPanelVidWidget::StartLimitEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtStartLimitEditorClick());
}
