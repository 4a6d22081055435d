// The shaft and groove definition command's profile and axis: the picks of a sketch, a planar
// element or a surface as the profile and of a line as the axis, the revolution tests that refuse
// an unusable profile with the user's message, the checks of the axis when the command starts, the
// revolution's profile and axis events, and the show values of the input elements.
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/graphicproperties.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "revol/QARIPrtRevolAuto.h"
#include "revol/QARPrtModifyRevolCom.h"
#include "revol/QARPrtRevolAxis.h"
#include "revol/QARPrtRevolPanel.h"

namespace {

// The message of a refused profile, by the id the revolution check reported. The sketch test
// also knows the axis faults; the planar test only the sketch ones.
QARError* ProfileRefusal(int errorId, bool sketch) {
  switch (errorId) {
    case PrtRevolCrossesAxis:
      if (sketch) return new QARPrtRevolInputError(0x20003, "PrtRevolInp3", "QARPrtErrorMsg");
      break;
    case PrtRevolNoAxis:
      if (sketch) return new QARPrtRevolInputError(0x20002, "PrtRevolInp2", "QARPrtErrorMsg");
      break;
    case PrtRevolFirstFeature:
      return new QARPrtSketchInputError(0x20007, "PrtSketchInp7", "QARPrtErrorMsg");
    case PrtRevolEmptyProfile:
      return new QARPrtSketchInputError(0x20006, "PrtSketchInp6", "QARPrtErrorMsg");
    default:
      break;
  }
  return new QARPrtSketchInputError(0x20001, "PrtSketchInp1", "QARPrtErrorMsg");
}

// 1 when the body the element lies in has no result yet: the revolution would be its first feature.
int FirstFeatureFlag(const QARISpecObject_var& element) {
  QARIPrtContainer_var container(element ? element->GetFeatContainer() : QARBaseUnknown_var());
  QARIPrtPart_var part(container ? container->GetPart() : QARISpecObject_var());
  for (QARISpecObject_var father = part ? part->GetCurrentFeature() : QARISpecObject_var(); father;
       father = father->GetFather())
    if (QARIMechanicalTool_var tool{father}) return tool->GetResultFeature() ? 0 : 1;
  return 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Validity of a picked profile
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyRevolCom::CondSketch(void*) { return TestSketchAcqValidity(SelectionAgentOf(Prof), nullptr); }

bool QARPrtModifyRevolCom::CondPlanar(void*) { return TestPlanarAcqValidity(SelectionAgentOf(ProfPlanar), nullptr); }

bool QARPrtModifyRevolCom::TestSketchAcqValidity(QARFeatureImportAgent* agent, void* data) {
  return CheckSketchPick(agent, data, sketchCommandStacked_, [&] {
    QARISpecObject_var element(agent->GetElementValue());
    if (QARIPrtSketch_var sketch{element}) sketch->GetSketchReference();
    QARIRevol_var revolution(feature_);
    const int profileMode = revolution ? revolution->GetProfileMode() : 0;
    int errorId = PrtRevolValid;
    if (QARIPrtRevolSketch_var revolSketch{element}; revolSketch && !revolSketch->CheckRevolution(profileMode, errorId))
      throw ProfileRefusal(errorId, true);
    return true;
  });
}

bool QARPrtModifyRevolCom::TestPlanarAcqValidity(QARFeatureImportAgent* agent, void*) {
  return CheckPlanarPick(agent, [&] {
    QARISpecObject_var element(agent->GetElementValue());
    int errorId = PrtRevolValid;
    if (QARIPrtRevolMonoDimPlanarResult_var planar{element};
        planar && !planar->CheckRevolution(FirstFeatureFlag(element), errorId))
      throw ProfileRefusal(errorId, false);
    return true;
  });
}

// A surface feature or a featurized face is a surface profile; a solid's face is picked through
// the reference-surface agent instead.
bool QARPrtModifyRevolCom::CondSurface(void*) {
  QARFeatureImportAgent* agent = FirstValued({Skin, RSur, Surf});
  if (DecodeSurfaceFeature(agent)) return true;
  QARSpecObject* spec = QARSpecObject::From(SpecOnPath(agent).get());
  return spec && spec->IsSubTypeOf("MfRSur");
}

bool QARPrtModifyRevolCom::CondAxisKnown(void*) {
  QARFeatureImportAgent* prof = SelectionAgentOf(Prof);
  try {
    QARIPrtRevol_var modeled(feature_);
    if (modeled && modeled->HasValidAxis()) return true;
    if (!prof->IsOutputSet()) return false;
    QARISpecObject_var axis;
    QARISketchAxis_var sketch(prof->GetElementValue());
    return sketch && SUCCEEDED(sketch->GetAxisElement(axis));
  } catch (QARError* error) {
    ManageSketchError(error);
    if (!KeepSketch()) {
      if (QARHSO* hso = GetHSO()) hso->RemoveElement(prof->GetValue());
      prof->InitializeAcquisition();
    }
    return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Profile picks
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyRevolCom::ActSelProf(void*) {
  QARFeatureImportAgent* agent = FirstValued({Prof, ProfPlanar});
  const bool taken = GuardedAction(agent, [&] {
    if (!agent) return;
    if (QARHSO* hso = GetHSO()) hso->RemoveElement(agent->GetValue());
    QARISpecObject_var element(agent->GetElementValue());
    if (!element) element = SpecOnPath(agent);
    const bool planar = QARIPrtMonoDimPlanarResult_var(element) != nullptr;
    if (planar) planarProfileVisibility_ = ShowValue(element.get());
    bool taken = true;
    if (QARIRevol_var revolution{feature_}) {
      QARISpecObject_var profile = revolution->GetProfile();
      RemoveConstraints(profile);
      taken = SUCCEEDED(revolution->SetProfileElement(element));
    }
    // Only a profile the feature took is journaled: a refused one would stop the macro's replay.
    if (QARIPrtRevolAuto_var journal{feature_}; taken && journal && IsFeatureJournaled())
      journal->JournalProfileElement(element);
    if (panel_) panel_->SetProfileCtxMenu();
    if (planar) SetShowValue(element.get(), 1);
    if (feature_) DispatchConstraintEvent(feature_.get(), true);
    if (!KeepSketch()) UpdateShape(1, 1);
  });
  UpdatePanelButtons();
  return taken;
}

// A surface as the profile. A reference surface that would make the revolution depend on itself is
// refused before the revolution changes, so that it keeps the profile it had.
void QARPrtModifyRevolCom::TakeSurfaceProfile(const QARISpecObject_var& element, bool checkCycle) {
  QARIRevol_var revolution(feature_);
  if (!element || !revolution) return;
  if (checkCycle && QARUpdateFindCycle(feature_.get(), element.get()))
    throw new QARPrtPrismInputError(0x20007, "PrtInp7", "QARPrtErrorMsg");
  surfaceProfileVisibility_ = ShowValue(element.get());
  QARISpecObject_var profile = revolution->GetProfile();
  RemoveConstraints(profile);
  revolution->SetProfileElement(element);
  if (panel_) panel_->SetProfileCtxMenu();
}

bool QARPrtModifyRevolCom::ActSelProfRSur(void*) {
  QARFeatureImportAgent* agent = SelectionAgentOf(RSur);
  return GuardedAction(agent, [&] {
    EmptyISO();
    QARISpecObject_var element;
    _DecodeRsurSel(agent, element, feature_, MfPermanentBody);
    TakeSurfaceProfile(element, true);
    if (element) UpdateShape(1, 1);
  });
}

bool QARPrtModifyRevolCom::ActSelProfSkin(void*) {
  QARFeatureImportAgent* agent = SelectionAgentOf(Skin);
  return GuardedAction(agent, [&] {
    EmptyISO();
    if (!QARIRevol_var(feature_)) return;
    const QARISpecObject_var element = DecodeSurfaceFeature(agent);
    if (!element) return;
    TakeSurfaceProfile(element, false);
    UpdateShape(1, 1);
    profileEmpty_ = 0;
  });
}

bool QARPrtModifyRevolCom::ActSelProfSurf(void*) {
  QARFeatureImportAgent* agent = SelectionAgentOf(Surf);
  return GuardedAction(agent, [&] {
    EmptyISO();
    const QARISpecObject_var element = DecodeSurfaceFeature(agent);
    TakeSurfaceProfile(element, false);
    UpdateShape(1, 1);
  });
}

void QARPrtModifyRevolCom::ModifyFeatureProfile(const QARISpecObject_var& profile) {
  if (QARIRevol_var revolution{feature_}) revolution->SetProfileElement(profile);
}

// ---------------------------------------------------------------------------------------------
// The axis
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyRevolCom::ActSelAxis(void*) {
  EmptyISO();
  RemoveHighlight(axisHighlight_);
  QARFeatureImportAgent* agent = FirstValued({Axis, AxisSpec});
  ReplaceHighlight(axisHighlight_, agent);
  const bool taken = GuardedAction(agent, [&] {
    if (!agent) return;
    // A geometric line is kept as it is; a picked edge is featurized: the axis keeps designating it.
    QARISpecObject_var element;
    if (!DecodeModelGeometry(agent, true, false, element)) {
      QARIFeaturize_var featurize(agent->GetElementValue());
      if (featurize) element = featurize->Featurize();
    }
    QARIRevol_var revolution(feature_);
    if (!element || !revolution) return;
    revolution->SetAxis(element);
    UpdateShape(1, 1);
    if (axisArrow_) axisArrow_->Refresh();
  });
  UpdatePanelButtons();
  return taken;
}

bool QARPrtModifyRevolCom::ActClearAxis(void*) {
  if (QARIRevol_var revolution{feature_}) revolution->SetAxis(QARISpecObject_var());
  HidePreviewVisu();
  RemoveHighlight(axisHighlight_);
  clearAxisAgent_->InitializeAcquisition();
  notificationAgents_[AxisSel]->InitializeAcquisition();
  UpdateAxisVid();
  return true;
}

void QARPrtModifyRevolCom::CheckAxis(int& count) {
  QARIRevol_var revolution(feature_);
  if (!revolution) return;
  QARISpecObject_var element = revolution->GetAxis();
  if (MarkIfUnresolved(element, count)) {
    revolution->SetAxis(QARISpecObject_var());
    element = QARISpecObject_var();
  }
  HighlightElement(axisHighlight_, element);
}

void QARPrtModifyRevolCom::AxisChanged() {
  UpdateAxisVid();
  UpdateDim();
  QARIPrtRevol_var modeled(feature_);
  axisMissing_ = modeled && modeled->HasValidAxis() ? 0 : 1;
  UpdatePanelButtons();
  Journal(&QARIPrtRevolAuto::JournalRevoluteAxis);
}

void QARPrtModifyRevolCom::ProfileChanged() {
  UpdateProfileVid();
  UpdateAxisVid();
  UpdateDim();
  ReadProfileAndAxisFlags();
  if (!profileEmpty_) ++completionCount_;
  UpdatePanelButtons();
  const QARISpecObject_var first = FirstProfileElement();
  if (first && !QARIPrtSketch_var(first) && IsFeatureJournaled())
    Journal(&QARIPrtRevolAuto::JournalFirstProfileElement);
}

void QARPrtModifyRevolCom::ProfileRestored() {
  if (panel_) {
    panel_->SetProfileCtxMenu();
    // Taken back to no element, the classic field is emptied as the widget's is.
    if (const QARIRevol_var revolution{feature_}; revolution && !FirstProfileElement())
      panel_->SetProfile(revolution->GetProfile());
  }
  RefreshAgents();
  UpdateProfileVid();
  UpdateAxisVid();
  ReadProfileAndAxisFlags();
  UpdatePanelButtons();
}

void QARPrtModifyRevolCom::ReadProfileAndAxisFlags() {
  profileEmpty_ = FirstProfileElement() ? 0 : 1;
  QARIPrtRevol_var modeled(feature_);
  axisMissing_ = modeled && modeled->HasValidAxis() ? 0 : 1;
}

void QARPrtModifyRevolCom::BringProfileUpToDate() {
  try {
    QARIRevol_var revolution(feature_);
    QARISpecObject_var profile = revolution ? revolution->GetProfile() : QARISpecObject_var();
    if (profile && !profile->IsUpToDate()) profile->Update();
  } catch (QARError* error) {
    ManageError(error);
  }
}

QARISpecObject_var QARPrtModifyRevolCom::FirstProfileElement() {
  QARIRevol_var revolution(feature_);
  QARIPrtProfile_var profile(revolution ? revolution->GetProfile() : QARISpecObject_var());
  return profile && profile->GetElementCount() > 0 ? profile->GetElement(1) : QARISpecObject_var();
}

// ---------------------------------------------------------------------------------------------
// Show values of the inputs. Over one edition: Initialize gives the planar element and the surface
// profile the value 1, keeping what they had; OK gives them 0; Cancel gives them back what they had.
// ---------------------------------------------------------------------------------------------
int QARPrtModifyRevolCom::SetSurfaceProfileDisplay(int mode, int* kept) {
  QARIPrtRevol_var modeled(feature_);
  QARISpecObject_var surface;
  if (!modeled || FAILED(modeled->IsThinExcluded()) || FAILED(modeled->GetSurfaceElement(surface))) return 0;
  QARIMMNotifier_var notifier(surface);
  if (!QARIGraphicProperties_var(surface) || !notifier) return 0;
  if (kept) *kept = ShowValue(surface.get());
  SetShowValue(surface.get(), mode ? 1 : 0);
  notifier->Notify(mode ? 0 : 1);
  return 1;
}

void QARPrtModifyRevolCom::SetInputGraphicProperties(int mode) {
  QARIRevol_var revolution(feature_);
  if (!revolution) return;
  // The base's graphic-property setter takes a hide flag.
  const int hide = mode ? 0 : 1;
  QARISpecObject_var axis = revolution->GetAxis();
  if (axis) SetGraphicProperties(axis, hide);
  if (!upToGraph_) return;
  for (int limit : {1, 2})
    if (QARISpecObject_var element = revolution->GetLimitingElement(limit)) SetGraphicProperties(element, hide);
}
