// The widget of the shaft and groove widget panel: its children, the frames it fills from the
// revolution, the setters its command calls and the named events of the user's actions.
#include "revol/QARPrtRevolPanelVidWidget.h"

#include <string>
#include <utility>

#include "framework/sketchbased/ProfileSelectorContent.h"
#include "framework/vid/ProfileWidgetStart.h"
#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidControlRules.h"
#include "framework/vid/QARPrtVidExpanderPreference.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "framework/vid/SelectorClicks.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/features/revol.h"
#include "qar/sketch.h"

// Fills the panel from a revolution feature and turns the user's clicks into named events for the
// command to act on. TemplateDataUpdated looks up the child controls by name, SetFeature stores
// the revolution, and InitializeWidget then reads that feature into the frames, so both must have
// run before it. From there the click handlers adjust controls at most and dispatch an event; they
// write nothing to the feature. The public setters bring the result back into the selectors and
// buttons. The two angle limits share one LimitControls structure and the same filling and
// preparing code.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtRevolPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtRevolPanelVidWidget, QARPrtRevolProfileEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtRevolPanelVidWidget, QARPrtRevolAxisEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtRevolPanelVidWidget, QARPrtRevolFirstAngleEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtRevolPanelVidWidget, QARPrtRevolSecondAngleEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtRevolPanelVidWidget, QARPrtRevolFirstAngleComboSelect)
QAR_PRT_VID_DEFINE_EVENT(QARPrtRevolPanelVidWidget, QARPrtRevolSecondAngleComboSelect)
QAR_PRT_VID_DEFINE_EVENT(QARPrtRevolPanelVidWidget, QARPrtRevolSimpleCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtRevolPanelVidWidget, QARPrtRevolThinCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtRevolPanelVidWidget, QARPrtRevolNeutralCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtRevolPanelVidWidget, QARPrtRevolMergeCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtRevolPanelVidWidget, QARPrtRevolReverseDirectionClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtRevolPanelVidWidget, QARPrtRevolRevSideButtonClick)

namespace {

using Widget = QARPrtRevolPanelVidWidget;

// Names the message catalog for labels, flags and limit combos, so a key used below must exist
// there.
const char* const kRevolPanelVidWidgetCatalog = "QARPrtRevolPanelVidWidget";
// Shared by Save and Restore of the second limit's expander; the two must use the same key or the
// saved state is not found again.
const char* const kSecondLimitExpanderKey = "Revol_SecondLimitExp";
// The grid property is registered and changed under this one name, so a change is reported for the
// property that DescribeIntrospection publishes.
const char* const kProfileGridProperty = "ProfileGridCst";
// Both angle editors carry this name: the host's editors tell them apart by their frame.
const char* const kAngleEditor = "FirstAngleParmEditor";
constexpr int kPlainTextOpacity = 255;

QARUnicodeString message(const char* key) { return QARMsgCatalog::BuildMessage(kRevolPanelVidWidgetCatalog, key); }

// The type of a limit as the widget reads it: 0 when it is no simple limit.
int limitType(const QARISpecObject_var& limit) {
  // The 0 also serves callers as a limit type: it picks the combo line, and with a zero second
  // angle it makes the second expander start folded.
  QARIPrtSimpleLimit_var simple(limit);
  return simple ? simple->GetLimitType() : 0;
}

// The profile selector's place: narrowed while the reverse-side button shows beside it.
QARVidLayGridConstraints profileSelectorPlace(bool besideReverseSide) {
  // Only the third argument varies: 1 with the reverse-side button shown, 3 without it.
  return QARVidLayGridConstraints(2, 0, besideReverseSide ? 1 : 3, 1, 1, 1, 0, 0);
}

}  // namespace

// Init comes first so that the grid constraints already have their value when StartProfileWidget
// receives the widget and its style file.
QARPrtRevolPanelVidWidget::QARPrtRevolPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  Init();
  StartProfileWidget(this, "QARPrtRevolPanelVidWidget.sypstyle");
}

// Builds a widget without a dialog: it names its template and sets the grid constraints, but does
// not go through StartProfileWidget.
QARPrtRevolPanelVidWidget::QARPrtRevolPanelVidWidget() {
  SetTemplateName("Default");
  Init();
}

// Drops the handle on the feature. The child pointers are left alone, since they were only looked
// up and are not deleted here.
QARPrtRevolPanelVidWidget::~QARPrtRevolPanelVidWidget() {
  Init();
  feature_ = nullptr;
}

// Starts from the wide profile selector, which matches a hidden reverse-side button. The member is
// assigned directly, without the property change that SetProfileGridCst goes through.
void QARPrtRevolPanelVidWidget::Init() { profileGridCst_ = profileSelectorPlace(false); }

// Publishes the grid property and the button, check box and combo handlers under string names. A
// name must stay the same as whatever refers to it by text, as the compiler cannot check that. The
// selector click handlers are not listed because AddEventHandlers subscribes them in code.
void QARPrtRevolPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<Widget>& builder) {
  builder.GridConstraintsAccessors<&Widget::GetProfileGridCst, &Widget::SetProfileGridCst>(kProfileGridProperty)
      .EventHandler<&Widget::OnClickReverseDirection>("OnClickReverseDirection")
      .EventHandler<&Widget::OnClickThickButton>("OnClickThickButton")
      .EventHandler<&Widget::OnClickSimpleButton>("OnClickSimpleButton")
      .EventHandler<&Widget::OnClickNeutralCheck>("OnClickNeutralCheck")
      .EventHandler<&Widget::OnClickMergeCheck>("OnClickMergeCheck")
      .EventHandler<&Widget::OnFirstAngleComboClick>("OnFirstAngleComboClick")
      .EventHandler<&Widget::OnSecondAngleComboClick>("OnSecondAngleComboClick")
      .EventHandler<&Widget::OnRevSideButtonClick>("OnRevSideButtonClick");
}

// Has to run before InitializeWidget: the frames skip their work when their main controls are
// null, and the click subscriptions use the pointers found here. The names are a contract with the
// template; renaming a child on one side only breaks the lookup.
void QARPrtRevolPanelVidWidget::TemplateDataUpdated() {
  QARKstMasterPanelVidWidget::TemplateDataUpdated();
  simpleRevol_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "SimpleRevol");
  thickRevol_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "ThickRevol");
  profileLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "RevolProfileLabel");
  axisLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "RevolAxisLabel");
  profileSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "RevolProfileSelector");
  axisSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "RevolAxisSelector");
  revSide_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "RevolRevSide");
  revSideSpacing_ = QARPrtVidNamedChild<QARKstColumnSpacing>(*this, "ColumnSpacingRevSide");
  revDirection_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "RevolRevDirection");
  revDirectionSpacing_ = QARPrtVidNamedChild<QARKstColumnSpacing>(*this, "ColumnSpacingRevDirection");
  // The pair holds a pointer to the member, so the results land in first_ and second_ although the
  // pair itself is copied. With the prefix "Second", for example, the combo is looked up as
  // "SecondAngleCombo" and stored in second_.combo.
  for (auto [controls, prefix] : {std::pair{&first_, "First"}, std::pair{&second_, "Second"}}) {
    const std::string name(prefix);
    controls->comboLabel = QARPrtVidNamedChild<QARVidGPLabel>(*this, (name + "AngleComboLabel").c_str());
    controls->combo = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(*this, (name + "AngleCombo").c_str());
    controls->angleLabel = QARPrtVidNamedChild<QARVidGPLabel>(*this, (name + "AngleLabel").c_str());
    controls->angleFrame = QARPrtVidNamedChild<QARVidCtl>(*this, (name + "AngleParmCtrl").c_str());
    controls->selectorLabel = QARPrtVidNamedChild<QARVidGPLabel>(*this, (name + "AngleSelectorLabel").c_str());
    controls->selector = QARPrtVidNamedChild<QARKstVidSelector>(*this, (name + "AngleSelector").c_str());
    controls->offsetLabel = QARPrtVidNamedChild<QARVidGPLabel>(*this, (name + "AngleOffsetLabel").c_str());
    controls->offsetFrame = QARPrtVidNamedChild<QARVidCtl>(*this, (name + "AngleOffsetParmCtrl").c_str());
  }
  secondExpander_ = QARPrtVidNamedChild<QARVidCtlExpander>(*this, "SecondAngleExpander");
  thin1Frame_ = QARPrtVidNamedChild<QARVidCtl>(*this, "RevolThin1ParmCtrl");
  thin2Frame_ = QARPrtVidNamedChild<QARVidCtl>(*this, "RevolThin2ParmCtrl");
  thin1Label_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "RevolThinThickness1");
  thin2Label_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "RevolThinThickness2");
  checkNeutral_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "RevolCheckNeutral");
  checkMerge_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "RevolCheckMerge");
  thinSeparator_ = QARPrtVidNamedChild<QARKstVidSeparator>(*this, "ThinSeparator");
  spacer02_ = QARPrtVidNamedChild<QARKstLineSpacing>(*this, "Spacer_02");
}

// Only stores the feature and redraws nothing. Call it before InitializeWidget, whose frames
// return early when the feature is not a revolution.
void QARPrtRevolPanelVidWidget::SetFeature(const QARISpecObject_var& feature) { feature_ = feature; }

// Keeps the command that the two Resend methods pass to the relay. The destructor does not delete
// it.
void QARPrtRevolPanelVidWidget::SetFatherCommand(QARCommand* father) { father_ = father; }

// The order matters for the simple and thin buttons: the first step checks the simple one, and the
// thin option step later swaps the marks if the revolution is thin. In reverse order a thin
// revolution would end up with the simple button checked. Selector clicks are subscribed last,
// once the frames are filled.
void QARPrtRevolPanelVidWidget::InitializeWidget() {
  InitializeSimpleThinContext();
  InitializeProfileFrame();
  InitializeAxisFrame();
  InitializeFirstAngleFrame();
  InitializeSecondAngleFrame();
  InitializeThinOptionFrame();
  AddEventHandlers();
}

// Counterpart of the Restore call in InitializeSecondAngleFrame. It reads the expander, so it has
// to be called while that control still exists.
void QARPrtRevolPanelVidWidget::SaveVidPreferences() {
  QARPrtVidExpanderPreference::Save(this, secondExpander_, QARPrtVidExpanderPreference::Repository(),
                                    kSecondLimitExpanderKey);
}

// ---------------------------------------------------------------------------------------------
// Frames
// ---------------------------------------------------------------------------------------------
void QARPrtRevolPanelVidWidget::InitializeSimpleThinContext() {
  QARIPrtRevol_var revolution(feature_);
  // Without the simple button the whole step is skipped, including the enabling of the thin button
  // below.
  if (!revolution || !simpleRevol_) return;
  // Simple is the starting assumption; InitializeThinOptionFrame replaces it for a thin
  // revolution.
  simpleRevol_->SetCheckState(QARVidChecked);
  // The only difference between a shaft and a groove in the panel.
  if (QARIGroove_var(feature_)) simpleRevol_->SetIcon("I_Groove.png");
  // Only a negative status enables the thin button: -1 gives 1, while 0 and 1 both give 0. The
  // command can change this later through SetThinCheckEnable.
  if (thickRevol_) thickRevol_->SetEnableFlag(revolution->GetSurfaceProfileStatus() < 0 ? 1 : 0);
}

void QARPrtRevolPanelVidWidget::InitializeProfileFrame() {
  QARIRevol_var revolution(feature_);
  if (!revolution || !profileLabel_ || !profileSelector_) return;
  InitializeLabelWithNLS(profileLabel_, "ProfileLabel", kRevolPanelVidWidgetCatalog);
  profileSelector_->SetFatherWidget(this);
  // SetProfileSelector sets this menu again on each call, because the profile may have changed by
  // the time the command uses it.
  QARPrtVidSelectorMenus::SetProfileMenu(profileSelector_, revolution->GetProfile());
  profileSelector_->SetFlagLabel(message("ProfileFlag"));
  ShowProfile(feature_);
}

// The element shown comes from the revolution passed in, whereas the contextual menu set by
// SetProfileSelector comes from feature_.
void QARPrtRevolPanelVidWidget::ShowProfile(const QARISpecObject_var& revolution) {
  QARIRevol_var revol(revolution);
  if (!revol) return;
  const QARISpecObject_var profile = revol->GetProfile();
  QARIPrtProfile_var elements(profile);
  // No profile, or one without the element interface, counts as 0 elements and leaves the selector
  // with a null element.
  const int count = elements ? elements->GetElementCount() : 0;
  // Elements are numbered from 1. One sketch (count 1) is shown by itself with no flag object; one
  // face (count 1), or three curves (count 3), shows the profile feature flagged on element 1.
  const QARISpecObject_var first = count ? elements->GetElement(1) : nullptr;
  // A profile of one sketch or curve is shown as that element; one made of several elements or of
  // a face shows the profile feature, flagged on its first element.
  if (count < 2 && !QARIMfBRep_var(first))
    SetProfileSelector(first, nullptr);
  else
    SetProfileSelector(profile, first);
}

// Asks for both revolution interfaces up front because ShowAxis needs the two of them: one gives
// the axis element, the other says whether the axis is valid.
void QARPrtRevolPanelVidWidget::InitializeAxisFrame() {
  if (!QARIRevol_var(feature_) || !QARIPrtRevol_var(feature_) || !axisLabel_ || !axisSelector_) return;
  InitializeLabelWithNLS(axisLabel_, "AxisLabel", kRevolPanelVidWidgetCatalog);
  axisSelector_->SetFlagLabel(message("AxisLabel"));
  axisSelector_->SetFatherWidget(this);
  ShowAxis(feature_);
}

// Separates three cases: no valid axis gives a null element and hides the reverse-direction
// button; a valid axis with its own element shows that element; a valid axis without one passes
// null with hasAxis at 1, which SetAxisSelector turns into the sketch axis text.
void QARPrtRevolPanelVidWidget::ShowAxis(const QARISpecObject_var& revolution) {
  QARIRevol_var revol(revolution);
  QARIPrtRevol_var modeled(revolution);
  if (!revol || !modeled) return;
  const unsigned char hasAxis = modeled->HasValidAxis() ? 1 : 0;
  // Without an element of its own a valid axis is the sketch's.
  const QARISpecObject_var axis = hasAxis ? revol->GetAxis() : nullptr;
  // Reversing the direction is offered only when there is a valid axis to turn about.
  SetReverseButtonVisibility(hasAxis);
  SetAxisSelector(axis, hasAxis);
}

// Prepares the selector and leaves the rest to InitializeAngleFrame. Angle parameters are numbered
// from 1, so 1 belongs to the first limit.
void QARPrtRevolPanelVidWidget::InitializeFirstAngleFrame() {
  QARIRevol_var revolution(feature_);
  if (!revolution || !first_.selector) return;
  first_.selector->SetFlagLabel(message("FirstAngleLabel"));
  first_.selector->SetFatherWidget(this);
  InitializeAngleFrame(first_, revolution->GetAngleParameter(1).get(), revolution->GetFirstLimit(),
                       "FirstAngleOffsetParmEditor");
}

// Does for limit 2 what the first frame does for limit 1, and also restores the expander. Without
// the selector nothing is done, not even the restore.
void QARPrtRevolPanelVidWidget::InitializeSecondAngleFrame() {
  QARIRevol_var revolution(feature_);
  if (!revolution || !second_.selector) return;
  second_.selector->SetFlagLabel(message("SecondAngleLabel"));
  second_.selector->SetFatherWidget(this);
  const QARISpecObject_var limit = revolution->GetSecondLimit();
  // A second limit that adds nothing (a zero angle) starts folded away.
  const bool expandedByDefault = !(limitType(limit) == 0 && revolution->GetAngle(2) == 0.0);
  // The computed value is handed over as the default only. Limit type 0 with an angle of exactly
  // 0.0 gives false; type 0 with an angle of 30 gives true, and so does any other limit type even
  // at a zero angle.
  QARPrtVidExpanderPreference::Restore(this, secondExpander_, QARPrtVidExpanderPreference::Repository(),
                                       kSecondLimitExpanderKey, expandedByDefault);
  InitializeAngleFrame(second_, revolution->GetAngleParameter(2).get(), limit, "SecondAngleOffsetParmEditor");
}

// Fills one limit's controls, for either side. The angle pointer is borrowed from a handle the
// caller holds only for the duration of the call.
void QARPrtRevolPanelVidWidget::InitializeAngleFrame(LimitControls& controls, QARIQvoParm* angle,
                                                     const QARISpecObject_var& limit, const char* offsetEditor) {
  InitializeLabelWithNLS(controls.comboLabel, "ComboLabel", kRevolPanelVidWidgetCatalog);
  QARPrtVidControlRules::FillLimitCombo(controls.combo, kRevolPanelVidWidgetCatalog);
  if (controls.combo) {
    // The limit type is translated into a combo line first, and the selection is set only if it
    // differs, which avoids a needless selection change.
    const int line = QARPrtVidControlRules::LimitComboLine(limitType(limit));
    if (controls.combo->GetSelectedIndex() != line) controls.combo->SetSelectedIndex(line);
  }
  InitializeLabelWithNLS(controls.angleLabel, "AngleLabel", kRevolPanelVidWidgetCatalog);
  InitializeVidFrameParameter(this, angle, controls.angleFrame, kAngleEditor, QARQvo::QARQvoNoLabel);
  InitializeLabelWithNLS(controls.selectorLabel, "AngleSelectorLabel", kRevolPanelVidWidgetCatalog);
  InitializeLabelWithNLS(controls.offsetLabel, "OffsetLabel", kRevolPanelVidWidgetCatalog);
  // Stays null unless the limit is an angular one, and the offset frame is then initialized with a
  // null parameter. The two limits have separate offset editor names, unlike their angle editors.
  QARIQvoParm_var offset;
  if (QARIPrtAngularLimit_var angular = QARIPrtAngularLimit_var(limit)) angular->GetOffset(offset);
  InitializeVidFrameParameter(this, offset.get(), controls.offsetFrame, offsetEditor, QARQvo::QARQvoNoLabel);
  // The limiting element of an up-to limit, with the menu that makes one.
  QARIPrtSimpleLimit_var simple(limit);
  // A limit that is not a simple one has no limiting element to read, so its selector stays as it
  // is.
  if (!simple) return;
  // Only the two up-to kinds put an element in the selector. For other types neither the menu nor
  // the content is touched.
  switch (simple->GetLimitType()) {
    case PrtLimitUpToPlane:
      controls.selector->SetContextualMenu(QARPrtVidSelectorMenus::PlaneMenu());
      controls.selector->AddElement(simple->GetLimitingElement().get());
      break;
    case PrtLimitUpToSurface:
      controls.selector->SetContextualMenu(QARPrtVidSelectorMenus::SurfaceMenu());
      controls.selector->AddElement(simple->GetLimitingElement().get());
      break;
    default:
      break;
  }
}

// Thicknesses, labels and the separator are filled even for a simple revolution, so they are ready
// if the user switches to thin. The check marks depend on the revolution being thin already.
void QARPrtRevolPanelVidWidget::InitializeThinOptionFrame() {
  QARIRevol_var revolution(feature_);
  if (!revolution) return;
  InitializeVidFrameParameter(this, revolution->GetThinThickness(1).get(), thin1Frame_, "Thin1CtrlEditor",
                              QARQvo::QARQvoNoLabel);
  InitializeVidFrameParameter(this, revolution->GetThinThickness(2).get(), thin2Frame_, "Thin2CtrlEditor",
                              QARQvo::QARQvoNoLabel);
  InitializeLabelWithNLS(thin1Label_, "ThinThickness1", kRevolPanelVidWidgetCatalog);
  InitializeLabelWithNLS(thin2Label_, "ThinThickness2", kRevolPanelVidWidgetCatalog);
  InitializeCheckBoxLabelWithNLS(checkNeutral_, "ChkNeutralLabel", kRevolPanelVidWidgetCatalog);
  InitializeCheckBoxLabelWithNLS(checkMerge_, "ChkMergeLabel", kRevolPanelVidWidgetCatalog);
  if (thinSeparator_) thinSeparator_->SetText(message("KeyThinSeparator"));
  // For a simple revolution the mark set by InitializeSimpleThinContext stands, and the neutral
  // fiber and merge options are not read.
  if (revolution->IsThin() == 0) return;
  if (checkNeutral_ && revolution->IsNeutralFiber() != 0) checkNeutral_->SetCheckState(QARVidChecked);
  if (checkMerge_ && revolution->IsMergeEnd() != 0) checkMerge_->SetCheckState(QARVidChecked);
  // Both buttons are set explicitly, because the exclusive behaviour is applied in the click
  // handlers and not here.
  if (simpleRevol_) simpleRevol_->SetCheckState(QARVidUnchecked);
  if (thickRevol_) thickRevol_->SetCheckState(QARVidChecked);
}

// Connects the four selectors to their handlers; the other controls reach theirs through the names
// published in DescribeIntrospection.
void QARPrtRevolPanelVidWidget::AddEventHandlers() {
  SubscribeSelectorClicks(profileSelector_, this, &Widget::OnProfileEditorClick);
  SubscribeSelectorClicks(axisSelector_, this, &Widget::OnAxisEditorClick);
  SubscribeSelectorClicks(first_.selector, this, &Widget::OnFirstAngleEditorClick);
  SubscribeSelectorClicks(second_.selector, this, &Widget::OnSecondAngleEditorClick);
}

// ---------------------------------------------------------------------------------------------
// What the command sets and reads
// ---------------------------------------------------------------------------------------------
void QARPrtRevolPanelVidWidget::ManageSelectorFocus(const int& which, const unsigned char& focus) {
  // The command counts selectors from 1: 1 is the profile, 2 the axis, 3 the first angle and 4 the
  // second. Changing this order changes what the command's numbers mean.
  QARKstVidSelector* const selectors[] = {profileSelector_, axisSelector_, first_.selector, second_.selector};
  // The range is tested before the array is indexed. With 3 the entry read is selectors[2], the
  // first angle; 0 and 5 are ignored.
  if (which < 1 || which > 4 || !selectors[which - 1]) return;
  selectors[which - 1]->SetHasFocus(focus);
}

// Refreshes the menu from the current profile before showing the element. If feature_ is not a
// revolution the menu is kept, but the element is still shown. A null flagObject means the element
// has no separate object to flag.
void QARPrtRevolPanelVidWidget::SetProfileSelector(const QARISpecObject_var& element,
                                                   const QARISpecObject_var& flagObject) {
  if (!profileSelector_) return;
  QARIRevol_var revolution(feature_);
  if (revolution) QARPrtVidSelectorMenus::SetProfileMenu(profileSelector_, revolution->GetProfile());
  ShowInProfileSelector(profileSelector_, element, flagObject);
}

// Needs hasAxis as well as the element, since a null axis alone cannot tell a sketch's own axis
// from no axis at all.
void QARPrtRevolPanelVidWidget::SetAxisSelector(const QARISpecObject_var& axis, const unsigned char& hasAxis) {
  if (!axisSelector_) return;
  axisSelector_->SetContextualMenu(QARPrtVidSelectorMenus::AxisMenu(axis != nullptr));
  axisSelector_->AddElement(axis.get());
  // With a null axis, hasAxis 1 goes on to write the sketch axis text and hasAxis 0 leaves the
  // selector without it.
  if (axis || !hasAxis) return;
  axisSelector_->SetSelectorTextOpacity(kPlainTextOpacity);
  axisSelector_->SetText(message("SketchAxis"), 0, 0);
}

// The button and its spacing column are switched together, so a hidden button leaves no gap.
void QARPrtRevolPanelVidWidget::SetReverseButtonVisibility(const unsigned char& visible) {
  if (revDirection_) revDirection_->SetVisibleFlag(visible);
  if (revDirectionSpacing_) revDirectionSpacing_->SetVisibleFlag(visible);
}

// Switches three things that belong together: the button, its spacing and the width of the profile
// selector.
void QARPrtRevolPanelVidWidget::SetVisibilityReverseSide(const unsigned char& visible) {
  if (revSide_) revSide_->SetVisibleFlag(visible);
  if (revSideSpacing_) revSideSpacing_->SetVisibleFlag(visible);
  // Only the value 1 narrows the selector; any other value gives the wide place.
  const QARVidLayGridConstraints place = profileSelectorPlace(visible == 1);
  SetProfileGridCst(&place);
}

// Leaves the contextual menu alone: it was chosen for the limit kind by InitializeAngleFrame or
// PrepareLimitSelector. A null element is passed on as null.
void QARPrtRevolPanelVidWidget::SetFirstAngleSelector(const QARISpecObject_var& element) {
  if (first_.selector) first_.selector->AddElement(element.get());
}

void QARPrtRevolPanelVidWidget::SetSecondAngleSelector(const QARISpecObject_var& element) {
  if (second_.selector) second_.selector->AddElement(element.get());
}

// Without a combo the caller's index is left unchanged, so it must hold a sensible value
// beforehand. The same goes for the second angle.
void QARPrtRevolPanelVidWidget::GetFirstAngleComboIndex(int& index) const {
  if (first_.combo) index = first_.combo->GetSelectedIndex();
}

void QARPrtRevolPanelVidWidget::GetSecondAngleComboIndex(int& index) const {
  if (second_.combo) index = second_.combo->GetSelectedIndex();
}

// The main parameter is the first angle; its frame gets or loses the focus.
void QARPrtRevolPanelVidWidget::SetFocusInMainParameterEditor(unsigned char focus) {
  SetFocusInVidFrameParameter(first_.angleFrame, focus);
}

void QARPrtRevolPanelVidWidget::SetSelectorIndicatorVisibility(const unsigned char& visible) {
  for (QARKstVidSelector* selector : {profileSelector_, axisSelector_, first_.selector, second_.selector})
    if (selector) selector->SetIndicatorVisibility(visible);
}

// The flag set here is also read by OnFirstAngleComboClick, which hides the spacer only while the
// button is enabled.
void QARPrtRevolPanelVidWidget::SetThinCheckEnable(const unsigned char& enabled) {
  if (thickRevol_) thickRevol_->SetEnableFlag(enabled);
}

// Later changes of the constraints go through here, so that the member and the published property
// change together. SetVisibilityReverseSide passes the address of a local, which is valid only
// during the call.
void QARPrtRevolPanelVidWidget::SetProfileGridCst(const QARVidLayGridConstraints* constraints) {
  QARPrtVidControlRules::ChangeGridProperty(this, profileGridCst_, constraints, kProfileGridProperty);
}

// ---------------------------------------------------------------------------------------------
// Command-stack notifications
// ---------------------------------------------------------------------------------------------
void QARPrtRevolPanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  QARPrtVidCommandStackRelay::Resend(this, father_, notification);
}

void QARPrtRevolPanelVidWidget::ResendGoToProfileNotifStackCommand(QARCommand*, QARNotification*, void*) {
  // The profile is read from feature_ at the moment of sending, so a profile replaced since the
  // panel opened is the one used.
  QARPrtVidCommandStackRelay::SendGoToProfile(this, father_, ProfileOf<QARIRevol>(feature_));
}

// ---------------------------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------------------------
void QARPrtRevolPanelVidWidget::OnClickSimpleButton(QARBaseUnknown*, QARSYPEventArgs*) {
  // The clicked button is passed first and its partner second. The event goes out only if the
  // helper returns true.
  if (QARPrtVidControlRules::ClickExclusivePair(simpleRevol_, thickRevol_)) DispatchNew(QARPrtRevolSimpleCheckClick());
}

// Mirror of the simple handler, with the two buttons swapped in the call and the thin event sent
// instead.
void QARPrtRevolPanelVidWidget::OnClickThickButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (QARPrtVidControlRules::ClickExclusivePair(thickRevol_, simpleRevol_)) DispatchNew(QARPrtRevolThinCheckClick());
}

void QARPrtRevolPanelVidWidget::OnFirstAngleComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // PrepareLimitSelector dereferences both controls without testing them, so the check has to be
  // made here.
  if (!first_.combo || !first_.selector) return;
  PrepareLimitSelector(first_, QARPrtRevolFirstAngleComboSelect());
  // Done for the first limit only, and after the event has been dispatched, so it reads the
  // button's enable flag as it stands at that point.
  if (thickRevol_ && thickRevol_->GetEnableFlag() == 1 && spacer02_) spacer02_->SetVisibleFlag(0);
}

void QARPrtRevolPanelVidWidget::OnSecondAngleComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!second_.combo || !second_.selector) return;
  PrepareLimitSelector(second_, QARPrtRevolSecondAngleComboSelect());
}

// The caller must have checked that combo and selector are not null. The caller also supplies the
// event, which is how the command tells the first limit from the second.
void QARPrtRevolPanelVidWidget::PrepareLimitSelector(LimitControls& controls, const QARSYPEvent* event) {
  // The selected line is compared directly with the limit types, so the combo must list the plane
  // and surface kinds at the lines equal to those values. For other lines the previous menu stays.
  switch (controls.combo->GetSelectedIndex()) {
    case PrtLimitUpToPlane:
      controls.selector->SetContextualMenu(QARPrtVidSelectorMenus::PlaneMenu());
      break;
    case PrtLimitUpToSurface:
      controls.selector->SetContextualMenu(QARPrtVidSelectorMenus::SurfaceMenu());
      break;
    default:
      break;
  }
  // A new kind needs a new element: the command shows it once picked.
  controls.selector->AddElement(nullptr);
  // Dispatched after the selector is cleared; the other way round, an element the command shows in
  // response could be wiped at once.
  DispatchNew(event);
}

// The event is sent for checking and unchecking alike, without reading the box or saying which it
// was.
void QARPrtRevolPanelVidWidget::OnClickNeutralCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtRevolNeutralCheckClick());
}

void QARPrtRevolPanelVidWidget::OnClickMergeCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtRevolMergeCheckClick());
}

// Neither the angles nor the axis are changed here; the event only reports the request.
void QARPrtRevolPanelVidWidget::OnClickReverseDirection(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtRevolReverseDirectionClick());
}

void QARPrtRevolPanelVidWidget::OnRevSideButtonClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtRevolRevSideButtonClick());
}

// Reached through the subscription made in AddEventHandlers, as are the three handlers that
// follow.
void QARPrtRevolPanelVidWidget::OnProfileEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtRevolProfileEditorClick());
}

void QARPrtRevolPanelVidWidget::OnAxisEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtRevolAxisEditorClick());
}

// The two angle selectors send different events, so the command knows which limit is being edited
// without asking the widget.
void QARPrtRevolPanelVidWidget::OnFirstAngleEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtRevolFirstAngleEditorClick());
}

void QARPrtRevolPanelVidWidget::OnSecondAngleEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtRevolSecondAngleEditorClick());
}
