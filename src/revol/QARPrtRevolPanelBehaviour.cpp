// The revolution panel at run time: its initialisation from the revolution, what each control does
// to the revolution and tells the definition command, the rules that show, hide, enable and disable
// the limit, axis, side and thin controls, and the callbacks that follow the revolution's model.
#include <initializer_list>

#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/panels/ControlCallbackTable.h"
#include "framework/sketchbased/ClassicPanelControls.h"
#include "framework/sketchbased/LimitKindCombo.h"
#include "framework/sketchbased/LimitKindNotifications.h"
#include "framework/sketchbased/SelectorField.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/revol.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "revol/QARIPrtRevolAuto.h"
#include "revol/QARPrtModifyRevolCom.h"
#include "revol/QARPrtRevolPanel.h"
#include "revol/RevolReverseSideMode.h"

// The sketch-based panels' own tools and styles.
using namespace classicpanel;

namespace {

constexpr int kFieldProfile = 1;
constexpr int kFieldAxis = 2;
constexpr int kFieldEndElement = 3;
constexpr int kFieldStartElement = 4;
// The toolkit's line style of a text that stands in a selector list for no element.
constexpr int kPlaceholderLineStyle = 0x80;
// The editor's parameter binding option.
constexpr int kBindOption = 10000;

// Separates the kinds that need a limiting element from the rest. The answer decides whether the
// element field is shown, whether its menu is replaced and whether the shape update has to wait.
bool IsUpToElement(int kind) { return kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Initialisation
// ---------------------------------------------------------------------------------------------
void QARPrtRevolPanel::Initialize() {
  // SetRevol must have supplied a revolution, otherwise nothing is built and the panel stays
  // unshown. The controls are built first, then filled, then tied to the model, and the panel
  // appears last, so the user does not see it half set.
  if (!QARIRevol_var(feature_)) return;
  BuildLayout();
  if (IsUpToLayout()) {
    InitializeUpToLimit(end_, 1);
    InitializeUpToLimit(start_, 2);
  }
  RefreshProfile();
  RefreshAxis();
  ManageModelCB(1);
  SetVisibility(QARDlgShow);
}

void QARPrtRevolPanel::InitializeUpToLimit(UpToLimit& limit, int index) {
  // The combo is set first because the adaptation reads the kind back from it. The element comes
  // after the adaptation, which empties the selector; in the opposite order the field would end up
  // blank.
  const int kind = QARIRevol_var(feature_)->GetLimitType(index);
  if (index == 1) {
    SetEndTypeSelect(kind);
    AdaptToEndType();
  } else {
    SetStartTypeSelect(kind);
    AdaptToStartType();
  }
  if (IsUpToElement(kind)) ShowLimitElement(limit, index);
  // This tests the kind stored in the revolution, whereas the adaptation just above used the kind
  // the combo reports. The offset is therefore available for a kind other than the angle even when
  // the combo has no line for it.
  if (kind != PrtLimitDimension) SetControlsSensitivity({limit.offsetFrame}, QARDlgEnable);
}

void QARPrtRevolPanel::SetFatherCommand(QARCommand* command) {
  QARPrtDialog::SetFatherCommand(command);
  SetFather(command);
}

void QARPrtRevolPanel::SetRevol(QARISpecObject_var revolution) {
  // The callbacks go before the old revolution is let go. Passing a revolution registers nothing
  // by itself; Initialize does that once the layout is known.
  if (!revolution) ManageModelCB(0);
  feature_ = revolution;
}

void QARPrtRevolPanel::SetProfile(const QARISpecObject_var& profile) {
  if (profileSelector_) profileSelector_->SetFeatureProfile(profile.get());
}

// Fields 3 and 4 need the up-to layout, where their selectors exist. In the plain layout, or for
// an unknown number, the selector stays null and the call has no effect.
void QARPrtRevolPanel::ManageSelectorFocus(int field, int on) {
  SelectorField* selector = nullptr;
  if (field == kFieldProfile) selector = profileSelector_;
  if (field == kFieldAxis) selector = axisSelector_;
  if (IsUpToLayout() && field == kFieldEndElement) selector = end_.selector;
  if (IsUpToLayout() && field == kFieldStartElement) selector = start_.selector;
  if (!selector) return;
  if (on != 0)
    selector->SetSelect();
  else
    selector->ClearSelect();
}

// ---------------------------------------------------------------------------------------------
// Limit kinds
// ---------------------------------------------------------------------------------------------
void QARPrtRevolPanel::SetEndTypeSelect(int kind) { LimitKindCombo::Select(end_.combo, GetStyleManager(), 1, kind); }
int QARPrtRevolPanel::GetEndTypeSelect() { return LimitKindCombo::Selected(end_.combo, GetStyleManager(), 1); }
void QARPrtRevolPanel::SetStartTypeSelect(int kind) {
  LimitKindCombo::Select(start_.combo, GetStyleManager(), 2, kind);
}
int QARPrtRevolPanel::GetStartTypeSelect() { return LimitKindCombo::Selected(start_.combo, GetStyleManager(), 2); }

// The kind comes from the combo and not from the revolution, so a caller has to select the combo's
// line before asking for the adaptation.
void QARPrtRevolPanel::AdaptToEndType() { AdaptToLimitType(end_, GetEndTypeSelect()); }
void QARPrtRevolPanel::AdaptToStartType() { AdaptToLimitType(start_, GetStartTypeSelect()); }

namespace {

// What the toolkit's replacement keeping the attachments does: replacement takes every place of
// replaced in the frame's grid, and replaced leaves it.
void ReplaceKeepAttachments(QARDlgFrame* frame, QARDialog* replaced, QARDialog* replacement) {
  if (!frame || !replaced || !replacement) return;
  // The replaced control is the reference for the new position, so both insertions come before the
  // removals. Taking it out first would lose the place to insert at.
  frame->InsertAlongHorizontalTab(replacement, replaced);
  frame->InsertAlongVerticalTab(replacement, replaced);
  frame->RemoveAlongHorizontalTab(replaced);
  frame->RemoveAlongVerticalTab(replaced);
}

}  // namespace

// Up to next or last needs neither an angle nor an element; up to a plane or a surface shows the
// element field in the angle's place; an angle shows the angle. The offset counts for every kind
// but the angle.
void QARPrtRevolPanel::AdaptToLimitType(UpToLimit& limit, int kind) {
  if (!IsUpToLayout()) return;
  // The element shown belonged to the former kind, so the field is emptied on each adaptation in
  // the up-to layout. A caller that wants an element displayed calls ShowLimitElement afterwards.
  if (limit.selector) limit.selector->SetFeature(nullptr, 1, QARUnicodeString());
  // Both visibilities are read before anything is changed, and a control that does not exist
  // counts as hidden. They tell the branches below whether a swap is needed.
  const bool selectorHidden = !limit.selector || limit.selector->GetVisibility() != QARDlgShow;
  const bool editorHidden = !limit.angleEditor || limit.angleEditor->GetVisibility() != QARDlgShow;
  if (kind == PrtLimitUpToNext || kind == PrtLimitUpToLast || kind == PrtLimitUpToNextPocket) {
    SetControlsVisibility({limit.selector, limit.angleEditor}, QARDlgHide);
  } else if (IsUpToElement(kind)) {
    // Going from up to plane to up to surface finds the selector already in the cell, so the grid
    // is left alone. From an angle the selector is hidden and takes the editor's place.
    if (selectorHidden) {
      ReplaceKeepAttachments(limit.inputFrame, limit.angleEditor, limit.selector);
      SetControlsVisibility({limit.selector}, QARDlgShow);
      SetControlsVisibility({limit.angleEditor}, QARDlgHide);
    }
  } else if (editorHidden) {
    // This branch takes the angle and whatever kind the tests above did not name. With -1, the
    // combo's answer for no matching line, the editor appears, but the lines below grey it and
    // enable the offset.
    ReplaceKeepAttachments(limit.inputFrame, limit.selector, limit.angleEditor);
    SetControlsVisibility({limit.selector}, QARDlgHide);
    SetControlsVisibility({limit.angleEditor}, QARDlgShow);
  }
  // Exactly one of the two is usable: the angle editor for an angle, the offset frame for the
  // other kinds.
  SetControlsSensitivity({limit.angleEditor}, kind == PrtLimitDimension ? QARDlgEnable : QARDlgDisable);
  SetControlsSensitivity({limit.offsetFrame}, kind == PrtLimitDimension ? QARDlgDisable : QARDlgEnable);
}

void QARPrtRevolPanel::ShowLimitElement(UpToLimit& limit, int index) {
  // The revolution is used untested here, so callers check it first, as Initialize and
  // UpdateLimitInit do. A null element goes to the selector in the same way as AdaptToLimitType
  // clears it.
  if (!limit.selector) return;
  QARISpecObject_var element = QARIRevol_var(feature_)->GetLimitingElement(index);
  limit.selector->SetFeature(element.get(), 1, QARUnicodeString());
}

void QARPrtRevolPanel::ModifyEndType(QARCommand*, QARNotification*, void*) { ModifyLimitType(end_, 1); }
void QARPrtRevolPanel::ModifyStartType(QARCommand*, QARNotification*, void*) { ModifyLimitType(start_, 2); }

// A revolution made before the up-to limits existed gets its limits first. An element kind waits
// for its element before the shape can be updated.
void QARPrtRevolPanel::ModifyLimitType(UpToLimit& limit, int index) {
  QARIRevol_var revol(feature_);
  if (!revol) return;
  // The comparison is with E_FAIL exactly, so another result, even another failure code, creates
  // no limits.
  if (QARIPrtRevol_var modeled(feature_); modeled && modeled->AreLimitsReady() == E_FAIL) {
    revol->CreateLimits();
    // Before the limits existed, the offset editors were bound to the angle parameters as a
    // fallback. They must move to the new offsets, or an offset typed by the user would change the
    // angle.
    RebindOffsetEditors();
    // The earlier registration had no limits to follow. Running it again ties the type and element
    // callbacks to the ones just created.
    ManageModelCB(1);
  }
  const int kind = index == 1 ? GetEndTypeSelect() : GetStartTypeSelect();
  // The notification is made before the limit's kind is written, so a kind that has none leaves
  // the revolution's kind as it was.
  QARNotification* notification = NewLimitKindNotification(index, kind);
  if (!notification) return;
  // On a groove, up to next is stored as its pocket variant, while the notification and the tests
  // below keep the kind read from the combo. The controls are not rearranged here; that happens in
  // UpdateLimitType when the limit announces its new type.
  revol->SetLimitType(index, kind == PrtLimitUpToNext && QARIGroove_var(feature_) ? PrtLimitUpToNextPocket : kind);
  if (IsUpToElement(kind) && limit.selector) limit.selector->SetContextualMenu(LimitKindCombo::ElementMenu(kind));
  // The command is told after the new kind is stored, so a handler that reads the revolution finds
  // it there.
  _Send(notification);
  if (!IsUpToElement(kind)) UpdateShape();
}

void QARPrtRevolPanel::RebindOffsetEditors() {
  QARIRevol_var revol(feature_);
  if (!revol) return;
  for (UpToLimit* limit : {&end_, &start_}) {
    QARIPrtAngularLimit_var angular(limit == &end_ ? revol->GetFirstLimit() : revol->GetSecondLimit());
    QARIQvoParm_var offset;
    // A limit that has no offset leaves its editor on the parameter it already shows.
    if (angular && SUCCEEDED(angular->GetOffset(offset)) && offset && limit->offsetEditor)
      limit->offsetEditor->SetParameter(offset, kBindOption);
  }
}

// ---------------------------------------------------------------------------------------------
// Profile, axis and side
// ---------------------------------------------------------------------------------------------
void QARPrtRevolPanel::RefreshProfile() {
  if (QARIRevol_var revol(feature_); revol) {
    QARISpecObject_var profileObject = revol->GetProfile();
    QARIPrtProfile_var profile(profileObject);
    // Two or more elements show the profile object itself, and a single one is examined further.
    // With no element the field is left as it stands, since neither branch below applies.
    const int count = profile ? profile->GetElementCount() : 0;
    if (profileSelector_ && count >= 2) {
      profileSelector_->SetFeature(profileObject.get(), 1, QARUnicodeString());
    } else if (profileSelector_ && count == 1) {
      QARISpecObject_var element = profile->GetElement(1);
      if (QARIMfBRep_var(element)) {
        // A face: the field names the profile, the 3D label sits on the face.
        profileSelector_->SetFeature(profileObject.get(), 1, QARUnicodeString());
        // The former label is removed first, so that the profile does not end up labelled at two
        // places.
        if (prt_ui_modification != 0) {
          profileSelector_->Remove3DLabel();
          profileSelector_->Set3DLabel(element.get(), 1);
        }
      } else if (element) {
        profileSelector_->SetFeature(element.get(), 1, QARUnicodeString());
      }
    }
    // This can change the revolution as well as the controls: a surface profile has its thin
    // options switched off there. A refresh of the profile is therefore not purely a matter of
    // display.
    RefreshThinOptions();
  }
  RefreshReverseSide();
}

// A sketch's own axis has no element to show: the field says so in words.
void QARPrtRevolPanel::RefreshAxis() {
  QARIPrtRevol_var modeled(feature_);
  // A feature without the interface counts as having no valid axis, which shows the warning and
  // disables the reverse button.
  const bool valid = modeled && modeled->HasValidAxis();
  QARISpecObject_var shown;
  if (QARIRevol_var revol(feature_); valid && revol) shown = revol->GetAxisToShow();
  SetControlsVisibility({axisWarningIcon_}, valid ? QARDlgHide : QARDlgShow);
  SetControlsSensitivity({reverseDirButton_}, valid ? QARDlgEnable : QARDlgDisable);
  if (!axisSelector_) return;
  axisSelector_->SetFeature(shown.get(), 1, QARUnicodeString());
  // Three outcomes are possible: an element is shown by the selector, a valid axis without an
  // element goes on to the text below, and an invalid axis leaves the field empty beside its
  // warning.
  if (shown || !valid || !axisSelector_->GetEditor()) return;
  QARUnicodeString text("Sketch Axis");
  GetResourceValueFromKey("SketchAxis", text);
  // The text is written straight into the selector's list, after SetFeature has been given the
  // null element, so that the placeholder is the last thing put in the field.
  axisSelector_->GetEditor()->SetLine(text, 0, kPlaceholderLineStyle);
}

void QARPrtRevolPanel::RefreshReverseSide() {
  if (!reverseSideButton_) return;
  // The mode is kept because PushReverseSide decides from it what to flip. It has to be refreshed
  // whenever the profile or the axis changes.
  reverseSideMode_ = RevolReverseSideMode(feature_.get());
  reverseSideButton_->SetSensitivity(reverseSideMode_ != 0 ? QARDlgEnable : QARDlgDisable);
}

// The axis is refreshed with the profile because a sketch may supply its own axis, so a change of
// profile can change what the axis field shows.
void QARPrtRevolPanel::UpdateProfile() {
  RefreshProfile();
  RefreshAxis();
}

void QARPrtRevolPanel::UpdateAxis() {
  // The side mode depends partly on where the contour lies relative to the axis, so a new axis can
  // enable or disable the side button.
  RefreshReverseSide();
  RefreshAxis();
}

// These four handlers change neither the revolution nor the controls. They tell the command which
// field was used, and the selection work is left to it.
void QARPrtRevolPanel::ModifyProfile(QARCommand*, QARNotification*, void*) { _Send(new QARPrtProfileNotification()); }
void QARPrtRevolPanel::ModifyEndSel(QARCommand*, QARNotification*, void*) { _Send(new QARPrtEndSelNotification()); }
void QARPrtRevolPanel::ModifyStartSel(QARCommand*, QARNotification*, void*) { _Send(new QARPrtStartSelNotification()); }
void QARPrtRevolPanel::ModifyAxisSel(QARCommand*, QARNotification*, void*) { _Send(new QARPrtAxisSelNotification()); }

void QARPrtRevolPanel::PushReverseDir(QARCommand*, QARNotification*, void*) {
  QARIPrtRevDirAxis_var axis(feature_);
  if (!axis) return;
  // The direction is reversed before the command hears of it. The notification goes out even when
  // the axis is invalid, but the shape is recomputed just for a valid one.
  axis->Reverse();
  _Send(new QARPrtAxisRevNotification());
  if (QARIPrtRevol_var modeled(feature_); modeled && modeled->HasValidAxis())
    UpdateCurrentShape<QARPrtModifyRevolCom>();
}

void QARPrtRevolPanel::PushReverseSide(QARCommand*, QARNotification*, void*) {
  QARIRevol_var revol(feature_);
  if (!revol) return;
  // Mode 1 changes the sign of the side, so 1 becomes -1 and back. Mode 2 toggles a flag by
  // subtraction, 1 - 0 = 1 and 1 - 1 = 0. The stored mode decides which one applies, so at most
  // one of them runs.
  if (reverseSideMode_ == 1) revol->SetSide(-revol->GetSide());
  if (reverseSideMode_ == 2) revol->SetOuterSide(1 - revol->IsOuterSide());
  UpdateShape();
  if (auto* command = CurrentDefinitionCommand<QARPrtModifyRevolCom>()) command->UpdatePanelButtons();
}

// ---------------------------------------------------------------------------------------------
// Thin options
// ---------------------------------------------------------------------------------------------
void QARPrtRevolPanel::ModifyThinCheck(QARCommand*, QARNotification*, void*) {
  QARIRevol_var revol(feature_);
  // The thin controls are missing when the revolution gave no thickness parameters. The test
  // covers the whole set, so the code below can use them freely.
  if (!revol || !thinCheck_ || !thickness1Label_ || !thickness2Label_ || !thickness1Editor_ || !thickness2Editor_ ||
      !fiberCheck_ || !mergeCheck_)
    return;
  if (IsChecked(thinCheck_)) {
    // The second thickness editor is left out here because its state depends on the neutral fibre,
    // which is read after the revolution has become thin.
    SetControlsSensitivity({thickness1Label_, thickness1Editor_, thickness2Label_, fiberCheck_, mergeCheck_},
                           QARDlgEnable);
    SetMoreVisibility(2);
    try {
      // SetThin can throw a QARError pointer, which is reported through the current command. The
      // sensitivity line is then skipped, but the command is still told below.
      revol->SetThin(1);
      SetControlsSensitivity({thickness2Editor_}, revol->IsNeutralFiber() ? QARDlgDisable : QARDlgEnable);
    } catch (QARError* error) {
      ShowErrorInCurrentCommand(error);
    }
  } else {
    revol->SetThin(0);
    SetControlsSensitivity(
        {thickness1Label_, thickness1Editor_, thickness2Label_, thickness2Editor_, fiberCheck_, mergeCheck_},
        QARDlgDisable);
    SetMoreVisibility(4);
  }
  if (auto* command = CurrentDefinitionCommand<QARPrtModifyRevolCom>()) command->UpdateThinCheck();
}

// With the neutral fibre the second thickness follows the first.
void QARPrtRevolPanel::ModifyNeutralFiber(QARCommand*, QARNotification*, void*) {
  QARIRevol_var revol(feature_);
  if (!revol || !fiberCheck_ || !thickness2Label_ || !thickness2Editor_) return;
  const bool neutral = IsChecked(fiberCheck_);
  // The revolution is changed before the command is called, so that UpdateNeutralFiber works from
  // the new value.
  revol->SetNeutralFiber(neutral ? 1 : 0);
  SetControlsSensitivity({thickness2Label_, thickness2Editor_}, neutral ? QARDlgDisable : QARDlgEnable);
  if (auto* command = CurrentDefinitionCommand<QARPrtModifyRevolCom>()) command->UpdateNeutralFiber();
}

void QARPrtRevolPanel::ModifyMergeThin(QARCommand*, QARNotification*, void*) {
  QARIRevol_var revol(feature_);
  if (!revol || !mergeCheck_) return;
  // Both the change and the command's update are inside the try, so an error from either is shown
  // to the user. If the change itself fails, the command is not called.
  try {
    revol->SetMergeEnd(IsChecked(mergeCheck_) ? 1 : 0);
    if (auto* command = CurrentDefinitionCommand<QARPrtModifyRevolCom>()) command->UpdateThinMerge();
  } catch (QARError* error) {
    ShowErrorInCurrentCommand(error);
  }
}

// A surface profile cannot be thin: its options go off on the revolution too, each change
// journalled as the user's own would be, so that a replayed macro finds the same revolution.
void QARPrtRevolPanel::RefreshThinOptions() {
  QARIRevol_var revol(feature_);
  if (!revol) return;
  QARIPrtRevol_var modeled(feature_);
  // Only S_OK means that thin is excluded. Another result, or a feature without the interface,
  // leaves the options available.
  if (!modeled || modeled->IsThinExcluded() != S_OK) {
    SetControlsSensitivity({thinCheck_}, QARDlgEnable);
    // With thin off, the options keep the greyed state they already have; just the check box is
    // enabled, so that the user can turn thin on.
    if (!revol->IsThin()) return;
    SetControlsSensitivity({thickness1Editor_, fiberCheck_, mergeCheck_}, QARDlgEnable);
    SetControlsSensitivity({thickness2Editor_}, revol->IsNeutralFiber() ? QARDlgDisable : QARDlgEnable);
    return;
  }
  SetControlsSensitivity({thickness1Editor_, thickness2Editor_, thinCheck_, fiberCheck_, mergeCheck_}, QARDlgDisable);
  // The journal may be null. The changes below are still made then, without being recorded.
  QARIPrtRevolAuto_var journal(feature_);
  // Each flag is tested before it is cleared, so an option that is already off produces no journal
  // entry. Running the refresh again on the same surface profile finds the three flags off and
  // records nothing more. The value is set first, so the entry is written with the new state in
  // place.
  if (revol->IsThin()) {
    revol->SetThin(0);
    if (journal) journal->JournalIsThin();
  }
  if (revol->IsNeutralFiber()) {
    revol->SetNeutralFiber(0);
    if (journal) journal->JournalNeutralFiber();
  }
  if (revol->IsMergeEnd()) {
    revol->SetMergeEnd(0);
    if (journal) journal->JournalMergeEnd();
  }
  // The boxes are cleared whatever the flags were, which keeps them in step with the revolution.
  // Controls that were not built are skipped.
  for (QARDlgCheckButton* check : {thinCheck_, fiberCheck_, mergeCheck_})
    if (check) check->SetState(QARDlgUncheck, 0);
}

// ---------------------------------------------------------------------------------------------
// Control callbacks
// ---------------------------------------------------------------------------------------------
void QARPrtRevolPanel::AttachControlCallbacks() {
  const char* check = QARDlgCheckButton::GetChkBModifyNotification();
  const char* push = QARDlgPushButton::GetPushBActivateNotification();
  const char* combo = QARDlgCombo::GetComboSelectNotification();
  const char* list = QARDlgSelectorList::GetListSelectNotification();
  const char* click = QARDlgSelectorList::GetListClickNotification();
  // The profile and axis callbacks sit on the selectors' inner lists, so a missing selector gives
  // a null list.
  QARDlgSelectorList* profileList = profileSelector_ ? profileSelector_->GetEditor() : nullptr;
  QARDlgSelectorList* axisList = axisSelector_ ? axisSelector_->GetEditor() : nullptr;
  // One table serves both layouts. In the plain layout the combos and limit lists are null, so the
  // helper has to cope with entries without a control. The axis list is bound to click as well as
  // selection, and both lead to the same handler.
  AddControlCallbacks(*this, {{end_.combo, combo, &QARPrtRevolPanel::ModifyEndType},
                              {end_.list, list, &QARPrtRevolPanel::ModifyEndSel},
                              {start_.combo, combo, &QARPrtRevolPanel::ModifyStartType},
                              {start_.list, list, &QARPrtRevolPanel::ModifyStartSel},
                              {profileList, list, &QARPrtRevolPanel::ModifyProfile},
                              {reverseDirButton_, push, &QARPrtRevolPanel::PushReverseDir},
                              {axisList, click, &QARPrtRevolPanel::ModifyAxisSel},
                              {axisList, list, &QARPrtRevolPanel::ModifyAxisSel},
                              {thinCheck_, check, &QARPrtRevolPanel::ModifyThinCheck},
                              {fiberCheck_, check, &QARPrtRevolPanel::ModifyNeutralFiber},
                              {mergeCheck_, check, &QARPrtRevolPanel::ModifyMergeThin},
                              {reverseSideButton_, push, &QARPrtRevolPanel::PushReverseSide}});
}

// ---------------------------------------------------------------------------------------------
// Model callbacks
// ---------------------------------------------------------------------------------------------
void QARPrtRevolPanel::ManageModelCB(int on) {
  // Turning off drops every model callback at once, whichever layout registered them, and does not
  // need the revolution.
  if (on == 0) {
    modelCallbacks_.RemoveAll();
    return;
  }
  QARIRevol_var revol(feature_);
  if (!revol) return;
  // The callback is tied to the profile object the revolution has at this moment, while the axis
  // event is awaited from the revolution itself.
  modelCallbacks_.Add(kProfileCB, revol->GetProfile().get(), QARPrtModifyProfileNotification::ClassName(),
                      [this] { UpdateProfile(); });
  modelCallbacks_.Add(kAxisCB, feature_.get(), QARPrtModifyAxisNotification::ClassName(), [this] { UpdateAxis(); });
  if (!IsUpToLayout()) return;
  // These may be null for a revolution made before limits existed. ModifyLimitType calls this
  // method again once it has created them.
  QARISpecObject_var first = revol->GetFirstLimit();
  QARISpecObject_var second = revol->GetSecondLimit();
  const char* type = QARPrtModifyTypeNotification::ClassName();
  const char* init = QARPrtModifyInitNotification::ClassName();
  modelCallbacks_.Add(kEndTypeCB, first.get(), type, [this] { UpdateLimitType(1); });
  modelCallbacks_.Add(kEndInitCB, first.get(), init, [this] { UpdateLimitInit(1); });
  modelCallbacks_.Add(kStartTypeCB, second.get(), type, [this] { UpdateLimitType(2); });
  modelCallbacks_.Add(kStartInitCB, second.get(), init, [this] { UpdateLimitInit(2); });
}

void QARPrtRevolPanel::UpdateLimitType(int index) {
  QARIRevol_var revol(feature_);
  if (!revol) return;
  // The kind goes from the revolution to the combo, and the adaptation then reads it from there.
  // This also brings the controls into line after a change made outside the panel, such as through
  // an angle handle's menu.
  if (index == 1) {
    SetEndTypeSelect(revol->GetLimitType(1));
    AdaptToEndType();
  } else {
    SetStartTypeSelect(revol->GetLimitType(2));
    AdaptToStartType();
  }
}

void QARPrtRevolPanel::UpdateLimitInit(int index) {
  QARIRevol_var revol(feature_);
  if (!revol) return;
  UpToLimit& limit = index == 1 ? end_ : start_;
  // The type callback empties the element field, and this one fills it again when the limit
  // announces its element.
  ShowLimitElement(limit, index);
  // Once an element is there, the offset's editor and label are enabled. Without one their state
  // is left unchanged.
  if (revol->GetLimitingElement(index)) SetControlsSensitivity({limit.offsetEditor, limit.offsetLabel}, QARDlgEnable);
}
