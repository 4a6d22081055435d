// The sketch-based definition command base: the sketch made on a picked plane, the sketcher's
// start, the show state of the profile's sketches, the constraint display, the keep-sketch
// question and the profile warning, and the hooks around the shape update.
#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/ElementHiding.h"
#include "framework/panels/QARPrtErrorPanel.h"
#include "framework/panels/QARPrtWarningPanel.h"
#include "framework/sketchbased/QARPrtStyleSketchBasedManager.h"
#include "library/VelmorUIFramework.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/env.h"
#include "qar/errors.h"
#include "qar/features/creationorder.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/graphicproperties.h"
#include "qar/localaxis.h"
#include "qar/orientation.h"
#include "qar/services.h"
#include "qar/sketch.h"
#include "qar/uiactivate.h"
#include "qar/widgets.h"

QAR_IMPLEMENT_CLASS(QARPrtModifySketchBasedFeatureCmd, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

constexpr QARDlgStyle kBlockingYesNoStyle = 0x8800200;
// The panel lets the user keep a sketch whose error was reported.
constexpr int kKeepSketchStyle = 2;
constexpr int kHiddenVisibility = 4;

// The hidden state of a sketch: with no graphic properties it counts as hidden.
bool IsHidden(const QARISpecObject_var& sketch) {
  QARIGraphicProperties_var properties(sketch);
  if (!properties) return true;
  // Starting from QARShow means that a sketch counts as visible when GetShowAttr leaves the value
  // unwritten.
  QARShowAttr show = QARShow;
  properties->GetShowAttr(show);
  return show == QARNoShow;
}

// Returns the text by value, so callers can read it first and flush the error afterwards; a null
// error gives an empty text.
QARUnicodeString TextOf(const QARError* error) { return error ? error->GetNLSMessage() : QARUnicodeString(); }

}  // namespace

// The creation rank is drawn while the members are initialized, before this command can make a
// sketch, so that TestSketchAcqValidity can later tell new sketches from earlier ones. The agents
// and panels made below belong to the command and go in its destructor.
QARPrtModifySketchBasedFeatureCmd::QARPrtModifySketchBasedFeatureCmd(const QARString& name, int createFlag,
                                                                     QARCommandMode mode,
                                                                     QARPathElement* activeObjectPath,
                                                                     QARPathElement* workingPath, QARString headerName)
    : QARPrtModifyCmd(name, createFlag, mode, activeObjectPath, workingPath, std::move(headerName)),
      createFlag_(createFlag),
      firstRankOfItsOwn_(QARCreationOrder::Next()) {
  planeAgent_ = new QARFeatureImportAgent("SketchPlane");
  sketchErrorPanel_ = new QARPrtErrorPanel("QARPrtSketchErrorPanel", kBlockingYesNoStyle);
  sketchCreationAgent_ = new QARDialogAgent("_SketchCreate", QARAgentBhvNone, QARCommandModeUndefined);
  warningPanel_ = new QARPrtWarningPanel("QARPrtWarningPanel", kBlockingYesNoStyle);
  planeAgent_->SetElementType(QARPlane::ClassName());
  planeAgent_->SetBehavior(kSelectionAgentBehavior);
  planeAgent_->SetRepeatMode(1);
  planeAgent_->SetPrompt("Select a Plane");
  sketchCreationAgent_->SetRepeatMode(1);
  sketchCreationAgent_->AcceptOnNotify(nullptr, "QARPrtProfileCreationNotification");
}

QARPrtModifySketchBasedFeatureCmd::~QARPrtModifySketchBasedFeatureCmd() {
  // The windows may be missing: the toolkit can fail to make a window.
  const auto destroy = [](auto*& object) {
    // The parameter is a reference to the member pointer, so the assignment that follows clears
    // the member itself and no stale pointer stays behind while the object waits for its delayed
    // destruction.
    if (object) object->RequestDelayedDestruction();
    object = nullptr;
  };
  destroy(planeAgent_);
  destroy(sketchErrorPanel_);
  destroy(sketchCreationAgent_);
  destroy(warningPanel_);
  firstSketchHidden_ = otherSketchesHidden_ = stackedStatus_ = 0;
}

const char* QARPrtModifySketchBasedFeatureCmd::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtModifySketchBasedFeatureCmd";
  if (index == 1) return "QARPrtModifyCmd";
  // Two names come before the host's chain, so index 2 asks the host for its 0 and index 3 for its
  // 1.
  return QARMMUIPanelStateCmd::GetResourceFilename(index - 2);
}

// Puts a kind's own file in front of the chain above: index 0 gives own, 1 this command's file, 2
// QARPrtModifyCmd, and 3 becomes 2 one level down and then the host's 0.
const char* QARPrtModifySketchBasedFeatureCmd::KindResourceFilename(const char* own, int index,
                                                                    IndexBelowFirst below) const {
  if (index == 0 || (index < 0 && below == IndexBelowFirst::kOwnFile)) return own;
  // The shift of 3 is the total the positive indexes lose on their way to the host (1 here, 2 in
  // GetResourceFilename), so -1 arrives there as -4.
  if (index < 0) return QARMMUIPanelStateCmd::GetResourceFilename(index - 3);
  return QARPrtModifySketchBasedFeatureCmd::GetResourceFilename(index - 1);
}

QARStatusChangeRC QARPrtModifySketchBasedFeatureCmd::Cancel(QARCommand* cmd, QARNotification* notification) {
  // A cancelled creation shows its sketches again; a cancelled edit puts back what it recorded.
  if (createFlag_ == 1)
    ManageSketchShowStatus(2, 0);
  else
    ManageSketchShowStatus(1, 0);
  return QARPrtModifyCmd::Cancel(cmd, notification);
}

bool QARPrtModifySketchBasedFeatureCmd::IsFeatureJournaled() {
  QARIPrtAggregationServices* aggregation = nullptr;
  if (FAILED(QARCreateQARIPrtAggregationServices(&aggregation)) || !aggregation) return false;
  // The interface is held by a plain pointer, not a handle, so the answer is kept in a variable
  // and the reference given back by hand before returning.
  const bool journaled = SUCCEEDED(aggregation->TestFeature(GiveMyFeature().get()));
  aggregation->Release();
  return journaled;
}

QARDialogState* QARPrtModifySketchBasedFeatureCmd::BuildCancelledAtOnceGraph(const char* nulStateName) {
  QARDialogState* nul = GetInitialState(nulStateName);
  AddTransition(nul, GetCancelState());
  return nul;
}

void QARPrtModifySketchBasedFeatureCmd::AddLimitStateTransitions(QARDialogState* state, QARDialogState* nul, int limit,
                                                                 std::initializer_list<LimitPick> picks,
                                                                 const LimitKindAgents& kinds, QARActionMethod enter) {
  // The actions read the limit through their data, which outlives the graph.
  static int limitNumbers[] = {1, 2};
  // The transitions get the address of a static number, never of the limit parameter, which dies
  // with this call. A limit other than 1 is taken as the second.
  void* data = &limitNumbers[limit == 1 ? 0 : 1];
  for (const LimitPick& pick : picks)
    AddTransition(state, nul, IsOutputSetCondition(pick.agent), Action(pick.action, nullptr, nullptr, data));
  for (QARDialogAgent* kind : {kinds.dimension, kinds.last, kinds.next})
    AddTransition(state, nul, IsOutputSetCondition(kind));
  // These two kinds still need an element, so the graph stays in the state and runs enter again
  // instead of going back to nul.
  for (QARDialogAgent* kind : {kinds.plane, kinds.surface})
    AddTransition(state, state, IsOutputSetCondition(kind), Action(enter));
}

bool QARPrtModifySketchBasedFeatureCmd::UpdateKOAction(void* data) {
  // Dropping the request here makes the next UpdateOK run the real update; left set, it would go
  // on answering true without one.
  runSketcherRequest_ = 0;
  return QARMMUIPanelStateCmd::UpdateKOAction(data);
}

bool QARPrtModifySketchBasedFeatureCmd::UpdateOK(void* data) {
  return runSketcherRequest_ != 0 || QARMMUIPanelStateCmd::UpdateOK(data);
}

// A preview whose update failed says why: the feature keeps the error its update left.
bool QARPrtModifySketchBasedFeatureCmd::InternalPreviewAction(void* data) {
  if (ApplyAction(data)) return true;
  ShowUpdateError();
  return false;
}

// ---------------------------------------------------------------------------------------------
// A new sketch on a plane
// ---------------------------------------------------------------------------------------------
bool QARPrtModifySketchBasedFeatureCmd::ActCreateSketch(void* data) {
  // The early returns below leave only the lambda, not the method, so a missing plane or factory
  // still reaches the re-arming at the end.
  QARError* error = QARXHContext::Catch([this, data] {
    QARPlane* plane = dynamic_cast<QARPlane*>(planeAgent_->GetElementValue());
    if (!plane) return;
    // A sketch on a plane of an axis system follows that axis system, not the plane alone.
    int axisSystemFlag = 1;
    if (QARIBRepAccess_var access{QARBaseUnknown_var(plane)}) {
      if (QARIMf3DAxisSystem_var(access->GetSpecObject())) axisSystemFlag = 0;
    }
    QARISpecObject_var feature = GiveMyFeature();
    QARISketchFactory_var factory(feature ? feature->GetFeatContainer() : QARBaseUnknown_var());
    if (!factory) return;
    // The plane is not used as picked: GetSketchData keeps its support but chooses the origin and
    // directions from the local axis system.
    const QARMathPlane sketchPlane = GetSketchData(QARBaseUnknown_var(plane));
    double origin[3], first[3], second[3];
    sketchPlane.GetOrigin().GetCoord(origin[0], origin[1], origin[2]);
    sketchPlane.GetFirstDirection().GetCoord(first[0], first[1], first[2]);
    sketchPlane.GetSecondDirection().GetCoord(second[0], second[1], second[2]);
    QARISketch_var sketch = factory->CreateSketch(origin, first, second, 0);
    if (!sketch) return;
    sketch->SetPlane(sketchPlane, 0, axisSystemFlag);
    // This stays inside the guarded block, so an error raised while the feature takes its new
    // profile is caught and shown like one from the creation itself.
    AppendSketch(QARISpecObject_var(sketch), data);
  });
  if (error) {
    planeAgent_->InitializeAcquisition();
    ManageError(error);
  }
  // Re-arms the agent after a success too, so that another plane can be picked.
  planeAgent_->InitializeAcquisition();
  return true;
}

// Scales the default tolerance to the part's geometry factory: a default of 0.001 and a scale of
// 10 would give 0.01. When the feature, its container or the factory is missing, the plain default
// is used.
double QARPrtModifySketchBasedFeatureCmd::SketchTolerance() {
  QARISpecObject_var feature = GiveMyFeature();
  QARIPrtContainer_var container(feature ? feature->GetFeatContainer() : QARBaseUnknown_var());
  QARGeoFactory_var factory = container ? container->GetGeoFactory() : QARGeoFactory_var();
  return factory ? QARGetDefaultTolerance() * factory->GetToleranceScale() : QARGetDefaultTolerance();
}

// Builds the sketch plane in three steps: a unit normal n from the picked plane, two directions in
// that plane chosen from the local axes, and the local origin projected onto it. The first
// direction crossed with the second points along n, so a reversed plane gives a sketch seen from
// the other side.
QARMathPlane QARPrtModifySketchBasedFeatureCmd::GetSketchData(const QARBaseUnknown_var& element) {
  QARMathPlane plane;
  // A reversed plane is seen from its other side: its normal flips.
  const double sign = QARGetOrientation(element.get(), QARString()) == -1 ? -1.0 : 1.0;
  const QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  const QARMathAxis local = editor ? QARGetCurrentLocalAxisSystem(editor) : QARMathAxis();
  const QARMathVector u = local.GetFirstDirection();
  const QARMathVector w = local.GetThirdDirection();

  // This normal serves when the element is not a plane, and the same value replaces a zero normal
  // below, so the cross products never start from a null vector.
  QARMathVector n(1.0, 0.0, 0.0);
  if (auto* surface = dynamic_cast<QARPlane*>(element.get())) {
    plane = surface->GetMathPlane();
    n = sign * plane.GetNormal();
    if (n.SquareNorm() == 0.0)
      n = QARMathVector(1.0, 0.0, 0.0);
    else if (n.SquareNorm() != 1.0)
      n.Normalize();
  }
  // With n of unit length, the length of c is the sine of the angle between the local third axis
  // and the normal: near zero when the sketch plane lies flat in the local system, which is what
  // the tolerance test detects.
  const QARMathVector c = w ^ n;
  QARMathVector first, second;
  if (c.Norm() > SketchTolerance()) {
    // For an upright plane the first direction is level and the second rises: w (0,0,1) and n
    // (1,0,0) give first (0,1,0) and second (0,0,1).
    first = c;
    second = n ^ c;
  } else {
    // For a flat plane c is too short to give a direction, so the local first axis is used: n
    // (0,0,1) and u (1,0,0) give first (1,0,0) and second (0,1,0). With n reversed, first stays
    // (1,0,0) and second becomes (0,-1,0).
    const QARMathVector e = n ^ u;
    first = e ^ n;
    second = e;
  }
  // The local origin may lie off the plane, so it is projected to give the sketch an origin on its
  // own support.
  const QARMathPoint origin = plane.Projection(local.GetOrigin());
  return QARMathPlane(origin, first, second);
}

void QARPrtModifySketchBasedFeatureCmd::AppendSketch(const QARISpecObject_var& sketch, void*) {
  // In this class ModifyFeatureProfile does nothing, so the new sketch only becomes the profile in
  // a command that overrides one of the two methods.
  ModifyFeatureProfile(sketch);
}

// ---------------------------------------------------------------------------------------------
// The sketcher and the constraints
// ---------------------------------------------------------------------------------------------
bool QARPrtModifySketchBasedFeatureCmd::RunSketcher(const QARISpecObject_var& sketch,
                                                    const QARISpecObject_var& element) {
  if (!sketch) return true;
  // The constraint display is switched off before the active object changes. Without an element
  // this is the only effect, and the answer is still true.
  DispatchConstraintEvent(sketch.get(), false);
  if (element) {
    if (QARPathElement* path = GivePathElementFrom(element.get())) {
      SetActiveObject(path);
      // The path came with a reference for this method, which it must give back once
      // SetActiveObject has been called.
      path->Release();
    }
  }
  return true;
}

QARPathElement* QARPrtModifySketchBasedFeatureCmd::GetSketchPath(const QARISpecObject_var& sketch,
                                                                 const QARISpecObject_var& element) {
  if (!sketch || !element || !QARIUIActivate_var(element)) return nullptr;
  return GivePathElementFrom(element.get());
}

void QARPrtModifySketchBasedFeatureCmd::ActivateAgents() {
  if (QARISpecObject_var feature = GiveMyFeature()) DispatchConstraintEvent(feature.get(), true);
}

void QARPrtModifySketchBasedFeatureCmd::DesactivateAgents() {
  QARISpecObject_var feature = GiveMyFeature();
  if (!feature) return;
  DispatchConstraintEvent(feature.get(), false);
  // Mode 2 hides the sketches without touching the recorded states, so a later mode 1 can still
  // restore them. ActivateAgents brings back the constraints only, not the sketches.
  ManageSketchShowStatus(2, 1);
}

// Deletes no constraint: it switches off the feature's constraint display, and only when the first
// element of the given profile is a sketch.
void QARPrtModifySketchBasedFeatureCmd::RemoveConstraints(QARISpecObject_var& element) {
  if (!element) return;
  QARIPrtProfile_var profile(element);
  if (!profile || profile->GetElementCount() < 1) return;
  QARISketch_var sketch(profile->GetElement(1));
  QARISpecObject_var feature = GiveMyFeature();
  if (sketch && feature) DispatchConstraintEvent(feature.get(), false);
}

// ---------------------------------------------------------------------------------------------
// Show state of the profile's sketches
// ---------------------------------------------------------------------------------------------
void QARPrtModifySketchBasedFeatureCmd::FavoriteSketches(QARListValQARISpecObject_var& sketches) {
  QARISpecObject_var feature = GiveMyFeature();
  if (!QARIShapeFeatureProperties_var(feature)) return;
  QARIInputDescription_var inputs(feature);
  if (!inputs) return;
  const QARListValQARBaseUnknown_var list = inputs->GetListOfInputs();
  for (int i = 1; i <= list.Size(); ++i) {
    QARBaseUnknown* input = list[i].get();
    if (QARISketch_var(input)) {
      sketches.Append(QARISpecObject_var(input));
    } else if (QARIPrtProfile_var profile{input}) {
      for (int k = 1; k <= profile->GetElementCount(); ++k)
        if (QARISketch_var(profile->GetElement(k))) sketches.Append(profile->GetElement(k));
    }
  }
}

// The sketches are gathered anew at each call, so the records belong to positions in the list, not
// to given sketches. In mode 1 hide is ignored; a mode other than 1 and 2 records.
void QARPrtModifySketchBasedFeatureCmd::ManageSketchShowStatus(int mode, unsigned char hide) {
  QARListValQARISpecObject_var sketches;
  FavoriteSketches(sketches);
  for (int i = 1; i <= sketches.Size(); ++i) {
    const QARISpecObject_var& sketch = sketches[i];
    // Position 1 has a record of its own and the later positions share the other, which keeps the
    // state of the last sketch recorded. Both start at 0, so a restore without an earlier
    // recording shows the sketches.
    unsigned char& recorded = i == 1 ? firstSketchHidden_ : otherSketchesHidden_;
    if (mode == 1)
      SetHidden(sketch.get(), recorded == 1);
    else if (mode == 2)
      SetHidden(sketch.get(), hide != 0);
    else
      recorded = IsHidden(sketch) ? 1 : 0;
  }
}

// ---------------------------------------------------------------------------------------------
// Sketch errors and the profile warning
// ---------------------------------------------------------------------------------------------
bool QARPrtModifySketchBasedFeatureCmd::IsKeepSketchOffered() {
  QARPrtStyleManager* styles = GetStyleManager();
  // The answer is no in one case only: the manager is of the sketch-based kind and its profile
  // item lacks the style. No manager, or one of another kind, leaves the question on offer.
  return !(styles && styles->IsAKindOf("QARPrtStyleSketchBasedManager") &&
           !styles->IsStyleSet(kKeepSketchStyle, QARPrtStyleSketchBasedManager::kProfileItem));
}

void QARPrtModifySketchBasedFeatureCmd::ManageSketchError(QARError* error) {
  // Without the offer the error is simply shown, and keepSketch_ keeps the value it had.
  if (!IsKeepSketchOffered()) {
    ManageError(error);
    return;
  }
  // The text must be read before the error is flushed below, since the error is not usable after
  // that.
  QARUnicodeString message = TextOf(error);
  message.Append(" \n");
  message.Append(QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtSketchKeep"));
  if (error) error->Flush();
  // Cleared before the question, so that a missing panel counts as a refusal and an earlier yes
  // does not carry over to this sketch.
  keepSketch_ = 0;
  if (!sketchErrorPanel_) return;
  const int answer = sketchErrorPanel_->DisplayBlocked(message, sketchErrorPanel_->GetTitle());
  keepSketch_ = answer == QARDlgYesAnswer ? 1 : 0;
  sketchErrorPanel_->SetVisibility(kHiddenVisibility);
}

bool QARPrtModifySketchBasedFeatureCmd::TestSketchAcqValidity(QARFeatureImportAgent* agent, void*) {
  if (!agent || keepSketch_) return false;
  // Only a sketch made while the command ran may go: an earlier one is the user's data.
  QARISpecObject_var element(agent->GetElementValue());
  // If the command drew rank 40, a sketch of rank 38 was there before and stays, while one of rank
  // 41 goes on to be removed.
  if (!QARISketch_var(element) || QARCreationOrder::Of(element.get()) < firstRankOfItsOwn_) return false;
  // Removal goes through the father's list of children, so a sketch without such a father is left
  // alone.
  if (QARIDescendants_var father{element->GetFather()}) father->RemoveChild(element.get());
  return false;
}

void QARPrtModifySketchBasedFeatureCmd::FollowProfileUndo(QARBaseUnknown* profile) {
  // The old subscription goes first, so that at most one profile is followed; a null profile stops
  // here with none.
  profileUndo_.RemoveAll();
  if (profile) profileUndo_.Add(0, profile, QARRestored::ClassName(), [this] { ProfileRestored(); });
}

int QARPrtModifySketchBasedFeatureCmd::ManageProfileError(QARError* error) {
  const QARUnicodeString message = TextOf(error);
  if (error) error->Flush();
  // With no panel nobody can agree to go on, so the answer is to stop; the error has been flushed
  // all the same.
  if (!warningPanel_) return 0;
  const int answer = warningPanel_->DisplayBlocked(message, warningPanel_->GetTitle());
  warningPanel_->SetVisibility(kHiddenVisibility);
  // A window that could not be shown (answer 0) gives no consent.
  return answer == QARDlgNoAnswer || answer == 0 ? 0 : 1;
}

// ---------------------------------------------------------------------------------------------
// The shape update
// ---------------------------------------------------------------------------------------------
void QARPrtModifySketchBasedFeatureCmd::UpdateShape(int registerParameters, int showError) {
  // A refusal skips PostUpdateShape as well, so the Preview button keeps the sensitivity it had.
  if (!PreUpdateShapeCondition()) return;
  const bool failed = BuildPreviewVisu(registerParameters, showError);
  PostUpdateShape(failed);
}

void QARPrtModifySketchBasedFeatureCmd::PostUpdateShape(const bool& failed) {
  // Being static, the setting is read at the first call and then holds for the whole session;
  // changing the environment later has no effect.
  static const bool keepSensitivity =
      QARGetEnvValue("PRT_DBG_DISABLE_AUTO_PREVIEW_SENSITIVITY_AFTER_UPDATESHAPE", nullptr) == 0;
  // The condition groups as (not keepSensitivity and failed): Preview is disabled only after a
  // failure with keepSensitivity false, and the other cases enable it.
  ManagePREVIEWSensitivity(!keepSensitivity && failed ? 0 : 1);
}

void QARPrtModifySketchBasedFeatureCmd::SetOKAndApplySensitivity(QARDlgDialog* panel, bool complete) {
  if (!panel) return;
  panel->SetOKSensitivity(complete ? QARDlgEnable : QARDlgDisable);
  panel->SetAPPLYSensitivity(complete ? QARDlgEnable : QARDlgDisable);
}

void QARPrtModifySketchBasedFeatureCmd::EnableValidation(QARDlgDialog* panel, QARVidFraDialog* vidPanel,
                                                         bool complete) {
  SetOKAndApplySensitivity(panel, complete);
  if (vidPanel) vidPanel->SetButtonEnableFlag(QARVidButtonOK, complete);
  // Preview is driven through the command and not through either dialog, so it follows complete
  // even when both pointers are null.
  ManagePREVIEWSensitivity(complete ? 1 : 0);
}
