// The sew-surface command's actions: the surface to sew, the side, the support, the faces to
// remove, their clearing and propagation, the deviation mode, the states' entries, the conditions
// and filters of the graph and the check of the inputs when the command starts.
#include <string>
#include <vector>

#include "framework/commands/FeatureGeometry.h"
#include "framework/commands/PickFeaturization.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/faultygeometry.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/statecommand.h"
#include "sewing/QARPrtModifySewingCom.h"
#include "sewing/QARPrtSewSurfacePanelVidWidget.h"
#include "sewing/QARPrtSewingAuto.h"
#include "sewing/QARPrtSewingPanel.h"
#include "split/QARPrtSplitMultiAxis.h"

namespace {

// Catalogue of the command's own texts, here the yes/no question asked before a support is
// replaced. The input errors take theirs from "QARPrtErrorMsg" through SewingError.
constexpr const char* kModifySewingComCatalog = "QARPrtModifySewingCom";

QARError* SewingError(int id, const char* key) { return new QARPrtInputError(id, key, "QARPrtErrorMsg"); }

// A volume passes; another element with a 3D behaviour is refused and the agent waits for the next
// pick; an element without one is refused.
bool PassesAsVolume(QARDialogAgent* agent, const QARISpecObject_var& element) {
  if (!QARIMf3DBehavior2_var(element.get())) return false;
  if (FeatureIsVolume(element.get())) return true;
  agent->InitializeAcquisition();
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The feature's lists and options
// ---------------------------------------------------------------------------------------------
QARListValQARISpecObject_var QARPrtModifySewingCom::FacesToRemove() const {
  // The result is a list by value, so a caller can walk its copy while faces leave the feature. A
  // feature that does not give the interface yields an empty list, not an error.
  const QARIPrtSewing_var prt(feature_);
  return prt ? prt->GetFacesToRemove() : QARListValQARISpecObject_var();
}

// Feature, journal and colour are kept in step here: the face is journaled and coloured after the
// feature has accepted it. A null face or a refusal changes none of the three, which lets callers
// pass the result of a featurization without testing it.
void QARPrtModifySewingCom::AddFaceToRemove(const QARISpecObject_var& face) {
  const QARIPrtSewing_var prt(feature_);
  if (!prt || !face || FAILED(prt->AddFaceToRemove(face))) return;
  QARPrtSewingAuto::ChangeFaceToRemove(QARISpecObject_var(feature_.get()), "AddFaceToRemove", face);
  ColourFaceToRemove(face, 1);
}

// Mirror of AddFaceToRemove, with the same order: a face the feature does not give up stays
// coloured and leaves no journal entry.
void QARPrtModifySewingCom::RemoveFaceToRemove(const QARISpecObject_var& face) {
  const QARIPrtSewing_var prt(feature_);
  if (!prt || !face || FAILED(prt->RemoveFaceToRemove(face))) return;
  QARPrtSewingAuto::ChangeFaceToRemove(QARISpecObject_var(feature_.get()), "RemoveFaceToRemove", face);
  ColourFaceToRemove(face, 0);
}

int QARPrtModifySewingCom::FacesToRemoveCount() const {
  const QARIPrtSewing_var prt(feature_);
  return prt ? prt->GetFacesToRemoveCount() : 0;
}

void QARPrtModifySewingCom::SetSimplifyMode(int mode) {
  // The equality test keeps repeated calls out of the journal. Picking three faces in a row asks
  // for mode 1 three times, but from mode 0 it is written and journaled once.
  if (!feature_ || feature_->GetSimplifyMode() == mode) return;
  feature_->SetSimplifyMode(mode);
  QARPrtSewingAuto::put_Value(QARISpecObject_var(feature_.get()), "put_SimplifyMode", mode);
}

// The support shown: the input shape in the volume context, the support surface in the surface one.
QARISpecObject_var QARPrtModifySewingCom::Support() const {
  if (!feature_) return QARISpecObject_var();
  // The two supports live in different places: context 1 reads the feature's own surface support,
  // context 4 the input shape. Context 0 falls through to an empty result, which SupportIsSet
  // treats as nothing missing.
  if (context_ == 1) return feature_->GetSurfaceSupport();
  const QARIShapeInOutAccess_var inOut(feature_);
  return context_ == 4 && inOut ? inOut->GetInputShape() : QARISpecObject_var();
}

// Decides which acceptance test a picked face goes through, and whether a face can be filtered in
// at all in context 4. Geometrical sets, ordered ones and hybrid tools all count; a feature
// without a father does not.
bool QARPrtModifySewingCom::IsFatherAGeometricalSet() const {
  const QARISpecObject_var spec(feature_.get());
  const QARISpecObject_var father = spec ? spec->GetFather() : QARISpecObject_var();
  return father && (QARMecModServices::IsAGS(father.get()) || QARMecModServices::IsAnOGS(father.get()) ||
                    QARMecModServices::IsAnHybridTool(father.get()));
}

// ---------------------------------------------------------------------------------------------
// The surface to sew and the side
// ---------------------------------------------------------------------------------------------
bool QARPrtModifySewingCom::ActSelBiDim(void*) {
  // This action runs for two agents. With no surface picked, the return value says whether the
  // pre-selection fired, and that agent is armed again in either case so that its output does not
  // count twice.
  if (!biDimAgent_ || !biDimAgent_->IsOutputSet()) {
    // The pre-selection takes the command out of the initial state without a pick, to the support.
    const bool preSelected = preSelectionAgent_ && preSelectionAgent_->IsOutputSet();
    if (preSelectionAgent_) preSelectionAgent_->InitializeAcquisition();
    return preSelected;
  }
  if (arrows_) arrows_->SetVisibility(0, 0);
  const QARISpecObject_var surface(biDimAgent_->GetElementValue());
  // A refused surface returns false, and the agent is armed again first so that another pick can
  // be heard.
  if (!TakeSurface(surface, biDimAgent_)) {
    biDimAgent_->InitializeAcquisition();
    return false;
  }
  biDimAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifySewingCom::ActSelSurf(void*) {
  if (!surfaceAgent_) return false;
  EmptyISO();
  if (arrows_) arrows_->SetVisibility(0, 0);
  // The path is read from the agent before the selected set is emptied, then put back as the sole
  // content this action gives that set.
  QARPathElement* path = surfaceAgent_->GetValue();
  EmptySO();
  if (QARHSO* hso = GetHSO(); hso && path) hso->AddElement(path);
  // The face of a surface feature is taken as the face it is.
  QARISpecObject_var surface;
  if (path) {
    // The walk starts at the leaf of the path and climbs through its fathers, stopping at the
    // first one that yields a surface. Fathers that are not surface results, or that have no
    // surface body, are passed over.
    path->InitToLeafElement();
    for (QARBaseUnknown* object = path->NextFatherElement(); object && !surface; object = path->NextFatherElement()) {
      const QARISpecObject_var spec(object);
      if (!spec || !QARIMfBiDimResult_var(spec)) continue;
      const QARBody_var body = QARSurfaceBodyOf(spec);
      if (!body) continue;
      for (const QARHandle<QARFace>& face : body->GetFaces()) {
        const QARIFeaturize_var featurize(QARBRepDecode(spec.get(), face.get(), body.get()).get());
        if (featurize) surface = featurize->Featurize();
      }
    }
  }
  const bool taken = surface && TakeSurface(surface, surfaceAgent_);
  surfaceAgent_->InitializeAcquisition();
  return taken;
}

// The surface becomes the feature's surface to sew on side 0, with the arrows shown on it.
bool QARPrtModifySewingCom::TakeSurface(const QARISpecObject_var& surface, QARDialogAgent* agent) {
  // CheckSurface comes first because it also proves that the arrows exist, which the unguarded
  // calls below rely on. Nothing is written to the feature when it fails.
  if (!CheckSurface(surface)) return false;
  if (feature_) {
    feature_->SetSurface(surface);
    // The feature's side and the arrows' opposite flag carry the same value, so both go back to 0
    // together. Resetting one alone would show a side other than the one sewn.
    feature_->SetSewingSide(0);
  }
  arrows_->SetVisibility(1, 0);
  arrows_->SetOpposite(0);
  if (surfaceModeAgent_) surfaceModeAgent_->InitializeAcquisition();
  (void)agent;
  HighlightFacesToRemove(1);  // the pick emptied the highlight
  RefreshDisplay();
  QARPrtSewingAuto::put_Surface(QARISpecObject_var(feature_.get()), surface);
  return true;
}

// More than a test: it also sets the arrows up on the surface, so calling it changes what they
// stand on. A result of 0 from the arrows means success; a thrown error goes to ManageError and
// counts as a refusal.
bool QARPrtModifySewingCom::CheckSurface(const QARISpecObject_var& surface) {
  if (!arrows_ || !surface) return false;
  try {
    if (arrows_->SetConfiguration(surface, 0) != 0) return false;
  } catch (QARError* error) {
    ManageError(error);
    return false;
  }
  return true;
}

bool QARPrtModifySewingCom::ActChangeDirection(void*) {
  if (arrows_ && feature_) {
    // The side is read from the arrows instead of being toggled here, so the feature follows what
    // is displayed. CheckInputs goes the other way at start-up and sets the arrows from the
    // feature.
    const int side = arrows_->GetOpposite();
    feature_->SetSewingSide(side);
    QARPrtSewingAuto::put_SewingSide(QARISpecObject_var(feature_.get()), side);
  }
  axisRevAgent_->InitializeAcquisition();
  return true;
}

// ---------------------------------------------------------------------------------------------
// The support
// ---------------------------------------------------------------------------------------------
bool QARPrtModifySewingCom::ActSelSupport(void*) {
  // A picked face takes precedence over a picked support feature, and the agent that was used is
  // the one armed again. The action returns true even when nothing could be taken, so its result
  // does not tell whether a support was set.
  if (faceAgent_ && faceAgent_->IsOutputSet()) {
    TakeFaceAsSupport(faceAgent_->GetValue());
    faceAgent_->InitializeAcquisition();
  } else if (supportAgent_ && supportAgent_->IsOutputSet()) {
    const QARISpecObject_var support(supportAgent_->GetElementValue());
    if (feature_ && support) {
      // Context 1 stores the support as the feature's surface support; otherwise it becomes the
      // body reference. The journal call receives the context as well, to tell the two apart.
      if (context_ == 1) {
        feature_->SetSurfaceSupport(support);
      } else if (const QARIShapeFeatureBodyPro_var input{feature_}) {
        input->SetBodyReference(support);
      }
      QARPrtSewingAuto::SetSupport(QARISpecObject_var(feature_.get()), support, context_);
    }
    supportAgent_->InitializeAcquisition();
  }
  RefreshDisplay();
  return true;
}

// A face of a body picked as the support: its body's result becomes the feature's input, and the
// face a face to remove.
void QARPrtModifySewingCom::TakeFaceAsSupport(QARPathElement* path) {
  const QARIBRepAccess_var picked(path ? path->GetLeafElement() : nullptr);
  if (!picked || !feature_) return;
  QARIBRepAccess_var access = picked;
  try {
    // The input has to be in place before the face is featurized below, since FeaturizePickOnInput
    // works on the feature's input. Without a result the method stops with the faces to remove
    // untouched.
    const QARISpecObject_var result = UpdateResultIn(QARISpecObject_var(feature_.get()), access);
    if (!result) return;
    QARPrtSewingAuto::SetSupport(QARISpecObject_var(feature_.get()), result, context_);
    HighlightFacesToRemove(0);
    AddFaceToRemove(FeaturizePickOnInput(QARISpecObject_var(feature_.get()), path));
    HighlightFacesToRemove(1);
    SetSimplifyMode(1);
  } catch (QARError* error) {
    // The error is dropped without a message to the user, and the simplify mode is then left as it
    // was.
    error->Flush();
  }
}

// ---------------------------------------------------------------------------------------------
// Faces to remove
// ---------------------------------------------------------------------------------------------
bool QARPrtModifySewingCom::ActSelFaceToRemove(void*) {
  QARPathElement* path = faceAgent_ ? faceAgent_->GetValue() : nullptr;
  if (!path) return false;
  // The handle holds the path for the whole action, which goes on using it in several calls and
  // may hand it to TakeFaceAsSupport.
  QARHandle<QARPathElement> kept(path);
  const QARIPrtSewing_var prt(feature_);
  const int count = FacesToRemoveCount();
  const bool inSet = IsFatherAGeometricalSet();
  // The two tests have different conventions: in a set a result of 0 or more accepts the face,
  // elsewhere any non-zero result does. A result of 0 therefore means yes in a set and no outside
  // one.
  const bool acceptable =
      prt && feature_ && (inSet ? feature_->AcceptsFaceInSet(path) >= 0 : feature_->AcceptsFace(path) != 0);
  if (acceptable) {
    // A listed face picked again leaves the list; any other joins it.
    if (const QARISpecObject_var found = prt->FindFaceToRemove(path)) {
      RemoveFaceToRemove(found);
    } else if (const QARISpecObject_var face = FeaturizePickOnInput(QARISpecObject_var(feature_.get()), path)) {
      // The face to replace goes whether or not the new face was listed.
      if (faceToReplace_) RemoveFaceToRemove(faceToReplace_);
      faceToReplace_ = nullptr;
      AddFaceToRemove(face);
    }
    // Having faces to remove switches simplification on. Taking the last one out leaves the mode
    // as it is.
    if (FacesToRemoveCount() > 0) SetSimplifyMode(1);
  } else if (context_ == 4 && prt && feature_) {
    const QARIShapeInOutAccess_var inOut(feature_);
    // An unacceptable face in the volume context may be meant as a new support. Without a support
    // it is taken at once; with a support and no listed faces the user is asked, and answer 4
    // leaves things unchanged; with a support and, say, two listed faces it is an error, as those
    // faces belong to the current support.
    const bool hasSupport = inOut && inOut->GetInputShape();
    if (hasSupport && count != 0) {
      ManageError(SewingError(0x20005, "PrtShellInp5"));
    } else if (!hasSupport ||
               ManageWarningMessageYesNoPanel(
                   "QARPrtWarningPanel", QARMsgCatalog::BuildMessage(kModifySewingComCatalog, "WarningMessage")) != 4) {
      TakeFaceAsSupport(path);
    }
  } else {
    ManageError(SewingError(0x20007, "PrtFilletInp7"));
  }
  RefreshDisplay();
  faceAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifySewingCom::ActClearFacesToRemove(void*) {
  HighlightFacesToRemove(0);
  const QARListValQARISpecObject_var faces = FacesToRemove();
  // Lists count from 1, and the walk goes from the last face to the first over a copy, so removals
  // from the feature do not shift the indices still to come.
  for (int i = faces.Size(); i >= 1; --i) RemoveFaceToRemove(faces[i]);
  clearAgent_->InitializeAcquisition();
  RefreshDisplay();
  return true;
}

bool QARPrtModifySewingCom::ActPropagateFacesToRemove(void*) {
  HighlightFacesToRemove(0);
  if (const QARIPrtSewing_var prt{feature_}) {
    QARListValQARISpecObject_var faces = FacesToRemove();
    QARListPtrQARFace seeds;
    GetFacesFromSpec(faces, seeds);
    QARListPtrQARFace reached;
    // The listed faces are turned into B-rep faces that seed the propagation. Each face reached is
    // then decoded on the input shape and its body, to become a feature that can be listed.
    GetPropagatedFaces(QARISpecObject_var(feature_.get()), seeds, reached);
    const QARIShapeInOutAccess_var inOut(feature_);
    const QARISpecObject_var input = inOut ? inOut->GetInputShape() : QARISpecObject_var();
    const QARBody_var body = inOut ? inOut->GetInputBody() : QARBody_var();
    for (int i = 1; i <= reached.Size(); ++i) {
      try {
        const QARIFeaturize_var featurize(QARBRepDecode(input.get(), reached[i], body.get()).get());
        if (featurize) AddFaceToRemove(featurize->Featurize());
      } catch (QARError* error) {
        // The try block sits inside the loop, so a face that cannot be featurized is skipped and
        // the remaining ones are still added.
        error->Flush();
      }
    }
    Reinitialize(seeds);  // the faces of the faces to remove came with a reference each
  }
  propagationAgent_->InitializeAcquisition();
  RefreshDisplay();
  return true;
}

// Same removal as the clear action, but for the faces the panel passes in. The panel calls it
// outside the graph, hence the test on the clear agent.
void QARPrtModifySewingCom::RemoveFacesToRemove(const QARListValQARISpecObject_var& faces) {
  HighlightFacesToRemove(0);
  for (int i = faces.Size(); i >= 1; --i) RemoveFaceToRemove(faces[i]);
  if (clearAgent_) clearAgent_->InitializeAcquisition();
  RefreshDisplay();
}

// ---------------------------------------------------------------------------------------------
// The deviation
// ---------------------------------------------------------------------------------------------
bool QARPrtModifySewingCom::ActChangeTolerantMode(void*) {
  // Armed again before anything else, so that the early returns below leave the agent ready for
  // the next change.
  deviationModeAgent_->InitializeAcquisition();
  if (!feature_) return true;
  int mode = QARSewingDeviationAuto;
  if (panel_) panel_->GetTolerantMode(mode);
  if (widget_) {
    int index = -1;
    widget_->GetSelectedDeviation(index);
    // The widget's index starts at 0 and the modes at 1: the first entry gives mode 1, and no
    // selection (-1) gives 0. When both panels exist, the widget's choice replaces the classic
    // panel's.
    mode = index + 1;
  }
  // A mode the feature refuses is neither displayed nor journaled, yet the action still counts as
  // done.
  if (FAILED(feature_->SetDeviationMode(mode))) return true;
  if (widget_) widget_->UpdateDisplay(mode_);
  QARPrtSewingAuto::put_DeviationMode(QARISpecObject_var(feature_.get()), mode);
  return true;
}

void QARPrtModifySewingCom::DeviationChanged() {
  // Only the journal is written here; the deviation parameter is passed on as it stands.
  QARPrtSewingAuto::put_Deviation(QARISpecObject_var(feature_.get()), deviation_);
}

// ---------------------------------------------------------------------------------------------
// Modes and states
// ---------------------------------------------------------------------------------------------
// Each request of a mode arms the three requests again, whichever fired, so that the next one is
// heard in the state it leads to.
bool QARPrtModifySewingCom::SelFaceToRemove(void*) {
  for (QARDialogAgent* agent : {facesModeAgent_, surfaceModeAgent_, supportModeAgent_})
    if (agent) agent->InitializeAcquisition();
  // Agents are tested one by one because a graph need not have created all three.
  return true;
}

bool QARPrtModifySewingCom::SelSewSupport(void* data) { return SelFaceToRemove(data); }

bool QARPrtModifySewingCom::SelSewSurface(void* data) { return SelFaceToRemove(data); }

bool QARPrtModifySewingCom::EnterInitialState(void*) {
  // Contexts with a support do nothing on entry. For the part, the initial state doubles as the
  // surface field, hence mode 1, and old error indicators go before the faulty geometry is shown
  // afresh.
  if (context_ != 0) return true;
  mode_ = 1;
  RefreshDisplay();
  RemoveErrorIndicators();
  ShowErrorGeometry();
  return true;
}

bool QARPrtModifySewingCom::EnterSewSurfaceState(void*) { return EnterFieldMode(1); }

bool QARPrtModifySewingCom::EnterRemoveState(void*) { return EnterFieldMode(2); }

bool QARPrtModifySewingCom::EnterSewSupportState(void*) { return EnterFieldMode(3); }

// The field the user works in (1 the surface, 2 the faces to remove, 3 the support) is shown with
// the faulty geometry.
bool QARPrtModifySewingCom::EnterFieldMode(int mode) {
  mode_ = mode;
  RefreshDisplay();
  ShowErrorGeometry();
  return true;
}

bool QARPrtModifySewingCom::CondFacesToRemove(void*) { return FacesToRemoveCount() > 0; }

bool QARPrtModifySewingCom::CondSurfaceSet(void*) { return feature_ && feature_->GetSurface(); }

bool QARPrtModifySewingCom::FilterVolumeSupport(QARDialogAgent* agent, void*) {
  auto* support = dynamic_cast<QARFeatureImportAgent*>(agent);
  // An agent of another type gives a null element, which PassesAsVolume refuses before it touches
  // the agent.
  const QARISpecObject_var picked(support ? support->GetElementValue() : nullptr);
  return PassesAsVolume(support, picked);
}

bool QARPrtModifySewingCom::FilterFaceToRemove(QARDialogAgent* agent, void*) {
  // Outside the volume context every face passes here, and ActSelFaceToRemove decides. In context
  // 4 the sewing must sit in a set and the feature owning the face must be a volume.
  if (context_ != 4) return true;
  auto* faces = dynamic_cast<QARPathElementAgent*>(agent);
  QARPathElement* path = faces ? faces->GetValue() : nullptr;
  if (!path || !IsFatherAGeometricalSet()) return false;
  QARISpecObject_var result;
  try {
    if (const QARIRSur_var face{path->GetLeafElement()}) result = face->GetFeature();
  } catch (QARError* error) {
    // A face whose feature cannot be found leaves the result empty, and the filter then refuses
    // it.
    error->Flush();
  }
  return PassesAsVolume(faces, result);
}

// ---------------------------------------------------------------------------------------------
// The inputs when the command starts
// ---------------------------------------------------------------------------------------------
// A surface or faces whose B-rep no longer resolves are shown as unresolved; the faces leave the
// feature, and the user is told once.
void QARPrtModifySewingCom::CheckInputs() {
  if (!feature_) return;
  int count = 0;
  if (const QARISpecObject_var surface = feature_->GetSurface()) {
    // Called for its effect on the arrows, which must stand on the surface before the stored side
    // is put on them.
    CheckSurface(surface);
    arrows_->SetOpposite(feature_->GetSewingSide());
    arrows_->SetVisibility(1, 0);
    const QARIMfBRep_var brep(surface.get());
    // An unresolved surface is counted and shown but stays in the feature, unlike the faces below.
    if (brep && FAILED(brep->IsAvailable())) {
      count = 1;
      AddUnresolvedInISO(surface);
    }
  }
  RefreshDisplay();
  const QARListValQARISpecObject_var faces = FacesToRemove();
  for (int i = faces.Size(); i >= 1; --i) {
    const QARIMfBRep_var brep(faces[i].get());
    if (!brep || SUCCEEDED(brep->IsAvailable())) continue;
    ++count;
    AddUnresolvedInISO(faces[i]);
    // The lost face is kept here and given its indicator before it leaves the feature, since the
    // feature's list will no longer hold it.
    lostFaces_.Append(faces[i]);
    AddIndicator(faces[i].get(), QARUnicodeString("Remove Face"));
    RemoveFaceToRemove(faces[i]);
  }
  // The count spans surface and faces: a lost surface and two lost faces make 3, and still one
  // message.
  if (count > 0) ManageError(SewingError(0x20001, "PrtSplitInp1"));
}
