// The both-sides draft panel's Main tab: the mode and method combos that rebuild it, its controls
// for each mode and method, their layout, and the notifications its controls send the command.
#include "draftbothsides/ChildControl.h"
#include "draftbothsides/DraftBSFieldData.h"
#include "draftbothsides/DraftBSPanelCatalog.h"
#include "draftbothsides/QARPrtDraftBSCmd.h"
#include "draftbothsides/QARPrtDraftBSPanel.h"
#include "framework/panels/SelectorContextItems.h"
#include "framework/registration/LoadSwitches.h"
#include "framework/sketchbased/ClassicPanelControls.h"
#include "morepartpanel/MorePartPanelLayout.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/paramframe.h"
#include "qar/zvnselector.h"

namespace {

// Rebuilds the Main tab from nothing at each choice of mode or method, and turns what the user
// does in it into notifications or removal requests to the command. OnModeSelect refills the
// method combo, which runs OnMethodSelect; that one destroys, builds, lays out and subscribes the
// tab, in this order, and then has UpdateSelectors fill the new fields from the draft. Which
// controls exist depends on two numbers, neutral and the method code. These codes are the panel's
// own and differ from the draft's values 1 to 3, which FillMethodCombo turns into combo lines.
constexpr int kFitted = 0;
constexpr int kDrivingDriven = 1;
constexpr int kIndependent = 2;

// The pulling direction field offers the line, the planes and the axes.
constexpr auto kPullDirItems = JoinItems(std::array{kLineItem}, kPlaneItems, kReferenceAxisItems);

// Starts from an empty menu, so it can be called again on the same selector when the mode or a
// check changes, without doubled entries. The remove entry comes last in both cases, and a null
// selector is passed over.
void SetMenu(QARZVNUISelector* selector, bool planes) {
  if (!selector) return;
  selector->ClearContextualItems();
  if (planes) {
    // The plane menu of the neutral and limiting lists.
    AddReferencePlaneItems(selector);
    AddSurfaceOperationItems(selector);
  }
  selector->SetContextualItem("QARZVNRemoveMenu", "");
}

// Clearing the pointer matters as much as ending the control: the other methods take a non-null
// pointer for a control of the current tab.
void Destroy(QARDialog*& control) {
  if (control) control->RequestDelayedDestruction();
  control = nullptr;
}

template <class T>
void Destroy(T*& control) {
  // A T*& does not bind to a QARDialog*&, so the pointer is copied to a base pointer and given to
  // the overload above. That call clears just the copy, hence the assignment to control that
  // follows.
  QARDialog* dialog = control;
  Destroy(dialog);
  control = nullptr;
}

}  // namespace

// Gives BuildFrames the same menu rule for the limiting list.
void QARPrtDraftBSPanel::SetListMenu(QARZVNUISelector* selector, bool planes) { SetMenu(selector, planes); }

// Without a combo, or with no line selected, the panel counts as being in reflect mode.
bool QARPrtDraftBSPanel::IsNeutralMode() const { return modeCombo_ && modeCombo_->GetSelect() == 1; }

int QARPrtDraftBSPanel::GetMethodCode() const {
  // The same line means different methods in the two modes, following the lines FillMethodCombo
  // sets. In reflect mode 0, 1 and 2 are fitted, driving/driven and independent; in neutral mode 0
  // is fitted and 1 independent, or independent is the one method when the switch is off. No
  // selection, -1, therefore gives fitted except in that last case, and neutral mode never gives
  // driving/driven.
  const int line = methodCombo_ ? methodCombo_->GetSelect() : -1;
  if (!IsNeutralMode()) return line == 1 ? kDrivingDriven : line == 2 ? kIndependent : kFitted;
  return PrtDraftBothSidesNeutralFitted && line != 1 ? kFitted : kIndependent;
}

// ---------------------------------------------------------------------------------------------
// Mode and method
// ---------------------------------------------------------------------------------------------
void QARPrtDraftBSPanel::OnModeSelect(QARCommand*, QARNotification*, void*) {
  const bool neutral = IsNeutralMode();
  if (neutral)
    Notify(new QARPrtModeStandardNotification());
  else
    Notify(new QARPrtModeReflectLineKeepFaceNotification());
  // Refilling the combo also selects a method and rebuilds the tab, so the method's notification
  // follows the mode's.
  FillMethodCombo(neutral ? 1 : 0);
  // The method's selection rebuilt the tab already; these menus replace the ones it gave.
  for (Side& side : sides_) SetMenu(side.neutrals, neutral);
}

HRESULT QARPrtDraftBSPanel::FillMethodCombo(int neutral) {
  QARIPrtDraft_var sides(draft_);
  if (!draft_ || !sides) return E_INVALIDARG;
  if (!methodCombo_) return E_FAIL;
  methodCombo_->ClearLine();
  const QARUnicodeString fitted = Text("DraftFittedMethod", "");
  const QARUnicodeString driving = Text("DraftDrivingDrivenMethod", "");
  const QARUnicodeString independent = Text("DraftIndependentMethod", "");
  const int method = sides->GetBothSidesMode();
  int line = -1;
  if (!neutral) {
    const QARUnicodeString lines[] = {fitted, driving, independent};
    methodCombo_->SetLine(lines, 3, -1, 0x40);
    methodCombo_->SetVisibleTextHeight(3);
    line = method == 1 ? 1 : method == 2 ? 2 : method == 3 ? 0 : -1;
  } else if (PrtDraftBothSidesNeutralFitted) {
    const QARUnicodeString lines[] = {fitted, independent};
    methodCombo_->SetLine(lines, 2, -1, 0x40);
    methodCombo_->SetVisibleTextHeight(2);
    line = method == 2 ? 1 : method == 1 || method == 3 ? 0 : -1;
  } else {
    methodCombo_->SetLine(&independent, 1, -1, 0x40);
    methodCombo_->SetVisibleTextHeight(1);
    // With a single line, each of the three known values leads to it.
    line = method >= 1 && method <= 3 ? 0 : -1;
  }
  // A value outside 1 to 3 ends here: the lines are set, but no method is selected and the tab is
  // not rebuilt.
  if (line < 0) return E_FAIL;
  // Selected again even when the line stays: every selection enters the tab's state anew.
  methodCombo_->SetSelect(line, 0);
  // This direct call is the step that rebuilds the tab; the handler ignores its arguments.
  OnMethodSelect(nullptr, nullptr, nullptr);
  return S_OK;
}

void QARPrtDraftBSPanel::OnMethodSelect(QARCommand*, QARNotification*, void*) {
  const int neutral = IsNeutralMode() ? 1 : 0;
  const int code = GetMethodCode();
  if (code == kFitted)
    Notify(new QARPrtDraftModeTypeFittedNotification());
  else if (code == kDrivingDriven)
    Notify(new QARPrtDraftModeTypeDrivingDrivenNotification());
  else
    Notify(new QARPrtDraftModeTypeIndependantNotification());
  // The order is fixed. BuildMainTab assigns just the controls its mode and method need, so the
  // former ones must be nulled first, and layout and subscription then work on the new pointers.
  // The label texts and the fields' contents follow because the new selectors start without them.
  DestroyMainTab();
  BuildMainTab(neutral, code);
  LayoutMainTab(neutral, code);
  SubscribeMainTab();
  RefreshPicture(neutral, code);
  if (PrtDraftBothSidesLabels) Set3DLabelTexts();
  // The selector made current has to lie on the page the user sees: the limiting list on the More
  // tab, the parting field on the Main tab.
  const bool more = tabContainer_ && tabContainer_->GetSelectedPage() != mainTabPage_;
  UpdateSelectors(more ? DraftBSLimitingField : DraftBSPartingField);
}

// ---------------------------------------------------------------------------------------------
// The tab's controls
// ---------------------------------------------------------------------------------------------
void QARPrtDraftBSPanel::DestroyMainTab() {
  // Covers the controls of all modes and methods, since the former tab may have had any of them;
  // on the first call they are null and nothing happens. A control added to the tab has to be
  // added here too. If one were left out, its old pointer would survive into a mode without it,
  // and UpdateOKSensitivity, for one, would go on asking for elements in it.
  Destroy(basicAngleEditor_);
  Destroy(basicAngleLabel_);
  Destroy(partingField_);
  Destroy(partingLabel_);
  Destroy(separator1_);
  Destroy(pullDirField_);
  Destroy(pullDirLabel_);
  Destroy(byRefCheck_);
  for (Side& side : sides_) {
    Destroy(side.separator);
    Destroy(side.neutrals);
    Destroy(side.neutralsLabel);
    Destroy(side.propagation);
    Destroy(side.angleEditor);
    Destroy(side.angleLabel);
    Destroy(side.driving);
  }
  Destroy(separator4_);
  Destroy(facesList_);
  Destroy(facesLabel_);
  Destroy(byNeutralCheck_);
  Destroy(mainTabFrame_);
  for (QARDlgLabel*& spacer : spacers_) Destroy(spacer);
}

void QARPrtDraftBSPanel::BuildMainTab(int neutral, int code) {
  if (!draft_) return;
  mainTabFrame_ = ChildControl<QARDlgFrame>(mainTabPage_, "MainTabFrame", kMorePartPanelFrameStyle);
  QARBaseUnknown_var publisher;
  QARIPrtDraft_var draftSides(draft_);
  // On failure the tab stays an empty frame, and the later steps pass over the null controls.
  if (!mainTabFrame_ || FAILED(GetParmPublisher(publisher)) || !draftSides) return;
  // Fitted and driving/driven share one angle, the draft's parameter 1. The independent method has
  // an editor for each side instead, made in BuildNeutralSide.
  if (code != kIndependent) {
    basicAngleEditor_ = Editor(mainTabFrame_, "DraftBSMainBasicAngle", draft_->GetAngleParameter(1));
    basicAngleLabel_ = ChildControl<QARDlgLabel>(mainTabFrame_, "MainBasicAngleLabel");
  }
  partingField_ = ChildControl<QARZVNUISelector>(mainTabFrame_, "MainPartingSel", kMorePartPanelSelectorStyle);
  SetMenu(partingField_, true);
  partingLabel_ = ChildControl<QARDlgLabel>(mainTabFrame_, "MainPartingLabel");
  separator1_ = ChildControl<QARDlgSeparator>(mainTabFrame_, "Separator1", kMorePartPanelSeparatorStyle);
  pullDirField_ = ChildControl<QARZVNUISelector>(mainTabFrame_, "MainPullDirSel", kMorePartPanelSelectorStyle);
  if (pullDirField_) {
    // SetMenu is not used here because this field offers lines and axes as well as planes. The
    // remove entry comes last, as it does there.
    AddContextualItems(pullDirField_, kPullDirItems, kWireframeCategory);
    pullDirField_->SetContextualItem("QARZVNRemoveMenu", "");
    pullDirField_->SetNoSelectionText(Text("DraftBSPanelPullingDirectionText", "Pulling Direction"));
  }
  pullDirLabel_ = ChildControl<QARDlgLabel>(mainTabFrame_, "MainPullDirLabel");
  byRefCheck_ = ChildControl<QARDlgCheckButton>(mainTabFrame_, "MainByRefCheck");
  // The mode stored in the draft, where 0 is neutral, while the argument neutral comes from the
  // combo. BuildNeutralSide chooses the menu by this one and the controls by the other.
  const int draftType = draftSides->GetMode(1);
  for (int side = 1; side <= 2; ++side) BuildNeutralSide(side, neutral, code, draftType);
  if (code == kDrivingDriven) {
    // One side is checked and the other not: a driving side of 1 checks the first, another value
    // the second. The states are set before SubscribeMainTab runs, so OnDrivingCheck is not yet
    // attached to these buttons.
    const bool first = draftSides->GetDrivingSide() == 1;
    if (sides_[0].driving) sides_[0].driving->SetState(first ? QARDlgCheck : QARDlgUncheck, 0);
    if (sides_[1].driving) sides_[1].driving->SetState(first ? QARDlgUncheck : QARDlgCheck, 0);
  }
  if (neutral) {
    separator4_ = ChildControl<QARDlgSeparator>(mainTabFrame_, "Separator4", kMorePartPanelSeparatorStyle);
    facesList_ = ChildControl<QARZVNUISelectorMulti>(mainTabFrame_, "FacesSelectorList", kMorePartPanelSelectorStyle);
    SetMenu(facesList_, false);
    if (facesList_) facesList_->SetTitle(Text("DraftFaces", "Draft faces"));
    facesLabel_ = ChildControl<QARDlgLabel>(mainTabFrame_, "FacesLabel");
    // In neutral mode a method that is not fitted is independent, so the check belongs to that one
    // alone.
    if (code != kFitted) byNeutralCheck_ = ChildControl<QARDlgCheckButton>(mainTabFrame_, "ByNeutralCheck");
    if (byNeutralCheck_ && facesList_) {
      const bool byNeutral = draftSides->GetSelectionByNeutral() == 1;
      byNeutralCheck_->SetState(byNeutral ? QARDlgCheck : QARDlgUncheck, 0);
      // When the faces are chosen by the neutral elements the list takes no picks, and
      // UpdateOKSensitivity accepts it empty.
      facesList_->SetSensitivity(byNeutral ? QARDlgDisable : QARDlgEnable);
    }
  }
  // Hidden labels that take rows below the last control. In reflect mode the independent method
  // has 10 rows of controls and 7 spacers, and driving/driven 11 and 6, which makes 17 rows both
  // times. The count must not go past 9, the size of both names and spacers_.
  const int spacers = code == kFitted ? 9 : !neutral && code == kDrivingDriven ? 6 : !neutral ? 7 : 0;
  static const char* const names[] = {"UnvisibleLab1", "UnvisibleLab2", "UnvisibleLab3",
                                      "UnvisibleLab4", "UnvisibleLab5", "UnvisibleLab6",
                                      "UnvisibleLab7", "UnvisibleLab8", "UnvisibleLab9"};
  for (int i = 0; i < spacers; ++i) spacers_[i] = ChildControl<QARDlgLabel>(mainTabFrame_, names[i]);
}

void QARPrtDraftBSPanel::BuildNeutralSide(int side, int neutral, int code, int draftType) {
  QARIPrtDraft_var draftSides(draft_);
  // side has to be 1 or 2, as it picks the index side - 1.
  Side& controls = sides_[side - 1];
  if (side == 1)
    controls.separator = ChildControl<QARDlgSeparator>(mainTabFrame_, "Separator2", kMorePartPanelSeparatorStyle);
  controls.neutrals = ChildControl<QARZVNUISelectorMulti>(
      mainTabFrame_, side == 1 ? "Neutrals1SelectorList" : "Neutrals2SelectorList", kMorePartPanelSelectorStyle);
  // The plane menu needs three things at once: a draft in neutral mode, faces not chosen by the
  // neutral elements, and the independent method. If one fails, the list has the remove entry
  // alone.
  SetMenu(controls.neutrals, draftType == 0 && draftSides->GetSelectionByNeutral() == 0 && code == kIndependent);
  if (controls.neutrals) controls.neutrals->SetTitle(Text("NeutralElements", "Neutral elements"));
  controls.neutralsLabel = ChildControl<QARDlgLabel>(mainTabFrame_, side == 1 ? "Neutrals1Label" : "Neutrals2Label");
  // In the other combinations propagation stays null, as DestroyMainTab left it, and layout and
  // subscription pass over it.
  if (neutral && code == kIndependent) {
    controls.propagation =
        ChildControl<QARDlgCheckButton>(mainTabFrame_, side == 1 ? "NeutralProp1Check" : "NeutralProp2Check");
    if (controls.propagation)
      controls.propagation->SetState(draftSides->GetNeutralPropagation(side) == 1 ? QARDlgCheck : QARDlgUncheck, 0);
  }
  // Each side edits the parameter of its own number. Side 1's is the one the other methods show as
  // the basic angle.
  if (code == kIndependent) {
    controls.angleEditor = Editor(mainTabFrame_, side == 1 ? "DraftBSMain1stSideAngle" : "DraftBSMain2ndSideAngle",
                                  draft_->GetAngleParameter(side));
    controls.angleLabel =
        ChildControl<QARDlgLabel>(mainTabFrame_, side == 1 ? "1stSideAngleLabel" : "2ndSideAngleLabel");
  }
  if (code == kDrivingDriven)
    controls.driving = ChildControl<QARDlgCheckButton>(mainTabFrame_, side == 1 ? "1stSideCheck" : "2ndSideCheck");
  // Side 2's separator is made at the end of side 1's turn, and side 2's own turn leaves it alone.
  // Both still end up in their own Side, where LayoutMainTab looks for them.
  if (side == 1)
    sides_[1].separator = ChildControl<QARDlgSeparator>(mainTabFrame_, "Separator3", kMorePartPanelSeparatorStyle);
}

void QARPrtDraftBSPanel::LayoutMainTab(int neutral, int code) {
  if (!mainTabFrame_ || !mainTabPage_) return;
  mainTabPage_->SetVerticalAttachment(0, QARDlgTopOrLeft, {mainTabFrame_});
  mainTabPage_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {mainTabFrame_});
  int row = 0;
  // The row moves on only when something is placed, so controls the tab lacks leave no gap. A
  // label without its control, or the reverse, is not placed at all. In the fitted reflect tab the
  // basic angle takes row 0, the parting field row 1 and side 2's neutral list row 8.
  auto pair = [&row](QARDialog* label, QARDialog* control, int controlCell) {
    if (!label || !control) return;
    PlaceOnGrid({{label, row, 0, kLabelCell}, {control, row, 1, controlCell}});
    ++row;
  };
  auto full = [&row](QARDialog* control, int span) {
    if (!control) return;
    PlaceOnGrid({{control, row, 0, kFillCell, 1, span}});
    ++row;
  };
  if (code != kIndependent) pair(basicAngleLabel_, basicAngleEditor_, kLabelCell);
  pair(partingLabel_, partingField_, kFillCell);
  full(separator1_, 3);
  pair(pullDirLabel_, pullDirField_, kFillCell);
  full(byRefCheck_, 2);
  for (Side& side : sides_) {
    full(side.separator, 3);
    pair(side.neutralsLabel, side.neutrals, kFillCell);
    if (neutral && code == kIndependent) full(side.propagation, 3);
    if (code == kIndependent) pair(side.angleLabel, side.angleEditor, kLabelCell);
    if (code == kDrivingDriven) full(side.driving, 3);
  }
  if (neutral) {
    full(separator4_, 3);
    pair(facesLabel_, facesList_, kFillCell);
    full(byNeutralCheck_, 2);
  }
  for (int k = 0; k < 9; ++k)
    if (spacers_[k]) {
      // row now stands at the first free row and no longer moves, so spacer k goes to row + k. In
      // the fitted neutral tab the controls fill rows 0 to 10 and the nine spacers rows 11 to 19.
      PlaceOnGrid({{spacers_[k], row + k, 0, kFillCell, 1, 3}});
      spacers_[k]->SetVisibility(QARDlgHide);
    }
  // The two adjustments go with the fitted method alone. The More tab is not rebuilt, so its
  // controls are shown or hidden here instead.
  const int adjustments = code == kFitted ? QARDlgShow : QARDlgHide;
  // The two groups are tested apart because an editor is null when its parameter is. The separator
  // belongs to both, so one complete group is enough to show or hide it.
  if (adjustmentLabel_ && adjustmentEditor_ && moreSeparator_)
    for (QARDialog* control : {static_cast<QARDialog*>(adjustmentLabel_), static_cast<QARDialog*>(adjustmentEditor_),
                               static_cast<QARDialog*>(moreSeparator_)})
      control->SetVisibility(adjustments);
  if (partingAdjustmentLabel_ && partingAdjustmentEditor_ && moreSeparator_)
    for (QARDialog* control :
         {static_cast<QARDialog*>(partingAdjustmentLabel_), static_cast<QARDialog*>(partingAdjustmentEditor_),
          static_cast<QARDialog*>(moreSeparator_)})
      control->SetVisibility(adjustments);
}

void QARPrtDraftBSPanel::SubscribeMainTab() {
  using P = QARPrtDraftBSPanel;
  // Runs after each build because the controls are new objects without callbacks. A null one does
  // not belong to this mode and method.
  const char* modify = QARDlgCheckButton::GetChkBModifyNotification();
  const char* click = QARZVNUISelector::GetActivateNotification();
  if (byRefCheck_) AddAnalyseNotificationCB(byRefCheck_, modify, &P::OnByRefCheck, nullptr);
  if (sides_[0].propagation) AddAnalyseNotificationCB(sides_[0].propagation, modify, &P::OnPropagation1Check, nullptr);
  if (sides_[0].driving) AddAnalyseNotificationCB(sides_[0].driving, modify, &P::OnFirstSideCheck, nullptr);
  if (sides_[1].propagation) AddAnalyseNotificationCB(sides_[1].propagation, modify, &P::OnPropagation2Check, nullptr);
  if (sides_[1].driving) AddAnalyseNotificationCB(sides_[1].driving, modify, &P::OnSecondSideCheck, nullptr);
  if (byNeutralCheck_) AddAnalyseNotificationCB(byNeutralCheck_, modify, &P::OnByNeutralCheck, nullptr);
  if (partingField_) AddAnalyseNotificationCB(partingField_, click, &P::OnPartingSelect, nullptr);
  if (pullDirField_) AddAnalyseNotificationCB(pullDirField_, click, &P::OnPullDirSelect, nullptr);
  // Each list has its own select handler, while removal and replacement share one handler for all
  // three. The field code goes along as callback data and tells those handlers which list they
  // serve.
  struct ListCallbacks {
    QARZVNUISelectorMulti* list;
    void (P::*select)(QARCommand*, QARNotification*, void*);
    int field;
  };
  for (const ListCallbacks& entry : {ListCallbacks{sides_[0].neutrals, &P::OnNeutrals1Select, DraftBSNeutrals1Field},
                                     ListCallbacks{sides_[1].neutrals, &P::OnNeutrals2Select, DraftBSNeutrals2Field},
                                     ListCallbacks{facesList_, &P::OnFacesSelect, DraftBSFacesField}}) {
    // Skips the faces list in reflect mode, which has none.
    if (!entry.list) continue;
    AddAnalyseNotificationCB(entry.list, click, entry.select, nullptr);
    AddAnalyseNotificationCB(entry.list, QARZVNUIRemoveNotification::ClassName(), &P::OnListRemove,
                             DraftBSFieldData(entry.field));
    AddAnalyseNotificationCB(entry.list, QARZVNUIReplaceNotification::ClassName(), &P::OnListReplace,
                             DraftBSFieldData(entry.field));
  }
}

void QARPrtDraftBSPanel::Set3DLabelTexts() {
  // Each selector's 3D label takes the title of the label beside it in the panel. The keys are
  // paths of control names from the dialog's root, so a control that is renamed or moved to
  // another frame needs its key changed here and in the catalogue. OnMethodSelect calls this after
  // each rebuild, since the new selectors have no text yet.
  struct Label {
    QARZVNUISelector* selector;
    const char* key;
  };
  for (const Label& label :
       {Label{pullDirField_, "FrmRoot.FrmMain.TabContainer.MainTabPage.MainTabFrame.MainPullDirLabel.Title"},
        Label{sides_[0].neutrals, "FrmRoot.FrmMain.TabContainer.MainTabPage.MainTabFrame.Neutrals1Label.Title"},
        Label{sides_[1].neutrals, "FrmRoot.FrmMain.TabContainer.MainTabPage.MainTabFrame.Neutrals2Label.Title"},
        Label{facesList_, "FrmRoot.FrmMain.TabContainer.MainTabPage.MainTabFrame.FacesLabel.Title"},
        Label{limitingList_, "FrmRoot.FrmMain.TabContainer.MoreTabPage.LimitingLabel.Title"},
        Label{partingField_, "FrmRoot.FrmMain.TabContainer.MainTabPage.MainTabFrame.MainPartingLabel.Title"}})
    if (label.selector) label.selector->Set3DLabelText(QARMsgCatalog::BuildMessage(kDraftBSPanelCatalog, label.key));
}

// ---------------------------------------------------------------------------------------------
// The controls' notifications
// ---------------------------------------------------------------------------------------------
void QARPrtDraftBSPanel::OnFirstSideCheck(QARCommand*, QARNotification*, void*) {
  // The button the user touched goes first, the one to bring in line second.
  OnDrivingCheck(sides_[0].driving, sides_[1].driving, true);
}

void QARPrtDraftBSPanel::OnSecondSideCheck(QARCommand*, QARNotification*, void*) {
  OnDrivingCheck(sides_[1].driving, sides_[0].driving, false);
}

// The side whose check ends checked drives; the other check follows.
void QARPrtDraftBSPanel::OnDrivingCheck(QARDlgCheckButton* changed, QARDlgCheckButton* other, bool firstSide) {
  const bool checked = classicpanel::IsChecked(changed);
  // Side 1 drives if its own check is on or side 2's is off. Unchecking side 2 gives checked false
  // and firstSide false, which are equal, so side 1 drives; unchecking side 1 gives false against
  // true, so side 2 does.
  if (checked == firstSide)
    Notify(new QARPrtDrivingNotification());
  else
    Notify(new QARPrtDriving2Notification());
  // The other check takes the opposite state, so one side still drives after the user unchecks the
  // driving one.
  if (other) other->SetState(checked ? QARDlgUncheck : QARDlgCheck, 0);
  // The method is passed as a constant because these checks exist for driving/driven alone.
  RefreshPicture(IsNeutralMode() ? 1 : 0, kDrivingDriven);
  UpdateOKSensitivity();
}

void QARPrtDraftBSPanel::OnPropagation1Check(QARCommand*, QARNotification*, void*) {
  // The new state travels as the notification's type, not as a value, and each side has its own
  // pair of types. The index read here and the types sent must therefore be for the same side.
  if (classicpanel::IsChecked(sides_[0].propagation))
    Notify(new QARPrtNeutrals1PropagationNotification());
  else
    Notify(new QARPrtNeutrals1NoPropagationNotification());
  UpdateOKSensitivity();
}

void QARPrtDraftBSPanel::OnPropagation2Check(QARCommand*, QARNotification*, void*) {
  if (classicpanel::IsChecked(sides_[1].propagation))
    Notify(new QARPrtNeutrals2PropagationNotification());
  else
    Notify(new QARPrtNeutrals2NoPropagationNotification());
  UpdateOKSensitivity();
}

// Unchecked, the pulling direction leaves its reference; the check comes back only with one.
void QARPrtDraftBSPanel::OnByRefCheck(QARCommand*, QARNotification*, void*) {
  // Checking sends nothing. After an uncheck the button is disabled, because no reference is left
  // to return to; UpdateSelectors checks and enables it again once the draft has a pulling
  // direction element.
  if (byRefCheck_ && !classicpanel::IsChecked(byRefCheck_)) {
    Notify(new QARPrtControledByRefNotification());
    byRefCheck_->SetSensitivity(QARDlgDisable);
  }
  UpdateOKSensitivity();
}

void QARPrtDraftBSPanel::OnByNeutralCheck(QARCommand*, QARNotification*, void*) {
  QARIPrtDraft_var draftSides(draft_);
  // -1 stands for no draft; it is not the neutral mode 0, so the lists then get no plane menu.
  const int draftType = draftSides ? draftSides->GetMode(1) : -1;
  if (!classicpanel::IsChecked(byNeutralCheck_)) {
    // With the faces picked by hand again, the plane menu comes back for a draft in neutral mode
    // and the faces list is enabled below.
    for (Side& side : sides_) SetMenu(side.neutrals, draftType == 0);
    Notify(new QARPrtNoSelectionByNeutralNotification());
    if (facesList_) facesList_->SetSensitivity(QARDlgEnable);
  } else {
    // The reverse case: the neutral lists keep the remove entry alone, the same rule
    // BuildNeutralSide applies at the next rebuild.
    if (sides_[0].neutrals && sides_[1].neutrals)
      for (Side& side : sides_) SetMenu(side.neutrals, false);
    Notify(new QARPrtSelectionByNeutralNotification());
    if (facesList_) facesList_->SetSensitivity(QARDlgDisable);
  }
}

void QARPrtDraftBSPanel::OnPartingSelect(QARCommand*, QARNotification*, void*) {
  // Two notifications, the field's and then the Main tab's, as OnLimitingSelect sends the field's
  // and then the More tab's.
  Notify(new QARPrtPartElemNotification());
  Notify(new QARPrtDraftBSMainNotification());
}

void QARPrtDraftBSPanel::OnPullDirSelect(QARCommand*, QARNotification*, void*) {
  // Like the handlers of the neutral and faces lists below, this one just reports which field was
  // activated. The elements come from the draft, the next time UpdateSelectors runs.
  Notify(new QARPrtPullDirNotification());
}

void QARPrtDraftBSPanel::OnNeutrals1Select(QARCommand*, QARNotification*, void*) {
  Notify(new QARPrtNeutralNotification());
}

void QARPrtDraftBSPanel::OnNeutrals2Select(QARCommand*, QARNotification*, void*) {
  Notify(new QARPrtNeutral2Notification());
}

void QARPrtDraftBSPanel::OnFacesSelect(QARCommand*, QARNotification*, void*) {
  Notify(new QARPrtSupportNotification());
}

void QARPrtDraftBSPanel::OnListRemove(QARCommand*, QARNotification* notification, void* data) {
  // Unpacks the field code that SubscribeMainTab put in the callback data.
  RemoveFromField(notification, DraftBSFieldOf(data));
}

void QARPrtDraftBSPanel::OnListReplace(QARCommand*, QARNotification* notification, void* data) {
  const int field = DraftBSFieldOf(data);
  // SubscribeMainTab registers this handler for the faces and the two neutral lists, so the last
  // branch means side 2. The limiting list has its own handler, OnLimitingReplace. A further list
  // registered here would need its own branch, or its selection would be read from side 2's list.
  QARZVNUISelectorMulti* list = field == DraftBSFacesField       ? facesList_
                                : field == DraftBSNeutrals1Field ? sides_[0].neutrals
                                                                 : sides_[1].neutrals;
  ReplaceInField(notification, list, field);
}
