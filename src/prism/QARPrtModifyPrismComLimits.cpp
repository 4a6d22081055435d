// The pad and pocket definition command's direction and limits: the picks of a direction and of the
// limiting elements, the highlights of those inputs, the prism's change events that keep the
// completeness flags and the journal up to date, and the option changes the panels report.
#include "prism/QARIPrtPrismAuto.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "prism/QARPrtPrismPanel.h"
#include "qar/automation.h"
#include "qar/env.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/selection.h"

namespace {

// The callbacks ManageModelCB sets, in the order it sets them.
enum CallbackIndex {
  kSymCB,
  kSideCB,
  kDirectionCB,
  kReverseCB,
  // The four end limit entries and the four start limit entries must keep the same order (type,
  // length, init, offset), because ManageModelCB reaches them as base + 0 to base + 3. For the
  // start limit the base is 8, so its length is 9, its init 10 and its offset 11. The last entry,
  // kProfileCB, is 14, which makes the 15 slots of kModelCallbacks.
  kEndTypeCB,
  kEndLengthCB,
  kEndInitCB,
  kEndOffsetCB,
  kStartTypeCB,
  kStartLengthCB,
  kStartInitCB,
  kStartOffsetCB,
  kThickness1CB,
  kThickness2CB,
  kProfileCB
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Direction
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyPrismCom::IsNoSketchSelectedAsDir(QARDialogAgent* agent, void*) {
  // An agent of another class cannot carry a sketch as a feature pick, so it passes the filter. A
  // null agent passes too.
  auto* importAgent = dynamic_cast<QARFeatureImportAgent*>(agent);
  if (!importAgent) return true;
  return !QARISketch_var(importAgent->GetElementValue());
}

bool QARPrtModifyPrismCom::ActSelDir(void*) {
  // Null when none of the four agents holds a value. The action then only empties the ISO and
  // leaves the prism alone.
  QARFeatureImportAgent* agent = FirstValued({Line, LineSpec, Plane, PlaneSpec});
  return GuardedAction(agent, [&] {
    EmptyISO();
    if (!agent) return;
    ReplaceHighlight(directionHighlight_, agent);
    _DefinePrismDirection(agent);
    UpdatePanelButtons();
    UpdateShape(1, 1);
  });
}

// Turns the agent's pick into a direction element, tests it against the profile and only then
// writes it to the prism. Each early return and the throw come before SetDirectionElement, so a
// refused pick leaves the prism's direction unchanged. ActSelPlane also calls it, with a plane
// picked as a limit.
void QARPrtModifyPrismCom::_DefinePrismDirection(QARFeatureImportAgent* agent) {
  const QARIPrism_var& prism = prism_;
  if (!prism || !agent) return;
  // A line or a plane of the model is kept as it is; only a cell of a result is featurized.
  QARISpecObject_var direction;
  const bool fromModel = DecodeModelGeometry(agent, true, true, direction);
  // Featurize is tried only when DecodeModelGeometry did not recognize the pick. If neither yields
  // an element, the method ends without an error.
  if (!fromModel) {
    QARIFeaturize_var featurize(agent->GetElementValue());
    if (featurize) direction = featurize->Featurize(MfMonoFond);
  }
  if (!direction) return;
  if (QARGetEnvValue("QARTestMlkBoundary", nullptr) == 0) {
    // Cleared for a line or plane of the model too: the direction's entry would write the cell
    // an earlier pick recorded.
    QARJournalingInputSpecSink::Clear();
    // The cell is recorded for the journal under "Direction" only when it was featurized above and
    // the sink has flagged its reference.
    OrvekReference_var reference = GetReferenceFromSpec(direction.get());
    if (!fromModel && QARJournalingInputSpecSink::GetSelectionFlag(reference.get()))
      QARJournalingInputSpecSink::RecordSelectionObject("Direction", reference.get());
  }
  QARMathVector vector;
  // An element that gives no vector cannot be a direction, so it is dropped without a message.
  if (FAILED(QARGetElementDirection(direction.get(), vector))) return;
  // Stays 0 unless TestDirection sets it, so a direction that skips the test is never reversed
  // here.
  int reverse = 0;
  QARIPrtPrism_var prtPrism(feature_);
  QARIPrtProfile_var profile(prism->GetProfile());
  // The test needs a planar profile with at least one element. With an empty profile or a surface
  // profile the direction is accepted untested.
  if (prtPrism && profile && profile->GetElementCount() > 0 && !prtPrism->IsNonPlanarProfile() &&
      FAILED(prtPrism->TestDirection(vector, reverse)))
    throw new QARPrtPrismInputError(0x20003, "PrtPrismInp3", "QARPrtErrorMsg");
  prism->SetDirectionElement(direction);
  // Comes after the element is set, so that the reversal applies to the new direction and not to
  // the one it replaces.
  if (reverse) prism->ReverseDirection();
}

double QARPrtModifyPrismCom::DirectionTolerance() {
  // The tolerance is read in the context of the prism being edited instead of being a fixed
  // constant, so feature_ has to be set before this is called.
  QARToleranceServices tolerance;
  tolerance.SetContext(feature_.get());
  return tolerance.GetTolerance();
}

// A surface profile needs a direction of its own; without one the normal of the surface at its
// point is taken.
bool QARPrtModifyPrismCom::TestDirectionValidityOfNonPlanarProfile() {
  // Answers false at once for the drafted-filleted command, for a missing prism and for a planar
  // profile, so false does not by itself mean that the direction is bad.
  QARIPrtPrism_var prtPrism(feature_);
  const QARIPrism_var& prism = prism_;
  if (draftedFilleted_ || !prtPrism || !prism || !prtPrism->IsNonPlanarProfile()) return false;
  QARMathVector vector;
  // GetDirectionVector throws when it cannot give a direction. That is handled here as a missing
  // direction, and the handler writes a replacement vector to the prism, so this test can change
  // the model.
  try {
    vector = prism->GetDirectionVector();
  } catch (QARError* error) {
    error->Flush();
    if (FAILED(QARGetElementDirection(prtPrism->GetSurfaceElement().get(), vector))) vector = QARMathVector();
    vector.Normalize();
    prism->SetDirectionVector(vector);
  }
  // A normalized surface normal has length 1 and passes, while a null vector stays under any
  // positive tolerance.
  return vector.Norm() >= DirectionTolerance();
}

// ---------------------------------------------------------------------------------------------
// Limiting elements
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyPrismCom::ActSelPlane(void* data) {
  // data must point to an int holding 1 or 2, and has to stay valid as long as the graph can run
  // this action.
  const int limit = *static_cast<int*>(data);
  // The Plane agent wins when it has an output; otherwise the pick is taken from PlaneSpec.
  QARFeatureImportAgent* agent = GetAgent(Plane)->IsOutputSet() ? GetAgent(Plane) : GetAgent(PlaneSpec);
  return GuardedAction(agent, [&] {
    EmptyISO();
    ReplaceHighlight(limit == 1 ? endLimitHighlight_ : startLimitHighlight_, agent);
    // A face of a body is turned into a planar feature; a plane of the model is kept as it is.
    QARISpecObject_var element = DecodeLimitPlane(agent);
    if (!element) return;
    // The plane is tested before the limit is given, so a refused plane never reaches the prism.
    // The test is skipped for a surface profile and for an element from which no plane can be
    // read.
    QARIPrtPrism_var prtPrism(feature_);
    QARMathPlane plane;
    if (prtPrism && !prtPrism->IsNonPlanarProfile() && PlaneOfLimitingElement(element, plane) &&
        FAILED(prtPrism->TestLimitPlane(plane)))
      throw new QARPrtPrismInputError(0x20002, "PrtPrismInp2", "QARPrtErrorMsg");
    TakeLimitingElement(limit, element, true);
    // With a surface profile that still lacks a direction, the plane picked as the limit serves as
    // the direction pick too. This comes before UpdatePanelButtons, which has to see the new flag.
    if (directionMissing_ && prtPrism && prtPrism->IsNonPlanarProfile()) {
      _DefinePrismDirection(agent);
      directionMissing_ = 0;
    }
    // Kept so that a surface profile without direction can take the plane's later.
    QARFeatureImportAgent* copy = GetAgent(PlaneCopy);
    // A pick kept from an earlier limit is cleared first, so the copy holds only the latest plane.
    if (copy->IsOutputSet()) copy->InitializeAcquisition();
    copy->TakePick(agent->GetValue());
    UpdatePanelButtons();
    UpdateShape(1, 1);
  });
}

bool QARPrtModifyPrismCom::ActSelRSur(void* data) {
  QARFeatureImportAgent* agent = GetAgent(RSur);
  // This pick asks for the cycle check, while ActSelSkin and ActSelSurf pass false and skip it.
  return TakeLimitPick(data, agent, true, [&] {
    QARISpecObject_var element;
    _DecodeRsurSel(agent, element, feature_, 0);
    return element;
  });
}

bool QARPrtModifyPrismCom::ActSelSkin(void* data) {
  // The decoding is passed as a function so that it runs inside the guarded action, after the
  // highlight was replaced, and not before TakeLimitPick is entered.
  return TakeLimitPick(data, GetAgent(Skin), false, [&] {
    QARISpecObject_var element;
    _DecodeSkinSel(element);
    return element;
  });
}

bool QARPrtModifyPrismCom::ActSelSurf(void* data) {
  return TakeLimitPick(data, GetAgent(Surf), false, [&] {
    QARISpecObject_var element;
    _DecodeSurfSel(element);
    return element;
  });
}

bool QARPrtModifyPrismCom::TakeLimitPick(void* data, QARFeatureImportAgent* agent, bool checkCycle,
                                         const std::function<QARISpecObject_var()>& decode) {
  const int limit = *static_cast<int*>(data);
  return GuardedAction(agent, [&] {
    EmptyISO();
    ReplaceHighlight(limit == 1 ? endLimitHighlight_ : startLimitHighlight_, agent);
    // Whatever decode returns is handed on, a null element included; GiveLimitingElement decides
    // whether it is taken.
    TakeLimitingElement(limit, decode(), checkCycle);
    UpdatePanelButtons();
    UpdateShape(1, 1);
  });
}

// An element that would make the prism depend on itself is refused before the prism changes, so
// that the prism and the command's flags stay as they were.
void QARPrtModifyPrismCom::TakeLimitingElement(int limit, const QARISpecObject_var& element, bool checkCycle) {
  // The selector shows the element only when GiveLimitingElement reports that it was taken. With
  // checkCycle set, a cycle is signalled as a QARPrtPrismInputError.
  if (GiveLimitingElement<QARPrtPrismInputError>(prism_.get(), limit, element, checkCycle))
    UpdateSelectorLimit(limit, element);
}

// ---------------------------------------------------------------------------------------------
// Highlights
// ---------------------------------------------------------------------------------------------
void QARPrtModifyPrismCom::HighlightLimit(int limit, int& count) {
  const QARIPrism_var& prism = prism_;
  if (!prism) return;
  const int kind = prism->GetLimitType(limit);
  // Only these two kinds stop at an element, so for the others neither the prism nor the highlight
  // is touched.
  if (kind != PrtLimitUpToPlane && kind != PrtLimitUpToSurface) return;
  QARISpecObject_var element = prism->GetLimitingElement(limit);
  // An element that can no longer be resolved is withdrawn from the prism, and the local copy is
  // cleared so that the code below does not highlight it.
  if (MarkIfUnresolved(element, count)) {
    prism->SetLimitingElement(limit, QARISpecObject_var());
    element = QARISpecObject_var();
  }
  // A reference to the member pointer, so that the new path is stored in the command and can be
  // removed later.
  QARPathElement*& highlight = limit == 1 ? endLimitHighlight_ : startLimitHighlight_;
  RemoveHighlight(highlight);
  if (element) highlight = AddInHSO(element.get());
}

void QARPrtModifyPrismCom::HighlightEndLimit(int& count) { HighlightLimit(1, count); }
void QARPrtModifyPrismCom::HighlightStartLimit(int& count) { HighlightLimit(2, count); }

void QARPrtModifyPrismCom::HighlightDirection(int& count) {
  const QARIPrism_var& prism = prism_;
  if (!prism) return;
  QARISpecObject_var element = prism->GetDirectionElement();
  // As for a limit, an unresolved direction element is withdrawn from the prism; nothing is left
  // to highlight.
  if (MarkIfUnresolved(element, count)) {
    prism->SetDirectionElement(QARISpecObject_var());
    return;
  }
  if (!element) return;
  RemoveHighlight(directionHighlight_);
  directionHighlight_ = AddInHSO(element.get());
}

// ---------------------------------------------------------------------------------------------
// The prism's change events
// ---------------------------------------------------------------------------------------------
void QARPrtModifyPrismCom::ManageModelCB(int subscribe) {
  // Stopping needs no prism, so it also works when prism_ is already null. The profile's undo
  // following ends together with the callbacks.
  if (!subscribe) {
    modelCallbacks_.RemoveAll();
    FollowProfileUndo(nullptr);
    return;
  }
  const QARIPrism_var& prism = prism_;
  if (!prism) return;
  // Adapts a handler that expects a notification to a callback without arguments. The handlers
  // therefore receive null and must not read the event.
  auto on = [this](void (QARPrtModifyPrismCom::*method)(QARNotification*)) {
    return [this, method] { (this->*method)(nullptr); };
  };
  // The direction is an object of its own that sends its own events, so slots 2 and 3 listen to it
  // and not to the prism.
  QARISpecObject_var direction = prism->GetDirection();
  modelCallbacks_.Add(kSymCB, prism.get(), "QARPrtModifySymNotification", on(&QARPrtModifyPrismCom::UpdateSym));
  modelCallbacks_.Add(kSideCB, prism.get(), "QARPrtModifySideNotification", on(&QARPrtModifyPrismCom::UpdateSide));
  modelCallbacks_.Add(kDirectionCB, direction.get(), "QARPrtModifyDirectionNotification",
                      [this] { UpdateDirection(false); });
  modelCallbacks_.Add(kReverseCB, direction.get(), "QARPrtModifyRevNotification", [this] { UpdateDirection(true); });
  for (int limit : {1, 2}) {
    QARIPrtLimit_var l(limit == 1 ? prism->GetFirstLimit() : prism->GetSecondLimit());
    if (!l) continue;
    const int base = limit == 1 ? kEndTypeCB : kStartTypeCB;
    modelCallbacks_.Add(base, l.get(), "QARPrtModifyTypeNotification", [this, limit] { UpdateLimitType(limit); });
    // The length is followed as a parameter, without a notification name, unlike the type and init
    // events, which come from the limit itself.
    modelCallbacks_.Add(base + 1, l->GetLength().get(), nullptr, [this, limit] { UpdateLimitOffset(limit); });
    modelCallbacks_.Add(base + 2, l.get(), "QARPrtModifyInitNotification", [this, limit] { UpdateLimitInit(limit); });
    // The offset from the element matters only once the limit stops at an element.
    if (l->GetLimitType() != PrtLimitDimension)
      modelCallbacks_.Add(base + 3, l->GetOffset().get(), nullptr, on(&QARPrtModifyPrismCom::UpdateThickThin));
  }
  for (int index : {1, 2})
    modelCallbacks_.Add(index == 1 ? kThickness1CB : kThickness2CB, prism->GetThinThickness(index).get(), nullptr,
                        on(&QARPrtModifyPrismCom::UpdateThickThin));
  modelCallbacks_.Add(kProfileCB, prism->GetProfile().get(), "QARPrtModifyProfileNotification",
                      on(&QARPrtModifyPrismCom::UpdateProf));
  // The same profile that slot 14 listens to; null is passed instead when the following stops.
  FollowProfileUndo(prism->GetProfile().get());
}

void QARPrtModifyPrismCom::UpdateDirection(bool reversed) {
  UpdateDirectionVid();
  UpdateDim();
  const QARIPrism_var& prism = prism_;
  QARIPrtPrism_var prtPrism(feature_);
  if (!prism) return;
  const bool normal = prtPrism && prtPrism->IsNormalToProfile();
  // A direction normal to the profile is not taken from a picked element, so the highlight of an
  // earlier pick goes.
  if (directionHighlight_ && normal) RemoveHighlight(directionHighlight_);
  // Stays 0 when GetDirectionVector throws, which makes the direction count as missing below.
  double norm = 0.0;
  try {
    norm = prism->GetDirectionVector().Norm();
  } catch (QARError* error) {
    error->Flush();
  }
  // Set before UpdatePanelButtons so that the buttons follow the new state. A unit vector gives 0,
  // a null vector gives 1.
  directionMissing_ = norm > DirectionTolerance() ? 0 : 1;
  UpdatePanelButtons();
  // One journal entry is made per event: the orientation for a reversal, the type for a direction
  // normal to the profile, the direction itself otherwise. A direction that is still missing is
  // not journaled in that last case.
  if (reversed) {
    Journal(&QARIPrtPrismAuto::JournalDirectionOrientation);
    // Keeps only whether the number of reversals is odd: one reversal gives 1, a second brings it
    // back to 0.
    directionReversalParity_ ^= 1;
  } else if (normal) {
    Journal(&QARIPrtPrismAuto::JournalDirectionType);
  } else if (!directionMissing_) {
    Journal(&QARIPrtPrismAuto::JournalDirection);
  }
}

void QARPrtModifyPrismCom::UpdateSym(QARNotification*) { CommonUpdateSym(); }

void QARPrtModifyPrismCom::CommonUpdateSym() {
  UpdatePanelButtons();
  UpdateDim();
  Journal(&QARIPrtPrismAuto::JournalIsSymmetric);
}

void QARPrtModifyPrismCom::UpdateSide(QARNotification*) {
  Journal(&QARIPrtPrismAuto::JournalReverseInnerSide);
  // Flips at each event, so 1 means that the side was reversed an odd number of times since the
  // command started at 0.
  innerSideReversalParity_ ^= 1;
}

// A new kind forgets the element given for the old one: up to plane and up to surface wait for a
// new pick before OK is possible again.
void QARPrtModifyPrismCom::UpdateLimitType(int limit) {
  const QARIPrism_var& prism = prism_;
  if (!prism) return;
  const int kind = prism->GetLimitType(limit);
  LimitFlags& flags = FlagsOf(limit);
  // Cleared for any kind, before the buttons are updated, so an element given earlier cannot count
  // for the new one.
  flags.given = 0;
  // For a kind outside this range, required and the highlight stay as they were. Within it, up to
  // plane gives required 1 and a dimension gives 0.
  if (kind >= PrtLimitDimension && kind <= PrtLimitUpToNextPocket) {
    flags.required = kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface ? 1 : 0;
    RemoveHighlight(limit == 1 ? endLimitHighlight_ : startLimitHighlight_);
  }
  UpdatePanelButtons();
  UpdateDim();
  Journal(limit == 1 ? &QARIPrtPrismAuto::JournalFirstLimitMode : &QARIPrtPrismAuto::JournalSecondLimitMode);
  // ManageModelCB sets no offset callback for a limit that is a dimension at that time. One that
  // changes to another kind gets it here, in the same slot; without it, a later change of the
  // offset would not update the preview.
  if (kind != PrtLimitDimension) {
    QARIPrtLimit_var l(limit == 1 ? prism->GetFirstLimit() : prism->GetSecondLimit());
    if (l)
      modelCallbacks_.Add(limit == 1 ? kEndOffsetCB : kStartOffsetCB, l->GetOffset().get(), nullptr,
                          [this] { UpdateThickThin(nullptr); });
  }
}

void QARPrtModifyPrismCom::UpdateLimitInit(int limit) {
  const QARIPrism_var& prism = prism_;
  // The event can arrive when the limit has no element, and then there is nothing to journal.
  if (prism && prism->GetLimitingElement(limit))
    Journal(limit == 1 ? &QARIPrtPrismAuto::JournalFirstLimitingElement
                       : &QARIPrtPrismAuto::JournalSecondLimitingElement);
}

// The second length of a symmetric prism follows the first: its own change shows nothing new.
void QARPrtModifyPrismCom::UpdateLimitOffset(int limit) {
  // Only limit 2 is filtered. On a symmetric prism a new first length still updates the buttons
  // and the shape, once instead of twice.
  if (limit == 2)
    if (const QARIPrism_var& prism = prism_; prism && prism->IsSymmetric()) return;
  UpdatePanelButtons();
  UpdateShape(0, 1);
}

void QARPrtModifyPrismCom::UpdateThickThin(QARNotification*) {
  // Shared by both thin thicknesses and by the offsets of both limits. No journal entry is made
  // here.
  UpdatePanelButtons();
  UpdateShape(1, 1);
}

// ---------------------------------------------------------------------------------------------
// Options the panels changed
// ---------------------------------------------------------------------------------------------
void QARPrtModifyPrismCom::UpdateThinCheck() {
  // Reads the thin option from the prism, so the caller must have changed the prism first.
  // ManageModelCB sets no callback for the option itself, only for the thicknesses, so whoever
  // changes it has to call this method.
  ShowSideInvertorUnlessThin();
  UpdatePanelButtons();
  UpdateShape(1, 1);
  Journal(&QARIPrtPrismAuto::JournalIsThin);
}

// Like the thin check, called after the prism was changed, because no model callback reports the
// merge option. The side arrow is left alone, since merging does not decide whether there is a
// side to choose.
void QARPrtModifyPrismCom::UpdateThinMerge() {
  UpdatePanelButtons();
  UpdateShape(1, 1);
  Journal(&QARIPrtPrismAuto::JournalMergeEnd);
}

// Same contract as UpdateThinMerge: the option is written to the prism first, then this updates
// the buttons and the shape and journals the change.
void QARPrtModifyPrismCom::UpdateNeutralFiber() {
  UpdatePanelButtons();
  UpdateShape(1, 1);
  Journal(&QARIPrtPrismAuto::JournalNeutralFiber);
}
