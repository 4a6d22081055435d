// The classic rectangular pattern panel: its controls, their layout and the values it gives.
#include "rectpattern/panels/QARPrtCreateRectangularPatternPanel.h"

#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/SelectorContextItems.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/features/pattern.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "rectpattern/panels/RectPatternPanelTags.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateRectangularPatternPanel, QARPrtCreatePatternPanel, TypeOfClass_Implementation,
                        "QARNull")

namespace {

constexpr const char* kCatalog = "QARPrtCreateRectangularPatternPanel";
constexpr QARDlgStyle kDirectionFrameStyle = 0x40000;
constexpr QARDlgStyle kComboStyle = 0x40000;
constexpr int kComboWidth = 16;
constexpr unsigned kLengthEditorStyle = QARQvo::QARQvoNoLabel | QARQvo::QARQvoNoJournaling | QARQvo::QARQvoWithSpinner |
                                        QARQvo::QARQvoNoRename | QARQvo::QARQvoNoFormula;

// The names of one direction's controls: its page and frames, its mode, reversal and reference,
// its value editors and their labels.
struct DirectionNames {
  const char *page, *firstFrame, *secondFrame;
  const char *drivingLabel, *reverse, *drivingBy, *reference;
  const char *number, *spacing, *length;
  const char *numberLabel, *spacingLabel, *lengthLabel;
};
constexpr DirectionNames kDirectionNames[2] = {
    {"Direction1", "FirstFrameDirection1", "SecondFrameDirection1", "FirstDrivingType", "FirstReverse",
     "FirstDrivingBy", "FraRefDir1", "FirstNumber", "FirstSpacing", "FirstLength", "QvoLabel1n", "QvoLabel1s",
     "QvoLabel1l"},
    {"Direction2", "FirstFrameDirection2", "SecondFrameDirection2", "SecondDrivingType", "SecondReverse",
     "SecondDrivingBy", "FraRefDir2", "SecondNumber", "SecondSpacing", "SecondLength", "QvoLabel2n", "QvoLabel2s",
     "QvoLabel2l"}};

// The mode texts, by mode, with their resource keys.
constexpr std::pair<const char*, const char*> kModeTexts[4] = {
    {"InstanceAndLength", "Instance(s) & Length"},
    {"InstanceAndSpacing", "Instance(s) & Spacing"},
    {"SpacingAndLength", "Spacing & Length"},
    {"InstanceAndUnequalSpacing", "Instance(s) & Unequal Spacing"}};

}  // namespace

QARPrtCreateRectangularPatternPanel::QARPrtCreateRectangularPatternPanel(const QARString& name, int contextCode)
    : QARPrtCreatePatternPanel(name, contextCode, 1) {
  BuildControls();
  if (QARUnicodeString title; GetResourceValueFromKey("RectangularPatternPanelTitle", title) && !title.IsNull())
    SetTitle(title);
  for (int mode = 0; mode < 4; ++mode) modeTexts_[mode] = ResourceText(kModeTexts[mode].first, kModeTexts[mode].second);
  if (prt_ui_modification != 0) InitLabels();
  FillDrivingCombos();
  SubscribeControls();
}

QARPrtCreateRectangularPatternPanel::~QARPrtCreateRectangularPatternPanel() { RemoveTotalCallback(); }

void QARPrtCreateRectangularPatternPanel::BuildControls() {
  cartesianPattern_ = new QARDlgTabContainer(GetMainFrame(), "CartesianPattern", 0);
  for (int d = 0; d < 2; ++d) BuildDirection(d);
  BuildMoreControls();
  for (int d = 0; d < 2; ++d) {
    Direction& direction = directions_[d];
    direction.reference = new QARZVNUISelector(direction.secondFrame, kDirectionNames[d].reference, 0);
    AddContextualItems(direction.reference, kDirectionItems, kWireframeCategory);
  }
  // The second direction's editor list gets no help of its own.
  SetEditorHelps(directions_[0].reference,
                 "FrmRoot.FrmMain.CartesianPattern.Direction1.SecondFrameDirection1.FraRefDir1");
  if (simpleGeom_) labWarning_ = MakeWarningIcon(simpleGeom_, kCatalog);
}

void QARPrtCreateRectangularPatternPanel::BuildDirection(int d) {
  const DirectionNames& names = kDirectionNames[d];
  Direction& direction = directions_[d];
  direction.page = new QARDlgTabPage(cartesianPattern_, names.page, 0);
  direction.firstFrame = new QARDlgFrame(direction.page, names.firstFrame, kDirectionFrameStyle);
  direction.secondFrame = new QARDlgFrame(direction.page, names.secondFrame, 0);
  direction.drivingLabel = new QARDlgLabel(direction.firstFrame, names.drivingLabel, 0);
  direction.reverse = new QARDlgPushButton(direction.secondFrame, names.reverse, 0);
  direction.drivingBy = new QARDlgCombo(direction.firstFrame, names.drivingBy, kComboStyle);
}

void QARPrtCreateRectangularPatternPanel::BuildMoreControls() {
  QARDlgFrame* more = GetMoreFrame();
  if (more) {
    positionning_ = new QARDlgFrame(more, "PositionningDefinition", 0);
    simpleGeom_ = new QARDlgFrame(more, "SimpleGeomDefinition", 0);
    checkSimpleGeom_ = new QARDlgCheckButton(simpleGeom_, "CheckSimpleGeom", 0);
    if (prt_pattern_stagger != 0) {
      staggeredFrame_ = new QARDlgFrame(more, "StaggeredPattern", 0);
      stagPatt1_ = new QARDlgPushButton(staggeredFrame_, "StagPatt1", 0);
      stagPatt2_ = new QARDlgPushButton(staggeredFrame_, "StagPatt2", 0);
      ChangeStagPattIcon(0);
      staggeredCheck_ = new QARDlgCheckButton(staggeredFrame_, "StaggeredPattern", 0);
      if (prt_pattern_stagger_half != 0)
        checkHalfStagStep_ = new QARDlgCheckButton(staggeredFrame_, "CheckHalfStagStep", 0);
    }
  }
  if (prt_pattern_iden_inst != 0) {
    squarePatternFrame_ = new QARDlgFrame(GetMainFrame(), "SquarePatternFrame", 0);
    checkSquarePatt_ = new QARDlgCheckButton(squarePatternFrame_, "CheckSquarePatt", 0);
  }
}

void QARPrtCreateRectangularPatternPanel::FillDrivingCombos() {
  for (Direction& direction : directions_) {
    for (const QARUnicodeString& text : modeTexts_) direction.drivingBy->SetLine(text);
    direction.drivingBy->SetVisibleTextWidth(kComboWidth);
  }
}

void QARPrtCreateRectangularPatternPanel::SubscribeControls() {
  using P = QARPrtCreateRectangularPatternPanel;
  for (int d = 0; d < 2; ++d) {
    const Direction& direction = directions_[d];
    AddAnalyseNotificationCB(direction.drivingBy, QARDlgCombo::GetComboSelectNotification(), &P::ModifyDrivingby,
                             RectPatternPanelTags::Drivingby(d + 1));
    AddAnalyseNotificationCB(direction.reference, QARZVNUISelector::GetActivateNotification(), &P::ModifyReference,
                             RectPatternPanelTags::Reference(d + 1));
    AddAnalyseNotificationCB(direction.reverse, QARDlgPushButton::GetPushBActivateNotification(), &P::ModifyCheckInvert,
                             RectPatternPanelTags::Invert(d + 1));
  }
  const char* modified = QARDlgCheckButton::GetChkBModifyNotification();
  const char* pushed = QARDlgPushButton::GetPushBActivateNotification();
  if (QARDlgCheckButton* designIntent = GetDesignIntentCheck())
    AddAnalyseNotificationCB(designIntent, modified, &P::CheckDesignIntent, nullptr);
  if (checkSimpleGeom_) AddAnalyseNotificationCB(checkSimpleGeom_, modified, &P::CheckSimpleGeom, nullptr);
  if (staggeredCheck_) AddAnalyseNotificationCB(staggeredCheck_, modified, &P::CheckStagPatt, nullptr);
  if (checkHalfStagStep_) AddAnalyseNotificationCB(checkHalfStagStep_, modified, &P::CheckHalfStagStep, nullptr);
  if (checkSquarePatt_) AddAnalyseNotificationCB(checkSquarePatt_, modified, &P::CheckSquarePatt, nullptr);
  if (stagPatt1_) AddAnalyseNotificationCB(stagPatt1_, pushed, &P::StagPatt1Pressed, nullptr);
  if (stagPatt2_) AddAnalyseNotificationCB(stagPatt2_, pushed, &P::StagPatt2Pressed, nullptr);
}

void QARPrtCreateRectangularPatternPanel::InitLabels() {
  if (prt_ui_modification == 0) return;
  directions_[0].reference->Set3DLabelText(
      QARMsgCatalog::BuildMessage(kCatalog, "FrmRoot.FrmMain.CartesianPattern.Direction1.Title", nullptr, 0, ""));
  directions_[1].reference->Set3DLabelText(
      QARMsgCatalog::BuildMessage(kCatalog, "FrmRoot.FrmMain.CartesianPattern.Direction2.Title", nullptr, 0, ""));
}

QARString QARPrtCreateRectangularPatternPanel::GetResourceFilename(int index) const {
  return ResourceFilenameOf("QARPrtCreateRectangularPatternPanel", index);
}

void QARPrtCreateRectangularPatternPanel::ChangeStagPattIcon(int state) {
  if (!stagPatt1_ || !stagPatt2_ || state < 0 || state > 2) return;
  stagPatt1_->SetIconName(state == 1 ? "staggered_or_1_pressed.bmp" : "staggered_or_1.bmp");
  stagPatt2_->SetIconName(state == 2 ? "staggered_or_2_pressed.bmp" : "staggered_or_2.bmp");
}

// ---------------------------------------------------------------------------------------------
// Values the command reads
// ---------------------------------------------------------------------------------------------
using P = RectPatternParameters;

int QARPrtCreateRectangularPatternPanel::GetNumber1Value() { return parameters_.IntegerOf(P::kNumber1); }
int QARPrtCreateRectangularPatternPanel::GetNumber2Value() { return parameters_.IntegerOf(P::kNumber2); }
double QARPrtCreateRectangularPatternPanel::GetStep1Value() { return parameters_.StoredOf(P::kStep1); }
double QARPrtCreateRectangularPatternPanel::GetStep2Value() { return parameters_.StoredOf(P::kStep2); }
double QARPrtCreateRectangularPatternPanel::GetLength1Value() { return parameters_.StoredOf(P::kLength1); }
double QARPrtCreateRectangularPatternPanel::GetLength2Value() { return parameters_.StoredOf(P::kLength2); }
int QARPrtCreateRectangularPatternPanel::GetNumberUValue() { return parameters_.IntegerOf(P::kRow1); }
int QARPrtCreateRectangularPatternPanel::GetNumberVValue() { return parameters_.IntegerOf(P::kRow2); }
double QARPrtCreateRectangularPatternPanel::GetAngleXYValue() { return parameters_.StoredOf(P::kAngle); }
void QARPrtCreateRectangularPatternPanel::GetSSParam(QARIQvoParm_var& parameter) {
  parameter = parameters_[P::kStaggerStep];
}

void QARPrtCreateRectangularPatternPanel::GetNumberParm(QARISpecObject_var& first, QARISpecObject_var& second) {
  first = parameters_.SpecOf(P::kNumber1);
  second = parameters_.SpecOf(P::kNumber2);
}

void QARPrtCreateRectangularPatternPanel::GetStepParm(QARISpecObject_var& first, QARISpecObject_var& second) {
  first = parameters_.SpecOf(P::kStep1);
  second = parameters_.SpecOf(P::kStep2);
}

void QARPrtCreateRectangularPatternPanel::GetLengthParm(QARISpecObject_var& first, QARISpecObject_var& second) {
  first = parameters_.SpecOf(P::kLength1);
  second = parameters_.SpecOf(P::kLength2);
}

void QARPrtCreateRectangularPatternPanel::GetPositionOfOriginSiteParm(QARISpecObject_var& first,
                                                                      QARISpecObject_var& second) {
  first = parameters_.SpecOf(P::kRow1);
  second = parameters_.SpecOf(P::kRow2);
}

void QARPrtCreateRectangularPatternPanel::GetPropagateAngleParm(QARISpecObject_var& angle) {
  angle = parameters_.SpecOf(P::kAngle);
}

void QARPrtCreateRectangularPatternPanel::GetSpacingParm(QARISpecObject_var& parameter, int direction) {
  if (direction == 1 || direction == 2) parameter = parameters_.SpecOf(P::SpacingShown(direction));
}

int QARPrtCreateRectangularPatternPanel::GetDirection1Name(QARUnicodeString&) { return 1; }
int QARPrtCreateRectangularPatternPanel::GetDirection2Name(QARUnicodeString&) { return 1; }

void QARPrtCreateRectangularPatternPanel::SetDirection1Name(QARISpecObject_var element) {
  QARZVNUISelector* reference = directions_[0].reference;
  reference->SetFeature(element.get(), QARUnicodeString());
  reference->ClearSelect();
}

void QARPrtCreateRectangularPatternPanel::SetDirection2Name(QARISpecObject_var element) {
  QARZVNUISelector* reference = directions_[1].reference;
  reference->SetFeature(element.get(), QARUnicodeString());
  reference->ClearSelect();
  if (element && QARHandle<QARPlane>(element.get())) reference->Remove3DLabel();
  if (squarePatternFrame_) squarePatternFrame_->SetSensitivity(element ? QARDlgEnable : QARDlgDisable);
}

int QARPrtCreateRectangularPatternPanel::GetSelectedPage() {
  if (!cartesianPattern_) return 0;
  return cartesianPattern_->GetSelectedPage() == directions_[1].page ? 1 : 0;
}

void QARPrtCreateRectangularPatternPanel::ChangeInvert1CheckButton() {}
void QARPrtCreateRectangularPatternPanel::ChangeInvert2CheckButton() {}

void QARPrtCreateRectangularPatternPanel::Initialize() { SetVisibility(QARDlgShow); }

void QARPrtCreateRectangularPatternPanel::GetRefItem(QARCommand* sender, QARNotification* notification, void* data) {
  QARPrtCreatePatternPanel::GetRefItem(sender, notification, data);
  for (Direction& direction : directions_) direction.reference->ClearSelect();
}

void QARPrtCreateRectangularPatternPanel::ModifyCheckInvert(QARCommand*, QARNotification*, void* data) {
  if (data == RectPatternPanelTags::Invert(1)) _Send(new QARPrtInvert1Notification());
  if (data == RectPatternPanelTags::Invert(2)) _Send(new QARPrtInvert2Notification());
}

void QARPrtCreateRectangularPatternPanel::ModifyReference(QARCommand*, QARNotification*, void* data) {
  for (int d = 1; d <= 2; ++d) {
    if (data != RectPatternPanelTags::Reference(d)) continue;
    directions_[d - 1].reference->SetSelect();
    if (d == 1)
      _Send(new QARPrtReference1Notification());
    else
      _Send(new QARPrtReference2Notification());
  }
  ClearItemField();
}

void QARPrtCreateRectangularPatternPanel::SetRotationAngleSensitivity(int accessMode) {
  if (parameters_[P::kAngle]) parameters_[P::kAngle]->SetUserAccessMode(accessMode);
}

// ---------------------------------------------------------------------------------------------
// Editors and layout
// ---------------------------------------------------------------------------------------------
void QARPrtCreateRectangularPatternPanel::GetInPanelEdition() {
  for (int d = 0; d < 2; ++d) {
    Direction& direction = directions_[d];
    const DirectionNames& names = kDirectionNames[d];
    const P::Parameter number = P::Number(d + 1);
    const P::Parameter step = P::Step(d + 1);
    const P::Parameter length = P::Length(d + 1);
    direction.number = MakeParameterEditor(parameters_[number], names.number, direction.firstFrame, kValueEditorStyle,
                                           names.numberLabel, direction.numberLabel);
    if (!direction.spacing)
      direction.spacing = MakeParameterEditor(parameters_[step], names.spacing, direction.firstFrame, kValueEditorStyle,
                                              names.spacingLabel, direction.spacingLabel);
    direction.length = MakeParameterEditor(parameters_[length], names.length, direction.firstFrame, kLengthEditorStyle,
                                           names.lengthLabel, direction.lengthLabel);
  }
  constexpr const char* kPositionEditors[3] = {"RowInFirstDirection", "RowInSecondDirection", "RotationAngle"};
  constexpr const char* kPositionLabels[3] = {"QvoLabelU", "QvoLabelV", "QvoLabelXY"};
  constexpr P::Parameter kPositionParameters[3] = {P::kRow1, P::kRow2, P::kAngle};
  for (int i = 0; i < 3; ++i)
    positionEditors_[i] = MakeParameterEditor(parameters_[kPositionParameters[i]], kPositionEditors[i], positionning_,
                                              kValueEditorStyle, kPositionLabels[i], positionLabels_[i]);
  if (prt_pattern_stagger != 0) {
    staggerEditor_ = MakeParameterEditor(parameters_[P::kStaggerStep], "StaggeredPatt", staggeredFrame_,
                                         kValueEditorStyle, "QvoLabelSS", staggerLabel_);
    SetStagParamControl(staggerEditor_);
  }
}

void QARPrtCreateRectangularPatternPanel::LayOutDirection(const Direction& direction) {
  QARDlgWindow* page = direction.page;
  page->SetVerticalAttachment(0, QARDlgTopOrLeft, {direction.firstFrame, direction.secondFrame});
  page->SetVerticalAttachment(2, QARDlgRightOrBottom, {direction.firstFrame, direction.secondFrame});
  QARDlgFrame* first = direction.firstFrame;
  first->SetVerticalAttachment(
      0, QARDlgTopOrLeft,
      {direction.drivingLabel, direction.numberLabel, direction.spacingLabel, direction.lengthLabel});
  first->SetVerticalAttachment(2, QARDlgTopOrLeft,
                               {direction.drivingBy, direction.number, direction.spacing, direction.length});
  first->SetVerticalAttachment(4, QARDlgRightOrBottom,
                               {direction.drivingBy, direction.number, direction.spacing, direction.length});
  first->SetHorizontalAttachment(2, QARDlgTopOrLeft, {direction.numberLabel, direction.number});
  first->SetHorizontalAttachment(4, QARDlgTopOrLeft, {direction.spacingLabel, direction.spacing});
  first->SetHorizontalAttachment(6, QARDlgTopOrLeft, {direction.lengthLabel, direction.length});
  QARDlgFrame* second = direction.secondFrame;
  second->SetHorizontalAttachment(0, QARDlgTopOrLeft, {direction.reference});
  second->SetHorizontalAttachment(1, QARDlgTopOrLeft, {direction.reverse});
  second->SetVerticalAttachment(0, QARDlgTopOrLeft, {direction.reference, direction.reverse});
}

void QARPrtCreateRectangularPatternPanel::LayOutMore() {
  QARDlgFrame* more = GetMoreFrame();
  if (!more) return;
  more->SetVerticalAttachment(0, QARDlgTopOrLeft, {positionning_, simpleGeom_, staggeredFrame_});
  more->SetVerticalAttachment(2, QARDlgRightOrBottom, {positionning_, simpleGeom_, staggeredFrame_});
  positionning_->SetVerticalAttachment(0, QARDlgTopOrLeft,
                                       {positionLabels_[0], positionLabels_[1], positionLabels_[2]});
  positionning_->SetVerticalAttachment(2, QARDlgTopOrLeft,
                                       {positionEditors_[0], positionEditors_[1], positionEditors_[2]});
  positionning_->SetVerticalAttachment(4, QARDlgRightOrBottom,
                                       {positionEditors_[0], positionEditors_[1], positionEditors_[2]});
  for (int i = 0; i < 3; ++i)
    positionning_->SetHorizontalAttachment(2 * (i + 1), QARDlgTopOrLeft, {positionLabels_[i], positionEditors_[i]});
  simpleGeom_->SetVerticalAttachment(0, QARDlgTopOrLeft, {checkSimpleGeom_});
  simpleGeom_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {checkSimpleGeom_, labWarning_});
  if (!staggeredFrame_) return;
  staggeredFrame_->SetGridConstraints(0, 0, 1, 1, 0);
  if (staggeredCheck_) staggeredCheck_->SetGridConstraints(0, 0, 1, 1, 0);
  if (checkHalfStagStep_) checkHalfStagStep_->SetGridConstraints(0, 1, 1, 1, 0);
  if (staggerLabel_) staggerLabel_->SetGridConstraints(2, 0, 1, 1, 0);
  if (staggerEditor_) staggerEditor_->SetGridConstraints(2, 1, 1, 1, 0);
  stagPatt1_->SetGridConstraints(4, 0, 1, 1, 0);
  stagPatt2_->SetGridConstraints(4, 1, 1, 1, 0);
}

void QARPrtCreateRectangularPatternPanel::UpdateStaggerSensitivity() {
  const bool on = !staggeredCheck_ ||
                  (staggeredCheck_->GetSensitivity() == QARDlgEnable && staggeredCheck_->GetState() != QARDlgUncheck);
  for (QARDialog* control : {static_cast<QARDialog*>(stagPatt1_), static_cast<QARDialog*>(stagPatt2_),
                             static_cast<QARDialog*>(checkHalfStagStep_)})
    if (control) control->SetSensitivity(on ? QARDlgEnable : QARDlgDisable);
  // Laying the panel out never writes the pattern: the half-step box only shows the flag unset.
  if (!on && checkHalfStagStep_) checkHalfStagStep_->SetState(QARDlgUncheck, 0);
}

void QARPrtCreateRectangularPatternPanel::DisplayInPanel() {
  QARDlgFrame* main = GetMainFrame();
  if (!main) return;
  main->SetVerticalAttachment(0, QARDlgTopOrLeft, {cartesianPattern_, GetRefItemFrame(), squarePatternFrame_});
  main->SetVerticalAttachment(2, QARDlgRightOrBottom, {cartesianPattern_, GetRefItemFrame(), squarePatternFrame_});
  LayOutMore();
  for (const Direction& direction : directions_) LayOutDirection(direction);
  LayOutRefItemFrame();
  if (prt_pattern_stagger != 0) UpdateStaggerSensitivity();
  if (squarePatternFrame_) {
    squarePatternFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {checkSquarePatt_});
    squarePatternFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {checkSquarePatt_});
    const QARIRectPatt_var rect(GetPattern());
    if (rect && !rect->GetSecondDirectionReference()) squarePatternFrame_->SetSensitivity(QARDlgDisable);
  }
  ManageSquarePattCheck();
}
