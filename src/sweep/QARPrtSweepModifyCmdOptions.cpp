// The rib and slot definition command beyond its graph: the initialisation after the graph, the
// completeness of the sweep with the OK and Preview sensitivities, the option changes the panel
// calls, the sweep's events it follows, the show state of the elements it uses, and the tests of
// sketches and planar profiles with their messages.
#include "framework/commands/InputObjectCheck.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/events.h"
#include "qar/features/geometricelements.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/profileservices.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "sweep/QARIPrtSweepAuto.h"
#include "sweep/QARPrtSweepModifyCmd.h"
#include "sweep/QARPrtSweepPanel.h"
#include "sweep/QARPrtSweepPanelVid.h"
#include "sweep/QARPrtSweepPanelVidWidget.h"

namespace {

constexpr const char* kErrorCatalog = "QARPrtErrorMsg";

// Thrown as a pointer and handed back by QARXHContext::Catch in the sketch tests below. Because it
// is [[noreturn]], a switch case that ends in it needs no break and cannot run into the next case.
[[noreturn]] void RaiseSketchError(int id, const char* key) {
  throw new QARPrtSketchInputError(id, key, kErrorCatalog);
}
[[noreturn]] void RaiseSweepError(int id, const char* key) { throw new QARPrtSweepInputError(id, key, kErrorCatalog); }

// Two handles can be different interfaces of one object, so the implementations behind them are
// compared. Two null elements are not the same, so an empty profile does not match an empty centre
// curve.
bool Same(const QARISpecObject_var& a, const QARISpecObject_var& b) { return a && b && a->GetImpl() == b->GetImpl(); }

// Lets a sketch prepare itself before it is tested.
void PrepareSketch(const QARISpecObject_var& element) {
  if (QARIPrtSketch_var sketch{element}) sketch->GetSketchReference();
}

}  // namespace

bool QARPrtSweepModifyCmd::IsOneDimensionalResult(const QARISpecObject_var& element) {
  return element && (QARIMfMonoDimResult_var(element) || QARIMfBRep_var(element));
}

QARISpecObject_var QARPrtSweepModifyCmd::FirstProfileElement() const {
  QARISweep_var sweep(feature_);
  QARIPrtProfile_var profile(sweep ? sweep->GetProfile() : QARISpecObject_var());
  return profile ? profile->GetElement(1) : QARISpecObject_var();
}

QARISpecObject_var QARPrtSweepModifyCmd::CenterCurveElement() const {
  QARISweep_var sweep(feature_);
  return sweep ? sweep->GetCenterCurveElement() : QARISpecObject_var();
}

// ---------------------------------------------------------------------------------------------
// Completeness, buttons and shape
// ---------------------------------------------------------------------------------------------
int QARPrtSweepModifyCmd::IsSweepComplete() {
  QARISweep_var sweep(feature_);
  QARIPrtSweep_var modeled(feature_);
  // Three conditions must hold: both inputs are present, the chosen profile control has the
  // element it needs, and a profile moved to the path comes with a pulling direction or a
  // reference surface. The answer is 1 or 0.
  if (!sweep || !modeled || !FirstProfileElement() || !CenterCurveElement()) return 0;
  if (panel_ && !panel_->IsProfileControlComplete()) return 0;
  if (widget_) {
    // The index starts at -1, which matches no case below and leaves the sweep incomplete.
    // Example: index 1 on a sweep with a pulling direction but no element picked leaves satisfied
    // false and returns 0; index 0, keep angle, needs nothing more.
    int control = -1;
    widget_->GetProfileControlComboIndex(control);
    const bool satisfied = control == 0 ||
                           (control == 1 && sweep->IsPullingDirection() && sweep->GetPullingDirElement()) ||
                           (control == 2 && sweep->GetReferenceSurface());
    if (!satisfied) return 0;
  }
  // With neither panel there is no profile control to read. Initialize meets this on its first
  // RefreshOkPreview when there is no classic panel, as the widget is made later.
  if (!panel_ && !widget_) return 0;
  if (modeled->IsMoveProfileToPath() && !sweep->IsPullingDirection() && !sweep->GetReferenceSurface()) return 0;
  return 1;
}

void QARPrtSweepModifyCmd::RefreshOkPreview() {
  // One answer drives the classic panel, the widget's buttons and the command's preview state. The
  // arrows are placed in the same pass, so they go away as soon as an input is lost.
  const bool complete = IsSweepComplete() == 1;
  if (panel_) panel_->SetOKSensitivity(complete ? QARDlgEnable : QARDlgDisable);
  EnableWidgetButtons(complete);
  ManagePREVIEWSensitivity(complete ? 1 : 0);
  PlaceSweepHandles();
  // Only a creation journals one: an edited sweep was created already.
  if (complete && !creationJournaled_ && !IsFeatureJournaled()) JournalCreation();
}

void QARPrtSweepModifyCmd::UpdateSweepShape() {
  QARISweep_var sweep(feature_);
  UpdateShape(sweep ? sweep->IsThin() : 0, 1);
}

// Answers for the running command only: another command, or this one on a different feature, gives
// 0.
int QARPrtSweepModifyCmd::CanPreviewSweep(const QARISpecObject_var& feature) {
  auto* current = dynamic_cast<QARPrtSweepModifyCmd*>(QARPrtModifyCmd::GetCurrent());
  if (!current || !Same(current->feature_, feature)) return 0;
  return current->IsSweepComplete();
}

// entry is the journal method to run last. Buttons and shape are refreshed only for a complete
// sweep, but the journal call is made in both cases, so an option changed before the inputs are
// picked still reaches the journal.
void QARPrtSweepModifyCmd::OptionChanged(void (QARIPrtSweepAuto::*entry)()) {
  if (IsSweepComplete() == 1) {
    RefreshOkPreview();
    UpdateShape(1, 1);
  }
  if (QARIPrtSweepAuto_var journal = Journal()) (journal.get()->*entry)();
}

void QARPrtSweepModifyCmd::SetMoveProfileToPath(int move) {
  // The option must be on the feature first, because PlaceSweepHandles reads it back. Turning it
  // off needs the explicit hide and removal: on a complete sweep with the option off,
  // PlaceSweepHandles returns without touching the arrows or the displayed profile, which would
  // stay on screen.
  if (QARIPrtSweep_var modeled{feature_}) modeled->SetMoveProfileToPath(move);
  if (move) {
    BuildSweepHandles();
  } else {
    HideSweepHandles();
    RemoveProfileOnPath();
  }
  PlaceSweepHandles();
  UpdateShape(1, 1);
  RefreshOkPreview();
  if (QARIPrtSweepAuto_var journal = Journal()) journal->LogMoveProfileToPath();
}

void QARPrtSweepModifyCmd::JournalCreation() {
  if (QARIPrtSweepAuto_var journal = Journal()) journal->LogCreation();
  // The flag is raised only while a macro is being recorded. It stays 0 otherwise, so a
  // RefreshOkPreview after recording has started can still write the creation.
  creationJournaled_ = QARMacroJournal::IsRecording() ? 1 : 0;
}

int QARPrtSweepModifyCmd::ProfileControlOf(QARISweep* sweep) {
  // The pulling direction is asked first, so it wins over a reference surface. Anything else, a
  // null sweep included, counts as keep angle. The classic panel selects its combo line with this
  // value.
  if (!sweep) return kKeepAngleControl;
  if (sweep->IsPullingDirection()) return kPullingDirectionControl;
  return sweep->GetReferenceSurface() ? kReferenceSurfaceControl : kKeepAngleControl;
}

void QARPrtSweepModifyCmd::GiveUpProfileControl(int chosen) {
  QARISweep_var sweep(feature_);
  // There is nothing to give up when the sweep already has the chosen control or is in plain keep
  // angle. Example: going from a reference surface to a pulling direction sets and journals keep
  // angle here; the direction itself comes with the pick that follows.
  const int current = ProfileControlOf(sweep.get());
  if (!sweep || current == chosen ||
      (sweep->IsKeepAngle() && !sweep->IsPullingDirection() && !sweep->GetReferenceSurface()))
    return;
  sweep->SetKeepAngleOption();
  if (QARIPrtSweepAuto_var journal = Journal()) journal->LogKeepAngleOption();
}

// ---------------------------------------------------------------------------------------------
// Initialisation after the graph
// ---------------------------------------------------------------------------------------------
void QARPrtSweepModifyCmd::Initialize() {
  if (QARIPrtSweep_var modeled{feature_}; modeled && modeled->IsMoveProfileToPath()) BuildSweepHandles();
  CheckSweepInputs();
  RefreshOkPreview();
  if (!createFlag_)
    if (QARIPrtSweep_var modeled{feature_}) modeled->PrepareEdition();
  if (panel_) {
    panel_->Initialize();
    panel_->SetFatherCommand(this);
    panel_->SetFather(this);
  }
  if (vidPanel_) {
    widget_ = ShowForFeature<QARPrtSweepPanelVidWidget>(vidPanel_, feature_);
    AddWidgetHandlers();
  }
  // Repeated because the panel is now filled, or the widget made, and its profile control can be
  // read.
  RefreshOkPreview();
  if (!createFlag_) ReportUnresolvedInputs();
  // No update while a refused sketch is being kept: KeepSketch() is what the profile test goes by,
  // keepInvalidSketch_ what the centre curve test goes by.
  if (!KeepSketch() && !keepInvalidSketch_) UpdateSweepShape();
  if (QARISweep_var sweep{feature_}; sweep && panel_) panel_->SetFeatureProfile(sweep->GetProfile());
  SubscribeSweepEvents(1);
  if (!creationJournaled_ && IsFeatureJournaled()) JournalCreation();
  ShowSweepElements(1, 1, &profileShown_, &centerCurveShown_);
  initialised_ = 1;
  SetInputsGraphicProperties(1);
}

// Under the new look the command, not the sweep, shows the centre curve and the reference surface
// the sweep holds as its own children: hidden (1) while it runs, shown again (0) by its Cancel.
void QARPrtSweepModifyCmd::SetInputsGraphicProperties(int hide) {
  QARISweep_var sweep(feature_);
  if (prt_ui_modification == 0 || !sweep) return;
  for (QARISpecObject_var element : {sweep->GetCenterCurveElement(), sweep->GetReferenceSurface()})
    SetGraphicProperties(element, hide);
}

// A profile or centre curve one of whose elements was deleted while the command was away says so,
// the profile first; the command goes on.
void QARPrtSweepModifyCmd::CheckSweepInputs() {
  // Both checks share one Catch: a profile that throws ends the block, so the centre curve is not
  // checked and a single message appears. The error is reported and not rethrown, so Initialize
  // carries on.
  if (QARError* error = QARXHContext::Catch([&] {
        if (QARISweep_var sweep{feature_}) {
          CheckInputObject(sweep->GetProfile().get());
          CheckInputObject(sweep->GetCenterCurve().get());
        }
      }))
    ManageError(error);
}

// An edited sweep whose centre curve, pulling direction or reference surface no longer resolves
// says so, one message each, and goes on.
void QARPrtSweepModifyCmd::ReportUnresolvedInputs() {
  QARISweep_var sweep(feature_);
  if (!sweep) return;
  int unresolved = 0;
  struct Input {
    QARISpecObject_var element;
    int id;
    const char* key;
  };
  for (const Input& input : {Input{sweep->GetCenterCurveElement(), 0x20004, "PrtSweepInp4"},
                             Input{sweep->IsPullingDirection() ? sweep->GetPullingDirElement() : QARISpecObject_var(),
                                   0x20005, "PrtSweepInp5"},
                             Input{sweep->GetReferenceSurface(), 0x20006, "PrtSweepInp6"}})
    if (MarkIfUnresolved(input.element, unresolved))
      ManageError(new QARPrtSweepInputError(input.id, input.key, kErrorCatalog));
}

void QARPrtSweepModifyCmd::SubscribeSweepEvents(int on) {
  if (!on) {
    modelCallbacks_.RemoveAll();
    FollowProfileUndo(nullptr);
    return;
  }
  QARISweep_var sweep(feature_);
  QARIPrtSweep_var modeled(feature_);
  if (!sweep || !modeled) return;
  FollowProfileUndo(sweep->GetProfile().get());
  auto followed = [this] { RefreshOkPreview(); };
  modelCallbacks_.Add(kProfileCB, sweep->GetProfile().get(), "QARPrtModifyProfileNotification",
                      [this] { ShowProfileInWidget(); });
  modelCallbacks_.Add(kCenterCurveCB, sweep->GetCenterCurve().get(), "QARPrtModifyCenterCurveNotification",
                      [this] { ShowProfileInWidget(); });
  // A centre curve pick taken back sends no centre curve event: OK and Preview follow its undo.
  modelCallbacks_.Add(kCenterCurveUndoCB, sweep->GetCenterCurve().get(), QARRestored::ClassName(), followed);
  // The new surface takes over from a pulling direction, whose highlight is removed; the direction
  // event below does the reverse. The widget field is written only when an element is there, so
  // clearing the surface does not empty a field that may already serve the other control.
  modelCallbacks_.Add(kRefSurfCB, feature_.get(), "QARPrtModifyRefSurfaceNotification", [this, followed] {
    RemoveHighlight(pullDirHighlight_);
    if (QARISweep_var s{feature_}; widget_ && s && s->GetReferenceSurface())
      widget_->SetProfilControlSelector(s->GetReferenceSurface());
    followed();
  });
  modelCallbacks_.Add(kDirectionCB, sweep->GetSweepDirection().get(), "QARPrtModifyDirectionNotification",
                      [this, followed] {
                        RemoveHighlight(refSurfHighlight_);
                        if (QARISweep_var s{feature_}; widget_ && s && s->GetPullingDirElement())
                          widget_->SetProfilControlSelector(s->GetPullingDirElement());
                        followed();
                      });
  // The merge mode follows the first end, whichever panel changed it, once the creation it
  // applies to is in the journal.
  modelCallbacks_.Add(kEnd1CB, modeled->GetEndLimit(1).get(), "QARPrtModifyTypeNotification", [this] {
    // The event of end 2 has no journal call: both panels set end 2 before end 1, so the two ends
    // are final when this event arrives.
    if (creationJournaled_)
      if (QARIPrtSweepAuto_var journal = Journal()) journal->LogMergeMode();
    RefreshOkPreview();
  });
  modelCallbacks_.Add(kEnd2CB, modeled->GetEndLimit(2).get(), "QARPrtModifyTypeNotification", followed);
  for (int index : {1, 2}) {
    QARIQvoParm_var thickness = sweep->GetThinThickness(index);
    QARIParmEvents_var events(thickness);
    if (!events) continue;
    modelCallbacks_.Add(index == 1 ? kThin1CB : kThin2CB, thickness.get(), nullptr, [this] {
      if (IsSweepComplete() != 1) return;
      RefreshOkPreview();
      UpdateShape(1, 1);
    });
  }
}

// The profile's undo shows it again in the profile fields and the merge checks, as the opening
// shows it, and OK and Preview follow it; nothing is journaled.
void QARPrtSweepModifyCmd::ProfileRestored() {
  if (panel_) panel_->ShowProfileAgain();
  ShowProfileInWidget();
  RefreshOkPreview();
}

int QARPrtSweepModifyCmd::ShowSweepElements(int profileShow, int centerCurveShow, int* profileState,
                                            int* centerCurveState) {
  // Returns 1 if at least one input was handled. The state pointers may be null; when given, they
  // receive 1 or 0 for the visibility before the change, which Initialize keeps in the command's
  // fields.
  int handled = 0;
  QARISweep_var sweep(feature_);
  QARIPrtProfile_var profile(sweep ? sweep->GetProfile() : QARISpecObject_var());
  const int count = profile ? profile->GetElementCount() : 0;
  for (int i = 1; i <= count; ++i) {
    QARISpecObject_var element = profile->GetElement(i);
    if (!QARIPrtMonoDimPlanarResult_var(element)) continue;
    if (profileState) *profileState = ShowValue(element.get()) == 1 ? 1 : 0;
    SetShowValue(element.get(), profileShow ? 1 : 0);
    handled = 1;
  }
  QARISpecObject_var curve = CenterCurveElement();
  if (IsOneDimensionalResult(curve)) {
    if (centerCurveState) *centerCurveState = ShowValue(curve.get()) == 1 ? 1 : 0;
    SetShowValue(curve.get(), centerCurveShow ? 1 : 0);
    handled = 1;
  }
  return handled;
}

void QARPrtSweepModifyCmd::AppendSketch(const QARISpecObject_var& sketch, void* data) {
  QARISweep_var sweep(feature_);
  if (!sweep) return;
  // data is only a marker: null puts the sketch in the profile, any other value in the centre
  // curve.
  if (data == nullptr)
    sweep->SetProfileElement(sketch);
  else
    sweep->SetCenterCurveElement(sketch);
}

// ---------------------------------------------------------------------------------------------
// Profile and centre-curve tests
// ---------------------------------------------------------------------------------------------
bool QARPrtSweepModifyCmd::TestSketchAcqValidity(QARFeatureImportAgent* agent, void* data) {
  // Returns true to accept the pick. plain marks the one error for which keeping the sketch is not
  // considered: the same element used as profile and centre curve.
  if (!agent || !agent->IsOutputSet()) return false;
  bool plain = false;
  QARError* error = QARXHContext::Catch([&] {
    QARISweep_var sweep(feature_);
    QARISpecObject_var picked(agent->GetElementValue());
    if (QARISpecObject_var curve = CenterCurveElement()) {
      QARIPrtProfile_var asProfile(picked);
      if (Same(asProfile ? asProfile->GetElement(1) : QARISpecObject_var(), curve) || Same(picked, curve)) {
        ResetKeepSketch();
        plain = true;
        RaiseSweepError(0x20007, "PrtSweepInp7");
      }
    }
    PrepareSketch(picked);
    const int mode = sweep ? sweep->GetProfileCheckMode() : 0;
    const bool thin = sweep && sweep->IsThin();
    QARIPrtSweepSketch_var checked(picked);
    int code = 0;
    if (!checked || SUCCEEDED(checked->CheckProfile(mode, code))) return;
    // A thin sweep accepts an open profile and code 0x20008; the other codes are refused for thin
    // and solid alike. Example: an open sketch on a solid sweep raises 0x20010, while with the
    // thin option on the block returns without error and the pick is accepted.
    switch (code) {
      case PrtProfileOpen:
        if (!thin) RaiseSketchError(0x20010, "PrtSketchInp10");
        return;
      case 0x20006:
        RaiseSketchError(0x20006, "PrtSketchInp6");
      case 0x20007:
        RaiseSketchError(0x20007, "PrtSketchInp7");
      case 0x20008:
        if (!thin) RaiseSketchError(0x20008, "PrtSketchInp8");
        return;
      default:
        RaiseSketchError(0x20001, "PrtSketchInp1");
    }
  });
  if (!error) return true;
  if (plain) {
    ManageError(error);
    if (QARHSO* hso = GetHSO()) hso->RemoveElement(agent->GetValue());
    agent->InitializeAcquisition();
    return false;
  }
  RefuseSketchPick(agent, data, error, backFromSketcher_);
  // Read after RefuseSketchPick, so a decision to keep the sketch that stands by then turns the
  // refusal into an acceptance.
  return KeepSketch() != 0;
}

bool QARPrtSweepModifyCmd::TestPlanarAcqValidity(QARFeatureImportAgent* agent, void*) {
  return CheckPlanarPick(agent, [&] {
    QARISweep_var sweep(feature_);
    QARISpecObject_var picked(agent->GetElementValue());
    // Climbs from the pick through its fathers to the nearest mechanical tool. noResult is 1 when
    // no tool is found or the tool has no result feature, and Check receives it.
    QARISpecObject_var tool = picked;
    while (tool && !QARIMechanicalTool_var(tool)) tool = tool->GetFather();
    QARIMechanicalTool_var mechanical(tool);
    const int noResult = mechanical && mechanical->GetResultFeature() ? 0 : 1;
    QARIPrtSweepMonoDimPlanarResult_var checked(picked);
    int code = 0;
    if (!checked || SUCCEEDED(checked->Check(noResult, code))) return true;
    switch (code) {
      case PrtProfileOpen:
        if (!(sweep && sweep->IsThin())) RaiseSketchError(0x20010, "PrtSketchInp10");
        return true;
      case 0x20004:
        RaiseSketchError(0x20004, "PrtSketchInp4");
      case 0x20006:
        RaiseSketchError(0x20006, "PrtSketchInp6");
      default:
        RaiseSketchError(0x20001, "PrtSketchInp1");
    }
  });
}

bool QARPrtSweepModifyCmd::TestCenterCurveSketch(QARFeatureImportAgent* agent) {
  bool plain = false;
  QARError* error = QARXHContext::Catch([&] {
    QARISweep_var sweep(feature_);
    QARIPrtSweep_var modeled(feature_);
    QARISpecObject_var picked(agent->GetElementValue());
    if (Same(FirstProfileElement(), picked)) {
      // Cleared because the test after the block accepts the pick whenever this flag is set; left
      // at 1 from an earlier sketch, it would let the profile serve as its own centre curve.
      keepInvalidSketch_ = 0;
      plain = true;
      RaiseSweepError(0x20007, "PrtSweepInp7");
    }
    PrepareSketch(picked);
    QARIPrtSweepSketch_var checked(picked);
    int code = 0;
    if (!checked || SUCCEEDED(checked->CheckCenterCurve(sweep ? sweep->GetProfileCheckMode() : 0, code))) return;
    // Code 0x20006 is refused whatever the options, so it is tested before the option that
    // tolerates the others. Example: code 0x20007 is accepted when the profile is moved to the
    // path and raised when it is not.
    if (code == 0x20006) RaiseSketchError(0x20006, "PrtSketchInp6");
    if (modeled && modeled->IsMoveProfileToPath()) return;
    if (code == 0x20007) RaiseSketchError(0x20007, "PrtSketchInp7");
    RaiseSketchError(0x20001, "PrtSketchInp1");
  });
  if (!error) return true;
  // The question replaces the plain message: its text is the error's own, a line break, then the
  // PrtSketchKeep sentence. ManageError is not called on this path.
  if (!plain && IsKeepSketchOffered()) {
    QARUnicodeString message = error->GetNLSMessage();
    message.Append("\n");
    message.Append(QARMsgCatalog::BuildMessage(kErrorCatalog, "PrtSketchKeep"));
    error->Flush();
    if (ManageErrorMessageYesNo("QARPrtSketchErrorPanel", message) == QARDlgYesAnswer) keepInvalidSketch_ = 1;
  } else {
    ManageError(error);
  }
  if (keepInvalidSketch_) return true;
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(agent->GetValue());
  agent->InitializeAcquisition();
  return false;
}
