// The both-sides draft panel: its use-case frame, tabs and More tab, the draft shown in its fields,
// the OK and Preview rule, the More preference and the removal requests of its lists.
#include "draftbothsides/QARPrtDraftBSPanel.h"

#include "draftbothsides/ChildControl.h"
#include "draftbothsides/QARPrtDraftBSCmd.h"
#include "draftbothsides/QARPrtDraftBSMoreFrame.h"
#include "fillet/panels/MorePartPreference.h"
#include "fillet/panels/PanelFieldLabels.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "framework/registration/LoadSwitches.h"
#include "morepartpanel/MorePartPanelLayout.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/features/part.h"
#include "qar/paramframe.h"
#include "qar/zvnselector.h"

namespace {

// Builds the dialog once around the draft it was given, then keeps its fields and its OK and
// Preview buttons in step with that draft. SetDraft has to come before Build, which creates the
// frames, lays them out, subscribes to them and last selects the draft's mode, whose handler fills
// the Main tab. User actions leave as notifications through Notify or as RemoveElement calls on
// the father command, and UpdateSelectors brings the draft's elements back into the fields. A Main
// tab control that the current mode and method lack is null, and the methods read null as "not
// required".
constexpr MorePartPreference kMorePart{"DraftBSMore", "BSMoreVisible"};

}  // namespace

QARPrtDraftBSPanel::QARPrtDraftBSPanel(const QARString& name) : QARPrtDialog(name, kMorePartPanelStyle, 1, 0) {
  if (QARUnicodeString title; GetResourceValueFromKey("DraftBSPanelTitle", title)) SetTitle(title);
}

// Both callbacks capture this, so they must be off their dispatchers before the panel is gone; a
// later change of the angle or the tolerance would otherwise call into a dead object. A callback
// number of 0 means that nothing was subscribed.
QARPrtDraftBSPanel::~QARPrtDraftBSPanel() {
  if (angleCallback_ != 0)
    if (QARIParmEvents_var events{angle_}) events->GetDispatcher()->RemoveCallback(angleCallback_);
  angleCallback_ = 0;
  // Gives back the reference SetDraft took.
  if (draft_) draft_->Release();
  draft_ = nullptr;
  if (toleranceCallback_ != 0)
    if (QARIParmEvents_var events{toleranceLiteral_}) events->GetDispatcher()->RemoveCallback(toleranceCallback_);
  toleranceCallback_ = 0;
  helpFrame_ = nullptr;
}

// Puts the panel's own resource file in front of the base class's: index 0 gives this name, index
// 1 asks the base for its 0, index 2 for its 1.
QARString QARPrtDraftBSPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtDraftBSPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

// The labels come off the fields first, while the selectors are still there; the help frame and
// then the dialog itself follow.
void QARPrtDraftBSPanel::RequestDelayedDestruction() {
  RemoveFieldLabels(partingField_, pullDirField_, sides_[0].neutrals, sides_[1].neutrals, facesList_, limitingList_);
  DestroyLater(helpFrame_);
  QARPrtDialog::RequestDelayedDestruction();
}

// AddRef on the new draft comes before Release on the former one. If the same draft is set again
// and the panel holds its last reference, the count goes from 1 to 2 and back to 1; in the other
// order it would reach 0 and leave draft_ pointing at a destroyed object.
HRESULT QARPrtDraftBSPanel::SetDraft(QARIDraft* draft) {
  if (!draft) return E_INVALIDARG;
  draft->AddRef();
  if (draft_) draft_->Release();
  draft_ = draft;
  return S_OK;
}

// Takes over the notification: callers pass a fresh object and must not use it afterwards. While
// building_ is set it is released here unsent, so the handlers need not know whether Build or the
// user started them.
void QARPrtDraftBSPanel::Notify(QARNotification* notification) {
  if (building_)
    notification->Release();
  else
    _Send(notification);
}

QARUnicodeString QARPrtDraftBSPanel::Text(const char* key, const char* otherwise) const {
  QARUnicodeString value;
  return GetResourceValueFromKey(key, value) ? value : QARUnicodeString(otherwise);
}

// A null parameter or parent gives no editor. The pointer then stays null, which LayoutMainTab
// tests before it places or shows the row.
QARQvoParamFrame* QARPrtDraftBSPanel::Editor(QARDialog* parent, const char* name, const QARIQvoParm_var& parameter) {
  return parameter && parent ? new QARQvoParamFrame(parent, name, parameter, kValueEditorStyle, "") : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Build
// ---------------------------------------------------------------------------------------------
HRESULT QARPrtDraftBSPanel::Build() {
  // Without a draft or a publisher no frame is created and E_FAIL stays the result, though OK is
  // still made the default button.
  HRESULT result = E_FAIL;
  QARBaseUnknown_var publisher;
  if (draft_ && SUCCEEDED(GetParmPublisher(publisher))) {
    // These three keep their order: layout and subscription work on the controls BuildFrames
    // created. They also come before the mode's selection, whose handler needs the method combo
    // and shows or hides controls of the More tab.
    BuildFrames();
    LayoutFrames();
    SubscribeFrames();
    QARIPrtDraft_var sides(draft_);
    // The mode's selection builds the rest of the panel at once, as the user's would.
    building_ = true;
    if (modeCombo_) {
      modeCombo_->SetSelect(sides && sides->GetMode(1) == 0 ? 1 : 0, 0);
      OnModeSelect(nullptr, nullptr, nullptr);
    }
    // Cleared only after the mode's handler and the method selection it sets off have returned.
    // Cleared earlier, the draft's own mode and method would go to the command as if the user had
    // picked them.
    building_ = false;
    // Reads the same preference that SaveMorePreference writes.
    SetMoreVisibility(kMorePart.IsVisible(true) ? QARDlgShow : QARDlgHide);
    result = S_OK;
  }
  SetDefaultButton(QARDlgWndBtnOK);
  return result;
}

// The draft's part publishes the parameters its editors show.
HRESULT QARPrtDraftBSPanel::GetParmPublisher(QARBaseUnknown_var& publisher) {
  // Goes from the draft to its container and on to the part. A null container leaves publisher as
  // it was passed in, which is empty for both callers, and so ends in E_FAIL.
  QARISpecObject_var feature(draft_);
  if (!feature) return E_FAIL;
  const QARIPrtContainer_var container(feature->GetFeatContainer().get());
  if (container) publisher = QARBaseUnknown_var(container->GetPart().get());
  return publisher ? S_OK : E_FAIL;
}

void QARPrtDraftBSPanel::BuildFrames() {
  // Creates what lasts as long as the panel: the frames, the two combos, the pages and the whole
  // More tab. The Main tab's fields depend on the mode and method, so OnMethodSelect makes those.
  if (!draft_) return;
  useCaseFrame_ = ChildControl<QARDlgFrame>(GetMainFrame(), "UseCaseFrame", kMorePartPanelFrameStyle);
  tabContainer_ = ChildControl<QARDlgTabContainer>(GetMainFrame(), "TabContainer");
  mainTabPage_ = ChildControl<QARDlgTabPage>(tabContainer_, "MainTabPage");
  moreTabPage_ = ChildControl<QARDlgTabPage>(tabContainer_, "MoreTabPage");
  if (tabContainer_ && mainTabPage_) tabContainer_->SetSelectedPage(mainTabPage_, 0);
  modeCombo_ = ChildControl<QARDlgCombo>(useCaseFrame_, "ModeCombo", kMorePartPanelModeComboStyle);
  modeLabel_ = ChildControl<QARDlgLabel>(useCaseFrame_, "ModeLabel");
  methodCombo_ = ChildControl<QARDlgCombo>(useCaseFrame_, "MethodCombo", kMorePartPanelModeComboStyle);
  methodLabel_ = ChildControl<QARDlgLabel>(useCaseFrame_, "MethodLabel");
  QARIPrtDraft_var sides(draft_);
  const QARIQvoParm_var adjustment = sides ? sides->GetAdjustmentParameter() : QARIQvoParm_var();
  adjustmentEditor_ = Editor(moreTabPage_, "DraftBSMoreAdjustValue", adjustment);
  if (adjustment)
    if (QARIParmManipulator_var manipulator = adjustment->GetManipulator()) manipulator->SetStep(0.1);
  BuildToleranceEditor();
  moreSeparator_ = ChildControl<QARDlgSeparator>(moreTabPage_, "MoreSeparator1", kMorePartPanelSeparatorStyle);
  limitingList_ =
      ChildControl<QARZVNUISelectorMulti>(moreTabPage_, "LimitingSelectorList", kMorePartPanelSelectorStyle);
  if (limitingList_) limitingList_->SetTitle(Text("LimitingElements", "Limiting elements"));
  limitingLabel_ = ChildControl<QARDlgLabel>(moreTabPage_, "LimitingLabel");
  adjustmentLabel_ = ChildControl<QARDlgLabel>(moreTabPage_, "AdjustmentLabel");
  partingAdjustmentLabel_ = ChildControl<QARDlgLabel>(moreTabPage_, "PartingAdjustmentLabel");
  if (QARDlgFrame* more = GetMoreFrame()) helpFrame_ = ChildControl<QARPrtDraftBSMoreFrame>(more, "BSMore", 364, 375);
  const QARUnicodeString modes[] = {Text("DraftReflectReflectMode", ""), Text("DraftNeutralNeutralMode", "")};
  if (modeCombo_) modeCombo_->SetLine(modes, 2, -1, 0x40);
  // Set once for the limiting list; unlike the neutral lists, its menu does not change with the
  // mode or the by-neutral check.
  SetListMenu(limitingList_, true);
}

// The draft's own tolerance, else a scratch length whose changes the panel writes to the draft.
void QARPrtDraftBSPanel::BuildToleranceEditor() {
  QARIPrtDraft_var sides(draft_);
  QARIQvoParm_var tolerance = sides ? sides->GetToleranceParameter() : QARIQvoParm_var();
  if (!tolerance) {
    // Whether toleranceLiteral_ is set tells the other methods which case holds. Set,
    // SubscribeFrames listens to it and OnToleranceChanged copies its value; null, the editor
    // works on the draft's own parameter and no copying is needed.
    toleranceLiteral_ =
        QARExtremeScaleServices::CreateVolatileLiteral(draft_, QARParmDictionary::GetLengthType(), "ToleranceValue");
    if (toleranceLiteral_) toleranceLiteral_->Valuate(0.0);
    tolerance = toleranceLiteral_;
  }
  if (!tolerance) return;
  // The scratch length gets its bounds and step; the draft's own tolerance keeps its own: a range
  // put on the feature's parameter would stay in the model, which a replay of the journal does
  // not rebuild.
  const QARIPrtContainer_var container(QARISpecObject_var(draft_)->GetFeatContainer().get());
  const QARIQvoParmFactory_var factory(container ? container->GetPart() : nullptr);
  if (toleranceLiteral_ && factory) {
    toleranceLiteral_->SetManipulator(factory->CreateParmManipulator().get());
    if (QARIParmManipulator_var manipulator = toleranceLiteral_->GetManipulator()) {
      // Zero is an included lower bound and there is no upper one, so 0 is in range and -0.1 is
      // not. The step follows the draft's scale factor: 0.1 for a factor of 1, 1 for a factor of
      // 10.
      manipulator->SetRange(0.0, QARParmLimitIncluded, 0.0, QARParmNoLimit);
      manipulator->SetStep(0.1 * QARExtremeScaleServices::GetScaleFactor(draft_));
    }
  }
  partingAdjustmentEditor_ = Editor(moreTabPage_, "DraftBSMorePartingAdjustValue", tolerance);
}

void QARPrtDraftBSPanel::LayoutFrames() {
  if (QARDlgFrame* main = GetMainFrame()) {
    main->SetVerticalAttachment(0, QARDlgTopOrLeft, {useCaseFrame_, tabContainer_});
    main->SetHorizontalAttachment(0, QARDlgTopOrLeft, {useCaseFrame_});
    main->SetHorizontalAttachment(1, QARDlgTopOrLeft, {tabContainer_});
  }
  if (QARDlgFrame* more = GetMoreFrame(); more && helpFrame_) {
    more->SetVerticalAttachment(0, QARDlgTopOrLeft, {helpFrame_});
    more->SetHorizontalAttachment(0, QARDlgTopOrLeft, {helpFrame_});
  }
  PlaceOnGrid({{modeLabel_, 0, 0, kModeLabelCell},
               {modeCombo_, 0, 1},
               {methodLabel_, 1, 0, kModeLabelCell},
               {methodCombo_, 1, 1}});
  if (moreTabPage_) {
    // The labels and the separator share the left edge; the row numbers 0 to 3 below join each
    // control to its label.
    moreTabPage_->SetVerticalAttachment(0, QARDlgTopOrLeft,
                                        {limitingLabel_, moreSeparator_, adjustmentLabel_, partingAdjustmentLabel_});
    moreTabPage_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {limitingLabel_, limitingList_});
    moreTabPage_->SetHorizontalAttachment(1, QARDlgTopOrLeft, {moreSeparator_});
    moreTabPage_->SetHorizontalAttachment(2, QARDlgTopOrLeft, {adjustmentLabel_, adjustmentEditor_});
    moreTabPage_->SetHorizontalAttachment(3, QARDlgTopOrLeft, {partingAdjustmentLabel_, partingAdjustmentEditor_});
  }
}

HRESULT QARPrtDraftBSPanel::SubscribeFrames() {
  using P = QARPrtDraftBSPanel;
  if (modeCombo_)
    AddAnalyseNotificationCB(modeCombo_, QARDlgCombo::GetComboSelectNotification(), &P::OnModeSelect, nullptr);
  if (methodCombo_)
    AddAnalyseNotificationCB(methodCombo_, QARDlgCombo::GetComboSelectNotification(), &P::OnMethodSelect, nullptr);
  if (tabContainer_)
    AddAnalyseNotificationCB(tabContainer_, QARDlgTabContainer::GetTabSelectNotification(), &P::OnTabSelect, nullptr);
  if (toleranceLiteral_)
    if (QARIParmEvents_var events{toleranceLiteral_})
      toleranceCallback_ = events->GetDispatcher()->AddCallback([this](QARNotification*) { OnToleranceChanged(); });
  // Side 1's angle is watched on the parameter, not on an editor, so the callback outlives the
  // rebuilds of the Main tab. angle_ keeps the parameter for the destructor, and the test for 0
  // prevents a second subscription.
  if (draft_ && angleCallback_ == 0) {
    angle_ = draft_->GetAngleParameter(1);
    if (QARIParmEvents_var events{angle_})
      angleCallback_ = events->GetDispatcher()->AddCallback([this](QARNotification*) { OnAngleChanged(); });
  }
  // The limiting list is not rebuilt, so its callbacks are set here once; the Main tab's lists get
  // theirs in SubscribeMainTab after each rebuild.
  if (!limitingList_) return E_FAIL;
  AddAnalyseNotificationCB(limitingList_, QARZVNUISelector::GetActivateNotification(), &P::OnLimitingSelect, nullptr);
  AddAnalyseNotificationCB(limitingList_, QARZVNUIRemoveNotification::ClassName(), &P::OnLimitingRemove, nullptr);
  AddAnalyseNotificationCB(limitingList_, QARZVNUIReplaceNotification::ClassName(), &P::OnLimitingReplace, nullptr);
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Callbacks of the frames
// ---------------------------------------------------------------------------------------------
void QARPrtDraftBSPanel::OnTabSelect(QARCommand*, QARNotification*, void*) {
  // A page other than the Main one counts as More; without a tab container the answer is Main.
  const bool more = tabContainer_ && tabContainer_->GetSelectedPage() != mainTabPage_;
  if (more)
    Notify(new QARPrtDraftBSMoreNotification());
  else
    Notify(new QARPrtDraftBSMainNotification());
  // The picture depends on the tab too, so it is refreshed although the mode and method are
  // unchanged.
  RefreshPicture(IsNeutralMode() ? 1 : 0, GetMethodCode());
}

void QARPrtDraftBSPanel::OnLimitingSelect(QARCommand*, QARNotification*, void*) {
  Notify(new QARPrtLimitingElementNotification());
  Notify(new QARPrtDraftBSMoreNotification());
}

void QARPrtDraftBSPanel::OnLimitingRemove(QARCommand*, QARNotification* notification, void*) {
  RemoveFromField(notification, DraftBSLimitingField);
}

void QARPrtDraftBSPanel::OnLimitingReplace(QARCommand*, QARNotification* notification, void*) {
  ReplaceInField(notification, limitingList_, DraftBSLimitingField);
}

void QARPrtDraftBSPanel::OnToleranceChanged() {
  // The value goes straight to the draft, not through the command as the removal of elements does.
  const double value = toleranceLiteral_ ? toleranceLiteral_->GetRealValue() : 0.0;
  if (QARIPrtDraft_var sides{draft_}) sides->SetTolerance(value);
}

void QARPrtDraftBSPanel::OnAngleChanged() { UpdateOKSensitivity(); }

// ---------------------------------------------------------------------------------------------
// The draft shown
// ---------------------------------------------------------------------------------------------
void QARPrtDraftBSPanel::FillList(QARZVNUISelectorMulti* list, const QARListValQARISpecObject_var& elements) {
  if (!list) return;
  // Emptying the list first keeps repeated calls from piling up entries. Places count from 1 and
  // the first null ends the loop: of three elements with the second null, only the first is shown.
  list->RemoveAllFeatures();
  for (int i = 1; i <= elements.Size() && elements[i]; ++i) list->AddFeature(elements[i], "");
  list->ClearSelect();
}

HRESULT QARPrtDraftBSPanel::UpdateSelectors(int field) {
  QARIPrtDraft_var sides(draft_);
  if (!draft_ || !sides) return E_FAIL;
  if (partingField_) {
    partingField_->SetFeature(draft_->GetPartingElement().get(), "");
    partingField_->ClearSelect();
  }
  if (pullDirField_) {
    const QARISpecObject_var element = sides->GetPullingDirectionElement(1);
    // The check is on and usable exactly when the pulling direction has a reference element.
    // Without one it is off and disabled, so the user cannot check it by hand.
    if (byRefCheck_) {
      byRefCheck_->SetState(element ? QARDlgCheck : QARDlgUncheck, 0);
      byRefCheck_->SetSensitivity(element ? QARDlgEnable : QARDlgDisable);
    }
    pullDirField_->SetFeature(element.get(), "");
    pullDirField_->ClearSelect();
  }
  for (int side = 1; side <= 2; ++side) FillList(sides_[side - 1].neutrals, sides->GetNeutralElements(side));
  if (facesList_) {
    // The 3D label goes to the last face. Places count from 1, so with 3 faces the count 3 is also
    // the last place, and the test above 0 keeps an empty list from being asked for place 0.
    const QARListValQARISpecObject_var faces = draft_->GetFaces();
    FillList(facesList_, faces);
    if (PrtDraftBothSidesLabels && facesList_->GetFeatureCount() > 0)
      Manage3DLabel(facesList_->GetFeature(facesList_->GetFeatureCount()), facesList_);
  }
  if (limitingList_) {
    QARListValQARISpecObject_var limiting;
    std::vector<int> orientations;
    sides->GetLimitingElements(limiting, orientations);
    FillList(limitingList_, limiting);
  }
  // The order must match the DraftBS field codes, from 0 for parting to 5 for limiting. A code of
  // -1 makes no selector current, and neither does the code of a field the mode lacks, such as the
  // faces in reflect mode.
  QARZVNUISelector* selectors[] = {partingField_,      pullDirField_, sides_[0].neutrals,
                                   sides_[1].neutrals, facesList_,    limitingList_};
  if (field >= DraftBSPartingField && field <= DraftBSLimitingField && selectors[field]) selectors[field]->SetSelect();
  UpdatePictureColors();
  // Has to follow the filling, since the rule counts what the fields hold.
  UpdateOKSensitivity();
  return S_OK;
}

void QARPrtDraftBSPanel::UpdateOKSensitivity() {
  // Judges by what the fields show, not by the draft. In reflect mode facesList_ is null, so a
  // parting element and one neutral element on each side are enough. In neutral mode with 1
  // parting element, 2 and 1 neutral elements and 0 faces, OK is enabled if the by-neutral check
  // is on and disabled if it is off.
  bool enough = true;
  if (partingField_ && !partingField_->GetShownElement()) enough = false;
  for (const Side& side : sides_)
    if (side.neutrals && side.neutrals->GetFeatureCount() == 0) enough = false;
  const bool byNeutral = byNeutralCheck_ && byNeutralCheck_->GetState() == QARDlgCheck;
  if (facesList_ && facesList_->GetFeatureCount() == 0 && !byNeutral) enough = false;
  SetOKSensitivity(enough ? QARDlgEnable : QARDlgDisable);
  SetPREVIEWSensitivity(enough ? QARDlgEnable : QARDlgDisable);
}

// The elements go from the last to the first, so that each removal leaves the others' places.
void QARPrtDraftBSPanel::RemoveFromField(QARNotification* notification, int field) {
  auto* command = dynamic_cast<QARPrtDraftBSCmd*>(GetFatherCommand());
  // Another kind of notification or father command removes nothing, but the fields are still
  // refreshed below.
  if (auto* remove = dynamic_cast<QARZVNUIRemoveNotification*>(notification); command && remove) {
    const QARListValQARISpecObject_var& elements = remove->GetSpecsToRemove();
    for (int i = elements.Size(); i >= 1; --i) command->RemoveElement(elements[i], field, 1);
  }
  UpdatePictureColors();
  // Reads the fields again from the draft and leaves the same field current, so the user can go on
  // picking there.
  UpdateSelectors(field);
}

// The element to replace leaves the field; the user then picks the new one.
void QARPrtDraftBSPanel::ReplaceInField(QARNotification* notification, QARZVNUISelectorMulti* selector, int field) {
  auto* command = dynamic_cast<QARPrtDraftBSCmd*>(GetFatherCommand());
  if (!command || !dynamic_cast<QARZVNUIReplaceNotification*>(notification) || !selector) return;
  const QARListValQARISpecObject_var selected = selector->GetSelectedFeatures();
  // Acts on exactly one selected element; with none or several selected, the field stays as it is.
  if (selected.Size() == 1) command->RemoveElement(selected[1], field, 1);
}

void QARPrtDraftBSPanel::SaveMorePreference() { kMorePart.Remember(GetMoreFrame()); }
