// The solid combine definition command's profiles: what a pick is and whether it is taken, how it
// is written to the feature and journaled, the sketches made or edited in the stacked context,
// and the profile checks' messages.
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/prism.h"
#include "qar/profileservices.h"
#include "qar/selection.h"
#include "qar/sketch.h"
#include "solidcombine/QARPrtModifySolidCombineCom.h"

namespace {

// What CondProfileSelection recognised in the pick. TakeProfile reads it to choose how the element
// is obtained, then sets it back to kNoPick.
enum PickKind { kNoPick, kSurfaceFeature, kFace, kSurface, kSketch, kPlanarResult };

// Accepts a null element and answers false for it, so callers can pass the result of a failed
// conversion directly.
bool IsSurfaceFeature(const QARISpecObject_var& element) {
  QARSpecObject* spec = QARSpecObject::From(element.get());
  return spec && spec->IsSubTypeOf("GSMFeature");
}

}  // namespace

// The profile object of component 1 or 2, null when the feature is missing or is no solid combine.
// The methods below rely on that null instead of testing the feature again.
QARISpecObject_var QARPrtModifySolidCombineCom::ProfileObject(int k) const {
  QARISpecObject_var profile;
  if (QARISolidCombine_var combine{feature_}) combine->GetProfile(k, profile);
  return profile;
}

// Gives 0 alike for a missing feature, a missing profile object and an empty profile, so 0 can be
// read simply as "no profile yet".
int QARPrtModifySolidCombineCom::ProfileCount(int k) const {
  QARIPrtProfile_var profile(ProfileObject(k));
  return profile ? profile->GetElementCount() : 0;
}

// Stricter than a count above 0: element 1, the first, must also be there. A profile that counts
// one element but returns null for it is not defined.
bool QARPrtModifySolidCombineCom::IsProfileDefined(int k) const {
  QARIPrtProfile_var profile(ProfileObject(k));
  return profile && profile->GetElementCount() > 0 && profile->GetElement(1);
}

// ---------------------------------------------------------------------------------------------
// The pick
// ---------------------------------------------------------------------------------------------
bool QARPrtModifySolidCombineCom::CondProfileSelection(void* data) {
  // The data points to the component number; without it the pick is for the first component.
  const int k = data ? *static_cast<int*>(data) : 1;
  // Reset before the tests, so that a pick matching none of them does not keep the kind of an
  // earlier one.
  profilePickKind_ = kNoPick;
  QARFeatureImportAgent* agent = ProfileAgent(k);
  if (!agent->IsOutputSet()) return false;
  // A face or a surface of a result is no specification object.
  QARBaseUnknown* picked = agent->GetElementValue();
  const QARISpecObject_var element(picked);
  bool accepted = false;
  // The order of the tests decides the kind: an element that is a surface feature is treated as
  // such even if it also answers one of the later interfaces. A face is taken without a further
  // check here; the other kinds go through their own.
  if (IsSurfaceFeature(element)) {
    profilePickKind_ = kSurfaceFeature;
    accepted = IsValidSurfacePath(agent);
  } else if (QARIRSur_var(picked)) {
    profilePickKind_ = kFace;
    accepted = true;
  } else if (QARHandle<QARSurface>(picked)) {
    profilePickKind_ = kSurface;
    accepted = IsValidSurfacePath(agent);
  } else if (QARISketch_var(picked)) {
    profilePickKind_ = kSketch;
    accepted = CheckSketchProfile(element);
  } else if (QARIPrtMonoDimPlanarResult_var(picked)) {
    profilePickKind_ = kPlanarResult;
    accepted = CheckPlanarResultProfile(element);
  }
  // A refused pick is taken out of the highlighted set and the agent is emptied, ready for another
  // pick. The value must be removed from the set first, while the agent still holds it. While
  // KeepSketch holds, the pick is left in place although the answer is false.
  if (!accepted && !KeepSketch()) {
    if (QARHSO* hso = GetHSO()) hso->RemoveElement(agent->GetValue());
    if (sketchCommandStacked_) {
      QARPrtModifySketchBasedFeatureCmd::TestSketchAcqValidity(agent, nullptr);
      sketchCommandStacked_ = 0;
    }
    agent->InitializeAcquisition();
  }
  return accepted;
}

// A planar surface feature gives no solid to combine: it is refused without a message.
bool QARPrtModifySolidCombineCom::IsValidSurfacePath(QARFeatureImportAgent* agent) {
  // A surface feature on the path decides by itself. Without one, the picked value has to be a
  // face. A pick of kind kSurface has already failed that face test in CondProfileSelection, so it
  // needs a surface feature on its path to be accepted.
  const QARISpecObject_var onPath = SpecOnPath(agent);
  if (IsSurfaceFeature(onPath)) return !QARHandle<QARPlane>(onPath.get());
  return QARIRSur_var(agent->GetElementValue()) != nullptr;
}

// Turns a check's code into the matching error and does not return normally, so call it just when
// the check has failed. An open sketch gives 0x20007, and a code not listed falls to the general
// sketch error 0x20001.
void QARPrtModifySolidCombineCom::RaiseSketchRemark(int code) {
  switch (code) {
    case PrtSolidCombineEmpty:
      throw new QARPrtSolidCombineInputError(0x20002, "PrtSolCombInp2", "QARPrtErrorMsg");
    case PrtSolidCombineOpen:
      throw new QARPrtSolidCombineInputError(0x20007, "PrtSolCombInp7", "QARPrtErrorMsg");
    case 0x20006:
      throw new QARPrtSketchInputError(0x20006, "PrtSketchInp6", "QARPrtErrorMsg");
    default:
      throw new QARPrtSketchInputError(0x20001, "PrtSketchInp1", "QARPrtErrorMsg");
  }
}

// Checks a picked sketch and shows the message itself. Check answers 0 when there is a remark and
// puts its kind in code; an object without the check interface passes. After a message the answer
// follows KeepSketch: an open sketch is refused when it is 0 and still accepted otherwise.
bool QARPrtModifySolidCombineCom::CheckSketchProfile(const QARISpecObject_var& sketch) {
  if (!sketch) return false;
  QARError* error = QARXHContext::Catch([&] {
    int code = 0;
    if (QARIPrtSolidCombineSketch_var checked{sketch}; checked && checked->Check(code) == 0) RaiseSketchRemark(code);
  });
  if (!error) return true;
  // The id 0x20001 is the one RaiseSketchRemark gives to codes it does not list; it has its own
  // handler, the other ids use the common one.
  if (error->GetId() == 0x20001)
    ManageSketchError(error);
  else
    ManageError(error);
  return KeepSketch() != 0;
}

// The same check as CheckSketchProfile, but the error is left to leave the lambda, so that
// CheckPlanarPick deals with it.
bool QARPrtModifySolidCombineCom::TestSketchAcqValidity(QARFeatureImportAgent* agent, void*) {
  return CheckPlanarPick(agent, [&] {
    const QARISpecObject_var sketch(agent->GetElementValue());
    if (!sketch) return false;
    int code = 0;
    if (QARIPrtSolidCombineSketch_var checked{sketch}; checked && checked->Check(code) == 0) RaiseSketchRemark(code);
    return true;
  });
}

bool QARPrtModifySolidCombineCom::CheckPlanarResultProfile(const QARISpecObject_var& element) {
  if (!element) return false;
  QARError* error = QARXHContext::Catch([&] {
    int code = 0;
    // The convention differs from the sketch check: here a successful call with a code other than
    // 0 is the remark. Code 0x20004 becomes error 0x20006, another code becomes 0x20001, and a
    // call that fails raises nothing.
    if (QARIPrtPrismMonoDimPlanarResult_var checked{element}; checked && SUCCEEDED(checked->Check(0, code)) && code) {
      if (code == 0x20004) throw new QARPrtSketchInputError(0x20006, "PrtSketchInp6", "QARPrtErrorMsg");
      throw new QARPrtSketchInputError(0x20001, "PrtSketchInp1", "QARPrtErrorMsg");
    }
  });
  if (!error) return true;
  ManageError(error);
  return false;
}

// ---------------------------------------------------------------------------------------------
// Writing the profile
// ---------------------------------------------------------------------------------------------
bool QARPrtModifySolidCombineCom::IsOtherComponentsProfile(int k, const QARISpecObject_var& element) const {
  QARIPrtSolidCombine_var computed(feature_);
  return element && computed && computed->CheckElement(element, k == 1 ? 2 : 1) != 0;
}

void QARPrtModifySolidCombineCom::WriteProfile(int k, const QARISpecObject_var& element) {
  QARISolidCombine_var combine(feature_);
  if (!combine) return;
  // Tested before anything is changed, so the throw leaves the component with its former profile
  // and constraints. A null element ends the method just as early.
  if (IsOtherComponentsProfile(k, element))
    throw new QARPrtSolidCombineInputError(0x20010, "PrtSolCombInp10", "QARPrtErrorMsg");
  if (!element) return;
  // The former profile is read and freed of its constraints before SetProfile, after which
  // ProfileObject would return the new one.
  QARISpecObject_var current = ProfileObject(k);
  RemoveConstraints(current);
  combine->SetProfile(k, element);
}

// Every kind of pick is journaled once, from what the feature then holds, so that the macro gives
// the component the same profile.
bool QARPrtModifySolidCombineCom::TakeProfile(int k) {
  EmptyISO();
  QARFeatureImportAgent* agent = ProfileAgent(k);
  const int kind = profilePickKind_;
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(agent->GetValue());
  const bool taken = GuardedAction(agent, [&] {
    QARISpecObject_var element;
    switch (kind) {
      case kSurfaceFeature:
      case kSurface:
        element = SpecOnPath(agent);
        // The path can lead to an object that is no surface feature; it is dropped here, and
        // WriteProfile then leaves the component's profile as it is.
        if (!IsSurfaceFeature(element)) element = nullptr;
        break;
      case kFace: {
        QARISpecObject_var feature = feature_;
        _DecodeRsurSel(agent, element, feature, MfPermanentBody);
        break;
      }
      default:
        element = QARISpecObject_var(agent->GetElementValue());
        // The planar result's show state is kept before it is shown a few lines below; read later,
        // it would be 1 whatever the user had set.
        if (QARIPrtMonoDimPlanarResult_var(element)) Of(k).planarShown = ShowValue(element.get()) == 1 ? 1 : 0;
        break;
    }
    WriteProfile(k, element);
    if (kind == kPlanarResult) SetShowValue(element.get(), 1);
    if (kind == kSketch || kind == kPlanarResult) DispatchConstraintEvent(feature_.get(), true);
  });
  profilePickKind_ = kNoPick;
  // The selection is taken, or refused with its message: either way it is not offered to the next
  // profile's agent, which would refuse it in turn and hand it back, without end.
  EmptySO();
  // True is returned for a refused pick as well: the pick has been dealt with and its message
  // given, but the flags, the journal and the shape stay as they were.
  if (!taken) return true;
  Of(k).profileMissing = 0;
  // This entry must come before UpdateButtonsSensitivity. If the creation is not journaled yet,
  // nothing is written here and the creation entry carries the profile as its argument; in the
  // other order a creation journaled just then would be followed by the same profile again.
  if (creationJournaled_ && IsFeatureJournaled())
    if (QARIPrtSolidCombineAuto_var journal = Journal())
      k == 1 ? journal->LogFirstComponentProfileFromFeature() : journal->LogSecondComponentProfileFromFeature();
  UpdateButtonsSensitivity();
  if (!KeepSketch()) UpdateShape(1, 1);
  return true;
}

// Gives a sketch straight to the component: 2 when the data says so, 1 for null data or another
// number. Clearing profileMissing removes that reason for holding OK back; the buttons are not
// refreshed here.
void QARPrtModifySolidCombineCom::AppendSketch(const QARISpecObject_var& sketch, void* data) {
  QARISolidCombine_var combine(feature_);
  if (!combine) return;
  const int k = data && *static_cast<int*>(data) == 2 ? 2 : 1;
  combine->SetProfile(k, sketch);
  Of(k).profileMissing = 0;
}

// ---------------------------------------------------------------------------------------------
// Editions
// ---------------------------------------------------------------------------------------------
bool QARPrtModifySolidCombineCom::EndProfileEdition(int k) {
  Panel(k == 1 ? FirstProfEdit : SecondProfEdit)->InitializeAcquisition();
  EmptyISO();
  if (QARError* error = QARXHContext::Catch([&] {
        int code = 0;
        QARIPrtSolidCombineProfile_var profile(ProfileObject(k));
        // As for a single sketch, 0 means a remark. An open profile raises 0x20008 for the first
        // component and 0x20009 for the second, and the throw skips the update of the shape and
        // the buttons. A code that is neither empty nor open raises nothing, and the update goes
        // on.
        if (profile && profile->Check(code) == 0) {
          if (code == PrtSolidCombineEmpty)
            throw new QARPrtSolidCombineInputError(0x20002, "PrtSolCombInp2", "QARPrtErrorMsg");
          if (code == PrtSolidCombineOpen) {
            if (k == 1) throw new QARPrtSolidCombineInputError(0x20008, "PrtSolCombInp8", "QARPrtErrorMsg");
            throw new QARPrtSolidCombineInputError(0x20009, "PrtSolCombInp9", "QARPrtErrorMsg");
          }
        }
        UpdateShape(1, 1);
        UpdateButtonsSensitivity();
      }))
    ManageError(error);
  return true;
}

// Ends a sketch edition. An error in the update is shown but does not stop the method, so the
// agents are activated again and the command can go on; without a feature they stay as they are.
bool QARPrtModifySolidCombineCom::EndSketchEdition(QAREditAgent* edition) {
  edition->InitializeAcquisition();
  if (QARError* error = QARXHContext::Catch([&] {
        UpdateShape(1, 1);
        UpdateButtonsSensitivity();
      }))
    ManageError(error);
  if (feature_) ActivateAgents();
  return true;
}
