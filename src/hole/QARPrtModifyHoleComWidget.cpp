// The hole definition command with its widget panel: the panel set up from the hole, and the
// handlers of the widget's events. Selections become the notifications the classic panel sends, so
// that one state graph serves both panels; options are written to the hole here, journalled as the
// classic panel journals them, then previewed.
#include <string>

#include "framework/panels/QARPrtMessagePanels.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/WidgetEventTable.h"
#include "hole/HoleModeChange.h"
#include "hole/HoleStandards.h"
#include "hole/HoleTypeChange.h"
#include "hole/HoleValueChecks.h"
#include "hole/QARPrtHoleJournalAgent.h"
#include "hole/QARPrtHolePanelVid.h"
#include "hole/QARPrtHolePanelVidWidget.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "hole/QARPrtModifyHolePanel.h"
#include "hole/QARPrtStyleHoleManager.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/mathematics.h"
#include "qar/standards.h"
#include "qar/sypevents.h"

namespace {

using Command = QARPrtModifyHoleCom;
using Widget = QARPrtHolePanelVidWidget;

enum WidgetHoleType { Simple, Tapered, Counterbored, Countersunk, Counterdrilled };

}  // namespace

void QARPrtModifyHoleCom::SendToSelf(QARNotification* notification) { SendNotification(this, this, notification); }

void QARPrtModifyHoleCom::SetOffsetLimitParmCallbacks() {
  if (!widget_ || !hole_) return;
  QARIPrtLimit_var limit(hole_->GetLimit());
  if (!limit || limit->GetLimitType() == PrtLimitDimension) return;
  if (const QARIQvoParm_var offset = limit->GetOffset())
    offsetCallback_.Add(0, offset.get(), nullptr, [this] { SendToSelf(new QARPrtPreviewNotification()); });
}

// ---------------------------------------------------------------------------------------------
// The panel
// ---------------------------------------------------------------------------------------------
void QARPrtModifyHoleCom::InitializePanelVid() {
  if (!vidPanel_ || !hole_) return;
  vidPanel_->SetFeature(QARISpecObject_var(hole_.get()));
  values_.WatchHoleValues(hole_.get());
  if (createFlag_ == 1) FollowStandardsOfNewHole();
  // The fifth style item marks a panel without tolerance buttons.
  if (styleManager_ && styleManager_->IsStyleSet(2, 5)) vidPanel_->SetAppStyleManager(1);
  vidPanel_->InitializeWithOkCancelPreview();
  vidPanel_->SetVisibleFlag(1);
  widget_ = dynamic_cast<QARPrtHolePanelVidWidget*>(vidPanel_->GetApplicativeWidget());
  AddEventHandlers();
  SetOffsetLimitParmCallbacks();
  if (widget_) widget_->SetFocusInMainParameterEditor(1);
  // A hole opened under a standard keeps the description it has: that one was accepted already.
  if (QARIPrtHoleManagement_var management{hole_.get()};
      management && management->GetGeometricStandard().GetLengthInChar())
    acceptedDescription_ = management->GetDescription();
}

// A hole just made under a geometric standard offers that standard's descriptions and takes the
// values of the one it starts from, with the thread the standard fixes; one made under a thread
// standard only offers that standard's rows. Either takes the values of its thread's row.
void QARPrtModifyHoleCom::FollowStandardsOfNewHole() {
  QARIPrtHole_var hole{hole_.get()};
  QARIPrtHoleManagement_var management{hole_.get()};
  if (!hole || !management) return;
  const QARUnicodeString geometric = management->GetGeometricStandard();
  const QARThreadStandardTable* thread =
      geometric.GetLengthInChar() || !HasThreadStandard(hole_.get())
          ? nullptr
          : QARFindThreadStandard(QARSpecObject::From(hole_.get())->GetString("ThreadStandard").str());
  if (!geometric.GetLengthInChar() && !thread) return;
  values_.Together([&] {
    if (thread) {
      FillThreadStandardValues(hole_.get(), *thread);
    } else {
      FillGeometricStandardDescriptions(hole_.get());
      management->UpdateFromGeometricStandard();
      // Journalled, so that a replay makes the same hole whatever standard new holes follow then.
      WriteHoleText(hole_.get(), "put_HoleStandard", geometric);
      WriteHoleText(hole_.get(), "put_Description", management->GetDescription());
      ThreadAsThePanelShows();
    }
    hole->UpdateHoleThread();
  });
}

void QARPrtModifyHoleCom::AddEventHandlers() {
  if (!widget_) return;
  static const WidgetEventRow<Command> kRows[] = {
      {&Widget::QARPrtVidSimpleHoleCreation, &Command::CreateASimpleHoleWithVid},
      {&Widget::QARPrtVidTaperedHoleCreation, &Command::CreateATaperedHoleWithVid},
      {&Widget::QARPrtVidCBHoleCreation, &Command::CreateACBHoleWithVid},
      {&Widget::QARPrtVidCSHoleCreation, &Command::CreateACSHoleWithVid},
      {&Widget::QARPrtVidCDHoleCreation, &Command::CreateACDHoleWithVid},
      {&Widget::QARPrtVidCSHoleModeModification, &Command::ModifyCSModeVid},
      {&Widget::QARPrtVidCBAnchorPointModification, &Command::ModifyAnchorPointVid},
      {&Widget::QARPrtVidTaperedAnchorPointModification, &Command::ModifyAnchorPointVid},
      {&Widget::QARPrtVidCDAnchorPointModification, &Command::ModifyAnchorPointVid},
      {&Widget::QARPrtVidCDModeModification, &Command::ModifyCDModeVid},
      {&Widget::QARPrtVidHoleBottomTypeModification, &Command::ModifyBottomTypeVid},
      {&Widget::QARPrtVidHoleBottomTypeModificationOutUI, &Command::ModifyBottomTypeVid},
      {&Widget::QARPrtVidHoleLimitTypeModification, &Command::ModifyLimitTypeVid},
      {&Widget::QARPrtHoleLimitEditorClick, &Command::SelectLimitObjectVid},
      {&Widget::QARPrtVidHoleNormalDirection, &Command::SetDirectionNormalOrNotVid},
      {&Widget::QARPrtVidHoleNotNormalDirection, &Command::SetDirectionNormalOrNotVid},
      {&Widget::QARPrtHoleDirectionReverseClick, &Command::ReverseDirectionVid},
      {&Widget::QARPrtHoleDirectionEditorClick, &Command::SelectDirectionObjectVid},
      {&Widget::QARPrtHoleMainDiameterKVDBtnClick, &Command::SelectKVDMainDiameterVid},
      {&Widget::QARPrtHoleCBDiameterKVDBtnClick, &Command::SelectKVDCBDiameterVid},
      {&Widget::QARPrtHoleCDDiameterKVDBtnClick, &Command::SelectKVDCDDiameterVid},
      {&Widget::QARPrtHoleSketcherBtnClick, &Command::SelectSketcherVid},
      {&Widget::QARPrtVidAddThreadHoleModification, &Command::ModifyThreadingVid},
      {&Widget::QARPrtVidRemoveThreadHoleModification, &Command::ModifyThreadingVid},
      {&Widget::QARPrtHoleThreadSideRightModification, &Command::ModifyThreadSideVid},
      {&Widget::QARPrtHoleThreadSideLeftModification, &Command::ModifyThreadSideVid},
      {&Widget::QARPrtHoleCreateOrChangeThreadStandard, &Command::CreateOrChangeThreadStandardVid},
      {&Widget::QARPrtHoleRemoveThreadStandard, &Command::RemoveThreadStandardVid},
      {&Widget::QARPrtHoleThreadBottomTypeModification, &Command::ModifyThreadBottomTypeVid},
      {&Widget::QARPrtHoleThreadLimiteditorClick, &Command::SelectThreadLimitObjectVid},
      {&Widget::QARPrtHoleCreateOrChangeGeometricStandard, &Command::CreateOrChangeGeometricStandardVid},
      {&Widget::QARPrtHoleRemoveGeometricStandard, &Command::RemoveGeometricStandardVid},
      {&Widget::QARPrtVidHoleDescriptionParameterModification, &Command::UpdateGeometricDescriptionparmVid},
  };
  SubscribeEventTable(widget_, this, kRows);
  QARPrtVidEventSubscription::Subscribe(vidPanel_, QARVidFraDialog::ApplyButtonClicked(), this,
                                        &Command::ClickInPreviewButtonVid);
}

void QARPrtModifyHoleCom::ClickInPreviewButtonVid(QARBaseUnknown*, QARSYPEventArgs* args) {
  if (args) args->Consume();
  PreviewAction(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Selections: the notifications the state graph waits for
// ---------------------------------------------------------------------------------------------
void QARPrtModifyHoleCom::SelectDirectionObjectVid(QARBaseUnknown*, QARSYPEventArgs*) {
  SendToSelf(new QARPrtAxisNoNormalNotification());
}

void QARPrtModifyHoleCom::SelectSketcherVid(QARBaseUnknown*, QARSYPEventArgs*) {
  SendToSelf(new QARPrtRunSketcherNotification());
}

void QARPrtModifyHoleCom::SelectThreadLimitObjectVid(QARBaseUnknown*, QARSYPEventArgs*) {
  SendToSelf(new QARPrtThdHoleBottomLimitNotification());
}

void QARPrtModifyHoleCom::SelectKVDMainDiameterVid(QARBaseUnknown*, QARSYPEventArgs*) {
  SendToSelf(new QARPrtKVDMainDiamNotification());
}

void QARPrtModifyHoleCom::SelectKVDCBDiameterVid(QARBaseUnknown*, QARSYPEventArgs*) {
  SendToSelf(new QARPrtKVDCBDiamNotification());
}

void QARPrtModifyHoleCom::SelectKVDCDDiameterVid(QARBaseUnknown*, QARSYPEventArgs*) {
  SendToSelf(new QARPrtKVDCDDiamNotification());
}

void QARPrtModifyHoleCom::SetDirectionNormalOrNotVid(QARBaseUnknown*, QARSYPEventArgs* args) {
  if (IsEventSentTypeOf(args, "QARPrtVidHoleNormalDirection"))
    SendToSelf(new QARPrtAxisNormalNotification());
  else if (IsEventSentTypeOf(args, "QARPrtVidHoleNotNormalDirection"))
    SendToSelf(new QARPrtAxisNoNormalNotification());
}

void QARPrtModifyHoleCom::ReverseDirectionVid(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!hole_) return;
  hole_->Reverse();
  SendToSelf(new QARPrtPreviewNotification());
}

// Lines 1 and 2 mean up to plane and up to surface in the hole's short limit list (5), up to next
// and up to last in the full one (0), and nothing in another list; the handles read the same mode.
void QARPrtModifyHoleCom::ModifyLimitTypeVid(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!hole_ || !widget_) return;
  const int mode = hole_->GetLimitListMode();
  int line = 0;
  widget_->GetLimitTypeComboIndex(line);
  QARNotification* notification = nullptr;
  const bool secondLines = line == 1 || line == 2;
  if (secondLines && mode != 0 && mode != 5) return;
  if (line == 0) notification = new QARPrtEndDimNotification();
  if (line == 1)
    notification =
        mode == 0 ? static_cast<QARNotification*>(new QARPrtEndNextNotification()) : new QARPrtEndSurfNotification();
  if (line == 2)
    notification =
        mode == 0 ? static_cast<QARNotification*>(new QARPrtEndLastNotification()) : new QARPrtEndSkinNotification();
  if (line == 3) notification = new QARPrtEndSurfNotification();
  if (line == 4) notification = new QARPrtEndSkinNotification();
  if (!notification) return;
  // A new element is asked for even when the limit already was of that kind.
  QARIPrtLimit_var limit(hole_->GetLimit());
  const bool element = line == 3 || line == 4 || (mode == 5 && secondLines);
  if (element && limit && (limit->GetLimitType() == 3 || limit->GetLimitType() == 4))
    limit->SetLimitingElement(QARISpecObject_var());
  SendToSelf(notification);
}

void QARPrtModifyHoleCom::SelectLimitObjectVid(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!hole_) return;
  QARIPrtLimit_var limit(hole_->GetLimit());
  const int kind = limit ? limit->GetLimitType() : -1;
  if (kind == 3) return SendToSelf(new QARPrtEndSurfNotification());
  if (kind == 4) return SendToSelf(new QARPrtEndSkinNotification());
  if (!widget_) return;
  int line = 0;
  widget_->GetLimitTypeComboIndex(line);
  const bool shortList = hole_->GetLimitListMode() == 5;
  if (line == 3 || (line == 1 && shortList)) SendToSelf(new QARPrtEndSurfNotification());
  if (line == 4 || (line == 2 && shortList)) SendToSelf(new QARPrtEndSkinNotification());
}

// ---------------------------------------------------------------------------------------------
// Options written to the hole
// ---------------------------------------------------------------------------------------------
void QARPrtModifyHoleCom::ModifyAnchorPointVid(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!hole_ || !widget_) return;
  int anchor = 0;
  const int type = hole_->GetType();
  if (type == Tapered) widget_->GetTaperedAnchorPointComboIndex(anchor);
  if (type == Counterbored) widget_->GetCBAnchorPointComboIndex(anchor);
  if (type == Counterdrilled) widget_->GetCDAnchorPointComboIndex(anchor);
  hole_->SetAnchorMode(anchor);
  SendToSelf(new QARPrtPreviewNotification());
}

void QARPrtModifyHoleCom::ModifyBottomTypeVid(QARBaseUnknown*, QARSYPEventArgs* args) {
  if (!hole_ || !widget_) return;
  int bottom = 0;
  widget_->GetBottomTypeComboIndex(bottom);
  hole_->SetBottomType(bottom);
  if (!IsEventSentTypeOf(args, "QARPrtVidHoleBottomTypeModificationOutUI")) SendToSelf(new QARPrtPreviewNotification());
}

void QARPrtModifyHoleCom::ModifyCDModeVid(QARBaseUnknown*, QARSYPEventArgs*) {
  QARIPrtCDSHoleManagement_var drill(hole_.get());
  if (!drill || !widget_) return;
  int mode = 0;
  widget_->GetCDModeComboIndex(mode);
  drill->SetMode(mode);
  SendToSelf(new QARPrtPreviewNotification());
}

void QARPrtModifyHoleCom::ModifyCSModeVid(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_ || !hole_ || !QARICounterSunkHole_var(hole_.get())) return;
  int mode = 0;
  widget_->GetCSModeComboIndex(mode);
  SwitchCountersinkMode(hole_.get(), mode, values_);
  SendToSelf(new QARPrtPreviewNotification());
}

// ---------------------------------------------------------------------------------------------
// The type
// ---------------------------------------------------------------------------------------------
void QARPrtModifyHoleCom::CreateASimpleHoleWithVid(QARBaseUnknown*, QARSYPEventArgs*) { ChangeTypeVid(Simple); }
void QARPrtModifyHoleCom::CreateATaperedHoleWithVid(QARBaseUnknown*, QARSYPEventArgs*) { ChangeTypeVid(Tapered); }
void QARPrtModifyHoleCom::CreateACBHoleWithVid(QARBaseUnknown*, QARSYPEventArgs*) { ChangeTypeVid(Counterbored); }
void QARPrtModifyHoleCom::CreateACSHoleWithVid(QARBaseUnknown*, QARSYPEventArgs*) { ChangeTypeVid(Countersunk); }
void QARPrtModifyHoleCom::CreateACDHoleWithVid(QARBaseUnknown*, QARSYPEventArgs*) { ChangeTypeVid(Counterdrilled); }

void QARPrtModifyHoleCom::ChangeTypeVid(int type) {
  if (!hole_) return;
  const bool changed = hole_->GetType() != type;
  values_.Together([&] {
    if (changed) ManageHoleCreationTypeVid(type);
    hole_->SetType(type);
    // The counter values of the new type fit the main diameter and depth.
    double depth = 0.0, diameter = 0.0, sunk = 0.0;
    ClampCounterValues(hole_.get(), depth, diameter, sunk);
    if (changed && hole_->IsThreaded()) CheckThreadMainDepth();
  });
  // The new type's own values are other parameters.
  values_.WatchHoleValues(hole_.get());
  if (!widget_) return;
  if (type == Countersunk) widget_->RefreshCSHoleFrameVid();
  if (type == Counterdrilled) widget_->RefreshCDHoleFrameVid();
}

void QARPrtModifyHoleCom::ManageHoleCreationTypeVid(int& type) {
  QARIPrtHoleManagement_var management(hole_.get());
  if (!management || !QARIPrtHole_var(hole_.get())) return;
  // A geometric standard is one type's: the new type starts without.
  if (management->GetGeometricStandard().GetLengthInChar()) {
    management->SetGeometricStandard(QARUnicodeString());
    FillGeometricStandardDescriptions(hole_.get());
    WriteHoleText(hole_.get(), "put_HoleStandard", QARUnicodeString());
    ThreadAsThePanelShows();
    if (widget_) widget_->RefreshVidAfterRemovalGemetricStandard(type);
  }
  // The thread's texture lies on the former type's shape; OK gives a threaded hole its new one.
  QARPrtThreadTapVisu::ResetThreadTapTextureEffect(hole_.get());
  SendToSelf(new QARPrtGdimTypeNotification());
  PublishTypeChange(hole_.get());
  SendToSelf(new QARPrtPreviewNotification());
}

// ---------------------------------------------------------------------------------------------
// The thread
// ---------------------------------------------------------------------------------------------
void QARPrtModifyHoleCom::ModifyThreadingVid(QARBaseUnknown*, QARSYPEventArgs* args) {
  if (!args || !hole_ || !widget_ || !QARIPrtHole_var(hole_.get())) return;
  pitchModification_ = 0;
  if (IsEventSentTypeOf(args, "QARPrtVidAddThreadHoleModification")) {
    hole_->SetThreaded(1);
    values_.Together([this] {
      CheckThreadMainDiameter();
      CheckThreadMainDepth();
    });
  } else if (IsEventSentTypeOf(args, "QARPrtVidRemoveThreadHoleModification")) {
    // An unthreaded hole shows no thread.
    QARPrtThreadTapVisu::ResetThreadTapTextureEffect(hole_.get());
    if (HasThreadStandard(hole_.get())) {
      GiveThreadStandardUp(hole_.get());
      widget_->ResetThreadStandardComboVid();
    }
    hole_->SetThreaded(0);
  }
  widget_->RefreshThreadVidFrame();
  SendToSelf(new QARPrtPreviewNotification());
}

void QARPrtModifyHoleCom::ModifyThreadSideVid(QARBaseUnknown*, QARSYPEventArgs* args) {
  if (!args || !hole_) return;
  if (IsEventSentTypeOf(args, "QARPrtHoleThreadSideRightModification")) hole_->SetThreadSide(0);
  if (IsEventSentTypeOf(args, "QARPrtHoleThreadSideLeftModification")) hole_->SetThreadSide(1);
}

void QARPrtModifyHoleCom::ModifyThreadBottomTypeVid(QARBaseUnknown*, QARSYPEventArgs*) {
  QARIPrtHole_var modeler(hole_.get());
  if (!widget_ || !hole_ || !modeler) return;
  const int old = hole_->GetThreadBottomType();
  int line = 0;
  widget_->GetThreadBottomTypeComboIndex(line);
  if (line == 2) {
    hole_->SetThreadBottomType(2);
    WriteHoleOption(hole_.get(), "put_BottomLimitType", 2);
    ManageBottomManip(false);
    return SendToSelf(new QARPrtThdHoleBottomLimitNotification());
  }
  if (line != 0 && line != 1) return;
  // The thread goes down to the support's depth only when its depth can be bound to the hole's (no
  // formula of the depth takes the thread depth) and then follows it: refused, the user is told and
  // the combo shows the bottom the hole keeps.
  QARIPrtHoleManagement_var management(hole_.get());
  const QARIQvoParm_var depth = management ? management->GetMainDepthParm() : QARIQvoParm_var();
  if (line == 1 && (!modeler->CanBindThreadDepth(depth.get(), hole_->GetThreadDepthParm().get()) ||
                    FAILED(modeler->ResynchronizeThreadDepth()))) {
    QARPrtModifyHolePanel::ShowThreadDepthWarning();
    widget_->SetBottomThreadCombo(old);
    return;
  }
  hole_->SetThreadBottomElement(QARISpecObject_var());
  WriteHoleElement(hole_.get(), "put_BottomLimit", QARISpecObject_var());
  widget_->SetBottomThreadSelector(QARISpecObject_var());
  hole_->SetThreadBottomType(line);
  WriteHoleOption(hole_.get(), "put_BottomLimitType", line);
  if (line == 1) RecordParameter(hole_->GetThreadDepthParm());
  ManageBottomManip(line == 0);
  if (old == 2) AcceptBotLimAgent();
  widget_->RefreshThreadVidFrame();
}

void QARPrtModifyHoleCom::CreateOrChangeThreadStandardVid(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!hole_ || !widget_) return;
  QARUnicodeString name;
  widget_->GetThreadSelectedStandardNameInCombo(name);
  // The thread diameter the rows are measured against, as the user saw it.
  const QARIQvoParm_var measured = hole_->GetThreadDiameterParm();
  const QARUnicodeString diameter = measured ? measured->Show() : QARUnicodeString();
  const QARUnicodeString standard = ThreadStandardNameOf(name, "QARPrtHolePanelVidWidget");
  JournalThreadStandardTable(hole_.get(), standard);
  QARError* error = nullptr;
  bool fitted = true;
  values_.Together([&] { error = ApplyThreadStandard(hole_.get(), standard, &fitted); });
  if (error) {
    ManageError(error);
    widget_->ResetThreadStandardComboVid();
    return;
  }
  if (!fitted)
    ManageWarningOKPanel(
        "Warning",
        QARMsgCatalog::BuildMessage("QARPrtModifyHolePanel", "QARPrtModifyHolePanel.Warning2.Message", &diameter, 1));
  widget_->RefreshThreadVidFrame();
  SendToSelf(new QARPrtPreviewNotification());
}

void QARPrtModifyHoleCom::RemoveThreadStandardVid(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!hole_) return;
  SetHoleThreadStandard(hole_.get(), QARUnicodeString(kQARNoThreadStandard), QARUnicodeString());
  if (widget_) widget_->RefreshThreadVidFrame();
  SendToSelf(new QARPrtPreviewNotification());
}

// ---------------------------------------------------------------------------------------------
// The geometric standard
// ---------------------------------------------------------------------------------------------
void QARPrtModifyHoleCom::CreateOrChangeGeometricStandardVid(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!hole_ || !widget_) return;
  const int type = hole_->GetType();
  // A geometric standard sizes the thread itself: the thread's own standard goes, once confirmed.
  if (HasThreadStandard(hole_.get())) {
    if (ManageWarningYesNo("QARPrtModifyHolePanel", "GeomStdWarning") == 1) {
      widget_->ResetGeometricStandardComboVid(type);
      return;
    }
    GiveThreadStandardUp(hole_.get());
    widget_->ResetThreadStandardComboVid();
  }
  QARUnicodeString name;
  widget_->GetGeometricSelectedStandardNameInCombo(type, name);
  QARError* refusal = nullptr;
  values_.Together([&] { refusal = ApplyHoleStandard(hole_.get(), name, false); });
  if (refusal) ManageError(refusal);
  ThreadAsThePanelShows();
  widget_->RefreshThreadVidFrame();
  widget_->RefreshVidAfterChangeOfGemetricStandard();
  SendToSelf(new QARPrtPreviewNotification());
}

void QARPrtModifyHoleCom::RemoveGeometricStandardVid(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!hole_) return;
  QARError* refusal = nullptr;
  values_.Together([&] {
    refusal = ApplyHoleStandard(hole_.get(), QARUnicodeString());
    // The standard's counter values stay the hole's: they are brought back inside its diameter and
    // depth, as accepted values, without a word.
    double depth = 0.0, diameter = 0.0, sunk = 0.0;
    ClampCounterValues(hole_.get(), depth, diameter, sunk);
  });
  if (refusal) ManageError(refusal);
  // A description the counter values refused no longer holds OK back.
  EnableOKAndPreview(true);
  ThreadAsThePanelShows();
  if (widget_) widget_->RefreshVidAfterRemovalGemetricStandard(hole_->GetType());
  SendToSelf(new QARPrtPreviewNotification());
}

// The user typed a description in the widget panel: the hole takes that row of its standard, and
// keeps it when its counter values accept it.
void QARPrtModifyHoleCom::UpdateGeometricDescriptionparmVid(QARBaseUnknown*, QARSYPEventArgs*) {
  QARIPrtHoleManagement_var management(hole_.get());
  if (!management || !widget_ || management->GetGeometricStandard().IsNull()) return;
  QARIQvoParm_var typed = management->GetDescriptionParm();
  if (typed && !(typed->GetTextValue() == management->GetDescription())) {
    // A description the standard does not list changes nothing: the editor shows the hole's again.
    if (FAILED(management->SetDescription(typed->GetTextValue()))) {
      typed->ValuateText(management->GetDescription());
      return;
    }
    WriteHoleText(hole_.get(), "put_Description", management->GetDescription());
  }
  const QARUnicodeString description = management->GetDescription();
  // Back on the accepted description after a refused one, the hole is valid again.
  if (description == acceptedDescription_) return EnableOKAndPreview(true);
  if (FAILED(CheckHoleCounterValues(hole_.get()))) {
    if (firstDescription_) {
      ManageError(new QARPrtHoleInputError(0x20031, "PrtHoleInp31", "QARPrtErrorMsg"));
      EnableOKAndPreview(false);
    } else {
      ManageError(new QARPrtHoleInputError(0x20034, "PrtHoleInp34", "QARPrtErrorMsg"));
      management->SetDescription(acceptedDescription_);
      WriteHoleText(hole_.get(), "put_Description", acceptedDescription_);
    }
  } else {
    firstDescription_ = 0;
    EnableOKAndPreview(true);
    acceptedDescription_ = description;
  }
  if (!refreshPending_) {
    refreshPending_ = 1;
    SendToSelf(new QARPrtEditValuesNotification());
  }
}

// After a change of geometric standard the panel shows the thread button locked on when the
// standard fixes the thread, and off otherwise: the hole follows, so that panel and hole agree.
void QARPrtModifyHoleCom::ThreadAsThePanelShows() {
  if (!hole_) return;
  QARIPrtHoleManagement_var management(hole_.get());
  const QARHoleStandardTable* table =
      management ? QARFindHoleStandard(std::string(management->GetGeometricStandard().ConvertToChar())) : nullptr;
  if (!table || table->threadStandard.empty()) {
    if (!hole_->IsThreaded()) return;
    GiveThreadStandardUp(hole_.get());
    hole_->SetThreaded(0);
    return;
  }
  if (!hole_->IsThreaded()) hole_->SetThreaded(1);
  const QARUnicodeString thread(table->threadStandard.c_str());
  if (QARSpecObject::From(hole_.get())->GetString("ThreadStandard") == thread) return;
  if (QARError* error = ApplyThreadStandard(hole_.get(), thread)) ManageError(error);
}
