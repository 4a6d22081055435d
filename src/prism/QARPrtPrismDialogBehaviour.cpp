// The prism dialog at run time: its initialisation from the feature, what each control does to the
// feature and tells the definition command, the rules that show, hide, enable and disable the
// limit, direction, side and thin controls, and the callbacks that follow the feature's model.
#include <initializer_list>
#include <vector>

#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/panels/ControlCallbackTable.h"
#include "framework/sketchbased/ClassicPanelControls.h"
#include "framework/sketchbased/LimitKindCombo.h"
#include "framework/sketchbased/LimitKindNotifications.h"
#include "framework/sketchbased/ProfileContours.h"
#include "framework/sketchbased/QARPrtStyleSketchBasedManager.h"
#include "framework/sketchbased/ReverseSideTest.h"
#include "framework/sketchbased/SelectorField.h"
#include "notifications/QARPrtNotifications.h"
#include "prism/PrismModelEvents.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "prism/QARPrtPrismDialog.h"
#include "prism/SecondThicknessAccess.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/sketch.h"

using classicpanel::IsChecked;
using classicpanel::SetControlsSensitivity;

namespace {

// Runs the panel between the user and the feature. Initialize builds the controls, sets them from
// the feature and ends by subscribing the model callbacks and showing the panel. After that, a
// user's action enters through a Modify or Push handler, which writes the feature, notifies the
// definition command or does both; the feature's change returns as a model event to an Update
// method, which sets the controls. The Adapt methods hold the rules for visibility and sensitivity
// and serve both the initialisation and the events. The events set check boxes without
// notification, so a change of the model is not written back as a click.
constexpr int kFieldEndElement = 1;
constexpr int kFieldStartElement = 2;
constexpr int kFieldProfile = 3;
constexpr int kFieldDirection = 4;

// A pocket works on its inner or outer side only in a body that adds material.
bool IsAddingPocket(const QARIPrism_var& prism) { return QARIPocket_var(prism) && IsInAddPolarityBody(prism.get()); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Initialisation
// ---------------------------------------------------------------------------------------------
void QARPrtPrismDialog::Initialize() {
  // SetPrism must have been called with a feature; otherwise nothing is built and the panel is not
  // shown.
  if (!prism_) return;
  BuildLayout();

  int kind = prism_->GetLimitType(1);
  // The order matters: AdaptToEndType reads the kind back from the combo, so the combo is set
  // first, and it empties the element field, so the element is shown after it.
  SetEndTypeSelect(kind);
  AdaptToEndType();
  if (kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface) ShowLimitElement(end_, 1);
  // AdaptToEndType has just disabled the offset for a plane or a surface, as it does for a newly
  // chosen kind. A limit that already has such a kind opens with the offset enabled.
  if (kind != PrtLimitDimension) SetControlsSensitivity({end_.offsetEditor, end_.offsetLabel}, QARDlgEnable);

  kind = prism_->GetLimitType(2);
  SetStartTypeSelect(kind);
  AdaptToStartType();
  if (kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface) ShowLimitElement(start_, 2);
  // The More part opens when the second limit has something to show: a kind other than a
  // dimension, or a length that is not 0 without symmetry. A second length of 5 opens it; a length
  // of 0, or a symmetric feature, does not.
  if (kind != PrtLimitDimension) {
    SetControlsSensitivity({start_.offsetEditor, start_.offsetLabel}, QARDlgEnable);
    SetMoreVisibility(2);
  } else if (prism_->GetLength(2) != 0.0 && !prism_->IsSymmetric()) {
    // A NaN length is not 0 either: the More part shows it.
    SetMoreVisibility(2);
  }

  // Set without notification, so opening the panel does not write the symmetry back to the
  // feature.
  SetSymState(prism_->IsSymmetric() ? QARDlgCheck : QARDlgUncheck);
  AdaptToProfile();

  QARIPrtPrism_var modeled(prism_);
  if (modeled && modeled->IsNonPlanarProfile()) {
    QARDlgFrame* more = GetMoreFrame();
    // This looks at whether the More part is showing, so it has to stay behind the calls above
    // that may open it.
    if (more && more->GetVisibility() == QARDlgShow) {
      if (normalCheck_) {
        normalCheck_->SetSensitivity(QARDlgDisable);
        // The 1 asks for a notification: ModifyNormal then tells the command that the direction is
        // to be picked, and the direction field takes the selection focus to match.
        normalCheck_->SetState(QARDlgUncheck, 1);
      }
      SetSelectLook(kFieldDirection, 1);
    }
  } else {
    SetNormalState(modeled && modeled->IsNormalToProfile() ? QARDlgCheck : QARDlgUncheck);
  }

  QARISpecObject_var direction = prism_->GetDirectionElement();
  // At opening the field names the direction element only when it is a line or a plane; with
  // another element, or none, the field is left as it was built.
  if (direction && directionSelector_ && (QARHandle<QARLine>(direction.get()) || QARHandle<QARPlane>(direction.get())))
    directionSelector_->SetFeature(direction.get(), 1, QARUnicodeString());

  // Subscribed once the controls agree with the feature, so that no event runs an Update method on
  // a half-filled panel.
  ManageModelCB(1);
  SetVisibility(QARDlgShow);
}

void QARPrtPrismDialog::Refresh() { AdaptToProfile(); }

void QARPrtPrismDialog::SetFatherCommand(QARCommand* command) {
  QARPrtDialog::SetFatherCommand(command);
  SetFather(command);
}

void QARPrtPrismDialog::SetPrism(const QARIPrism_var& prism) {
  // Done while prism_ still holds the old feature, because ManageModelCB passes prism_ on to
  // remove the callbacks.
  if (!prism) ManageModelCB(0);
  prism_ = prism;
  // The kept reading must follow the same feature as prism_, since AdaptToProfile takes the
  // profile object from one and its elements from the other.
  profileReading_.SetPrism(prism);
}

void QARPrtPrismDialog::SetProfile(const QARISpecObject_var& profile) {
  if (profileSelector_) profileSelector_->SetFeatureProfile(profile.get());
}

// ---------------------------------------------------------------------------------------------
// States of the controls
// ---------------------------------------------------------------------------------------------
void QARPrtPrismDialog::SetSymState(unsigned long state) {
  // The 0 keeps the notification back. With 1 this would run ModifySym and write to the feature
  // what has just been read from it.
  if (symmetryCheck_) symmetryCheck_->SetState(static_cast<int>(state), 0);
}

unsigned long QARPrtPrismDialog::GetSymState() {
  return symmetryCheck_ ? static_cast<unsigned long>(symmetryCheck_->GetState()) : 0;
}

void QARPrtPrismDialog::SetNormalState(unsigned long state) {
  if (normalCheck_) normalCheck_->SetState(static_cast<int>(state), 0);
}

unsigned long QARPrtPrismDialog::GetNormalState() {
  return normalCheck_ ? static_cast<unsigned long>(normalCheck_->GetState()) : 0;
}

void QARPrtPrismDialog::SetNormalStateToProfileSensitivity(unsigned long state) {
  if (normalCheck_) normalCheck_->SetState(static_cast<int>(state), 1);
}

void QARPrtPrismDialog::SetNormalToProfileSensitivity(unsigned long sensitivity) {
  if (normalCheck_) normalCheck_->SetSensitivity(static_cast<int>(sensitivity));
}

void QARPrtPrismDialog::SetEndTypeSelect(int kind) { SetLimitTypeSelect(end_.combo, 1, kind); }
int QARPrtPrismDialog::GetEndTypeSelect() { return GetLimitTypeSelect(end_.combo, 1); }
void QARPrtPrismDialog::SetStartTypeSelect(int kind) { SetLimitTypeSelect(start_.combo, 2, kind); }
int QARPrtPrismDialog::GetStartTypeSelect() { return GetLimitTypeSelect(start_.combo, 2); }

void QARPrtPrismDialog::SetLimitTypeSelect(QARDlgCombo* combo, int limitIndex, int kind) {
  LimitKindCombo::Select(combo, GetStyleManager(), limitIndex, kind);
}

int QARPrtPrismDialog::GetLimitTypeSelect(QARDlgCombo* combo, int limitIndex) {
  return LimitKindCombo::Selected(combo, GetStyleManager(), limitIndex);
}

void QARPrtPrismDialog::SetSelectLook(int field, int on) {
  SelectorField* selector = nullptr;
  switch (field) {
    case kFieldEndElement:
      selector = end_.selector;
      break;
    case kFieldStartElement:
      selector = start_.selector;
      break;
    case kFieldProfile:
      selector = profileSelector_;
      break;
    case kFieldDirection:
      selector = directionSelector_;
      break;
    // A field number outside 1 to 4 changes nothing.
    default:
      return;
  }
  if (!selector) return;
  if (on != 0)
    selector->SetSelect();
  else
    selector->ClearSelect();
}

void QARPrtPrismDialog::AdaptThinProperty(int& code) {
  if (!thinCheck_) return;
  // The box is unchecked without notification, so ModifyThinCheck does not run and the feature's
  // thin state is not written here. A caller that wants the feature changed must do that itself.
  if (code == 0) {
    thinCheck_->SetSensitivity(QARDlgDisable);
    thinCheck_->SetState(QARDlgUncheck, 0);
    SetControlsSensitivity(
        {thickness1Label_, thickness2Label_, thickness1Editor_, thickness2Editor_, fiberCheck_, mergeCheck_},
        QARDlgDisable);
  } else if (code == 1) {
    // Just the switch comes back. The options stay insensitive until the user checks it and
    // ModifyThinCheck enables them. Codes other than 0 and 1 do nothing.
    thinCheck_->SetSensitivity(QARDlgEnable);
  }
}

// ---------------------------------------------------------------------------------------------
// Adaptation rules
// ---------------------------------------------------------------------------------------------
void QARPrtPrismDialog::AdaptToEndType() { AdaptToLimitType(end_, GetEndTypeSelect(), true); }
// Both Adapt methods take the kind from the combo, so it must be set before they are called. Only
// the first limit governs the symmetry box, which is why this one passes false.
void QARPrtPrismDialog::AdaptToStartType() { AdaptToLimitType(start_, GetStartTypeSelect(), false); }

// A dimension shows the length; the other kinds show the offset from the limit's element, which a
// plane or a surface needs before the offset means anything. Only a dimension can be symmetric.
void QARPrtPrismDialog::AdaptToLimitType(LimitControls& limit, int kind, bool withSymmetry) {
  // The element belonged to the former kind, so the field is emptied first. A caller that wants
  // the current element shown calls ShowLimitElement afterwards, as Initialize does.
  if (limit.selector) limit.selector->SetFeature(nullptr, 1, QARUnicodeString());
  // Null for the second limit, so that its kind leaves the symmetry box as the first limit set it.
  QARDialog* symmetry = withSymmetry ? symmetryCheck_ : nullptr;
  if (kind != PrtLimitDimension) {
    // Rows change only from one finished layout to the other. A frame with layout 0 is left to
    // AttachLimitFrame, which reads the kind itself.
    if (limit.layout == 2) SwitchLimitLayout(limit, 4);
    const bool upToElement = kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface;
    const bool upToNextOrLast = kind == PrtLimitUpToNext || kind == PrtLimitUpToLast || kind == PrtLimitUpToNextPocket;
    // A kind in neither group, such as -1 when the combo stands for no kind, leaves the
    // sensitivities as they are.
    if (!upToElement && !upToNextOrLast) return;
    // Offset and element are opposites here. Up to next or last needs no element, so its offset is
    // ready at once; a plane or a surface enables the element field, and the offset waits for
    // UpdateEndInit or UpdateStartInit.
    SetControlsSensitivity({limit.offsetEditor, limit.offsetLabel}, upToNextOrLast ? QARDlgEnable : QARDlgDisable);
    SetControlsSensitivity({limit.selector, limit.elementLabel}, upToNextOrLast ? QARDlgDisable : QARDlgEnable);
    SetControlsSensitivity({symmetry}, QARDlgDisable);
    return;
  }
  if (limit.layout == 4) SwitchLimitLayout(limit, 2);
  // The offset needs no line here: with the length layout its row is out of the grid and hidden.
  SetControlsSensitivity({limit.selector, limit.elementLabel}, QARDlgDisable);
  SetControlsSensitivity({symmetry}, QARDlgEnable);
}

void QARPrtPrismDialog::AdaptToProfile() {
  if (!prism_) return;
  QARISpecObject_var profileObject = prism_->GetProfile();
  // The elements as the followers' shared reading holds them: the profile is not asked again.
  const KeptPrismGeometry::ProfileSummary& summary = profileReading_.GetProfileSummary();
  const int count = summary.count;

  if (profileSelector_) {
    // With two or more elements no single one can stand for the profile, so the field names the
    // profile object; with one, it names that element unless it is a reference.
    if (count >= 2) {
      profileSelector_->SetFeature(profileObject.get(), 1, QARUnicodeString());
    } else {
      const QARISpecObject_var& element = summary.first;
      if (element && summary.firstIsReference) {
        // A planar face: the field names the profile, the 3D label sits on the face.
        profileSelector_->SetFeature(profileObject.get(), 1, QARUnicodeString());
        // Comes after SetFeature, so that the label the field has by then is taken away and set on
        // the face instead.
        if (prt_ui_modification != 0) {
          profileSelector_->Remove3DLabel();
          profileSelector_->Set3DLabel(element.get(), 1);
        }
      } else {
        profileSelector_->SetFeature(element.get(), 1, QARUnicodeString());
      }
    }
  }

  if (reverseSideButton_) {
    int mode = 0;
    const ProfileContours& contours = summary.contours;
    if (profileObject && contours.count != 0) {
      // One open contour gives mode 1, whatever the feature. One closed contour, or several
      // contours, gives mode 2 for a pocket in an adding body and 0 for a pad. No profile or no
      // contour also gives 0.
      if (contours.count == 1 && !contours.firstClosed)
        mode = 1;
      else if (IsAddingPocket(prism_))
        mode = 2;
    }
    // Kept for PushReverseSide, which acts on the mode found here without looking at the contours
    // again.
    reverseSideMode_ = mode;
    // A checked thin box disables the button but leaves the mode as found, so unchecking it can
    // bring the button back by the same rule.
    const bool sensitive = mode != 0 && !IsChecked(thinCheck_);
    reverseSideButton_->SetSensitivity(sensitive ? QARDlgEnable : QARDlgDisable);
  }
  SetProfileCtxMenu(summary);
}

void QARPrtPrismDialog::ShowLimitElement(LimitControls& limit, int limitIndex) {
  if (!limit.selector) return;
  // The element may be null, for a limit whose plane or surface has not been picked; the field is
  // then emptied.
  QARISpecObject_var element = prism_->GetLimitingElement(limitIndex);
  limit.selector->SetFeature(element.get(), 1, QARUnicodeString());
}

// ---------------------------------------------------------------------------------------------
// Control callbacks
// ---------------------------------------------------------------------------------------------
void QARPrtPrismDialog::AttachControlCallbacks() {
  // User picks are heard on the lists inside the selectors, not on the selectors themselves. The
  // length, offset and thickness editors have no entry here, as they are made directly on the
  // feature's parameters.
  const char* check = QARDlgCheckButton::GetChkBModifyNotification();
  const char* push = QARDlgPushButton::GetPushBActivateNotification();
  const char* combo = QARDlgCombo::GetComboSelectNotification();
  const char* list = QARDlgSelectorList::GetListSelectNotification();
  AddControlCallbacks(*this, {{symmetryCheck_, check, &QARPrtPrismDialog::ModifySym},
                              {reverseDirButton_, push, &QARPrtPrismDialog::PushReverseDir},
                              {normalCheck_, check, &QARPrtPrismDialog::ModifyNormal},
                              {directionList_, list, &QARPrtPrismDialog::ModifyDirSel},
                              {end_.combo, combo, &QARPrtPrismDialog::ModifyEndType},
                              {end_.list, list, &QARPrtPrismDialog::ModifyEndSel},
                              {start_.combo, combo, &QARPrtPrismDialog::ModifyStartType},
                              {start_.list, list, &QARPrtPrismDialog::ModifyStartSel},
                              {profileList_, list, &QARPrtPrismDialog::ModifyProfile},
                              {reverseSideButton_, push, &QARPrtPrismDialog::PushReverseSide},
                              {thinCheck_, check, &QARPrtPrismDialog::ModifyThinCheck},
                              {fiberCheck_, check, &QARPrtPrismDialog::ModifyNeutralFiber},
                              {mergeCheck_, check, &QARPrtPrismDialog::ModifyMergeThin}});
}

// A refused symmetry unchecks the box again, which writes 0 through this same callback. Leaving
// the symmetry changes the extent too, so the preview follows in both directions.
void QARPrtPrismDialog::ModifySym(QARCommand*, QARNotification*, void*) {
  if (!prism_ || !symmetryCheck_) return;
  if (!IsChecked(symmetryCheck_)) {
    // Read before the write. When the box is unchecked after a refusal and the feature was not
    // symmetric, the repeated call writes 0 and skips the shape update.
    const bool wasSymmetric = prism_->IsSymmetric() != 0;
    prism_->SetSymmetric(0);
    if (wasSymmetric) UpdateShape();
    return;
  }
  try {
    prism_->SetSymmetric(1);
  } catch (QARError* error) {
    // The 1 makes this method run again, nested, and clear the symmetry before the error is shown.
    symmetryCheck_->SetState(QARDlgUncheck, 1);
    ShowErrorInCurrentCommand(error);
  }
  UpdateShape();
}

void QARPrtPrismDialog::PushReverseDir(QARCommand*, QARNotification*, void*) {
  if (!prism_) return;
  // The feature is reversed before the command is told, so the command finds the new direction
  // when it reacts.
  prism_->ReverseDirection();
  _Send(new QARPrtAxisRevNotification());
  UpdateShape();
}

// Unchecking hands the direction to the user's pick; checking makes it normal at once.
void QARPrtPrismDialog::ModifyNormal(QARCommand*, QARNotification*, void*) {
  if (!prism_ || !normalCheck_) return;
  if (!IsChecked(normalCheck_)) {
    _Send(new QARPrtAxisSelNotification());
    return;
  }
  // Written before the notification, so that the command hears of a direction already normal.
  // Without this interface the command is still told and the shape still updated.
  if (QARIPrtPrism_var modeled(prism_); modeled) modeled->SetNormalToProfile();
  _Send(new QARPrtAxisNormalNotification());
  UpdateShape();
}

void QARPrtPrismDialog::ModifyDirSel(QARCommand*, QARNotification*, void*) {
  // Like the handlers for the limit elements and the profile below, this one writes nothing to the
  // feature; it reports the pick and leaves the rest to the command.
  _Send(new QARPrtAxisNoNormalNotification());
}
void QARPrtPrismDialog::ModifyEndSel(QARCommand*, QARNotification*, void*) { _Send(new QARPrtEndSelNotification()); }
void QARPrtPrismDialog::ModifyStartSel(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtStartSelNotification());
}
void QARPrtPrismDialog::ModifyProfile(QARCommand*, QARNotification*, void*) { _Send(new QARPrtProfileNotification()); }

void QARPrtPrismDialog::ModifyEndType(QARCommand*, QARNotification*, void*) { ModifyLimitType(end_, 1); }
void QARPrtPrismDialog::ModifyStartType(QARCommand*, QARNotification*, void*) { ModifyLimitType(start_, 2); }

// Writes the kind chosen; the frame follows through the limit's model callback. An element kind
// waits for its element before the shape can be updated.
void QARPrtPrismDialog::ModifyLimitType(LimitControls& limit, int limitIndex) {
  if (!prism_) return;
  // Goes through the virtual getters rather than the combo, so a derived panel that overrides them
  // decides the kind.
  const int kind = limitIndex == 1 ? GetEndTypeSelect() : GetStartTypeSelect();
  // Keeps out -1 and other values outside the combo's range, so that an empty selection is not
  // written as a kind.
  if (kind < PrtLimitDimension || kind > PrtLimitUpToSurface) return;
  // A pocket stores "up to next" as a kind of its own. Just the feature sees that value: the menu,
  // the notification and the test for an element kind go on with the kind chosen.
  const int written = kind == PrtLimitUpToNext && QARIPocket_var(prism_) ? PrtLimitUpToNextPocket : kind;
  prism_->SetLimitType(limitIndex, written);
  const bool upToElement = kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface;
  if (upToElement && limit.selector) limit.selector->SetContextualMenu(LimitElementMenu(kind));
  // Sent after the write, so the command finds the new kind in the feature and can go on to ask
  // for the element.
  _Send(NewLimitKindNotification(limitIndex, kind));
  if (!upToElement) UpdateShape();
}

void QARPrtPrismDialog::PushReverseSide(QARCommand*, QARNotification*, void*) {
  if (!prism_) return;
  if (reverseSideMode_ == 1) prism_->ReverseSide();
  // Turns the outer side into the inner one and back: 1 - 0 gives 1, 1 - 1 gives 0. This relies on
  // IsOuterSide returning exactly 0 or 1.
  if (reverseSideMode_ == 2) prism_->SetOuterSide(1 - prism_->IsOuterSide());
  UpdateShape();
}

void QARPrtPrismDialog::ModifyThinCheck(QARCommand*, QARNotification*, void*) {
  // The thin controls are built together, so one missing means there are no thin options to drive,
  // and the feature is left alone.
  if (!prism_ || !thinCheck_ || !thickness1Label_ || !thickness2Label_ || !thickness1Editor_ || !thickness2Editor_ ||
      !fiberCheck_ || !mergeCheck_)
    return;
  const std::initializer_list<QARDialog*> options{thickness1Label_,  thickness2Label_, thickness1Editor_,
                                                  thickness2Editor_, fiberCheck_,      mergeCheck_};
  if (!IsChecked(thinCheck_)) {
    prism_->SetThin(0);
    SetControlsSensitivity(options, QARDlgDisable);
    // Brings back the reverse side button, which depends on the contours. The box is unchecked by
    // now, so AdaptToProfile enables the button when the mode is 1 or 2.
    AdaptToProfile();
  } else {
    prism_->SetThin(1);
    SetControlsSensitivity(options, QARDlgEnable);
    // No look at the contours is needed in this direction: a thin feature has no side to reverse,
    // whatever its mode.
    SetControlsSensitivity({reverseSideButton_}, QARDlgDisable);
    SetMoreVisibility(2);
  }
  // The shape is not updated from here; the command is told through its own method. When the
  // current command is of another type the pointer is null and nothing more happens.
  if (auto* command = CurrentDefinitionCommand<QARPrtModifyPrismCom>()) command->UpdateThinCheck();
}

// With the neutral fibre the second thickness follows the first.
void QARPrtPrismDialog::ModifyNeutralFiber(QARCommand*, QARNotification*, void*) {
  if (!prism_ || !fiberCheck_ || !thickness2Label_ || !thickness2Editor_) return;
  const bool neutral = IsChecked(fiberCheck_);
  prism_->SetNeutralFiber(neutral ? 1 : 0);
  // The label and the editor change together, so the row reads as one control.
  SetControlsSensitivity({thickness2Label_, thickness2Editor_}, neutral ? QARDlgDisable : QARDlgEnable);
  // The access of the parameter itself changes too, not just that of its editor: it is marked as
  // driven while the fibre is neutral and made editable again afterwards.
  if (QARIQvoParm_var second = prism_->GetThinThickness(2); second)
    second->SetUserAccessMode(neutral ? kSecondThicknessDriven : QARParmAccessEditable);
  if (auto* command = CurrentDefinitionCommand<QARPrtModifyPrismCom>()) command->UpdateNeutralFiber();
}

void QARPrtPrismDialog::ModifyMergeThin(QARCommand*, QARNotification*, void*) {
  if (!prism_ || !mergeCheck_) return;
  prism_->SetMergeEnd(IsChecked(mergeCheck_) ? 1 : 0);
  if (auto* command = CurrentDefinitionCommand<QARPrtModifyPrismCom>()) command->UpdateThinMerge();
}

void QARPrtPrismDialog::PushProf(QARCommand*, QARNotification*, void*) {
  if (!prism_) return;
  QARIPrtProfile_var profile(prism_->GetProfile());
  // A profile without elements counts as no profile: the command is asked to create one instead of
  // opening the sketcher on it.
  if (profile && profile->GetElementCount() >= 1)
    _Send(new QARPrtRunSketcherNotification());
  else
    _Send(new QARPrtProfileCreationNotification());
}

void QARPrtPrismDialog::PushItemProf(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtEditProfileNotification());
}

// ---------------------------------------------------------------------------------------------
// Model callbacks
// ---------------------------------------------------------------------------------------------
void QARPrtPrismDialog::ManageModelCB(int on) {
  using P = PrismPublisher;
  // An entry ties a slot of the callback set to a publisher, an event and an action. A new entry
  // needs its own enumerator before kModelCallbackCount, which sizes the set. Direction and
  // reverse events share UpdateDirection, since both are shown by reading the direction afresh.
  // The actions capture this, so they must be removed before the panel is destroyed.
  FollowPrismModel(
      modelCallbacks_, prism_, on != 0,
      {{kSymCB, P::Prism, QARPrtModifySymNotification::ClassName(), [this] { UpdateSym(); }},
       {kDirectionCB, P::Direction, QARPrtModifyDirectionNotification::ClassName(), [this] { UpdateDirection(); }},
       {kReverseCB, P::Direction, QARPrtModifyRevNotification::ClassName(), [this] { UpdateDirection(); }},
       {kEndTypeCB, P::FirstLimit, QARPrtModifyTypeNotification::ClassName(), [this] { UpdateEndType(); }},
       {kEndOffsetCB, P::FirstLength, nullptr, [this] { UpdateEndOffset(); }},
       {kEndInitCB, P::FirstLimit, QARPrtModifyInitNotification::ClassName(), [this] { UpdateEndInit(); }},
       {kStartTypeCB, P::SecondLimit, QARPrtModifyTypeNotification::ClassName(), [this] { UpdateStartType(); }},
       {kStartOffsetCB, P::SecondLength, nullptr, [this] { UpdateStartOffset(); }},
       {kStartInitCB, P::SecondLimit, QARPrtModifyInitNotification::ClassName(), [this] { UpdateStartInit(); }},
       {kProfileCB, P::Profile, QARPrtModifyProfileNotification::ClassName(), [this] { UpdateProfile(); }}});
}

void QARPrtPrismDialog::UpdateSym() {
  // The feature decides: its state is read again rather than taken from the event, and set without
  // notification so that ModifySym does not run.
  if (prism_) SetSymState(prism_->IsSymmetric() ? QARDlgCheck : QARDlgUncheck);
}

void QARPrtPrismDialog::UpdateDirection() {
  if (!prism_) return;
  QARIPrtPrism_var modeled(prism_);
  if (modeled && modeled->IsNormalToProfile()) {
    SetNormalState(QARDlgCheck);
    // A direction taken from the profile has no element of its own, so a former pick is cleared
    // from the field.
    if (directionSelector_) directionSelector_->SetFeature(nullptr, 1, QARUnicodeString());
    return;
  }
  SetNormalState(QARDlgUncheck);
  QARISpecObject_var element = prism_->GetDirectionElement();
  // With no element the field keeps what it shows; unlike in Initialize, an element that is
  // neither a line nor a plane is shown too.
  if (element && directionSelector_) directionSelector_->SetFeature(element.get(), 1, QARUnicodeString());
}

void QARPrtPrismDialog::UpdateEndType() {
  if (!prism_) return;
  const int kind = prism_->GetLimitType(1);
  // Built before the adaptation below, which puts it in the grid. When a dimension becomes up to
  // plane, the editor is made here, the combo takes the new kind, and AdaptToEndType switches from
  // layout 2 to 4 and shows it in row 3.
  if (!end_.offsetEditor && kind != PrtLimitDimension) BuildOffsetEditor(end_, 1, "FraEnd4");
  SetEndTypeSelect(kind);
  AdaptToEndType();
}

void QARPrtPrismDialog::UpdateStartType() {
  if (!prism_) return;
  const int kind = prism_->GetLimitType(2);
  // Same order as for the first limit: the editor must exist before AdaptToStartType places it,
  // and the combo must hold the kind before it is read back.
  if (!start_.offsetEditor && kind != PrtLimitDimension) BuildOffsetEditor(start_, 2, "FraStart4");
  SetStartTypeSelect(kind);
  AdaptToStartType();
}

void QARPrtPrismDialog::UpdateEndInit() {
  if (!prism_) return;
  ShowLimitElement(end_, 1);
  // Completes the choice of a plane or a surface: the offset that AdaptToLimitType disabled
  // becomes usable once there is an element to measure it from.
  if (prism_->GetLimitingElement(1)) SetControlsSensitivity({end_.offsetEditor, end_.offsetLabel}, QARDlgEnable);
}

void QARPrtPrismDialog::UpdateStartInit() {
  if (!prism_) return;
  ShowLimitElement(start_, 2);
  // While no element is given, the offset stays as it is and the icon that a derived panel may
  // have set stays visible.
  if (!prism_->GetLimitingElement(2)) return;
  SetControlsSensitivity({start_.offsetEditor, start_.offsetLabel}, QARDlgEnable);
  if (startLimitIconLabel_) startLimitIconLabel_->SetVisibility(QARDlgHide);
}

void QARPrtPrismDialog::UpdateProfile() { AdaptToProfile(); }
