// The replace-face command's selections: the replacing surface (a surface, or a face turned into
// one), the faces to remove picked, toggled or replaced, the volume of a face in the volume
// context, the side arrows, the highlighting of the inputs, the removal requests of the panels and
// the OK button of the widget panel.
#include "framework/commands/FeatureGeometry.h"
#include "framework/commands/OneElementList.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "replaceface/QARIPrtAlignAuto.h"
#include "replaceface/QARPrtAlignPanel.h"
#include "replaceface/QARPrtModifyAlignCom.h"
#include "replaceface/QARPrtReplaceFacePanelVid.h"
#include "replaceface/QARPrtReplaceFacePanelVidWidget.h"
#include "split/QARPrtSplitMultiAxis.h"

namespace {

QARBaseUnknown_var Found(QARPathElement* path, const char* type) {
  return QARBaseUnknown_var::Adopt(path ? path->SearchObject(type) : nullptr);
}

// The faces held in a selection set's highlight: picked elements and what the command coloured.
void Highlight(QARHSO* hso, QARPathElement* path) {
  if (hso && path) hso->AddElement(path);
}

}  // namespace

QARListValQARISpecObject_var QARPrtModifyAlignCom::FacesToRemove() const {
  QARListValQARISpecObject_var faces;
  if (feature_) feature_->GetFacesToRemove(faces);
  return faces;
}

// ---------------------------------------------------------------------------------------------
// The replacing surface
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyAlignCom::SelectReplacingSurface(void*) {
  if (!surfaceAgent_ || !arrows_) return true;
  HighlightReplacingSurface(0);
  pickedSurface_ = surfaceAgent_->GetElementValue();
  surfaceAcquired_ = pickedSurface_ ? 1 : 0;
  arrows_->SetVisibility(0, 0);
  EmptySO();
  QARHandle<QARPathElement>::Adopt(AddInHSO(pickedSurface_.get()));
  if (feature_) {
    QARISpecObject_var surface;
    if (QARIMfBiDimResult_var(pickedSurface_.get()) || QARHandle<QARPlane>(pickedSurface_.get()))
      surface = QARISpecObject_var(pickedSurface_.get());
    if (!surface) {
      try {
        FeaturizeReplacingSurface(surfaceAgent_, surface, MfPermanentBody);
      } catch (QARError* error) {
        ManageError(error);
        surfaceAcquired_ = 0;
        surfaceAgent_->InitializeAcquisition();
        return false;
      }
    }
    feature_->SetReplacingSurface(surface);
    HighlightFacesToRemove(1);
    HighlightReplacingSurface(1);
    feature_->SetSplittingSide(0);
    if (const QARIPrtAlignAuto_var journal{feature_}) {
      const bool created = creationJournaled_ == 0 && journal->AddNewReplaceFace() >= 0;
      if (created) creationJournaled_ = 1;
      if (creationJournaled_ == 1) {
        journal->AddSplitPlane(surface);
        journal->put_SplittingSide();
      }
      if (created) JournalFacesPickedBefore();
    }
    UpdateSideArrow();
    if (panel_) panel_->UpdateSelectors(faceAcquired_ == 1 ? 1 : 0);
    if (widget_) {
      widget_->SetReplaceSelectorObject(surface);
      if (faceAcquired_ == 0) widget_->SetFocusOnFaceToRemoveSelector();
    }
    UpdateWidgetOKButton();
  }
  surfaceAgent_->InitializeAcquisition();
  return true;
}

void QARPrtModifyAlignCom::JournalWhatIsKept() {
  const QARIPrtAlignAuto_var journal{feature_};
  if (creationJournaled_ != 0 || !journal || journal->AddNewReplaceFace() < 0) return;
  creationJournaled_ = 1;
  JournalFacesPickedBefore();
}

void QARPrtModifyAlignCom::JournalFacesPickedBefore() {
  const QARIPrtAlignAuto_var journal(feature_);
  if (!journal) return;
  if (const QARISpecObject_var volume = feature_->GetObjectToAlign()) journal->SetObjectToAlign(volume);
  const QARListValQARISpecObject_var faces = FacesToRemove();
  for (int i = 1; i <= faces.Size(); ++i) journal->AddRemoveFace(faces[i]);
}

// A face of a solid becomes a surface feature the replace face can reference: on the solid's
// result when it lies in the part's main body and the feature in another, else on the feature's
// own input.
void QARPrtModifyAlignCom::FeaturizeReplacingSurface(QARFeatureImportAgent* agent, QARISpecObject_var& surface,
                                                     int mode) {
  QARBaseUnknown* element = agent ? agent->GetElementValue() : nullptr;
  const QARIRSur_var face(element);
  if (!face) return;
  const QARIBRepAccess_var access(face);
  const QARISpecObject_var owner = access ? access->GetSpecObject() : QARISpecObject_var();
  const QARIFeaturize_var featurize(face);
  if (!featurize) return;
  // A face of a surface, or of a feature without input and result, belongs to no solid.
  const QARIShapeInOutAccess_var ownerInOut(owner);
  if (!ownerInOut || QARIMfBiDimResult_var(owner.get())) {
    surface = featurize->Featurize();
    return;
  }
  const QARISpecObject_var self(feature_.get());
  if (owner.get() == self.get()) throw new QARPrtLimitInputError(0x20007, "PrtLimitInp7", "QARPrtErrorMsg");
  const QARISpecObject_var ownerBody = owner->GetFather();
  const QARISpecObject_var featureBody = self->GetFather();
  QARISpecObject_var context;
  if (ownerBody && featureBody && ownerBody.get() != featureBody.get()) {
    const QARIPrtPart_var part = GetPart();
    const QARISpecObject_var mainBody = part ? part->GetMainTool() : QARISpecObject_var();
    if (ownerBody.get() != mainBody.get()) throw new QARPrtLimitInputError(0x20008, "PrtLimitInp8", "QARPrtErrorMsg");
    context = ownerInOut->GetResult();
  } else if (const QARIShapeInOutAccess_var inOut{self}) {
    context = inOut->GetInputShape();
  }
  surface = mode >= 1 ? featurize->FeaturizeR(context, static_cast<unsigned>(mode)) : featurize->FeaturizeR(context);
}

// ---------------------------------------------------------------------------------------------
// The faces to remove
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyAlignCom::SelectFaceToRemove(void*) {
  QARPathElement* path = faceAgent_->GetValue();
  faceAcquired_ = path ? 1 : 0;
  if (path) {
    if (context_ == 0 && feature_ && feature_->IsPartFaceToRemove(path)) {
      AddOrToggleFaceToRemove(path);
    } else if (context_ == 4 && feature_ && feature_->IsVolumeFaceToRemove(path)) {
      if (SUCCEEDED(CheckVolumeFace(path))) AddOrToggleFaceToRemove(path);
    } else {
      Highlight(GetHSO(), path);
      ManageError(new QARPrtFilletInputError(0x20007, "PrtFilletInp7", "QARPrtErrorMsg"));
    }
  }
  faceAgent_->InitializeAcquisition();
  if (panel_) panel_->UpdateSelectors(surfaceAcquired_ == 1 ? 2 : 0);
  if (feature_) {
    RefreshFacesField();
    UpdateWidgetOKButton();
  }
  return true;
}

// In the volume context a face designates its volume, which becomes the object to align.
HRESULT QARPrtModifyAlignCom::CheckVolumeFace(QARPathElement* path) {
  const QARBaseUnknown_var face = Found(path, QARIRSur::ClassName());
  const QARIBRepAccess_var access(face.get());
  if (!face || !feature_ || !access) return E_FAIL;
  const QARISpecObject_var carrier = access->GetSpecObject();
  if (FeatureIsVolume(carrier.get())) {
    // The volume is journaled as it changes, so that a recorded macro replaces faces of the same one.
    const bool changed = feature_->GetObjectToAlign().get() != carrier.get();
    feature_->SetObjectToAlign(carrier);
    if (const QARIPrtAlignAuto_var journal{feature_}; changed && journal && creationJournaled_ == 1)
      journal->SetObjectToAlign(carrier);
    return S_OK;
  }
  Highlight(GetHSO(), path);
  ManageError(new QARPrtShellInputError(0x20006, "PrtShellInp6", "QARPrtErrorMsg"));
  return E_FAIL;
}

void QARPrtModifyAlignCom::AddOrToggleFaceToRemove(QARPathElement* path) {
  const QARIPrtAlignAuto_var journal(feature_);
  EmptySO();
  const QARBaseUnknown_var face = Found(path, QARIRSur::ClassName());
  if (!face) return;
  // The face listed for the pick, when it still resolves, is the entry taken out: the one the pick
  // designates, wherever it stands in the feature's list.
  const QARISpecObject_var listed = feature_->FindFaceToRemove(path);
  const QARIMfBRep_var brep(listed);
  if (listed && (!brep || SUCCEEDED(brep->IsAvailable()))) {
    const bool alone = UncolourFaceAlone(listed);
    if (!alone) HighlightFacesToRemove(0);
    if (SUCCEEDED(feature_->RemoveFaceToRemove(listed))) {
      if (journal && creationJournaled_ == 1) journal->DeleteRemoveFace(listed);
      if (panel_) panel_->FaceTakenOut(listed);
    }
    HighlightReplacingSurface(1);
    if (!alone) {
      HighlightFacesToRemove(1);
    } else {
      // The highlight the whole list's colouring leaves: the picked surface alone.
      if (QARHSO* hso = GetHSO()) hso->Empty();
      if (QARPSO* pso = GetPSO()) pso->Empty();
      QARHandle<QARPathElement>::Adopt(AddInHSO(pickedSurface_.get()));
    }
    return;
  }
  QARISpecObject_var toReplace;
  if (panel_) panel_->GetFaceToReplace(toReplace);
  if (widget_) widget_->GetRemoveFacesToReplace(toReplace);
  if (toReplace) {
    HighlightFacesToRemove(0);
    QARListValQARISpecObject_var replaced = OneElementList(toReplace);
    WithdrawFaces(replaced);
  }
  const QARISpecObject_var added = GetRsurFeature(QARISpecObject_var(feature_.get()), path);
  if (SUCCEEDED(feature_->AddFaceToRemove(added)) && journal && creationJournaled_ == 1) journal->AddRemoveFace(added);
  HighlightReplacingSurface(1);
  if (toReplace) {
    HighlightFacesToRemove(1);
    return;
  }
  // The faces listed before keep their colour: only the new one is coloured.
  QARListValQARISpecObject_var one = OneElementList(added);
  ColourFaces(1, one);
}

// Each face leaves the feature; once the creation is journaled each removal is too, so that a
// recorded macro gives the same list.
void QARPrtModifyAlignCom::WithdrawFaces(const QARListValQARISpecObject_var& faces) {
  if (!feature_) return;
  const QARIPrtAlignAuto_var journal(feature_);
  for (int i = 1; i <= faces.Size(); ++i)
    if (SUCCEEDED(feature_->RemoveFaceToRemove(faces[i])) && journal && creationJournaled_ == 1)
      journal->DeleteRemoveFace(faces[i]);
}

void QARPrtModifyAlignCom::RemoveChosenFacesToRemove(QARCommand*, QARNotification*, void*) {
  if (!feature_) return;
  HighlightFacesToRemove(0);
  QARListValQARISpecObject_var chosen;
  if (panel_) panel_->GetFacesToRemoveList(chosen);
  if (widget_) widget_->GetRemoveFacesToRemove(chosen);
  WithdrawFaces(chosen);
  HighlightFacesToRemove(1);
  // The classic list shows what is left, so that the next removal names a face still listed.
  if (panel_) panel_->UpdateSelectors(0);
  if (panel_ && feature_->GetFacesToRemoveCount() == 0) panel_->SetOKSensitivity(QARDlgDisable);
  RefreshFacesField();
  UpdateWidgetOKButton();
}

void QARPrtModifyAlignCom::RemoveAllFacesToRemove(QARCommand*, QARNotification*, void*) {
  if (!feature_) return;
  if (panel_) panel_->SetOKSensitivity(QARDlgDisable);
  HighlightFacesToRemove(0);
  WithdrawFaces(FacesToRemove());
  if (panel_) panel_->UpdateSelectors(0);
  RefreshFacesField();
  UpdateWidgetOKButton();
}

void QARPrtModifyAlignCom::RefreshFacesField() {
  if (!widget_) return;
  QARListValQARISpecObject_var faces = FacesToRemove();
  widget_->SetRemoveSelectorObject(faces);
}

void QARPrtModifyAlignCom::UpdateWidgetOKButton() {
  if (!vidPanel_) return;
  const bool ready = feature_ && feature_->GetFacesToRemoveCount() > 0 && feature_->GetReplacingSurface();
  vidPanel_->SetButtonEnableFlag(2, ready ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// The side
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyAlignCom::ReverseSplittingSide(void*) {
  if (arrows_ && feature_) {
    feature_->SetSplittingSide(arrows_->GetOpposite());
    // Before the creation entry there is no feature in the macro to write the side on: the
    // creation entry carries it.
    if (const QARIPrtAlignAuto_var journal{feature_}; journal && creationJournaled_ == 1) journal->put_SplittingSide();
  }
  sideAgent_->InitializeAcquisition();
  return true;
}

void QARPrtModifyAlignCom::UpdateSideArrow() {
  if (!arrows_ || !feature_) return;
  const QARISpecObject_var surface = feature_->GetReplacingSurface();
  const int side = feature_->GetSplittingSide();
  if (!surface) {
    arrows_->SetVisibility(0, 0);
    return;
  }
  // The arrows are placed afresh on side 0, then turned to the feature's side.
  arrows_->SetOpposite(0);
  arrows_->SetConfiguration(surface, 0);
  // A plane carries one arrow along its normal at its origin.
  if (const QARHandle<QARPlane> plane{surface.get()}) {
    const QARMathVector normal(plane->GetMathPlane().GetNormal());
    arrows_->SetNbPoints(1);
    arrows_->SetSubDirection(1, normal.Norm() > 0.0 ? QARMathDirection(normal) : QARMathDirection(1, 0, 0));
    arrows_->SetSubPosition(1, plane->GetMathPlane().GetOrigin());
  }
  arrows_->SetOpposite(side);
  arrows_->SetVisibility(1, 0);
}

// ---------------------------------------------------------------------------------------------
// Highlighting
// ---------------------------------------------------------------------------------------------
void QARPrtModifyAlignCom::HighlightFacesToRemove(int on) {
  if (!feature_) return;
  if (QARHSO* hso = GetHSO()) hso->Empty();
  if (QARPSO* pso = GetPSO()) pso->Empty();
  colouredCells_.clear();
  ColourFaces(on, FacesToRemove());
  if (on == 0) colouredCells_.clear();
}

// The face's colour taken off alone when its propagation reaches no other listed face, so that a
// face taken out costs the same however many are listed; answers false, the colours untouched,
// when the whole list must be coloured again.
bool QARPrtModifyAlignCom::UncolourFaceAlone(const QARISpecObject_var& face) {
  QARListValQARISpecObject_var one = OneElementList(face);
  QARListPtrQARFace cells;
  GetFacesFromSpec(one, cells);
  QARListPtrQARFace propagated;
  GetPropagatedFaces(QARISpecObject_var(feature_.get()), cells, propagated);
  std::unordered_map<const QARFace*, int> others;
  for (int i = 1; i <= cells.Size(); ++i) ++others[cells[i]];
  bool alone = cells.Size() > 0;
  for (int i = 1; i <= propagated.Size() && alone; ++i) {
    const auto it = colouredCells_.find(propagated[i]);
    const int own = others.contains(propagated[i]) ? others[propagated[i]] : 0;
    alone = it == colouredCells_.end() || it->second <= own;
  }
  Reinitialize(cells);
  if (alone) ColourFaces(0, one);
  return alone;
}

// The faces' colour and that of the faces they reach, on or off; switched off, the highlight is
// left empty: nothing of the command stays highlighted.
void QARPrtModifyAlignCom::ColourFaces(int on, QARListValQARISpecObject_var faces) {
  Reinitialize(highlight_);
  ColorizeFace(on, red_, green_, blue_, faces, highlight_);
  if (on == 1) QARHandle<QARPathElement>::Adopt(AddInHSO(pickedSurface_.get()));
  Reinitialize(highlight_);
  QARListPtrQARFace cells;
  QARListPtrQARFace propagated;
  GetFacesFromSpec(faces, cells);
  for (int i = 1; i <= cells.Size(); ++i) {
    if (on == 1) {
      ++colouredCells_[cells[i]];
    } else if (const auto it = colouredCells_.find(cells[i]); it != colouredCells_.end() && --it->second <= 0) {
      colouredCells_.erase(it);
    }
  }
  GetPropagatedFaces(QARISpecObject_var(feature_.get()), cells, propagated);
  QARListPtrQARBaseUnknown decoded;
  DecodeFacesInPreviousShape(QARISpecObject_var(feature_.get()), propagated, decoded);
  SetTemporaryColor(on, 205, 20, 205, decoded);
  Reinitialize(decoded);
  Reinitialize(cells);
}

void QARPrtModifyAlignCom::HighlightReplacingSurface(int on) {
  // Switched off, the highlight is left empty also when the factory made no feature: the surface
  // the user picked then would stay highlighted once the command has ended.
  if (!feature_ && on == 1) return;
  if (QARHSO* hso = GetHSO()) hso->Empty();
  if (QARPSO* pso = GetPSO()) pso->Empty();
  if (!feature_) return;
  const QARISpecObject_var surface = feature_->GetReplacingSurface();
  if (!surface) return;
  if (on == 1) QARHandle<QARPathElement>::Adopt(AddInHSO(surface.get()));
  QARListValQARISpecObject_var surfaces = OneElementList(surface);
  QARListPtrQARFace cells;
  QARListPtrQARFace propagated;
  GetFacesFromSpec(surfaces, cells);
  GetPropagatedFaces(QARISpecObject_var(feature_.get()), cells, propagated);
  QARListPtrQARFace all = cells;
  for (int i = 1; i <= propagated.Size(); ++i)
    if (!all.Locate(propagated[i])) all.Append(propagated[i]);
  QARListPtrQARBaseUnknown decoded;
  DecodeFacesInPreviousShape(QARISpecObject_var(feature_.get()), all, decoded);
  SetTemporaryColor(on, 20, 205, 205, decoded);
  Reinitialize(decoded);
  Reinitialize(cells);
}

void QARPrtModifyAlignCom::SetTemporaryColor(int on, int red, int green, int blue, QARListPtrQARBaseUnknown& faces) {
  for (int i = 1; i <= faces.Size(); ++i) {
    if (!QARIRSur_var(faces[i])) continue;
    const QARIMmiTemporaryVisProperties_var properties(faces[i]);
    if (!properties) continue;
    if (on == 1) {
      QARVisPropertiesValues colour;
      colour.SetColor(red, green, blue, 0);
      properties->SetTemporaryVisProperties(colour, 0, 1);
    } else {
      properties->ResetTemporaryVisProperties(1);
    }
  }
}

// The faces as the shape before the feature gives them.
void QARPrtModifyAlignCom::DecodeFacesInPreviousShape(const QARISpecObject_var& feature, QARListPtrQARFace& faces,
                                                      QARListPtrQARBaseUnknown& decoded) {
  const QARIShapeFeatureBody_var shapeBody(feature);
  const QARISpecObject_var previous = shapeBody ? shapeBody->GetPreviousShape() : QARISpecObject_var();
  const QARIShapeFeatureBody_var previousBody(previous);
  const QARBody_var result = previousBody ? previousBody->GetBodyOUT() : QARBody_var();
  if (!result) return;
  const QARBaseUnknown_var container = feature->GetFeatContainer();
  for (int i = 1; i <= faces.Size(); ++i) {
    QARXHContext::Guard([&] {
      const QARIBRepAccess_var access = QARBRepDecode(container.get(), faces[i], result.get());
      if (!QARIRSur_var(access.get())) return;
      access->AddRef();
      decoded.Append(access.get());
    });
  }
}
