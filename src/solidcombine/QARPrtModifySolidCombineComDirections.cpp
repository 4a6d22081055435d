// The solid combine definition command's directions and feedback: the direction picks and their
// journal, the directions checked at the start and after a profile changed, the feature's events,
// the show states of the profile elements, the buttons and the indicators.
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "solidcombine/QARPrtCombinePanelVid.h"
#include "solidcombine/QARPrtCombinePanelVidWidget.h"
#include "solidcombine/QARPrtModifySolidCombineCom.h"
#include "solidcombine/QARPrtSolidCombinePanel.h"

// ---------------------------------------------------------------------------------------------
// Picks
// ---------------------------------------------------------------------------------------------
// An invalid direction is kept as the feature has it but holds OK back until it is corrected. It
// is journaled all the same: a later profile can make it valid, and the macro must then hold it.
bool QARPrtModifySolidCombineCom::TakeDirection(int k) {
  // Any selection left over is emptied even when the agent holds nothing; in that case the method
  // ends on the next test, with the feature and the journal untouched.
  EmptyISO();
  QARFeatureImportAgent* agent = directionAgent_->IsOutputSet() ? directionAgent_ : nullptr;
  if (!agent) return true;
  ReplaceHighlight(Of(k).highlight, agent);
  bool written = false;
  GuardedAction(agent, [&] {
    // The element is written before it is checked, because CheckDirection reads the feature. A
    // throw below therefore leaves written true and the direction in place, which is what lets the
    // journal entry follow. A pick that gives no element leaves written false and raises no
    // message.
    written = SetDirection(agent, k);
    if (!written) return;
    // A result other than 0 means the direction cannot serve for this component. With k = 2,
    // directionInvalid of the second component becomes 1 and error 0x20006 is raised; with k = 1
    // it is 0x20005. The flag is set before the throw, since nothing after it in this block runs.
    if (QARIPrtSolidCombine_var computed{feature_}; computed && computed->CheckDirection(k) != 0) {
      Of(k).directionInvalid = 1;
      if (k == 1) throw new QARPrtSolidCombineInputError(0x20005, "PrtSolCombInp5", "QARPrtErrorMsg");
      throw new QARPrtSolidCombineInputError(0x20006, "PrtSolCombInp6", "QARPrtErrorMsg");
    }
  });
  // Cleared so that its value after the next call speaks for that call alone.
  // UpdateButtonsSensitivity can journal the creation, and LogCreation already writes a direction
  // that is not the normal; a second entry from JournalDirection would repeat it.
  creationJustJournaled_ = 0;
  UpdateButtonsSensitivity();
  if (written && !creationJustJournaled_) JournalDirection(k);
  creationJustJournaled_ = 0;
  UpdateShape(1, 1);
  return true;
}

// Turns the pick into a specification object and writes it to component k. Geometry that cannot be
// decoded is tried again through its featurize interface. With no element or no solid combine the
// answer is false and the panel, the feature and the flags stay as they were. A written direction
// starts as valid; TakeDirection sets the flag again if the check refuses it.
bool QARPrtModifySolidCombineCom::SetDirection(QARFeatureImportAgent* agent, int k) {
  QARISpecObject_var element;
  if (!DecodeModelGeometry(agent, true, true, element))
    if (QARIFeaturize_var featurize{agent->GetElementValue()}) element = featurize->Featurize();
  QARISolidCombine_var combine(feature_);
  if (!element || !combine) return false;
  if (panel_) panel_->SetNormalComponent(k);
  combine->SetDirection(k, element);
  Of(k).directionInvalid = 0;
  return true;
}

// Writes nothing until the creation itself is journaled: an entry on the feature needs the object
// that the creation entry returns, and LogCreation adds the directions that are not normal by
// itself.
void QARPrtModifySolidCombineCom::JournalDirection(int k) {
  if (!creationJournaled_ || !IsFeatureJournaled()) return;
  if (QARIPrtSolidCombineAuto_var journal = Journal())
    k == 1 ? journal->LogFirstComponentDirection() : journal->LogSecondComponentDirection();
}

// Follows a direction's return to the normal, once the feature holds it, as
// ClickDirectionNormalVid does. An invalid picked direction no longer counts, so its flag is
// cleared before the buttons are computed, and the highlight of the former element goes. The
// journal flag is handled as in TakeDirection, so that a creation journaled here is not followed
// by a second entry.
void QARPrtModifySolidCombineCom::DirectionMadeNormal(int k) {
  Of(k).directionInvalid = 0;
  RemoveHighlight(Of(k).highlight);
  creationJustJournaled_ = 0;
  UpdateButtonsSensitivity();
  if (!creationJustJournaled_) JournalDirection(k);
  creationJustJournaled_ = 0;
}

// A direction element that can no longer be resolved is dropped: the direction goes back to the
// profile's normal.
void QARPrtModifySolidCombineCom::RefreshDirection(int k, int& count) {
  QARIPrtSolidCombine_var computed(feature_);
  QARISolidCombine_var combine(feature_);
  if (!computed || !combine) return;
  QARISpecObject_var element;
  computed->GetDirectionElement(k, element);
  if (!element) return;
  // The count is the caller's and is passed on to MarkIfUnresolved, so one counter can serve both
  // components. After a drop the method returns before the highlight step, as there is no element
  // left to show.
  if (MarkIfUnresolved(element, count)) {
    combine->SetDirection(k, QARISpecObject_var());
    return;
  }
  // Lines and planes are highlighted here; another kind of element keeps the highlight state it
  // had. The old highlight is removed before the new one is stored, since the field holds one
  // highlight per component and the former would otherwise be lost while still displayed.
  if (QARHandle<QARLine>(element.get()) || QARHandle<QARPlane>(element.get())) {
    RemoveHighlight(Of(k).highlight);
    Of(k).highlight = AddInHSO(element.get());
  }
}

// True just for a component that needs a picked direction and has a good one. A profile that gives
// its own normal answers false, so false alone does not mean a bad direction: test
// IsNormalUnavailable first, as CheckPickedDirection does.
bool QARPrtModifySolidCombineCom::IsDirectionValid(int k) {
  QARIPrtSolidCombine_var computed(feature_);
  return computed && QARISolidCombine_var(feature_) && computed->IsNormalUnavailable(k) &&
         computed->CheckDirection(k) == 0;
}

// ---------------------------------------------------------------------------------------------
// Checks
// ---------------------------------------------------------------------------------------------
// Both components are treated alike: declining the question leaves the direction to be picked
// with the normal choice off and insensitive, as accepting it does. A component without a profile
// yet is not asked about: its missing profile holds OK back already.
void QARPrtModifySolidCombineCom::CheckPickedDirection(int k, bool ask) {
  QARIPrtSolidCombine_var computed(feature_);
  // A component that has a normal, or has no profile, returns with directionInvalid unchanged. A
  // caller that wants a fresh value must clear the flag beforehand, as OnProfileModified does.
  if (!computed || !computed->IsNormalUnavailable(k) || ProfileCount(k) == 0) return;
  Component& component = Of(k);
  component.directionInvalid = IsDirectionValid(k) ? 0 : 1;
  // With ask false the check stops at the flag: OK is held back, but no message appears and
  // neither the panel nor the focus changes.
  if (!component.directionInvalid || !ask) return;
  // The answer is not 0 when the user agrees to pick a direction now. The panel is set the same
  // way for both answers; the answer decides whether the focus moves and the selection state is
  // entered.
  const int goOn = ManageProfileError(new QARPrtPrismInputError(0x20011, "PrtPrismInp11", "QARPrtErrorMsg"));
  if (panel_) {
    if (k == 1) {
      panel_->SetFirstNormalState(QARDlgUncheck, goOn);
      panel_->SetFirstDirectionSensitivity(QARDlgEnable);
      panel_->SetFirstNormalSensitivity(QARDlgDisable);
    } else {
      panel_->SetSecondNormalState(QARDlgUncheck, goOn);
      panel_->SetSecondDirectionSensitivity(QARDlgEnable);
      panel_->SetModeComboSensitivity(QARDlgDisable);
    }
  }
  if (!goOn) return;
  // Selector 3 takes the first component's direction and 4 the second's. With the widget panel the
  // notification is the one its "not normal" click sends, so the command enters the same state as
  // if the user had made that choice.
  FocusSelector(k == 1 ? 3 : 4);
  if (widget_) {
    if (k == 1)
      SendNotification(this, this, new QARPrtAxisSelNotification);
    else
      SendNotification(this, this, new QARPrtAxisSel2Notification);
  }
}

// Brings both flags up to date and then the buttons, which depend on them. While a direction state
// is active the questions are left out, as the user is already picking. An error from the first
// component skips the second and the buttons; it is flushed without a message while KeepSketch
// holds and shown otherwise.
void QARPrtModifySolidCombineCom::CheckDirections() {
  if (QARError* error = QARXHContext::Catch([&] {
        CheckPickedDirection(1, !directionStateActive_);
        CheckPickedDirection(2, !directionStateActive_);
        UpdateButtonsSensitivity();
        if (!prt_ui_modification) UpdateIndicators();
      })) {
    if (KeepSketch())
      error->Flush();
    else
      ManageError(error);
  }
}

// ---------------------------------------------------------------------------------------------
// The feature's events
// ---------------------------------------------------------------------------------------------
void QARPrtModifySolidCombineCom::ManageCallbacks(int on) {
  QARISolidCombine_var combine(feature_);
  if (!on || !combine) {
    featureCallbacks_.RemoveAll();
    return;
  }
  const char* direction = QARPrtModifyDirectionNotification::ClassName();
  const char* profile = QARPrtModifyProfileNotification::ClassName();
  // The callbacks are tied to the objects the feature holds at this moment. The lambdas capture k
  // by value because they run long after the loop has ended; a reference would then point to a
  // dead variable.
  for (int k = 1; k <= 2; ++k) {
    QARISpecObject_var object;
    combine->GetDirection(k, object);
    featureCallbacks_.Add(k == 1 ? kFirstDirectionCB : kSecondDirectionCB, object.get(), direction,
                          [this, k] { OnDirectionModified(k); });
    combine->GetProfile(k, object);
    featureCallbacks_.Add(k == 1 ? kFirstProfileCB : kSecondProfileCB, object.get(), profile,
                          [this, k] { OnProfileModified(k); });
  }
}

// Brings the selector and highlight in line with the feature after its direction changed. A normal
// direction passes a null element, which empties the widget's selector; a picked one passes its
// element. The flag directionInvalid is not touched here.
void QARPrtModifySolidCombineCom::OnDirectionModified(int k) {
  QARIPrtSolidCombine_var computed(feature_);
  if (!computed) return;
  const bool normal = computed->IsDirectionNormal(k) != 0;
  if (widget_) {
    QARISpecObject_var element;
    if (!normal) computed->GetDirectionElement(k, element);
    if (k == 1)
      widget_->SetFirstDirectionSelector(element);
    else
      widget_->SetSecondDirectionSelector(element);
  }
  if (normal) RemoveHighlight(Of(k).highlight);
}

void QARPrtModifySolidCombineCom::OnProfileModified(int k) {
  UpdateProfileSelector(k);
  // Both flags are cleared first because CheckPickedDirection returns early for a component with a
  // normal or without a profile. If a surface with a bad direction were replaced by a sketch with
  // a normal, the old 1 would stay and hold OK back.
  first_.directionInvalid = second_.directionInvalid = 0;
  first_.profileMissing = ProfileCount(1) == 0 ? 1 : 0;
  second_.profileMissing = ProfileCount(2) == 0 ? 1 : 0;
  if (QARError* error = QARXHContext::Catch([&] {
        // Both components are checked again, but the question is asked for the changed one alone.
        // With k = 2 the first gets its flag silently, and the second may bring up the message.
        CheckPickedDirection(1, k == 1);
        CheckPickedDirection(2, k == 2);
      }))
    ManageError(error);
}

// ---------------------------------------------------------------------------------------------
// Show states
// ---------------------------------------------------------------------------------------------
// The element of a profile that gives no normal (a surface) gives way to the preview while the
// command runs; its former show value goes to the record given.
bool QARPrtModifySolidCombineCom::SetProfileElementsShowState(int firstMode, int secondMode, int* firstRecord,
                                                              int* secondRecord) {
  QARIPrtSolidCombine_var computed(feature_);
  if (!computed) return false;
  // Counts the components whose element was really changed. A surface in the first and a sketch
  // with a normal in the second give handled = 1 and the answer false, though the first element's
  // show state has been set.
  int handled = 0;
  const int modes[] = {firstMode, secondMode};
  int* records[] = {firstRecord, secondRecord};
  for (int k = 1; k <= 2; ++k) {
    if (!computed->IsNormalUnavailable(k)) continue;
    QARISpecObject_var element = computed->GetProfileElement(k);
    if (!element) continue;
    // The former state must be read before the next line overwrites it. A show value other than 1
    // is recorded as 0. A skipped component leaves its record unwritten, so the caller should give
    // it a start value.
    if (records[k - 1]) *records[k - 1] = ShowValue(element.get()) == 1 ? 1 : 0;
    SetShowValue(element.get(), modes[k - 1] ? 1 : 0);
    ++handled;
  }
  return handled == 2;
}

// The counterpart of SetProfileElementsShowState for planar results. It works on the profile
// object instead of the computed element, and passes mode and record k - 1 on for component k.
void QARPrtModifySolidCombineCom::SetPlanarResultsShowState(int firstMode, int secondMode, int* firstRecord,
                                                            int* secondRecord) {
  const int modes[] = {firstMode, secondMode};
  int* records[] = {firstRecord, secondRecord};
  for (int k = 1; k <= 2; ++k) SetPlanarProfileElementShow(ProfileObject(k), modes[k - 1], records[k - 1]);
}

// Applies the mode to the elements that serve as directions; a component without a direction
// element is skipped.
void QARPrtModifySolidCombineCom::SetDirectionsGraphicProperties(int mode) {
  QARIPrtSolidCombine_var computed(feature_);
  if (!computed) return;
  for (int k = 1; k <= 2; ++k) {
    QARISpecObject_var element;
    computed->GetDirectionElement(k, element);
    if (element) SetGraphicProperties(element, mode);
  }
}

// ---------------------------------------------------------------------------------------------
// Buttons and indicators
// ---------------------------------------------------------------------------------------------
void QARPrtModifySolidCombineCom::UpdateButtonsSensitivity() {
  const bool complete = PREVIEWAllowed();
  EnableValidation(panel_, vidPanel_, complete);
  if (complete) JournalCreation();
  if (!prt_ui_modification) UpdateIndicators();
}

// Rebuilds the labels from nothing, so repeated calls leave no doubles and a replaced profile
// loses its old label. A component without an element gets none.
void QARPrtModifySolidCombineCom::UpdateIndicators() {
  RemoveIndicators();
  QARIPrtSolidCombine_var computed(feature_);
  if (!computed) return;
  static constexpr const char* keys[] = {"strFirstProfile", "strSecondProfile"};
  for (int k = 1; k <= 2; ++k)
    if (QARISpecObject_var element = computed->GetProfileElement(k))
      AddIndicator(element.get(), QARMsgCatalog::BuildMessage("QARPrtModifySolidCombineCom", keys[k - 1]));
}
