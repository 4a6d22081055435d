// The thread definition command with its widget panel: the handlers of the widget's events. A
// selector click sends the command the notification the classic panel sends for the same action,
// so that one graph serves both panels; a button or combo choice is written to the thread here.
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/errors.h"
#include "qar/sypevents.h"
#include "thread/QARPrtModifyThreadCom.h"
#include "thread/QARPrtThreadBottomAgent.h"
#include "thread/QARPrtThreadPanelVid.h"
#include "thread/QARPrtThreadPanelVidWidget.h"
#include "thread/ThreadJournalEntries.h"
#include "thread/ThreadStandards.h"
#include "threading/ThreadStandardServices.h"

namespace {

using Command = QARPrtModifyThreadCom;
using Widget = QARPrtThreadPanelVidWidget;

}  // namespace

// Ties the widget's events to the command's handlers, and does nothing when the command has no
// widget. Handlers for face, limit and reverse clicks send a notification to the command itself.
// The others write the choice to the thread, journal it and then bring the panel up to date.
// Journaling comes after the write because the entries read their values back from the thread.
void QARPrtModifyThreadCom::AddEventHandlers() {
  if (!_VidWidget) return;
  struct Subscription {
    // A function rather than an event pointer, so the event is asked for at subscription time and
    // not when the static table is built.
    QARSYPEvent* (*event)();
    QARPrtVidEventSubscription::Method<Command> handler;
  };
  static const Subscription subscriptions[] = {
      {&Widget::QARPrtVidLateralFaceClick, &Command::SelectLateralFaceObjectVID},
      {&Widget::QARPrtVidLimitFaceClick, &Command::SelectLimitFaceObjectVID},
      {&Widget::QARPrtVidThreadButtonClick, &Command::OnClickThreadButtonVID},
      {&Widget::QARPrtVidTapButtonClick, &Command::OnClickTapButtonVID},
      {&Widget::QARPrtVidReverseButtonClick, &Command::OnClickReverseButtonVID},
      {&Widget::QARPrtThreadSideRightModification, &Command::ModifyThreadSideVid},
      {&Widget::QARPrtThreadSideLeftModification, &Command::ModifyThreadSideVid},
      {&Widget::QARPrtThreadModeTypeModification, &Command::ModifyThreadModeVid},
      {&Widget::QARPrtVidThreadLimitClick, &Command::SelectThreadLimitObjectVID},
      {&Widget::QARPrtCreateOrChangeThreadStandard, &Command::CreateOrChangeThreadStandardVid},
      {&Widget::QARPrtRemoveThreadStandard, &Command::RemoveThreadStandardVid},
  };
  for (const Subscription& subscription : subscriptions)
    QARPrtVidEventSubscription::Subscribe(_VidWidget, subscription.event(), this, subscription.handler);
}

void QARPrtModifyThreadCom::SelectLateralFaceObjectVID(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtThreadSupportNotification);
}

void QARPrtModifyThreadCom::SelectLimitFaceObjectVID(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtThreadLimitNotification);
}

void QARPrtModifyThreadCom::SelectThreadLimitObjectVID(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtThreadBottomLimitNotification);
}

void QARPrtModifyThreadCom::OnClickReverseButtonVID(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtAxisRevNotification);
}

// Shared by the thread button, which passes 0, and the tap button, which passes 1. The journal
// entry takes no value from here: it reads the polarity back from the thread, so the write has to
// come first.
void QARPrtModifyThreadCom::SetPolarityVid(int polarity) {
  QARIThread_var thread(_Thread);
  if (!thread) return;
  thread->SetPolarity(polarity);
  Journal(&QARIPrtThreadAuto::SetExplicitPolarity);
  if (_VidPanel) _VidPanel->RefreshTittleIconVid();
}

void QARPrtModifyThreadCom::OnClickThreadButtonVID(QARBaseUnknown*, QARSYPEventArgs*) { SetPolarityVid(0); }

void QARPrtModifyThreadCom::OnClickTapButtonVID(QARBaseUnknown*, QARSYPEventArgs*) { SetPolarityVid(1); }

// One handler serves both side events, so the event's name decides the side: the right event sets
// 0, the left event sets 1.
void QARPrtModifyThreadCom::ModifyThreadSideVid(QARBaseUnknown*, QARSYPEventArgs* args) {
  QARIThread_var thread(_Thread);
  const QARSYPEvent* event = args ? args->GetEvent() : nullptr;
  // The journal extension is tested together with the event and the thread, so the side is not
  // changed on an object that cannot record the change.
  if (!event || !thread || !QARIPrtThreadAuto_var(_Thread)) return;
  const std::string name = event->GetName();
  if (name == "QARPrtThreadSideRightModification")
    thread->SetSide(0);
  else if (name == "QARPrtThreadSideLeftModification")
    thread->SetSide(1);
  // put_Side reads the side from the thread, so after a left event the entry carries the 1 set
  // just above.
  Journal(&QARIPrtThreadAuto::put_Side);
}

// Modes 0 and 1 need no limiting element and drop the current one; mode 2 keeps it and turns to
// its selection. All three interfaces are tested before the first write, so a missing one leaves
// the thread as it was.
void QARPrtModifyThreadCom::ModifyThreadModeVid(QARBaseUnknown*, QARSYPEventArgs*) {
  QARIThread_var thread(_Thread);
  QARIPrtThread_var prt(_Thread);
  if (!_VidWidget || !thread || !prt) return;
  // Matches none of the branches below: if the combo gives no index, neither the thread nor the
  // journal changes.
  int mode = -1;
  _VidWidget->GetThreadModeComboIndex(mode);
  if (mode == 0 || mode == 1) {
    // The thread's limit is emptied here and the widget's selector further down; both are needed,
    // or the panel would go on showing an element the thread no longer has.
    thread->SetBottomLimit(QARISpecObject_var());
    thread->SetLimitMode(mode);
    JournalThreadBottomLimit(_Thread);
    JournalThreadBottomType(_Thread);
    _VidWidget->SetBottomLimitSelectorVID(QARISpecObject_var());
    _VidWidget->ManageThreadParameterLabel();
    // Only mode 1 takes its depth from the support, and only mode 0 passes 1 to ManageBottomManip;
    // mode 1 passes 0.
    if (mode == 1) prt->ComputeDepthFromSupport();
    ManageBottomManip(mode == 0 ? 1 : 0);
    SendNotification(this, this, new QARPrtThreadClearBottomLimitNotification);
  } else if (mode == 2) {
    // The bottom limit itself is untouched here, so only its type is journaled. The notification
    // sent below is the one a click in the limit selector sends.
    thread->SetLimitMode(2);
    JournalThreadBottomType(_Thread);
    _VidWidget->ManageThreadParameterLabel();
    ManageBottomManip(0);
    SendNotification(this, this, new QARPrtThreadBottomLimitNotification);
  }
}

// Takes the standard chosen in the combo: finds or creates its table, computes a row and applies
// it to the thread. Without a table the user gets an error and the thread is left with no
// standard. Both outcomes then share the journal entry and the refresh at the end.
void QARPrtModifyThreadCom::CreateOrChangeThreadStandardVid(QARBaseUnknown*, QARSYPEventArgs*) {
  QARIPrtThread_var prt(_Thread);
  if (!_Thread || !_VidWidget || !prt) return;
  // Has to be read before GetOrCreateStandardTable is called, since it describes the thread before
  // this choice. It feeds the row computation and decides whether the thread is first refreshed
  // from the standard.
  int hadStandard = prt->GetStandardTable() ? 1 : 0;
  QARUnicodeString name;
  _VidWidget->GetSelectedStandardNameInCombo(name);
  // The widget shows the metric standards by the hole panel's texts.
  name = ThreadStandardOfDisplayName(name, "QARPrtHolePanelVidWidget");
  QARISpecObject_var table;
  GetOrCreateStandardTable(_Thread, name, table);
  if (table) {
    QARUnicodeString model, unit;
    // The units differ: the user is told, and the standard's values are taken as they stand.
    if (!IsThreadStandardUsable(_Thread, table, model, unit)) {
      QARError* error = new QARPrtHoleInputError(0x20018, "PrtHoleInp18", "QARPrtErrorMsg");
      const QARUnicodeString texts[] = {model, unit};
      error->SetNLSParameters(2, texts);
      ManageError(error);
    }
    // The row starts at 0, goes through ComputeStandardRow and is applied last, once the table's
    // values have been filled in.
    int row = 0;
    ComputeStandardRow(_Thread, table, hadStandard, row);
    if (hadStandard) RefreshThreadFromStandard(_Thread);
    FillThreadStandardValues(_Thread, table);
    ApplyStandardRow(_Thread, table, row);
  } else {
    QARError* error = new QARPrtThreadInputError(0x20024, "PrtThreadInp24", "QARPrtErrorMsg");
    error->SetNLSParameters(1, &name);
    ManageError(error);
    SetNoStandard(_Thread);
    // The combo still shows the name that gave no table; resetting it keeps the widget in step
    // with a thread that has no standard.
    _VidWidget->ResetComboStandard();
  }
  // Reached with or without a table, so falling back to no standard is journaled too.
  JournalThreadStandard(_Thread);
  IfAxeSetThDiam(0);
  prt->RefreshFromStandard();
  _VidWidget->ManageThreadParameterLabel();
}

// Follows the failure path of CreateOrChangeThreadStandardVid, but without an error message or a
// combo reset. The standard is removed first, so that the journal entry and the refresh work on
// the thread without it.
void QARPrtModifyThreadCom::RemoveThreadStandardVid(QARBaseUnknown*, QARSYPEventArgs*) {
  SetNoStandard(_Thread);
  JournalThreadStandard(_Thread);
  if (QARIPrtThread_var prt{_Thread}) prt->RefreshFromStandard();
  IfAxeSetThDiam(0);
  if (_VidWidget) _VidWidget->ManageThreadParameterLabel();
}
