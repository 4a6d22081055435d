// The classic circular pattern panel: its controls, their layout, the values it gives, its modes,
// the changes of its parameters and its options.
#include "circpattern/panels/QARPrtCreateCircularPatternPanel.h"

#include "circpattern/QARPrtModifyCircularPatternCommand.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/SelectorContextItems.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "pattern/base/ItemContexts.h"
#include "pattern/base/PatternParameterJournal.h"
#include "pattern/panels/ItemsShown.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/features/algoconfig.h"
#include "qar/features/pattern.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

// Builds and runs the dialog through which a circular pattern is edited. The constructor makes the
// controls and their callbacks, then filling from a pattern reads its parameters into one shared
// set, creates the editors on them, lays everything out and subscribes to changes. From then on a
// parameter change comes back by its tag, the values it derives are written, and a notification
// tells the command, which reads the results through the getters. Mode combos and option boxes
// write to the pattern through the same set, and many controls are optional, so their pointers are
// tested before use.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateCircularPatternPanel, QARPrtCreatePatternPanel, TypeOfClass_Implementation,
                        "QARNull")

namespace {

using P = CircPatternParameters;
using Rules = CircPatternRules;
constexpr const char* kCatalog = "QARPrtCreateCircularPatternPanel";
constexpr QARDlgStyle kDrivingFrameStyle = 0x40000;
constexpr QARDlgStyle kComboStyle = 0x40000;
constexpr int kComboWidth = 20;
// Used for the two lengths only. Journaling is off in the editor because the parameter set
// journals a typed length itself, together with the spacing and count it gave.
constexpr unsigned kLengthEditorStyle = QARQvo::QARQvoNoLabel | QARQvo::QARQvoNoJournaling | QARQvo::QARQvoWithSpinner |
                                        QARQvo::QARQvoNoRename | QARQvo::QARQvoNoFormula;

// The callback data of the controls: what a callback compares its data with.
char crownTag = 0;
// A tag's address identifies the sender and its content is not read, so two controls that share a
// callback need separate variables.
char axialTag = 0;
char reverseTag = 0;
char referenceTag = 0;
char rotationTag = 0;

// The index is the angular mode and also the combo line, so the order must stay that of
// CircPatternRules::Mode: entry 3 is kCompleteCrown, entry 4 kUnequalSpacing.
constexpr std::pair<const char*, const char*> kAxialTexts[5] = {
    {"InstanceAndTotalAngle", "Instance(s) & Total Angle"},
    {"InstanceAndAngularSpacing", "Instance(s) & Angular Spacing"},
    {"AngularSpacingAndTotalAngle", "Angular Spacing & Total Angle"},
    {"CompleteCrown", "Complete Crown"},
    {"UnequalAngularSpacing", "Instance(s) & unequal angular spacing"}};
// Indexed by the radial mode, 0 to 2, which is also the line number in the crown combo.
constexpr std::pair<const char*, const char*> kCrownTexts[3] = {
    {"CircleAndCrownThickness", "Circle(s) & Crown Thickness"},
    {"CircleAndCircleSpacing", "Circle(s) & Circle Spacing"},
    {"CircleSpacingAndCrownThickness", "Circle Spacing & Crown Thickness"}};

// Each editor: its parameter, name, frame (0 first, 1 crown, 2 positionning, 3 staggered) and label.
struct EditorSpec {
  P::Parameter parameter;
  const char* name;
  int frame;
  bool length;
  const char* label;
};
// The stagger step has no row here because its editor depends on a setting; GetInPanelEdition
// makes it apart. The frame numbers index the array in that method, so both must change together.
constexpr EditorSpec kEditors[] = {{P::kCircles, "Circle", 1, false, "QvoLabel2n"},
                                   {P::kInstances, "Instance", 0, false, "QvoLabel1n"},
                                   {P::kCircleSpacing, "CircleSpacing", 1, false, "QvoLabel2s"},
                                   {P::kAngularSpacing, "AngularSpacing", 0, false, "QvoLabel1s"},
                                   {P::kCrownThickness, "CrownThickness", 1, true, "QvoLabel2l"},
                                   {P::kTotalAngle, "TotalAngle", 0, true, "QvoLabel1l"},
                                   {P::kRowU, "RowinRadialDirection", 2, false, "QvoLabelV"},
                                   {P::kRowV, "RowinAngularDirection", 2, false, "QvoLabelU"},
                                   {P::kAngle, "RotationAngle", 2, false, "QvoLabelXY"}};

}  // namespace

QARPrtCreateCircularPatternPanel::QARPrtCreateCircularPatternPanel(const QARString& name, int contextCode)
    : QARPrtCreatePatternPanel(name, contextCode, 1) {
  // Comes first because the titles, combo lines and callbacks set below all need the controls to
  // exist.
  BuildControls();
  if (prt_ui_modification != 0) InitLabels();
  if (QARUnicodeString title; GetResourceValueFromKey("CircularPatternPanelTitle", title) && !title.IsNull())
    SetTitle(title);
  for (int mode = 0; mode < 5; ++mode)
    axialTexts_[mode] = ResourceText(kAxialTexts[mode].first, kAxialTexts[mode].second);
  for (int mode = 0; mode < 3; ++mode)
    crownTexts_[mode] = ResourceText(kCrownTexts[mode].first, kCrownTexts[mode].second);
  for (const QARUnicodeString& text : crownTexts_) crownCombo_->SetLine(text);
  for (int mode = 0; mode < 4; ++mode) axialCombo_->SetLine(axialTexts_[mode]);
  if (PrtUnequalAngSpacing != 0) axialCombo_->SetLine(axialTexts_[4]);
  crownCombo_->SetVisibleTextWidth(kComboWidth);
  axialCombo_->SetVisibleTextWidth(kComboWidth);
  SubscribeControls();
  // A new panel shows the instances turning with their position.
  rotationStatus_->SetState(rotationStatus_->GetState() == QARDlgCheck ? QARDlgUncheck : QARDlgCheck, 0);
}

// Withdraws the parameter subscriptions, since the parameters can outlive the panel and a later
// change must not call into it.
QARPrtCreateCircularPatternPanel::~QARPrtCreateCircularPatternPanel() { RemoveTotalCallback(); }

void QARPrtCreateCircularPatternPanel::BuildControls() {
  tabs_ = new QARDlgTabContainer(GetMainFrame(), "EulerianPattern", 0);
  // Without this frame the positioning, rotation, simplified geometry and stagger controls are not
  // created, which is why later code tests their pointers.
  if (QARDlgFrame* more = GetMoreFrame()) {
    positionning_ = new QARDlgFrame(more, "PositionningDefinition", 0);
    simpleGeom_ = new QARDlgFrame(more, "SimpleGeomDefinition", 0);
    rotationFrame_ = new QARDlgFrame(more, "RotationInstanceDefinition", 0);
    rotationStatus_ = new QARDlgCheckButton(rotationFrame_, "RotationStatus", 0);
    checkSimpleGeom_ = new QARDlgCheckButton(simpleGeom_, "CheckSimpleGeom", 0);
    // The half step box needs both settings, as it sits in the stagger frame and modifies the
    // stagger step.
    if (prt_stagger_circpattern != 0) {
      staggeredFrame_ = new QARDlgFrame(more, "StaggeredPattern", 0);
      staggeredCheck_ = new QARDlgCheckButton(staggeredFrame_, "StaggeredPattern", 0);
      if (prt_pattern_stagger_half != 0)
        checkHalfStagStep_ = new QARDlgCheckButton(staggeredFrame_, "CheckHalfStagStep", 0);
    }
  }
  axialPage_ = new QARDlgTabPage(tabs_, "AxialReference", 0);
  firstFrame_ = new QARDlgFrame(axialPage_, "FirstFrame", kDrivingFrameStyle);
  firstDrivingType_ = new QARDlgLabel(firstFrame_, "FirstDrivingType", 0);
  axialCombo_ = new QARDlgCombo(firstFrame_, "FirstDrivingby", kComboStyle);
  secondFrame_ = new QARDlgFrame(axialPage_, "SecondFrame", 0);
  reference_ = new QARZVNUISelector(secondFrame_, "FraRefDir", 0);
  AddContextualItems(reference_, kDirectionItems, kWireframeCategory);
  SetEditorHelps(reference_, "FrmRoot.FrmMain.EulerianPattern.AxialReference.SecondFrame.FraRefDir");
  reverse_ = new QARDlgPushButton(secondFrame_, "Reverse", 0);
  crownPage_ = new QARDlgTabPage(tabs_, "Crown", 0);
  crownFrame_ = new QARDlgFrame(crownPage_, "CrownFrame", kDrivingFrameStyle);
  secondDrivingType_ = new QARDlgLabel(crownFrame_, "SecondDrivingType", 0);
  crownCombo_ = new QARDlgCombo(crownFrame_, "SecondDrivingBy", kComboStyle);
  if (simpleGeom_) labWarning_ = MakeWarningIcon(simpleGeom_, kCatalog);
}

void QARPrtCreateCircularPatternPanel::SubscribeControls() {
  using Self = QARPrtCreateCircularPatternPanel;
  AddAnalyseNotificationCB(crownCombo_, QARDlgCombo::GetComboSelectNotification(), &Self::ModifyDrivingby, &crownTag);
  AddAnalyseNotificationCB(axialCombo_, QARDlgCombo::GetComboSelectNotification(), &Self::ModifyDrivingby, &axialTag);
  AddAnalyseNotificationCB(reference_, QARZVNUISelector::GetActivateNotification(), &Self::ModifyReference,
                           &referenceTag);
  AddAnalyseNotificationCB(reverse_, QARDlgPushButton::GetPushBActivateNotification(), &Self::ModifyCheckInvert,
                           &reverseTag);
  // Controls of the additional frame are subscribed only where BuildControls made them. A null
  // callback data is enough for a handler that serves a single control.
  if (rotationStatus_)
    AddAnalyseNotificationCB(rotationStatus_, QARDlgCheckButton::GetChkBModifyNotification(), &Self::ModifyCheckRotate,
                             &rotationTag);
  if (QARDlgCheckButton* designIntent = GetDesignIntentCheck())
    AddAnalyseNotificationCB(designIntent, QARDlgCheckButton::GetChkBModifyNotification(), &Self::CheckDesignIntent,
                             nullptr);
  if (checkSimpleGeom_)
    AddAnalyseNotificationCB(checkSimpleGeom_, QARDlgCheckButton::GetChkBModifyNotification(), &Self::CheckSimpleGeom,
                             nullptr);
  if (staggeredCheck_)
    AddAnalyseNotificationCB(staggeredCheck_, QARDlgCheckButton::GetChkBModifyNotification(), &Self::CheckStagPatt,
                             nullptr);
  if (checkHalfStagStep_)
    AddAnalyseNotificationCB(checkHalfStagStep_, QARDlgCheckButton::GetChkBModifyNotification(),
                             &Self::CheckHalfStagStep, nullptr);
}

// Tests the setting and the selector itself, so it can be called at another time than from the
// constructor.
void QARPrtCreateCircularPatternPanel::InitLabels() {
  if (prt_ui_modification == 0 || !reference_) return;
  reference_->Set3DLabelText(QARMsgCatalog::BuildMessage(
      kCatalog, "FrmRoot.FrmMain.EulerianPattern.AxialReference.SecondFrame.FraRefDir.FraEdt.Lab.Title", nullptr, 0,
      ""));
}

QARString QARPrtCreateCircularPatternPanel::GetResourceFilename(int index) const {
  return ResourceFilenameOf("QARPrtCreateCircularPatternPanel", index);
}

void QARPrtCreateCircularPatternPanel::Initialize() { SetVisibility(QARDlgShow); }

// ---------------------------------------------------------------------------------------------
// Values the command reads
// ---------------------------------------------------------------------------------------------
int QARPrtCreateCircularPatternPanel::GetRadialNumberValue() { return parameters_.IntegerOf(P::kCircles); }
int QARPrtCreateCircularPatternPanel::GetAngularNumberValue() { return parameters_.IntegerOf(P::kInstances); }
double QARPrtCreateCircularPatternPanel::GetSteprValue() { return parameters_.StoredOf(P::kCircleSpacing); }
double QARPrtCreateCircularPatternPanel::GetStepaValue() { return parameters_.StoredOf(P::kAngularSpacing); }
double QARPrtCreateCircularPatternPanel::GetLengthrValue() { return parameters_.StoredOf(P::kCrownThickness); }
double QARPrtCreateCircularPatternPanel::GetLengthaValue() { return parameters_.StoredOf(P::kTotalAngle); }
int QARPrtCreateCircularPatternPanel::GetNumberUValue() { return parameters_.IntegerOf(P::kRowU); }
int QARPrtCreateCircularPatternPanel::GetNumberVValue() { return parameters_.IntegerOf(P::kRowV); }
double QARPrtCreateCircularPatternPanel::GetAngleXYValue() { return parameters_.StoredOf(P::kAngle); }
void QARPrtCreateCircularPatternPanel::GetSSParam(QARIQvoParm_var& parameter) {
  parameter = parameters_[P::kStaggerStep];
}

// Hands out the parameter objects rather than their values, radial first and angular second. The
// step, length and row getters below keep the same order, which callers depend on to tell the
// directions apart.
void QARPrtCreateCircularPatternPanel::GetNumberParm(QARISpecObject_var& radial, QARISpecObject_var& angular) {
  radial = parameters_.SpecOf(P::kCircles);
  angular = parameters_.SpecOf(P::kInstances);
}

void QARPrtCreateCircularPatternPanel::GetStepParm(QARISpecObject_var& radial, QARISpecObject_var& angular) {
  radial = parameters_.SpecOf(P::kCircleSpacing);
  angular = parameters_.SpecOf(P::kAngularSpacing);
}

void QARPrtCreateCircularPatternPanel::GetLengthParm(QARISpecObject_var& radial, QARISpecObject_var& angular) {
  radial = parameters_.SpecOf(P::kCrownThickness);
  angular = parameters_.SpecOf(P::kTotalAngle);
}

void QARPrtCreateCircularPatternPanel::GetPositionOfOriginSiteParm(QARISpecObject_var& radial,
                                                                   QARISpecObject_var& angular) {
  radial = parameters_.SpecOf(P::kRowU);
  angular = parameters_.SpecOf(P::kRowV);
}

void QARPrtCreateCircularPatternPanel::GetPropagateAngleParm(QARISpecObject_var& angle) {
  angle = parameters_.SpecOf(P::kAngle);
}

void QARPrtCreateCircularPatternPanel::GetAngularParm(QARISpecObject_var& parameter) {
  parameter = parameters_.SpecOf(P::kUnequalSpacing);
}

int QARPrtCreateCircularPatternPanel::GetAxialText(QARUnicodeString&) { return 1; }

// Gives 1 for the crown page and 0 for the axial page, and also 0 when there is no tab container.
int QARPrtCreateCircularPatternPanel::GetSelectedPage() {
  if (!tabs_) return 0;
  return tabs_->GetSelectedPage() == crownPage_ ? 1 : 0;
}

void QARPrtCreateCircularPatternPanel::InvertAxe() {}

// Fills the selector and then deselects it, so that showing an element does not leave the field
// waiting for a selection.
void QARPrtCreateCircularPatternPanel::SetAxialText(QARISpecObject_var element) {
  if (!reference_) return;
  reference_->SetFeature(element.get(), QARUnicodeString());
  reference_->ClearSelect();
}

void QARPrtCreateCircularPatternPanel::ClearReferenceDirectionField() {
  if (reference_) reference_->ClearSelect();
}

// Flips the box on behalf of a caller. The 0 keeps the box from telling the change, which would
// otherwise come back through ModifyCheckRotate as a new request.
void QARPrtCreateCircularPatternPanel::ModifyRotate() {
  if (rotationStatus_)
    rotationStatus_->SetState(rotationStatus_->GetState() == QARDlgCheck ? QARDlgUncheck : QARDlgCheck, 0);
}

// Counterpart of ModifyReference: when the item field becomes active the reference field is
// deselected, so that one of the two at a time takes the selection.
void QARPrtCreateCircularPatternPanel::GetRefItem(QARCommand* sender, QARNotification* notification, void* data) {
  QARPrtCreatePatternPanel::GetRefItem(sender, notification, data);
  if (reference_) reference_->ClearSelect();
}

// The Reverse button turns the instances the other way about the axis; the rotation box turns
// them with their position or not.
void QARPrtCreateCircularPatternPanel::ModifyCheckInvert(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtInvert2Notification());
}

void QARPrtCreateCircularPatternPanel::ModifyCheckRotate(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtInvert1Notification());
}

// The reference field is selected and the command told only for its own tag, while the item field
// is cleared on every call.
void QARPrtCreateCircularPatternPanel::ModifyReference(QARCommand*, QARNotification*, void* data) {
  if (data == &referenceTag) {
    reference_->SetSelect();
    _Send(new QARPrtReference1Notification());
  }
  ClearItemField();
}

// ---------------------------------------------------------------------------------------------
// Filling from the pattern
// ---------------------------------------------------------------------------------------------
void QARPrtCreateCircularPatternPanel::SetPattern(QARISpecObject_var pattern) {
  // The base class is filled first, for any kind of pattern. The steps below then depend on each
  // other: parameters are read before modes set their access, editors are made before the layout
  // places them.
  QARPrtCreatePatternPanel::SetPattern(pattern);
  const QARICircPatt_var circ(pattern);
  if (!circ) return;
  AddContextualMenu();
  // When the parameters cannot be read, the fill stops here, before any combo, editor or option
  // box is touched.
  if (!parameters_.ReadPattern(pattern, "QARPrtCreateCircularPatternPanel")) return;
  SetCircularPatternParameters(circ->GetAngularMode());
  // The mode serves directly as the line number. When this selection reaches ModifyDrivingby, the
  // combo and the pattern agree, so it takes the branch for an unchanged mode and derives nothing.
  axialCombo_->SetSelect(circ->GetAngularMode(), 1);
  crownCombo_->SetSelect(circ->GetRadialMode(), 1);
  for (const QARISpecObject_var& item : ItemsShown(pattern)) SetItemName(item);
  parameters_.ApplyPatternModes(pattern);
  if (circ->GetAngularMode() == Rules::kUnequalSpacing)
    if (QARIQvoParm_var unequal = parameters_[P::kUnequalSpacing]) {
      ModifyParm(unequal);
      // The cast gives null when another command is running, for instance one that creates a
      // pattern, and the unequal spacing is then not handed over.
      if (auto* command = dynamic_cast<QARPrtModifyCircularPatternCommand*>(QARPrtModifyCmd::GetCurrent()))
        command->AddParamInHSO(unequal);
    }
  // Creates only the editors still missing, so filling the panel a second time does not duplicate
  // them.
  GetInPanelEdition();
  const int context = GetContextCode();
  if (StartsFromItem(context)) ActivateItemSelectorEditor();
  AddTotalCallback();
  DisplayInPanel();
  if (staggeredCheck_) {
    // Starts as false so that the box shows an unstaggered pattern if the call leaves the variable
    // unset.
    bool staggered = false;
    circ->IsStaggered(staggered);
    staggeredCheck_->SetState(staggered ? QARDlgCheck : QARDlgUncheck, 1);
  }
  if (QARDlgCheckButton* designIntent = GetDesignIntentCheck())
    designIntent->SetState(circ->GetDesignIntent() != 0 ? QARDlgCheck : QARDlgUncheck, 1);
  if (checkSimpleGeom_) checkSimpleGeom_->SetState(circ->GetSimplifiedGeometry() ? QARDlgCheck : QARDlgUncheck, 1);
  if (checkHalfStagStep_) checkHalfStagStep_->SetState(circ->GetHalfStep() != 0 ? QARDlgCheck : QARDlgUncheck, 1);
}

// Writes no parameter: it only journals the given mode with the pattern. The fill and the
// reselection of an unchanged angular mode come here; a real change of mode is journaled by the
// parameter set's ChangeMode.
void QARPrtCreateCircularPatternPanel::SetCircularPatternParameters(int mode) {
  QARISpecObject_var pattern = GetPattern();
  JournalCircularPatternParameters(pattern, mode);
}

// Gives a pattern that has no length parameters its two lengths, then shows and subscribes them.
// Callers run it when LacksLengths holds and give up on a negative result, so E_FAIL means that
// nothing can be derived for this change.
long QARPrtCreateCircularPatternPanel::SetParms() {
  const QARISpecObject_var& pattern = GetPattern();
  if (!QARICircPatt_var(pattern) ||
      FAILED(parameters_.MakeLengths(pattern, "QARPrtCreateCircularPatternPanel::SetParms")))
    return E_FAIL;
  // Must follow MakeLengths, because the access of the lengths, and the full turn of a complete
  // crown, are applied to the parameters just made.
  parameters_.ApplyPatternModes(pattern);
  for (P::Parameter length : {P::kTotalAngle, P::kCrownThickness}) {
    // The editors may not have been created yet. In that case only the subscription is made and
    // GetInPanelEdition picks the parameter up later.
    if (editors_[length]) editors_[length]->SetParameter(parameters_[length], 10000);
    parameters_.Subscribe(length);
  }
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Modes and changes
// ---------------------------------------------------------------------------------------------
int QARPrtCreateCircularPatternPanel::ComboMode(int d) const {
  // A negative line means that nothing is selected and is read as mode 0, count and length, so
  // callers get a usable mode.
  const int line = (d == 1 ? crownCombo_ : axialCombo_)->GetSelect();
  return line < 0 ? 0 : line;
}

// Serves both combos. The callback data gives the direction, and the pattern's stored mode is
// compared with the selected line to tell a real change from the echo of a fill.
void QARPrtCreateCircularPatternPanel::ModifyDrivingby(QARCommand*, QARNotification*, void* data) {
  const QARICircPatt_var circ(GetPattern());
  if (!circ) return;
  const int d = data == &crownTag ? 1 : data == &axialTag ? 2 : 0;
  if (d == 0) return;
  const int mode = ComboMode(d);
  // Read before ChangeMode overwrites it, since the tests at the end need the mode being left.
  const int old = d == 2 ? circ->GetAngularMode() : circ->GetRadialMode();
  // The line the pattern already has (the fill selects it): the mode is written back and echoed,
  // and the values keep the access the fill gave them.
  if (mode == old) {
    if (d == 1) {
      circ->SetRadialMode(mode);
    } else {
      circ->SetAngularMode(mode);
      SetCircularPatternParameters(mode);
    }
    return;
  }
  parameters_.ChangeMode(GetPattern(), d, mode);
  // The crown has no unequal spacing, so the exchange of spacing parameters below concerns the
  // angular direction only.
  if (d == 1) return;
  if (PrtUnequalAngSpacing != 0 && old == Rules::kUnequalSpacing && mode != Rules::kUnequalSpacing) {
    // Leaving the unequal mode puts the ordinary angular spacing back in the editor that both
    // kinds of spacing share, before the command is told.
    ModifyParm(parameters_[P::kAngularSpacing]);
    _Send(new QARPrtAxialRefParamNotification());
  } else if (mode == Rules::kUnequalSpacing && old != Rules::kUnequalSpacing) {
    // Entering the unequal mode exchanges nothing here; the command is asked through the
    // notification instead.
    _Send(new QARPrtUnequalStepNotification());
  }
}

// Entry point of every subscribed change. It chooses by the parameter and not by its tag, because
// the stagger step and the rotation angle share the tag "Angle" and the unequal spacing has an
// empty one.
void QARPrtCreateCircularPatternPanel::OnParameterChanged(P::Parameter p) {
  if (p == P::kStaggerStep) {
    ModifyStaggeredPatternDefinition(P::TagOf(p));
  } else if (p == P::kRowU || p == P::kRowV || p == P::kAngle) {
    ModifyPatternPropagateDefinition(P::TagOf(p));
  } else if (p == P::kUnequalSpacing) {
    // The total angle is what an unequal spacing derives, so the lengths must exist before the
    // change is followed.
    if (parameters_.LacksLengths() && SetParms() < 0) return;
    parameters_.Follow(GetPattern(), p, ComboMode(2));
  } else {
    ModifyPattern(P::TagOf(p));
  }
}

// For example, "Stepa" stands for the angular spacing, direction 2. In mode 1 with 6 instances, a
// new spacing of 30 makes Follow write a total angle of 5 * 30 = 150, and only then is
// QARPrtStep2Notification sent.
void QARPrtCreateCircularPatternPanel::ModifyPattern(const QARUnicodeString& tag) {
  if (parameters_.LacksLengths() && SetParms() < 0) return;
  P::Parameter p = P::kCircles;
  if (!P::Tagged(tag, p)) return;
  const int d = P::DirectionOf(p);
  // A row's tag is recognised too but has no direction. Stopping here also keeps p within the six
  // entries of the table below.
  if (d == 0) return;
  // Indexed by the parameter's enumerator, so the order must be that of the first six in
  // CircPatternParameterNames: counts, spacings, lengths, radial before angular in each pair.
  static QARNotification* (*const kNotifications[])() = {
      []() -> QARNotification* { return new QARPrtNumber1Notification(); },
      []() -> QARNotification* { return new QARPrtNumber2Notification(); },
      []() -> QARNotification* { return new QARPrtStep1Notification(); },
      []() -> QARNotification* { return new QARPrtStep2Notification(); },
      []() -> QARNotification* { return new QARPrtLength1Notification(); },
      []() -> QARNotification* { return new QARPrtLength2Notification(); }};
  // The values the change derives are written before the command hears of it, so that it reads
  // them consistent.
  parameters_.Follow(GetPattern(), p, ComboMode(d));
  _Send(kNotifications[p]());
}

// Here the command is told first and the other row adjusted afterwards, the reverse of
// ModifyPattern. The rotation angle has no partner to adjust.
void QARPrtCreateCircularPatternPanel::ModifyPatternPropagateDefinition(const QARUnicodeString& tag) {
  if (tag == "NumberU") {
    _Send(new QARPrtNumberUNotification());
    parameters_.KeepRowsTogether(P::kRowU);
  } else if (tag == "NumberV") {
    _Send(new QARPrtNumberVNotification());
    parameters_.KeepRowsTogether(P::kRowV);
  } else if (tag == "Angle") {
    _Send(new QARPrtAngleXYNotification());
  }
}

void QARPrtCreateCircularPatternPanel::ModifyStaggeredPatternDefinition(const QARUnicodeString&) {
  _Send(new QARPrtStagerStepNotification());
}

// Makes the given parameter the one followed as unequal spacing and shows it in the angular
// spacing editor. A null parameter still replaces the old one but leaves the editor as it was.
void QARPrtCreateCircularPatternPanel::ModifyParm(const QARIQvoParm_var& parameter) {
  parameters_.Replace(P::kUnequalSpacing, parameter);
  if (editors_[P::kAngularSpacing] && parameter) editors_[P::kAngularSpacing]->SetParameter(parameter, 0);
  // Needed because Replace withdrew the subscription; without it, changes of the new parameter
  // would go unnoticed.
  AddTotalCallback();
}

void QARPrtCreateCircularPatternPanel::AddTotalCallback() { parameters_.SubscribeAll(); }
void QARPrtCreateCircularPatternPanel::RemoveTotalCallback() { parameters_.UnsubscribeAll(); }

// ---------------------------------------------------------------------------------------------
// Editors and layout
// ---------------------------------------------------------------------------------------------
void QARPrtCreateCircularPatternPanel::GetInPanelEdition() {
  // The order is that of the frame numbers in kEditors: 0 angular values, 1 crown values, 2 item
  // position.
  QARDlgFrame* frames[] = {firstFrame_, crownFrame_, positionning_};
  for (const EditorSpec& spec : kEditors)
    if (!editors_[spec.parameter])
      editors_[spec.parameter] = MakeParameterEditor(parameters_[spec.parameter], spec.name, frames[spec.frame],
                                                     spec.length ? kLengthEditorStyle : kValueEditorStyle, spec.label,
                                                     labels_[spec.parameter]);
  // The setting is tested as well as the editor, since the stagger frame is not built when the
  // setting is off.
  if (prt_stagger_circpattern != 0 && !editors_[P::kStaggerStep]) {
    editors_[P::kStaggerStep] = MakeParameterEditor(parameters_[P::kStaggerStep], "StaggeredPatt", staggeredFrame_,
                                                    kValueEditorStyle, "QvoLabelSS", labels_[P::kStaggerStep]);
    SetStagParamControl(editors_[P::kStaggerStep]);
  }
}

void QARPrtCreateCircularPatternPanel::DisplayInPanel() {
  QARDlgFrame* main = GetMainFrame();
  if (!main) return;
  main->SetVerticalAttachment(0, QARDlgTopOrLeft, {tabs_, GetRefItemFrame()});
  main->SetVerticalAttachment(2, QARDlgRightOrBottom, {tabs_, GetRefItemFrame()});
  if (QARDlgFrame* more = GetMoreFrame()) {
    more->SetVerticalAttachment(0, QARDlgTopOrLeft, {positionning_, rotationFrame_, simpleGeom_, staggeredFrame_});
    more->SetVerticalAttachment(2, QARDlgRightOrBottom, {positionning_, rotationFrame_, simpleGeom_, staggeredFrame_});
  }
  axialPage_->SetVerticalAttachment(0, QARDlgTopOrLeft, {firstFrame_, secondFrame_});
  axialPage_->SetVerticalAttachment(2, QARDlgRightOrBottom, {firstFrame_, secondFrame_});
  crownPage_->SetVerticalAttachment(0, QARDlgTopOrLeft, {crownFrame_});
  crownPage_->SetVerticalAttachment(2, QARDlgRightOrBottom, {crownFrame_});
  // Both directions have the same layout, so one table feeds one loop. A control added to one
  // direction needs its counterpart in the other or a separate call.
  const struct {
    QARDlgFrame* frame;
    QARDlgLabel* drivingType;
    QARDlgCombo* combo;
    P::Parameter count, spacing, length;
  } directions[] = {{firstFrame_, firstDrivingType_, axialCombo_, P::kInstances, P::kAngularSpacing, P::kTotalAngle},
                    {crownFrame_, secondDrivingType_, crownCombo_, P::kCircles, P::kCircleSpacing, P::kCrownThickness}};
  for (const auto& d : directions) {
    d.frame->SetVerticalAttachment(0, QARDlgTopOrLeft,
                                   {d.drivingType, labels_[d.count], labels_[d.spacing], labels_[d.length]});
    d.frame->SetVerticalAttachment(2, QARDlgTopOrLeft,
                                   {d.combo, editors_[d.count], editors_[d.spacing], editors_[d.length]});
    d.frame->SetVerticalAttachment(4, QARDlgRightOrBottom,
                                   {d.combo, editors_[d.count], editors_[d.spacing], editors_[d.length]});
    d.frame->SetHorizontalAttachment(2, QARDlgTopOrLeft, {labels_[d.count], editors_[d.count]});
    d.frame->SetHorizontalAttachment(4, QARDlgTopOrLeft, {labels_[d.spacing], editors_[d.spacing]});
    d.frame->SetHorizontalAttachment(6, QARDlgTopOrLeft, {labels_[d.length], editors_[d.length]});
  }
  secondFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {reference_});
  secondFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {reference_, reverse_});
  secondFrame_->SetHorizontalAttachment(1, QARDlgTopOrLeft, {reverse_});
  LayOutRefItemFrame();
  if (positionning_) {
    // The angular row is placed above the radial one, so V comes before U here, and the horizontal
    // lines below must keep the same order.
    positionning_->SetVerticalAttachment(0, QARDlgTopOrLeft,
                                         {labels_[P::kRowV], labels_[P::kRowU], labels_[P::kAngle]});
    positionning_->SetVerticalAttachment(2, QARDlgTopOrLeft,
                                         {editors_[P::kRowV], editors_[P::kRowU], editors_[P::kAngle]});
    positionning_->SetVerticalAttachment(4, QARDlgRightOrBottom,
                                         {editors_[P::kRowV], editors_[P::kRowU], editors_[P::kAngle]});
    positionning_->SetHorizontalAttachment(2, QARDlgTopOrLeft, {labels_[P::kRowV], editors_[P::kRowV]});
    positionning_->SetHorizontalAttachment(4, QARDlgTopOrLeft, {labels_[P::kRowU], editors_[P::kRowU]});
    positionning_->SetHorizontalAttachment(6, QARDlgTopOrLeft, {labels_[P::kAngle], editors_[P::kAngle]});
  }
  if (simpleGeom_) {
    simpleGeom_->SetVerticalAttachment(0, QARDlgTopOrLeft, {checkSimpleGeom_});
    simpleGeom_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {checkSimpleGeom_, labWarning_});
  }
  if (staggeredFrame_) {
    staggeredFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {staggeredCheck_, labels_[P::kStaggerStep]});
    // The half step box shares the column of the step's editor, one line above it, beside the
    // stagger box.
    staggeredFrame_->SetVerticalAttachment(2, QARDlgTopOrLeft, {editors_[P::kStaggerStep], checkHalfStagStep_});
    staggeredFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {staggeredCheck_, checkHalfStagStep_});
    staggeredFrame_->SetHorizontalAttachment(2, QARDlgTopOrLeft, {labels_[P::kStaggerStep], editors_[P::kStaggerStep]});
  }
  ApplyHalfStepRule();
}

// ---------------------------------------------------------------------------------------------
// Options
// ---------------------------------------------------------------------------------------------
void QARPrtCreateCircularPatternPanel::ApplyHalfStepRule() {
  if (!checkHalfStagStep_) return;
  if (!staggeredCheck_) {
    checkHalfStagStep_->SetSensitivity(QARDlgEnable);
    return;
  }
  // The half step has a meaning only for a staggered pattern, so its box is available just while
  // the stagger box is both enabled and ticked.
  if (staggeredCheck_->GetSensitivity() == QARDlgDisable || staggeredCheck_->GetState() != QARDlgCheck) {
    checkHalfStagStep_->SetSensitivity(QARDlgDisable);
    // Disabling the box is not enough: a half step left in the pattern would stay in force with no
    // way to remove it here. The 0 keeps the box from telling a change that is already written.
    if (const QARICircPatt_var circ{GetPattern()}; circ && circ->GetHalfStep() == 1) {
      parameters_.ApplyHalfStep(GetPattern(), false);
      checkHalfStagStep_->SetState(QARDlgUncheck, 0);
    }
    return;
  }
  checkHalfStagStep_->SetSensitivity(QARDlgEnable);
}

void QARPrtCreateCircularPatternPanel::CheckSimpleGeom(QARCommand*, QARNotification*, void*) {
  const QARICircPatt_var circ(GetPattern());
  if (!circ || !checkSimpleGeom_) return;
  // The pattern is written before the command is asked to update, so that the update already works
  // with the new geometry option.
  CircPatternParameters::ApplySimplifiedGeometry(GetPattern(), checkSimpleGeom_->GetState() == QARDlgCheck);
  _Send(new QARPrtPattUpdateNotification());
}

void QARPrtCreateCircularPatternPanel::CheckStagPatt(QARCommand*, QARNotification*, void*) {
  const QARICircPatt_var circ(GetPattern());
  if (!circ) return;
  // A missing box counts as not staggered.
  const bool on = staggeredCheck_ && staggeredCheck_->GetState() == QARDlgCheck;
  // Done before the boxes are adjusted, because ApplyHalfStepRule below reads the pattern again
  // through GetHalfStep.
  parameters_.ApplyStagger(GetPattern(), on);
  SetStagParamSensitivity(on ? QARDlgEnable : QARDlgDisable);
  // A staggered pattern shows all its instances: no simplified geometry.
  if (checkSimpleGeom_) {
    // The 1 lets the box tell its change, so that CheckSimpleGeom takes the simplified geometry
    // off the pattern too and not just off the screen.
    if (on) checkSimpleGeom_->SetState(QARDlgUncheck, 1);
    checkSimpleGeom_->SetSensitivity(on ? QARDlgDisable : QARDlgEnable);
  }
  // Comes after the stagger state is settled. Unticking the stagger box on a pattern with a half
  // step therefore also clears that half step, before the update is requested.
  ApplyHalfStepRule();
  _Send(new QARPrtPattUpdateNotification());
}

void QARPrtCreateCircularPatternPanel::CheckHalfStagStep(QARCommand*, QARNotification*, void*) {
  if (prt_pattern_stagger_half == 0 || !QARICircPatt_var(GetPattern()) || !checkHalfStagStep_) return;
  const bool on = checkHalfStagStep_->GetState() == QARDlgCheck;
  const bool taken = parameters_.ApplyHalfStep(GetPattern(), on);
  // The step can be typed again when the half step is switched off or refused. A refusal also
  // unticks the box, so that it agrees with the pattern, which is then without a half step.
  if (!on || !taken) {
    SetStagParamSensitivity(QARDlgEnable);
    if (on) checkHalfStagStep_->SetState(QARDlgUncheck, 1);
  }
  // The circles turn with the step: the command lays the instances out again.
  _Send(new QARPrtPattUpdateNotification());
}

void QARPrtCreateCircularPatternPanel::SetStagerStepSensitivity(unsigned long sensitivity) {
  const QARICircPatt_var circ(GetPattern());
  // Does nothing without a stagger box or a circular pattern.
  if (!staggeredCheck_ || !circ) return;
  // A stagger the older platform generation cannot read is not offered while data must stay
  // readable by it.
  if (QARZwZqLevelServices::KeepsCompatibilityWith(QARZwZqLevelServices::TestedOlderRelease()))
    sensitivity = QARDlgDisable;
  staggeredCheck_->SetSensitivity(static_cast<int>(sensitivity));
  // Starts from a locked step. It is released below only when the pattern is staggered and the box
  // itself may be used.
  SetStagParamSensitivity(QARDlgDisable);
  bool staggered = false;
  circ->IsStaggered(staggered);
  // The box tells its change only when it changes: the command calls this at each refresh.
  if (staggered) {
    const int state = sensitivity == QARDlgEnable ? QARDlgCheck : QARDlgUncheck;
    if (staggeredCheck_->GetState() != state) staggeredCheck_->SetState(state, 1);
    if (sensitivity == QARDlgEnable) SetStagParamSensitivity(sensitivity);
  }
  // Must stay last, as it overrides the release above: with the half step on, the step follows
  // half the angular spacing, for example 15 for a spacing of 30, and is not typed.
  if (checkHalfStagStep_ && checkHalfStagStep_->GetState() == QARDlgCheck) SetStagParamSensitivity(QARDlgDisable);
}
