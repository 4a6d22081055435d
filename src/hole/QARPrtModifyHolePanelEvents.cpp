// The classic hole panel: what each control does when the user acts on it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/panels/ControlCallbackTable.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "framework/sketchbased/QARPrtStyleSketchBasedManager.h"
#include "hole/HoleMechanicalInterface.h"
#include "hole/HoleModeChange.h"
#include "hole/HolePanelControls.h"
#include "hole/HoleStandards.h"
#include "hole/HoleTypeChange.h"
#include "hole/QARPrtHoleJournalAgent.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "hole/QARPrtModifyHolePanel.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/paramframe.h"
#include "qar/profileservices.h"
#include "qar/services.h"
#include "qar/settings.h"
#include "qar/standards.h"
#include "qar/uiactivate.h"

using hole_panel::HoleCommand;
using hole_panel::ShowLimitMenu;
using hole_panel::ShownKind;

// Each control is paired with the one notification its kind sends and the handler to run. The two
// anchor radios share a handler, and so do the two thread sides, so such a handler may run for
// either radio and reads the state of one fixed radio instead of asking which one called. The
// handlers for the mode combo and the other two KVD buttons are not in this table: their controls
// do not live as long as the panel's own, since a mode change can rebuild the type frame.
void QARPrtModifyHolePanel::AttachControlCallbacks() {
  callbacksAttached_ = true;
  const char* combo = QARDlgCombo::GetComboSelectNotification();
  const char* check = QARDlgCheckButton::GetChkBModifyNotification();
  const char* push = QARDlgPushButton::GetPushBActivateNotification();
  const char* radio = QARDlgRadioButton::GetRadBModifyNotification();
  const char* click = QARDlgSelectorList::GetListClickNotification();
  AddControlCallbacks<QARPrtModifyHolePanel>(
      *this, {{limitCombo_, combo, &QARPrtModifyHolePanel::OnLimitTypeChange},
              {bottomCombo_, combo, &QARPrtModifyHolePanel::OnBottomTypeChange},
              {normalCheck_, check, &QARPrtModifyHolePanel::OnDirectionModeChange},
              {reverseButton_, push, &QARPrtModifyHolePanel::OnReverseDirection},
              {kvdButton_, push, &QARPrtModifyHolePanel::OnMainDiameterKVDClick},
              {sketchButton_, push, &QARPrtModifyHolePanel::OnEditSketch},
              {limitSelector_, click, &QARPrtModifyHolePanel::OnLimitSelectorSelect},
              {typeCombo_, combo, &QARPrtModifyHolePanel::OnHoleTypeChange},
              {anchorExtreme_, radio, &QARPrtModifyHolePanel::OnAnchorChange},
              {anchorMiddle_, radio, &QARPrtModifyHolePanel::OnAnchorChange},
              {holeStandardCombo_, combo, &QARPrtModifyHolePanel::OnGeometricStandardSelect},
              {descriptionCombo_, combo, &QARPrtModifyHolePanel::OnStandardDescriptionSelect},
              {threadCheck_, check, &QARPrtModifyHolePanel::OnThreadCheck},
              {threadLimitCombo_, combo, &QARPrtModifyHolePanel::OnThreadLimitTypeChange},
              {threadStandardCombo_, combo, &QARPrtModifyHolePanel::OnThreadStandardSelect},
              {threadLimitSelector_, click, &QARPrtModifyHolePanel::OnThreadLimitSelectorSelect},
              {side1_, radio, &QARPrtModifyHolePanel::OnThreadSide},
              {side2_, radio, &QARPrtModifyHolePanel::OnThreadSide}});
}

void QARPrtModifyHolePanel::OnLimitTypeChange(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  const int kind = GetLimitType();
  // Only a plane or a surface has to be picked. The element already given is forgotten on each
  // change of kind, even from plane to surface, and both flags are set before the buttons are
  // updated.
  limitElementRequired_ = kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface ? 1 : 0;
  limitElementGiven_ = 0;
  UpdateOKButtons();
  // The bottom the new limit takes is written before the limit, as the widget panel writes it.
  const int bottom = hole_->GetBottomType();
  // The user is warned only when a bottom is about to be lost: a flat or V bottom, a limit that
  // needs an element, and a modeler that checks its own thread but does not keep the bottom on
  // that element.
  if (limitElementRequired_ && bottom != PrtHoleTrimmed)
    if (QARIPrtHole_var modeled{hole_.get()};
        modeled && modeled->ChecksOwnThread() && !modeled->KeepsBottomOnLimitElement())
      ShowBottomWarning();
  // A trimmed bottom goes with the limits that are not blind, and a blind hole cannot keep one. A
  // hole coming back to a blind limit gets a V bottom, whatever it had before it was trimmed; a
  // blind flat hole set to up to next becomes trimmed.
  if (kind == PrtLimitDimension && bottom == PrtHoleTrimmed) hole_->SetBottomType(PrtHoleVBottom);
  if (kind != PrtLimitDimension && bottom != PrtHoleTrimmed) hole_->SetBottomType(PrtHoleTrimmed);
  RefreshPictures();
  // The handler itself writes only the bottom into the hole; the kind of limit goes out as a
  // notification. For a plane or a surface the element field is made ready first, so that it is
  // open when the notification is sent.
  switch (kind) {
    case PrtLimitDimension:
      return Send(new QARPrtEndDimNotification());
    case PrtLimitUpToNext:
      return Send(new QARPrtEndNextNotification());
    case PrtLimitUpToLast:
      return Send(new QARPrtEndLastNotification());
    case PrtLimitUpToPlane:
      AwaitLimitElement(kind);
      return Send(new QARPrtEndSurfNotification());
    case PrtLimitUpToSurface:
      AwaitLimitElement(kind);
      return Send(new QARPrtEndSkinNotification());
    default:
      return;
  }
}

// The limit's element field, with its label, takes the pick the kind waits for.
void QARPrtModifyHolePanel::AwaitLimitElement(int kind) {
  for (QARDialog* element : {FindDialog("LabLim"), static_cast<QARDialog*>(limitSelector_)})
    SetControlSensitive(element, true);
  ShowLimitMenu(limitSelector_, kind);
}

void QARPrtModifyHolePanel::OnLimitSelectorSelect(QARCommand*, QARNotification*, void*) {
  // A click in the field sends the same notification as choosing the kind did, which asks for the
  // element again. The other kinds take no element and send nothing.
  const int kind = GetLimitType();
  if (kind == PrtLimitUpToPlane) Send(new QARPrtEndSurfNotification());
  if (kind == PrtLimitUpToSurface) Send(new QARPrtEndSkinNotification());
}

// A click in the thread limit field of a threaded hole asks for its bottom plane: the limit becomes
// up to plane first when it was not.
void QARPrtModifyHolePanel::OnThreadLimitSelectorSelect(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  if (hole_->GetThreadBottomType() != 2)
    threadLimitCombo_->SetSelect(2);
  else
    Send(new QARPrtThdHoleBottomLimitNotification());
}

void QARPrtModifyHolePanel::OnBottomTypeChange(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  const int line = bottomCombo_->GetSelect();
  hole_->SetBottomType(line == 0 ? PrtHoleFlat : line == 1 ? PrtHoleVBottom : PrtHoleTrimmed);
  RefreshAngleSensitivity(ShownKind(GetLimitType()));
  RefreshPictures();
  Preview();
  UpdateOKButtons();
}

void QARPrtModifyHolePanel::OnDirectionModeChange(QARCommand*, QARNotification*, void*) {
  const bool normal = normalCheck_->GetState() == QARDlgCheck;
  SetControlSensitive(directionSelector_, !normal);
  Send(normal ? static_cast<QARNotification*>(new QARPrtAxisNormalNotification())
              : new QARPrtAxisNoNormalNotification());
  UpdateOKButtons();
}

void QARPrtModifyHolePanel::OnReverseDirection(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  hole_->Reverse();
  Preview();
  UpdateOKButtons();
}

void QARPrtModifyHolePanel::OnEditSketch(QARCommand*, QARNotification*, void*) {
  UpdateOKButtons();
  Send(new QARPrtRunSketcherNotification());
}

void QARPrtModifyHolePanel::OnMainDiameterKVDClick(QARCommand*, QARNotification*, void*) {
  Send(new QARPrtKVDMainDiamNotification());
}

void QARPrtModifyHolePanel::OnCBDiameterKVDClick(QARCommand*, QARNotification*, void*) {
  Send(new QARPrtKVDCBDiamNotification());
}

void QARPrtModifyHolePanel::OnCDDiameterKVDClick(QARCommand*, QARNotification*, void*) {
  Send(new QARPrtKVDCDDiamNotification());
}

// The countersink keeps its shape: the value the new mode no longer gives is derived. A
// counterdrill given its countersunk diameter keeps it between the main and the counterdrill
// diameters.
void QARPrtModifyHolePanel::OnModeChange(QARCommand*, QARNotification*, void*) {
  if (!hole_ || !typeFrameProvider_ || !typeFrameProvider_->GetModeCombo()) return;
  const int mode = typeFrameProvider_->GetModeCombo()->GetSelect();
  // A countersunk hole is finished in this branch; what follows is for a counterdrilled hole only.
  if (QARICounterSunkHole_var{hole_.get()}) {
    SwitchCountersinkMode(hole_.get(), mode, values_);
    typeFrameProvider_->RefreshModeRows();
    RefreshPictures();
    return Preview();
  }
  QARIPrtCDSHoleManagement_var cds(hole_.get());
  QARICounterDrilledHole_var drill(hole_.get());
  if (!cds || !drill) return;
  // Whether the hole had a sunk diameter has to be read before the mode is set, since setting the
  // mode may create it. A frame built without that parameter has no row for it, so the frame is
  // then rebuilt and its new controls listened to; otherwise refreshing the rows is enough.
  const bool had = cds->GetSunkDiameter().get() != nullptr;
  cds->SetMode(mode);
  if (!had && cds->GetSunkDiameter()) {
    typeFrameProvider_->ClearParameterFrame();
    typeFrameProvider_->BuildParameterFrame(parameterFrame_);
    ListenToTypeFrame();
  } else {
    typeFrameProvider_->RefreshModeRows();
  }
  // The watch is set again because the mode may have given the hole a parameter that was not there
  // before.
  values_.WatchHoleValues(hole_.get());
  if (const QARIQvoParm_var sunk = cds->GetSunkDiameter(); sunk && cds->GetMode() == 1) {
    const double main = hole_->GetDiameter();
    const double counterdrill = drill->GetDiameter()->GetRealValue();
    const double value = sunk->GetRealValue();
    // With a main diameter of 10 and a counterdrill of 20, a sunk diameter of 8 becomes 10, one of
    // 25 becomes 20 and one of 15 stays. Nothing is written or recorded when the value already
    // fits.
    const double fitted = value < main ? main : counterdrill < value ? counterdrill : value;
    if (fitted != value)
      values_.Together([&] {
        sunk->Valuate(fitted);
        RecordParameter(sunk);
      });
  }
  hole_->SetAnchorMode(anchorMiddle_->GetState() == QARDlgCheck ? 1 : 0);
  RefreshPictures();
  Preview();
}

void QARPrtModifyHolePanel::OnHoleTypeChange(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  const int type = typeCombo_->GetSelect();
  // Choosing the type the hole already has still sets it and fits its values again, but it keeps
  // the geometric standard, publishes nothing and leaves the thread's depth unchecked.
  const bool changed = type != hole_->GetType();
  if (changed) {
    // The geometric standard does not outlive the type it was chosen for, so it is emptied before
    // the new type is set.
    if (QARIPrtHoleManagement_var management{hole_.get()};
        management && management->GetGeometricStandard().GetLengthInChar()) {
      management->SetGeometricStandard(QARUnicodeString());
      WriteHoleText(hole_.get(), "put_HoleStandard", QARUnicodeString());
    }
    // Both calls come before SetType, so whoever receives them still finds the hole with its old
    // type.
    Send(new QARPrtGdimTypeNotification());
    PublishTypeChange(hole_.get());
  }
  hole_->SetType(type);
  // The counter values of the new type fit the main diameter and depth.
  double depth = 0.0, diameter = 0.0, sunk = 0.0;
  ClampCounterValues(hole_.get(), depth, diameter, sunk);
  if (QARICounterSunkHole_var sink{hole_.get()}) {
    QARIQvoParm_var sinkDiameter = sink->GetDiameter();
    // In mode 0 the depth and the angle give the countersink and its diameter is derived, so it is
    // not written. In the other modes the diameter is a given value and may not be below the main
    // one: with a main diameter of 12, a countersink of 10 becomes 12.
    if (sink->GetMode() != 0 && sinkDiameter->GetRealValue() < hole_->GetDiameter()) {
      sinkDiameter->Valuate(hole_->GetDiameter());
      RecordParameter(sinkDiameter);
    }
  }
  if (changed && hole_->IsThreaded())
    if (QARPrtModifyHoleCom* command = HoleCommand()) command->CheckThreadMainDepth();
  FillTypeFrame();
  // The fitted values become the accepted ones, so a later refusal puts these back and not those
  // of the former type.
  values_.AcceptAll();
  RefreshMIType();
  UpdateOKButtons();
  Preview();
}

void QARPrtModifyHolePanel::OnAnchorChange(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  hole_->SetAnchorMode(anchorMiddle_->GetState() == QARDlgCheck ? 1 : 0);
  RefreshPictures();
  UpdateOKButtons();
  Preview();
}

void QARPrtModifyHolePanel::OnThreadCheck(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  const bool threaded = threadCheck_->GetState() == QARDlgCheck;
  // While the values are busy, a thread description written along the way is not previewed by
  // OnThreadDescriptionChange; the single preview at the end shows the finished hole.
  values_.SetBusy(true);
  QARPrtModifyHoleCom* command = HoleCommand();
  if (!threaded) {
    int unmodified = 0;
    if (command) command->SetPitchModification(unmodified);
    // The last line stands for no standard. The 0 selects it without running
    // OnThreadStandardSelect, as the standard is given up directly just below.
    threadStandardCombo_->SetSelect(threadStandardCombo_->GetLineCount() - 1, 0);
    GiveThreadStandardUp(hole_.get());
  }
  hole_->SetThreaded(threaded ? 1 : 0);
  // These checks need a hole that is already threaded, so they follow SetThreaded.
  if (threaded && command) {
    command->CheckThreadMainDiameter();
    command->CheckThreadMainDepth();
  }
  if (!threaded && threadLimitCombo_->GetSelect() != 0) threadLimitCombo_->SetSelect(0);
  values_.SetBusy(false);
  FillThread();
  // A threaded hole gets its main diameter from its thread, so the editor is open only without
  // one.
  SetControlSensitive(diameterEditor_, !threaded);
  values_.AcceptAll();
  // The thread's own dimensions come and go with it.
  RefreshMIType();
  if (command) command->RefreshDimParameters();
  // This comes after the diameter editor was set from the thread alone, so that a geometric
  // standard has the last word on what the user may edit.
  if (QARIPrtHoleManagement_var management{hole_.get()};
      management && management->GetGeometricStandard().GetLengthInChar() > 0)
    ApplyStandardSensitivity(QARDlgDisable);
  Preview();
}

void QARPrtModifyHolePanel::OnThreadLimitTypeChange(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  const int old = hole_->GetThreadBottomType();
  const int line = threadLimitCombo_->GetSelect();
  QARPrtModifyHoleCom* command = HoleCommand();
  if (line == 2) {
    hole_->SetThreadBottomType(2);
    WriteHoleOption(hole_.get(), "put_BottomLimitType", 2);
    SensitiveThreadLimitSelector(true);
    Send(new QARPrtThdHoleBottomLimitNotification());
    if (command) command->ManageBottomManip(false);
    return;
  }
  // A thread cannot follow a depth whose formula follows the thread: the limit stays as it was, and
  // the user is told again when a thread that follows the depth finds its depth now follows it.
  QARIHoleLimit_var limit(hole_->GetLimit());
  if (QARIPrtHole_var modeler{hole_.get()};
      line == 1 && modeler && limit &&
      !modeler->CanBindThreadDepth(limit->GetLength().get(), hole_->GetThreadDepthParm().get())) {
    ShowThreadDepthWarning();
    // Going back to another line notifies, so this handler runs again and restores what belongs to
    // it. When the refused line is also the old one, as when PreviewValueChange calls here,
    // notifying would meet the same refusal again without end, so the line is selected silently.
    return threadLimitCombo_->SetSelect(old, old == line ? 0 : 1);
  }
  // This test follows the binding check, so a thread that already follows the depth is still
  // checked before the handler leaves.
  if (line == 1 && old == 1) return;
  hole_->SetThreadBottomElement(QARISpecObject_var());
  WriteHoleElement(hole_.get(), "put_BottomLimit", QARISpecObject_var());
  SetThreadLimitSelector(QARISpecObject_var());
  hole_->SetThreadBottomType(line);
  WriteHoleOption(hole_.get(), "put_BottomLimitType", line);
  if (line == 1)
    if (QARIPrtHole_var modeler{hole_.get()}) {
      // The depth is synchronized once the limit type is written, then recorded with the value it
      // took.
      modeler->ResynchronizeThreadDepth();
      RecordParameter(hole_->GetThreadDepthParm());
    }
  SetControlSensitive(threadDepthEditor_, line == 0);
  SensitiveThreadLimitSelector(false);
  if (command) {
    // The bottom manipulator, like the depth editor, serves only a thread with a depth of its own.
    command->ManageBottomManip(line == 0);
    if (old == 2) command->AcceptBotLimAgent();
  }
}

// The thread's limiting plane is asked for, with its label, only while the thread goes up to it.
void QARPrtModifyHolePanel::SensitiveThreadLimitSelector(bool on) {
  for (QARDialog* limit : {static_cast<QARDialog*>(threadLimitSelector_), FindDialog("LabBottomLimit")})
    SetControlSensitive(limit, on);
}

void QARPrtModifyHolePanel::OnThreadSide(QARCommand*, QARNotification*, void*) {
  if (hole_) hole_->SetThreadSide(side2_->GetState() == QARDlgCheck ? 1 : 0);
}
