// The pad and pocket definition command's profile: the picks of a sketch, a planar element or a
// surface, the validity tests that refuse an unusable one with the user's message, the refresh of
// the profile state and the show values of the input elements while the prism is edited.
#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "prism/QARIPrtPrismAuto.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "prism/QARPrtPrismPanel.h"
#include "prism/QARPrtPrismPanelVidWidget.h"
#include "prism/QARPrtStylePrismManager.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/graphicproperties.h"
#include "qar/selection.h"
#include "qar/sketch.h"

namespace {

// The error the user sees for a refused profile; a thin prism takes open and crossing contours.
// A refusal for another reason names the sketch's inactivity when that is what the user faces.
QARError* ProfileRefusal(int code, int thin, QARBaseUnknown* element) {
  switch (code) {
    case PrtProfileOpen:
      return thin ? nullptr : new QARPrtSketchInputError(0x20010, "PrtSketchInp10", "QARPrtErrorMsg");
    case PrtProfileIntersecting:
      return thin ? nullptr : new QARPrtSketchInputError(0x20004, "PrtSketchInp4", "QARPrtErrorMsg");
    case PrtProfileEmpty:
      return new QARPrtSketchInputError(0x20006, "PrtSketchInp6", "QARPrtErrorMsg");
    default:
      if (QARIMechanicalProperties_var properties(element); properties && properties->IsInactive())
        return new QARPrtSketchInputError(0x20011, "PrtSketchInp11", "QARPrtErrorMsg");
      return new QARPrtSketchInputError(0x20001, "PrtSketchInp1", "QARPrtErrorMsg");
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Validity of a picked profile
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyPrismCom::CondSketch(void*) {
  return TestSketchAcqValidity(GetAgent(Prof), nullptr) || TestPlanarAcqValidity(GetAgent(Prof), nullptr);
}

bool QARPrtModifyPrismCom::CondPlanar(void*) { return TestPlanarAcqValidity(GetAgent(ProfPlanar), nullptr); }

bool QARPrtModifyPrismCom::TestSketchAcqValidity(QARFeatureImportAgent* agent, void* data) {
  return CheckSketchPick(agent, data, sketchCommandStacked_, [&] {
    QARIPrtPrismSketch_var sketch(agent->GetElementValue());
    if (!sketch) return false;
    const QARIPrism_var& prism = prism_;
    const int thin = prism ? prism->IsThin() : 0;
    int code = PrtProfileValid;
    if (SUCCEEDED(sketch->CheckValidity(thin, code))) return true;
    if (QARError* refusal = ProfileRefusal(code, thin, agent->GetElementValue())) throw refusal;
    return true;
  });
}

bool QARPrtModifyPrismCom::TestPlanarAcqValidity(QARFeatureImportAgent* agent, void*) {
  return CheckPlanarPick(agent, [&] {
    QARIPrtPrismMonoDimPlanarResult_var planar(agent->GetElementValue());
    if (!planar) return false;
    const QARIPrism_var& prism = prism_;
    const int thin = prism ? prism->IsThin() : 0;
    // The element's tool gives no shape: its planar result is all there is.
    int noBody = 0;
    for (QARISpecObject_var father = QARISpecObject_var(agent->GetElementValue()); father; father = father->GetFather())
      if (QARIMechanicalTool_var tool{father}) {
        noBody = tool->GetResultFeature() ? 0 : 1;
        break;
      }
    int code = PrtProfileValid;
    if (SUCCEEDED(planar->Check(noBody, code))) return true;
    if (QARError* refusal = ProfileRefusal(code, thin, nullptr)) throw refusal;
    return true;
  });
}

bool QARPrtModifyPrismCom::CondNonPlanarProfile(void*) {
  QARFeatureImportAgent* agent = FirstValued({Skin, RSur, Surf});
  if (!agent) return false;
  QARISpecObject_var spec = SpecOnPath(agent);
  QARBaseUnknown* element = agent->GetElementValue();
  // A face (or skin) lying in a plane is a planar profile, which the profile agents take.
  QARIRSur_var face(element);
  if (!face) return spec && QARIRSur_var(spec);
  QARListPtrQARFace faces;
  face->GetFaces(faces);
  const bool planar = faces.Size() > 0 && dynamic_cast<QARPlane*>(faces[1]->GetSurface());
  for (int i = 1; i <= faces.Size(); ++i) faces[i]->Release();
  if (!planar) return true;
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(agent->GetValue());
  return false;
}

// ---------------------------------------------------------------------------------------------
// Profile picks
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyPrismCom::ActSelProf(void*) {
  QARFeatureImportAgent* agent = FirstValued({Prof, ProfPlanar});
  return GuardedAction(agent, [&] {
    EmptyISO();
    if (!agent) return;
    if (QARHSO* hso = GetHSO()) hso->RemoveElement(agent->GetValue());
    QARISpecObject_var element(agent->GetElementValue());
    if (!element) element = SpecOnPath(agent);
    const bool planar = QARIPrtMonoDimPlanarResult_var(element) != nullptr;
    if (planar) planarElementVisibility_ = ShowValue(element.get());
    const QARIPrism_var& prism = prism_;
    if (prism && styleManager_->IsStyleSet(QARPrtStylePrismManager::kRemoveConstraints, 1)) {
      QARISpecObject_var profile = prism->GetProfile();
      RemoveConstraints(profile);
    }
    // Only a profile the feature took is journaled: a refused one would stop the macro's replay.
    const bool taken = !prism || SUCCEEDED(prism->SetProfileElement(element));
    if (taken && IsFeatureJournaled()) JournalProfileElement(element);
    if (planar) SetShowValue(element.get(), 1);
    if (feature_) DispatchConstraintEvent(feature_.get(), true);
    if (!KeepSketch()) {
      UpdateShape(1, 1);
      UpdatePanelButtons();
    }
  });
}

// A surface profile: the prism cannot be thin on it, and the journal says so, or its replay would
// keep a thin flag set earlier. A refused surface leaves the prism as it was, thin flag included.
void QARPrtModifyPrismCom::TakeSurfaceProfile(const QARISpecObject_var& element, bool checkCycle) {
  const QARIPrism_var& prism = prism_;
  if (!element || !prism) return;
  if (checkCycle && QARUpdateFindCycle(feature_.get(), element.get()))
    throw new QARPrtPrismInputError(0x20007, "PrtInp7", "QARPrtErrorMsg");
  if (prism->IsThin()) {
    prism->SetThin(0);
    Journal(&QARIPrtPrismAuto::JournalIsThin);
  }
  if (panel_) {
    int code = 0;
    panel_->AdaptThinProperty(code);
  }
  if (styleManager_->IsStyleSet(QARPrtStylePrismManager::kRemoveConstraints, 1)) {
    QARISpecObject_var profile = prism->GetProfile();
    RemoveConstraints(profile);
  }
  prism->SetProfileElement(element);
  if (panel_) panel_->SetProfileCtxMenu();
  UpdatePanelButtons();
  UpdateShape(1, 1);
}

bool QARPrtModifyPrismCom::ActSelProfRSur(void*) {
  QARFeatureImportAgent* agent = GetAgent(RSur);
  return GuardedAction(agent, [&] {
    EmptyISO();
    QARISpecObject_var element;
    _DecodeRsurSel(agent, element, feature_, MfPermanentBody);
    TakeSurfaceProfile(element, true);
  });
}

bool QARPrtModifyPrismCom::ActSelProfSkin(void*) {
  QARFeatureImportAgent* agent = GetAgent(Skin);
  return GuardedAction(agent, [&] {
    EmptyISO();
    QARISpecObject_var element;
    _DecodeSkinSel(element);
    TakeSurfaceProfile(element, false);
    if (element) profileEmpty_ = 0;
  });
}

bool QARPrtModifyPrismCom::ActSelProfSurf(void*) {
  QARFeatureImportAgent* agent = GetAgent(Surf);
  return GuardedAction(agent, [&] {
    EmptyISO();
    QARISpecObject_var element;
    _DecodeSurfSel(element);
    TakeSurfaceProfile(element, false);
  });
}

void QARPrtModifyPrismCom::_DecodeSkinSel(QARISpecObject_var& element) {
  element = DecodeSurfaceFeature(GetAgent(Skin));
}

void QARPrtModifyPrismCom::_DecodeSurfSel(QARISpecObject_var& element) {
  element = DecodeSurfaceFeature(GetAgent(Surf));
}

void QARPrtModifyPrismCom::ModifyFeatureProfile(const QARISpecObject_var& element) {
  if (const QARIPrism_var& prism = prism_) prism->SetProfileElement(element);
}

// ---------------------------------------------------------------------------------------------
// The profile state
// ---------------------------------------------------------------------------------------------
void QARPrtModifyPrismCom::UpdateProfile() {
  try {
    QARIPrtPrism_var prtPrism(feature_);
    if (prtPrism && prtPrism->IsNonPlanarProfile()) {
      directionMissing_ = TestDirectionValidityOfNonPlanarProfile() ? 0 : 1;
      const QARUnicodeString name = GetZVNCmdName();
      const bool directionCommand = name == "ZVNLine" || name == "ZVNPlane" || name == "ZVNAxisExplicit";
      const bool sketchCommand = name == "ZVNSketchStacked" || name == "PRTSketch";
      if (directionMissing_ && !directionCommand && !sketchCommand)
        AfterNonPlanarDirectionRefused(
            ManageProfileError(new QARPrtPrismInputError(0x20011, "PrtPrismInp11", "QARPrtErrorMsg")));
      nonPlanarProfileVisibility_ = ShowValue(prtPrism->GetSurfaceElement().get());
    }
    UpdatePanelButtons();
  } catch (QARError* error) {
    if (IsSketchOverConstrained(prism_ ? prism_->GetProfile() : QARISpecObject_var())) {
      error->Flush();
      ManageError(new QARPrtSketchInputError(0x20009, "PrtSketchInp9", "QARPrtErrorMsg"));
    } else {
      ManageError(error);
    }
  }
}

// The user chose to go on (1) without a direction: the direction field is offered at once.
void QARPrtModifyPrismCom::AfterNonPlanarDirectionRefused(int goOn) {
  if (goOn && widget_) widget_->SetNormalCheckState(0);
  if (!panel_) return;
  if (!goOn) return;
  panel_->SetNormalStateToProfileSensitivity(QARDlgUncheck);
  panel_->SetNormalToProfileSensitivity(QARDlgDisable);
  SetSelectLook(4, 1);
}

void QARPrtModifyPrismCom::UpdateProf(QARNotification*) {
  UpdateProfileVid();
  UpdateDim();
  const QARIPrism_var& prism = prism_;
  // The followers' shared reading of the new profile tells whether it holds any element.
  profileEmpty_ = !profileReading_.HasProfile() || profileReading_.IsProfileEmpty() ? 1 : 0;
  if (profileReading_.IsNonPlanarProfile()) {
    if (TestDirectionValidityOfNonPlanarProfile()) {
      directionMissing_ = 0;
    } else {
      directionMissing_ = 1;
      const int goOn = ManageProfileError(new QARPrtPrismInputError(0x20011, "PrtPrismInp11", "QARPrtErrorMsg"));
      AfterNonPlanarDirectionRefused(goOn);
      // Either answer leaves the widget asking for a direction of its own.
      if (!goOn && widget_) widget_->SetNormalCheckState(0);
      // An up-to-plane limit already given can serve as the direction.
      auto planeGiven = [&](int limit) {
        return FlagsOf(limit).given && !FlagsOf(limit).required && prism->GetLimitType(limit) == PrtLimitUpToPlane;
      };
      const bool endPlane = planeGiven(1);
      const bool startPlane = planeGiven(2);
      if (goOn && (endPlane || startPlane) && GetAgent(PlaneCopy)->IsOutputSet()) {
        _DefinePrismDirection(GetAgent(PlaneCopy));
        directionMissing_ = 0;
      }
    }
  } else if (profileReading_.IsDirectionValid()) {
    // What the followers read of the new profile already tells of a usable direction.
    directionMissing_ = 0;
  } else if (prism) {
    // A prism normal to a profile that was emptied has no direction left: the user is told, and the
    // direction counts as missing (the model event that brought this must not raise).
    try {
      directionMissing_ = prism->GetDirectionVector().Norm() > DirectionTolerance() ? 0 : 1;
    } catch (QARError* error) {
      directionMissing_ = 1;
      ManageError(error);
    }
  }
  UpdatePanelButtons();
  // The shared reading tells whether the new profile starts with a sketch.
  if (prism && !profileReading_.GetProfileSummary().firstIsSketch && !profileEmpty_ && IsFeatureJournaled())
    Journal(&QARIPrtPrismAuto::JournalFirstProfileElement);
}

void QARPrtModifyPrismCom::ProfileRestored() {
  profileEmpty_ = !profileReading_.HasProfile() || profileReading_.IsProfileEmpty() ? 1 : 0;
  directionMissing_ = IsDirectionMissing() ? 1 : 0;
  UpdatePanelButtons();
}

bool QARPrtModifyPrismCom::IsDirectionMissing() {
  if (profileReading_.IsNonPlanarProfile()) return !TestDirectionValidityOfNonPlanarProfile();
  if (profileReading_.IsDirectionValid()) return false;
  const QARIPrism_var& prism = prism_;
  if (!prism) return true;
  try {
    return prism->GetDirectionVector().Norm() <= DirectionTolerance();
  } catch (QARError* error) {
    error->Flush();
    return true;
  }
}

void QARPrtModifyPrismCom::RefreshAgents() {
  try {
    if (panel_) panel_->Refresh();
    RefreshHandles();
    const QARIPrism_var& prism = prism_;
    QARIPrtProfile_var profile(prism ? prism->GetProfile() : QARISpecObject_var());
    profileEmpty_ = !profile || profile->GetElementCount() == 0 ? 1 : 0;
    UpdatePanelButtons();
  } catch (QARError* error) {
    error->Flush();
  }
}

QARPathElement* QARPrtModifyPrismCom::RunSketcherMethod(const QARString&) {
  const QARIPrism_var& prism = prism_;
  return prism ? GetSketchPath(prism->GetSketch(), feature_) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Show values of the inputs. Over one edition: Initialize gives the planar element (unless the
// creation command already recorded its value) and the surface profile the value 1, keeping what
// they had; OK gives them 0; Cancel gives them back what they had.
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyPrismCom::SetVisibilityOfPlanarElement(int value, int* previous) {
  return SetPlanarElementShow(prism_.get(), value, previous);
}

bool QARPrtModifyPrismCom::SetVisibilityOfNonPlanarProfile(int value, int* previous) {
  QARIPrtPrism_var prtPrism(feature_);
  if (!prtPrism || !prtPrism->IsNonPlanarProfile()) return false;
  QARISpecObject_var surface = prtPrism->GetSurfaceElement();
  if (!QARIGraphicProperties_var(surface)) return false;
  if (previous) *previous = ShowValue(surface.get());
  SetShowValue(surface.get(), value);
  // The show value 1 hides the surface: the views are told it was hidden (0), else shown (1).
  if (QARIMMNotifier_var notifier{surface}) notifier->Notify(value ? 0 : 1);
  return true;
}

void QARPrtModifyPrismCom::SetVisibilityOfPlanarEltParameter(int value) {
  planarElementVisibility_ = value;
  visibilityManaged_ = 1;
}

void QARPrtModifyPrismCom::SetVisibilityOfInputs(int show) {
  const QARIPrism_var& prism = prism_;
  if (!prism) return;
  // The base's graphic-property setter takes a hide flag.
  const int hide = show ? 0 : 1;
  for (QARISpecObject_var element :
       {prism->GetDirectionElement(), prism->GetLimitingElement(1), prism->GetLimitingElement(2)})
    if (element) SetGraphicProperties(element, hide);
}

void QARPrtModifyPrismCom::JournalProfileElement(QARISpecObject_var element) {
  if (QARIPrtPrismAuto_var journal{feature_}) journal->JournalProfileElement(element);
}
