// The thick-surface definition command's faces with offsets of their own: the pick that adds a face
// or takes a listed one back, the face to replace, their removal from either panel, their colours,
// their dimensions and the journal of each change.
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/sketch.h"
#include "thickening/OptionJournal.h"
#include "thickening/PickedFaceInList.h"
#include "thickening/PickedProducer.h"
#include "thickening/PropagatedFaces.h"
#include "thicksurface/ObjectToOffsetFaces.h"
#include "thicksurface/QARPrtModifyOffsetCom.h"
#include "thicksurface/QARPrtOffsetPanel.h"
#include "thicksurface/QARPrtThickSurfacePanelVidWidget.h"
#include "thicksurface/SubElementAt.h"

namespace {

// Painted on the faces listed with offsets of their own; kReachedColor goes on the faces the
// propagation reaches from them.
constexpr FaceColour kOwnOffsetsColor = {200, 100, 100};
constexpr FaceColour kReachedColor = {200, 140, 140};

// Copies the list and deletes the one the feature handed out, so callers hold a plain value with
// nothing to free. A copy also keeps its ranks while faces are taken out of the feature. A null
// prt gives an empty list.
QARListValQARISpecObject_var FacesOf(const QARIPrtOffset_var& prt) {
  QARListValQARISpecObject_var faces;
  if (!prt) return faces;
  QARListValQARISpecObject_var* held = prt->GetSubElementFaces();
  faces = *held;
  delete held;
  return faces;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Journal
// ---------------------------------------------------------------------------------------------
// A face with offsets of its own is journaled with them, so that a replayed macro gives the thick
// surface the faces and offsets the user gave it.
void QARPrtModifyOffsetCom::JournalSubElement(const char* method, const QARISpecObject_var& face,
                                              const double* offsets) {
  // offsets points to two values, the first offset and then the second. It is null for a removal,
  // whose entry has just the face to name.
  JournalElementEntry(feature_.get(), OrvekThickSurface::ClassName(), OrvekThickSurface_var(feature_).get(), method,
                      face, offsets, 2);
}

// ---------------------------------------------------------------------------------------------
// The pick of a face
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyOffsetCom::ActSelSubElementFace(void*) {
  if (!PrtOffset()) return true;
  const QARISpecObject_var object = ObjectToOffset();
  QARPathElement* chosen = nullptr;
  if (QARSO* values = multiThickFaceAgent_->GetListOfValues()) {
    // chosen is overwritten at each step and the loop stops at the first pick lying on the object.
    // With three picks of which the second is on the object, chosen is the second. When none is,
    // the last one stays in chosen and is refused further down.
    for (int i = 1; i <= values->GetSize(); ++i) {
      auto* path = dynamic_cast<QARPathElement*>(values->GetElement(i));
      const QARIBRepAccess_var access = PickedAccess(path);
      chosen = path;
      if (access && object && access->GetSpecObject().get() == object.get()) break;
    }
  }
  // Reached when the agent has no list, an empty one, or one whose last entry is not a path.
  if (!chosen) chosen = multiThickFaceAgent_->GetValue();
  if (!chosen) {
    multiThickFaceAgent_->InitializeAcquisition();
    return true;
  }
  const QARIBRepAccess_var access = PickedAccess(chosen);
  // The object is compared by identity, so a face of another feature is refused even where it
  // coincides with a face of the object. The refused path leaves the highlight, and the agent is
  // emptied for the next pick.
  if (!access || !object || access->GetSpecObject().get() != object.get()) {
    if (QARHSO* hso = GetHSO()) hso->RemoveElement(chosen);
    ManageError(new QARPrtOffsetInputError(0x20006, "PrtOffsetInp6", "QARPrtErrorMsg"));
    multiThickFaceAgent_->InitializeAcquisition();
    return false;
  }
  ToggleSubElementFace(chosen);
  if (panel_) panel_->ClearObjectSelection();
  multiThickFaceAgent_->InitializeAcquisition();
  return true;
}

// Adds the picked face if it is not yet listed and withdraws it if it is. Ranks start at 1 and 0
// means not listed: picking the second of three listed faces gives rank 2 and withdraws faces[2].
void QARPrtModifyOffsetCom::ToggleSubElementFace(QARPathElement* path) {
  const QARIPrtOffset_var prt = PrtOffset();
  try {
    const QARListValQARISpecObject_var faces = FacesOf(prt);
    const int rank = FindPickedFaceInList(this, path, faces, ObjectToOffset());
    // The colours must go before the list changes. ShowSubElementFaces works from the faces the
    // feature holds at that moment, so a face withdrawn first would no longer be reached and would
    // keep its colour.
    ShowSubElementFaces(0);
    EmptyHighlight();
    if (rank == 0) {
      AddSubElementFace(path, faces.Size());
    } else if (faceToReplace_) {
      // While a face waits to be replaced, a listed face cannot take its place. The pick is
      // refused, the list is unchanged and faceToReplace_ stays set for another pick.
      ManageError(new QARPrtInternalError(0x20003, "PrtInt3", "QARPrtErrorMsg"));
    } else {
      if (QARHSO* hso = GetHSO()) hso->RemoveElement(path);
      WithdrawSubElement(faces[rank]);
      ManagePREVIEWSensitivity(1);
    }
    ShowSubElementFaces(1);
    EmptyHighlight();
  } catch (QARError* error) {
    ManageError(error);
  }
  if (panel_) panel_->UpdatePropagationSensitivity();
  if (widget_) widget_->UpdatePropagateFacesCheckSensitivity();
  if (valuesValid_) UpdateDim();
}

// count is the number of faces listed before this pick, taken while a face to replace was still
// among them.
void QARPrtModifyOffsetCom::AddSubElementFace(QARPathElement* path, int count) {
  const QARIPrtOffset_var prt = PrtOffset();
  if (faceToReplace_) {
    RemoveFaceToReplace();
    faceToReplace_ = nullptr;
  }
  const QARIBRepAccess_var access = PickedAccess(path);
  const QARIFeaturize_var featurize(access.get());
  // The face is made relative to the object to offset. When no feature comes out of the pick,
  // nothing is added or journaled.
  const QARISpecObject_var face = featurize ? featurize->FeaturizeR(ObjectToOffset()) : QARISpecObject_var();
  if (!face || !prt) return;
  // These values hold when neither panel exists. When both exist, the widget is read last and
  // wins.
  double offsets[2] = {1.0, 0.0};
  int propagation = 0;
  if (panel_) {
    propagation = panel_->IsPropagationChecked() ? 1 : 0;
    panel_->GetSubElementOffsets(offsets[0], offsets[1]);
  }
  if (widget_) {
    propagation = widget_->GetPropagateFacesToThickState();
    widget_->GetOtherFaceCurrentThickness(offsets[0], offsets[1]);
    // The first face listed does not start with a zero first offset. With count 0, a widget giving
    // 0 and 0 yields 1 and 0; with count 2, the same zeros are kept.
    if (count == 0 && offsets[0] == 0.0) offsets[0] = 1.0;
  }
  prt->AddSubElement(face, offsets[0], offsets[1]);
  JournalSubElement("AddFaceWithDifferentOffsets", face, offsets);
  // Propagation is one setting of the whole thick surface, so adding a face also applies the
  // panel's current choice to the faces already listed.
  prt->SetPropagation(propagation);
  JournalOption(feature_, OrvekThickSurface::ClassName(), OrvekThickSurface_var(feature_).get(), "put_Propagation",
                propagation);
  AddLastSubElementToWidget();
  if (panel_) panel_->RefreshSubElementList();
  ManagePREVIEWSensitivity(1);
}

// The journal names the face before it leaves the feature.
void QARPrtModifyOffsetCom::WithdrawSubElement(const QARISpecObject_var& face) {
  const QARIPrtOffset_var prt = PrtOffset();
  if (!prt || !face) return;
  // The panel finds its row by name, and that happens after the face has left the feature, so the
  // name is read first.
  const QARUnicodeString name = QARGmoUtilitiesServices::GetSpecDisplayName(face);
  JournalSubElement("RemoveFaceWithDifferentOffsets", face, nullptr);
  // Must come before the removal, because the face's offset parameters are looked up in the
  // feature's own list.
  RemoveSubElementDimensions(face);
  prt->RemoveSubElement(face);
  if (widget_) widget_->RemoveOtherFaceInMultiTable(face);
  if (panel_) panel_->RemoveSubElement(name);
}

// faceToReplace_ is passed on by reference, so it has to stay set until the withdrawal returns.
// AddSubElementFace clears it afterwards.
void QARPrtModifyOffsetCom::RemoveFaceToReplace() {
  if (!faceToReplace_) return;
  WithdrawSubElement(faceToReplace_);
}

// In mode 1 the feature is emptied face by face and the panels' lists are cleared once at the end.
// In mode 0 WithdrawSubElement also takes each face's row out of both panels. A pending
// replacement is dropped first, since its face may be among those removed.
void QARPrtModifyOffsetCom::RemoveSubElements(const QARListValQARISpecObject_var& faces, int mode) {
  faceToReplace_ = nullptr;
  ShowSubElementFaces(0);
  EmptyHighlight();
  ManagePREVIEWSensitivity(1);
  const QARIPrtOffset_var prt = PrtOffset();
  if (Offset() && prt) {
    for (int i = 1; i <= faces.Size(); ++i) {
      if (mode == 1) {
        JournalSubElement("RemoveFaceWithDifferentOffsets", faces[i], nullptr);
        RemoveSubElementDimensions(faces[i]);
        prt->RemoveSubElement(faces[i]);
      } else {
        WithdrawSubElement(faces[i]);
      }
    }
  }
  if (mode == 1 && panel_) panel_->ClearSubElementList();
  // A table left without faces starts again from one empty row.
  if (widget_ && (mode == 1 || (prt && prt->GetSubElementCount() == 0))) widget_->RemoveAllRowsOfOtherFacesTable();
  if (widget_) widget_->SetOtherFaceFocusInLastLineTable();
  // Faces that were not in the list passed in are still held by the feature and get their colours
  // back here.
  ShowSubElementFaces(1);
  EmptyHighlight();
  if (panel_) panel_->UpdatePropagationSensitivity();
  if (widget_) widget_->UpdatePropagateFacesCheckSensitivity();
}

// Finds the face by identity in the feature's list and removes the dimensions of both its offsets.
// A face that is no longer listed matches nothing, so calling this after RemoveSubElement has no
// effect.
void QARPrtModifyOffsetCom::RemoveSubElementDimensions(const QARISpecObject_var& face) {
  const QARIPrtOffset_var prt = PrtOffset();
  const QARIDimProvider_var provider(QARISpecObject_var(GetPart()).get());
  if (!prt || !provider || !face) return;
  for (int i = 1; i <= prt->GetSubElementCount(); ++i) {
    QARISpecObject_var held;
    QARIQvoParm_var first;
    QARIQvoParm_var second;
    prt->GetSubElement(i, held, first, second);
    if (held.get() != face.get()) continue;
    for (const QARIQvoParm_var& parameter : {first, second})
      if (parameter) provider->RemoveDimension(feature_, parameter);
  }
}

// Mode 0 removes the rows one by one. The widget's table is reset as well once the feature holds
// no more faces.
bool QARPrtModifyOffsetCom::ActClearSubElements(void*) {
  RemoveSubElements(FacesOf(PrtOffset()), 0);
  clearSubElementsAgent_->InitializeAcquisition();
  return true;
}

// Highlights the dimensions of the rows selected in the classic panel, replacing the previous
// highlight. Without that panel, rows stays empty and the old highlight is just removed.
bool QARPrtModifyOffsetCom::ActSelectSubElementRows(void*) {
  selectRowsAgent_->InitializeAcquisition();
  const QARIPrtOffset_var prt = PrtOffset();
  if (!prt) return true;
  EmptyHighlight();
  QARRawCollint rows;
  if (panel_) panel_->GetSelectedSubElements(rows);
  const QARIDimProvider_var provider(QARISpecObject_var(GetPart()).get());
  QARHSO* hso = GetHSO();
  for (int i = 1; i <= rows.Size() && provider; ++i) {
    QARISpecObject_var face;
    QARIQvoParm_var first;
    QARIQvoParm_var second;
    if (FAILED(prt->GetSubElement(rows[i], face, first, second))) continue;
    QARPathElement* dimension = nullptr;
    // One dimension is highlighted per row. The second offset is tried only when the first has no
    // dimension, so a row with both shows the first.
    if ((first && SUCCEEDED(provider->GetDimension(feature_, first, &dimension)) && dimension) ||
        (second && SUCCEEDED(provider->GetDimension(feature_, second, &dimension)) && dimension)) {
      // Kept so that EmptyHighlight can later take this same path out of the highlight.
      highlighted_.push_back(QARBaseUnknown_var::Adopt(dimension));
      if (hso) hso->AddElement(dimension);
    }
  }
  return true;
}

// Turns a picked dimension into a panel selection by comparing its parameter with those of the
// feature. One of the two main offsets leads to the panel's selection mode 1. An offset belonging
// to a listed face selects that face's row, so a match at i = 3 selects the third.
bool QARPrtModifyOffsetCom::ActSelDimension(void*) {
  try {
    QARPathElement* path = dimensionAgent_->GetValue();
    QARBaseUnknown* element = path ? path->FindElement(QARIDimCst::ClassId()) : nullptr;
    const QARIDimCst_var dimension(element);
    const QARIQvoParm_var parameter = dimension ? QARIQvoParm_var(dimension->GetConstrainedParameter().get()) : nullptr;
    const QARIOffset_var offset = Offset();
    if (parameter && offset &&
        (parameter.get() == offset->GetFirstOffsetParm().get() ||
         parameter.get() == offset->GetSecondOffsetParm().get())) {
      if (panel_) panel_->SetSelectionMode(1);
      multiThickFaceAgent_->Accept();
    } else if (panel_ && parameter) {
      const QARIPrtOffset_var prt = PrtOffset();
      for (int i = 1; prt && i <= prt->GetSubElementCount(); ++i) {
        auto [face, first, second] = SubElementAt(prt, i);
        if (parameter.get() != first.get() && parameter.get() != second.get()) continue;
        panel_->SelectSubElement(i);
        break;
      }
    }
  } catch (QARError* error) {
    // The agent is emptied on the failing road too, so that the next dimension can be picked.
    dimensionAgent_->InitializeAcquisition();
    ManageError(error);
    return true;
  }
  dimensionAgent_->InitializeAcquisition();
  return true;
}

// Repaints only, writing no propagation value itself. The first pass clears reached faces whatever
// the setting, and the second paints them only if the feature's propagation is now 1.
bool QARPrtModifyOffsetCom::ActChangePropagation(void*) {
  ShowSubElementFaces(0);
  EmptyHighlight();
  ShowSubElementFaces(1);
  EmptyHighlight();
  tanPropAgent_->InitializeAcquisition();
  UpdateDim();
  ManagePREVIEWSensitivity(1);
  return true;
}

// Reads the face at the last rank, so it has to run right after AddSubElement, before the list
// changes again.
void QARPrtModifyOffsetCom::AddLastSubElementToWidget() {
  const QARIPrtOffset_var prt = PrtOffset();
  if (!widget_ || !prt) return;
  QARISpecObject_var face;
  QARIQvoParm_var first;
  QARIQvoParm_var second;
  if (FAILED(prt->GetSubElement(prt->GetSubElementCount(), face, first, second))) return;
  widget_->AddOtherFaceInMultiTable(face, first, second);
  // A later change of either offset then runs OnParameterChanged. The callbacks hold this, so they
  // must not outlive the command.
  for (const QARIQvoParm_var& parameter : {first, second})
    parameterCallbacks_.Add(parameter, [this] { OnParameterChanged(); });
}

// ---------------------------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------------------------
void QARPrtModifyOffsetCom::ShowSubElementFaces(int mode) {
  const QARIPrtOffset_var prt = PrtOffset();
  if (!Offset() || !prt) return;
  const int propagation = prt->GetPropagation();
  const QARListValQARISpecObject_var faces = FacesOf(prt);
  const QARISpecObject_var object = ObjectToOffset();
  // The reached faces first, so that a face of its own keeps its own colour; uncolouring always
  // clears them, whatever the propagation now says. A face is coloured where it lies on the
  // object now, which is a new cell once the object's result was made again.
  for (int i = 1; i <= faces.Size(); ++i)
    if (mode != 1 || propagation == 1) ShowPropagatedFaces(mode, faces[i]);
  // A listed face that is also reached from another listed one was painted 200, 140, 140 above and
  // ends here as 200, 100, 100.
  for (int i = 1; i <= faces.Size(); ++i)
    PropagatedFaces::Colour(FacesDesignatedOn(object, faces[i]), mode, kOwnOffsetsColor);
}

// The faces the propagation reaches lie on the object the thick surface thickens.
void QARPrtModifyOffsetCom::ShowPropagatedFaces(int mode, const QARISpecObject_var& face) {
  PropagatedFaces::Colour(FacesReachedOn(ObjectToOffset(), face), mode, kReachedColor);
}

// Removes the dimension highlight only; face colours belong to ShowSubElementFaces. With nothing
// highlighted it does nothing, so repeated calls do no harm.
void QARPrtModifyOffsetCom::EmptyHighlight() {
  QARHSO* hso = GetHSO();
  for (const QARBaseUnknown_var& element : highlighted_)
    if (hso) hso->RemoveElement(dynamic_cast<QARPathElement*>(element.get()));
  highlighted_.clear();
}
