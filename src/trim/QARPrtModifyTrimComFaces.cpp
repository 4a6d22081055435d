// The trim definition command's face lists: their check at start-up, their display in colour or
// with 3D labels, the labels' bookkeeping, withdrawal and replacement from the panels and the
// labels, and the refresh of the widget's face fields.
#include <cstring>

#include "framework/panels/QARPrtMessagePanels.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/graphicproperties.h"
#include "qar/settings.h"
#include "qar/zvnindicators.h"
#include "trim/QARPrtCreateTrimPanel.h"
#include "trim/QARPrtModifyTrimCom.h"
#include "trim/QARPrtTrimAuto.h"
#include "trim/QARPrtTrimPanelVidWidget.h"
#include "trim/TrimFaceLists.h"

namespace {

constexpr const char* kModifyTrimComCatalog = "QARPrtModifyTrimCom";

// Whatever matches none of the three tests falls through to the last key, so a further list would
// need its own test above it.
const char* IndicatorKeyOf(const char* list) {
  if (std::strcmp(list, PrtRemoveFaces) == 0) return "RemoveFace";
  if (std::strcmp(list, PrtRemoveByAdjacentFaces) == 0) return "RemoveFaceByAdjacent";
  if (std::strcmp(list, PrtKeepFaces) == 0) return "KeepFace";
  return "KeepFaceByAdjacent";
}

QARIMmiTemporaryVisProperties_var PropertiesOf(QARCell* cell) {
  QARBody* body = cell ? cell->GetBody() : nullptr;
  return QARIMmiTemporaryVisProperties_var(body ? QARBRepDecode(nullptr, cell, body).get() : nullptr);
}

// One operand is enough: a listed face counts as resolved when it lies on the cutting volume or on
// the trimmed object, and the second is asked only if the first says no.
bool ResolvesOn(QARBaseUnknown* face, const QARISpecObject_var& cutting, const QARISpecObject_var& trimObject) {
  return QARTrimTopology::LiesOn(face, cutting) || QARTrimTopology::LiesOn(face, trimObject);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The check at start-up
// ---------------------------------------------------------------------------------------------
void QARPrtModifyTrimCom::CheckFaceLists() {
  try {
    const QARISpecObject_var cutting = GetCuttingVolume();
    const QARISpecObject_var trimObject = GetTrimObject();
    const int removed = CheckFaceList(PrtRemoveByAdjacentFaces, cutting, trimObject) +
                        CheckFaceList(PrtRemoveFaces, cutting, trimObject);
    const int kept =
        CheckFaceList(PrtKeepByAdjacentFaces, cutting, trimObject) + CheckFaceList(PrtKeepFaces, cutting, trimObject);
    if (removed + kept == 0) return;
    // One message covers all four lists. Its parameters are the total of the remove side, then
    // that of the keep side: 1 entry by adjacency and 2 plain faces to remove, with none to keep,
    // give "3" and "0".
    auto* error = new QARPrtTrimInputError(0x20001, "PrtTrimInp1", "QARPrtErrorMsg");
    const QARUnicodeString counts[2] = {QARUnicodeString(std::to_string(removed).c_str()),
                                        QARUnicodeString(std::to_string(kept).c_str())};
    error->SetNLSParameters(2, counts);
    ManageError(error);
  } catch (QARError* error) {
    error->Flush();
  }
}

int QARPrtModifyTrimCom::CheckFaceList(const char* list, const QARISpecObject_var& cutting,
                                       const QARISpecObject_var& trimObject) {
  // The count lives outside the try, so entries already counted are still reported when a later
  // one throws.
  int count = 0;
  try {
    // In a list by adjacency, entry i belongs with entry i of the parallel list. A plain list has
    // no parallel and works with null pairs throughout.
    const QARListValQARISpecObject_var faces = TrimFaceLists::Faces(feature_, list);
    const char* parallel = TrimFaceLists::ParallelOf(list);
    const QARListValQARISpecObject_var adjacent =
        parallel ? TrimFaceLists::Faces(feature_, parallel) : QARListValQARISpecObject_var();
    const bool remove = TrimFaceLists::IsRemoveList(list);
    for (int i = faces.Size(); i >= 1; --i) {
      const QARISpecObject_var& face = faces[i];
      const QARISpecObject_var pair = parallel && i <= adjacent.Size() ? adjacent[i] : QARISpecObject_var();
      bool adjacencyFailed = false;
      // The adjacency fails when the adjacent face lies on neither operand, since propagated then
      // stays empty, or when FacesOf finds no cell for the entry. With a null pair, or one without
      // this interface, the face alone decides.
      if (pair && QARIMfBRep_var(pair.get())) {
        QARListPtrQARCell propagated;
        if (ResolvesOn(pair.get(), cutting, trimObject)) QARTrimTopology::FacesOf(face.get(), propagated);
        adjacencyFailed = propagated.Size() == 0;
      }
      if (!QARIMfBRep_var(face.get())) continue;
      if (ResolvesOn(face.get(), cutting, trimObject) && !adjacencyFailed) continue;
      ++count;
      AddUnresolvedInISO(face);
      AddIndicator(face.get(), QARMsgCatalog::BuildMessage(kModifyTrimComCatalog, IndicatorKeyOf(list)));
      // The label goes first: DropLabel looks the face up in the feature's lists, so after the
      // withdrawal it would not find the entry and the label would stay behind.
      if (UnionTrimDisplay()) remove ? DropRemoveLabel(face) : DropKeepLabel(face);
      if (const QARITrim_var trim{feature_.get()})
        remove ? trim->WithdrawFaceToRemove(face, pair) : trim->WithdrawFaceToKeep(face, pair);
    }
  } catch (QARError* error) {
    error->Flush();
  }
  return count;
}

// ---------------------------------------------------------------------------------------------
// The display of the listed faces
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyTrimCom::UnionTrimDisplay() const { return prt_uniontrim == 1 && context_ != 1 && !removeLumpEdit_; }

// The lists are read from the feature at each call, so a change to them is bracketed by mode 0
// before and mode 1 after, as in WithdrawFaceFromList. Hiding only after the change would miss the
// withdrawn face and leave it coloured. The warning and labels flags count only in mode 1.
void QARPrtModifyTrimCom::RefreshFaceLists(int mode, int warning, int labels) {
  for (const char* list : {PrtRemoveFaces, PrtRemoveByAdjacentFaces, PrtKeepFaces, PrtKeepByAdjacentFaces})
    ShowListFaces(list, mode, warning, labels);
}

// Mode 1 shows, 0 hides (reset 1), 2 hides (reset 0). Faces show in colour outside the union trim
// display; there the labels stand for them.
void QARPrtModifyTrimCom::ShowFaceCell(QARCell* cell, int mode, bool keep, bool byAdjacency) {
  const QARIMmiTemporaryVisProperties_var properties = PropertiesOf(cell);
  if (!properties) return;
  // Resets come before the display test below, so colours can be taken off whichever display is
  // active.
  if (mode != 1) {
    properties->ResetTemporaryVisProperties(mode == 0 ? 1 : 0);
    return;
  }
  if (context_ != 1 && !removeLumpEdit_ && prt_uniontrim != 0) return;
  // Faces to keep are cyan and faces to remove magenta. One channel at 225 instead of 255 sets the
  // entries by adjacency slightly apart, for example (0, 225, 255) against (0, 255, 255).
  QARVisPropertiesValues colour;
  if (keep)
    colour.SetColor(0, byAdjacency ? 225 : 255, 255);
  else
    colour.SetColor(255, 0, byAdjacency ? 225 : 255);
  properties->SetTemporaryVisProperties(colour, 0, 1);
}

// A plain entry shows the first cell of its face. An entry by adjacency shows each distinct cell
// that FacesOf returns for it, and nothing when it has no pair.
void QARPrtModifyTrimCom::ShowListFaces(const char* list, int mode, int warning, int labels) {
  const bool keep = !TrimFaceLists::IsRemoveList(list);
  const bool withLabels = labels != 0 && createMode_ == 0 && UnionTrimDisplay();
  const char* parallel = TrimFaceLists::ParallelOf(list);
  QARListValQARISpecObject_var faces;
  QARListValQARISpecObject_var adjacent;
  try {
    faces = TrimFaceLists::Faces(feature_, list);
    if (parallel) adjacent = TrimFaceLists::Faces(feature_, parallel);
  } catch (QARError* error) {
    error->Flush();
    return;
  }
  QARListPtrQARCell& labelCells = keep ? keepCells_ : removeCells_;
  for (int i = 1; i <= faces.Size(); ++i) {
    const QARISpecObject_var& face = faces[i];
    if (!parallel) {
      QARCell* cell = TrimFaceLists::FirstCellOf(face.get());
      if (!cell) continue;
      // The label of a plain entry is keyed by the face itself, that of an entry by adjacency,
      // further down, by the adjacent face. DropLabel relies on this difference.
      if (mode == 1 && withLabels) AddFaceIndicator(keep, face, QARBaseUnknown_var(face.get()), cell);
      ShowFaceCell(cell, mode, keep, false);
      continue;
    }
    const QARISpecObject_var pair = i <= adjacent.Size() ? adjacent[i] : QARISpecObject_var();
    bool justPicked = false;
    // The first entry that matches uses up the pick, whatever the mode, so the warning below comes
    // at most once per pick and only from the refresh that consumes it.
    if (pickedFace_ && TrimFaceLists::SameFace(pickedFace_.get(), face.get())) {
      justPicked = true;
      pickedFace_ = nullptr;
    }
    QARListPtrQARCell propagated;
    if (pair) QARTrimTopology::FacesOf(face.get(), propagated);
    // Duplicates must go before the count: one cell returned twice would otherwise read as two and
    // raise the warning.
    propagated.RemoveDuplicates();
    if (propagated.Size() >= 2 && mode == 1 && warning == 1 && justPicked)
      ManageWarningOK("QARPrtErrorMsg", "PrtTrimInp4");
    bool labelled = false;
    for (int c = 1; c <= propagated.Size(); ++c) {
      // An entry gets at most one label, on its first cell that this side has not labelled yet.
      // With cells A and B and a label already on A, the new one goes on B; both cells still pass
      // through ShowFaceCell.
      if (mode == 1 && withLabels && !labelled && labelCells.Locate(propagated[c]) == 0) {
        AddFaceIndicator(keep, face, QARBaseUnknown_var(pair.get()), propagated[c]);
        labelled = true;
      }
      ShowFaceCell(propagated[c], mode, keep, true);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Labels
// ---------------------------------------------------------------------------------------------
void QARPrtModifyTrimCom::AddFaceIndicator(bool keep, const QARISpecObject_var& face, const QARBaseUnknown_var& key,
                                           QARCell* cell) {
  (keep ? keepCells_ : removeCells_).Append(cell);
  (keep ? keepFaces_ : removeFaces_).Append(key);
  // Cell and key are recorded in both cases. With the widget, the face joins the shown list, which
  // the field refresh passes on; without it, a 3D label and its callback are made below. Within
  // the lists in use, one position must denote the same entry, because DropLabelAt removes by
  // position.
  if (vidWidget_) {
    (keep ? keepFacesShown_ : removeFacesShown_).Append(face);
    return;
  }
  QARFeatureIndicatorRecord record;
  MakeFeatureIndicatorStyle(record, 0x4000000);
  auto* label = new QARZVNUIRep(this);
  // The label refers to the listed face, not to the key; LabelActivated reads it back with
  // GetReferenceSpec(1).
  label->AppendFeatureIndicator(face,
                                QARMsgCatalog::BuildMessage(kModifyTrimComCatalog, keep ? "KeepLabel" : "RemoveLabel"),
                                record, nullptr, 1, 1);
  label->SetVisibility(1);
  (keep ? keepIndicators_ : removeIndicators_).push_back(label);
  (keep ? keepCallbacks_ : removeCallbacks_)
      .push_back(AddAnalyseNotificationCB(label, QARZVNUIRep::GetActivateNotificationName(),
                                          &QARPrtModifyTrimCom::LabelActivated,
                                          keep ? reinterpret_cast<void*>(1) : nullptr));
}

void QARPrtModifyTrimCom::SwitchLabels(int on) {
  for (auto* labels : {&removeIndicators_, &keepIndicators_})
    for (QARZVNUIRep* label : *labels) label->SetVisibility(on);
}

void QARPrtModifyTrimCom::RemoveAllLabels() {
  for (int side : {0, 1}) {
    std::vector<QARZVNUIRep*>& labels = side == 0 ? removeIndicators_ : keepIndicators_;
    std::vector<QARCallbackId>& callbacks = side == 0 ? removeCallbacks_ : keepCallbacks_;
    // Callbacks are removed before the destruction of their labels is requested, and both vectors
    // are emptied together because a label and its callback share an index. The feature's own
    // lists are not touched.
    for (QARCallbackId id : callbacks) RemoveAnalyseNotificationCB(id);
    for (QARZVNUIRep* label : labels) label->RequestDelayedDestruction();
    labels.clear();
    callbacks.clear();
  }
  removeFaces_.RemoveAll();
  keepFaces_.RemoveAll();
  removeCells_.RemoveAll();
  keepCells_.RemoveAll();
  removeFacesShown_.RemoveAll();
  keepFacesShown_.RemoveAll();
}

void QARPrtModifyTrimCom::DropLabelAt(int position, int side) {
  // The colours come off while the entry is still listed. Nothing is shown again here; that is
  // left to the caller.
  RefreshFaceLists(0, 0, 0);
  std::vector<QARZVNUIRep*>& labels = side == 0 ? removeIndicators_ : keepIndicators_;
  std::vector<QARCallbackId>& callbacks = side == 0 ? removeCallbacks_ : keepCallbacks_;
  // Positions count from 1 and the vectors from 0, so position 2 erases index 1. With the widget
  // no labels are made and this step is skipped.
  if (position >= 1 && position <= static_cast<int>(labels.size())) {
    const auto at = static_cast<size_t>(position - 1);
    RemoveAnalyseNotificationCB(callbacks[at]);
    // LabelActivated gets here while handling a notification sent by this very label, hence a
    // delayed destruction and no delete.
    labels[at]->RequestDelayedDestruction();
    labels.erase(labels.begin() + static_cast<std::ptrdiff_t>(at));
    callbacks.erase(callbacks.begin() + static_cast<std::ptrdiff_t>(at));
  }
  QARListPtrQARCell& cells = side == 0 ? removeCells_ : keepCells_;
  QARListValQARBaseUnknown_var& keys = side == 0 ? removeFaces_ : keepFaces_;
  QARListValQARISpecObject_var& shown = side == 0 ? removeFacesShown_ : keepFacesShown_;
  // Each list is tested on its own because the shown list is filled only with the widget; without
  // it, cells and keys still lose their entry.
  if (cells.IsValidPosition(position)) cells.RemovePosition(position);
  if (keys.IsValidPosition(position)) keys.RemovePosition(position);
  if (shown.IsValidPosition(position)) shown.RemovePosition(position);
}

void QARPrtModifyTrimCom::DropKeepLabel(const QARISpecObject_var& face) { DropLabel(face, 1); }

void QARPrtModifyTrimCom::DropRemoveLabel(const QARISpecObject_var& face) { DropLabel(face, 0); }

// Side 0 is remove and 1 is keep. The label is found by its key: the face itself if the plain list
// holds it, otherwise the adjacent face at the same position of the parallel list. If the face is
// entry 3 of the pairs, the keys are searched for the third adjacent face.
void QARPrtModifyTrimCom::DropLabel(const QARISpecObject_var& face, int side) {
  const char* plain = side == 0 ? PrtRemoveFaces : PrtKeepFaces;
  const char* pairs = side == 0 ? PrtRemoveByAdjacentFaces : PrtKeepByAdjacentFaces;
  const QARListValQARBaseUnknown_var& keys = side == 0 ? removeFaces_ : keepFaces_;
  if (TrimFaceLists::PositionOf(feature_, plain, face.get()) > 0) {
    // The loop has to end with the drop, as DropLabelAt shortens the very list that keys refers
    // to.
    for (int p = 1; p <= keys.Size(); ++p)
      if (TrimFaceLists::SameFace(keys[p].get(), face.get())) return DropLabelAt(p, side);
    return;
  }
  const QARListValQARISpecObject_var listed = TrimFaceLists::Faces(feature_, pairs);
  const QARListValQARISpecObject_var adjacent = TrimFaceLists::Faces(feature_, TrimFaceLists::ParallelOf(pairs));
  for (int j = 1; j <= listed.Size() && j <= adjacent.Size(); ++j) {
    if (!TrimFaceLists::SameFace(listed[j].get(), face.get())) continue;
    for (int p = 1; p <= keys.Size(); ++p)
      if (TrimFaceLists::SameFace(keys[p].get(), adjacent[j].get())) return DropLabelAt(p, side);
  }
}

// A click on a label withdraws its face: the keep labels carry themselves as data, the remove
// labels none (the sender is the label).
void QARPrtModifyTrimCom::LabelActivated(QARCommand* sender, QARNotification*, void* data) {
  // The data pointer is only a flag, 1 for keep and null for remove, and must not be dereferenced.
  const bool keep = data != nullptr;
  auto* label = dynamic_cast<QARZVNUIRep*>(sender);
  std::vector<QARZVNUIRep*>& labels = keep ? keepIndicators_ : removeIndicators_;
  const auto found = std::find(labels.begin(), labels.end(), label);
  if (labels.empty() || found == labels.end()) return;
  const int position = static_cast<int>(found - labels.begin()) + 1;
  const int side = keep ? 1 : 0;
  // The face is read now because DropLabelAt requests the destruction of the label.
  const QARISpecObject_var face = label->GetReferenceSpec(1);
  if (face) {
    // The pair is looked up before the withdrawal, which takes it out of the lists it is read
    // from. A null result selects the plain list.
    const QARISpecObject_var adjacent = AdjacentOf(face, !keep);
    const char* list =
        adjacent ? (keep ? PrtKeepByAdjacentFaces : PrtRemoveByAdjacentFaces) : (keep ? PrtKeepFaces : PrtRemoveFaces);
    // For a face that is no longer listed, the label, trim, panel and journal are left alone, but
    // the preview is still rebuilt.
    if (TrimFaceLists::PositionOf(feature_, list, face.get(), adjacent.get()) > 0) {
      DropLabelAt(position, side);
      if (const QARITrim_var trim{feature_.get()})
        keep ? trim->WithdrawFaceToKeep(face, adjacent) : trim->WithdrawFaceToRemove(face, adjacent);
      if (panel_) {
        keep ? panel_->RemoveFromKeepList(face) : panel_->RemoveFromRemoveList(face);
        const char* state = GetCurrentStateName();
        // A side's selection is kept only while the command is in that side's state, ThirdState
        // for keep and SecondState for remove; a null state name clears it too.
        if (!state || std::strcmp(state, keep ? "ThirdState" : "SecondState") != 0)
          keep ? panel_->ClearKeepSelection() : panel_->ClearRemoveSelection();
      }
      QARPrtTrimAuto(feature_).WithdrawFace(face, adjacent, keep ? "KEEP" : "REMOVE");
    }
  }
  BuildUnionTrimPreview();
}

// ---------------------------------------------------------------------------------------------
// Withdrawal and replacement from the panels
// ---------------------------------------------------------------------------------------------
QARISpecObject_var QARPrtModifyTrimCom::AdjacentOf(const QARISpecObject_var& face, bool remove) const {
  // Null has two meanings: the face is in the plain list, which is asked first, or it is in
  // neither list. Callers take both as an entry without an adjacent face.
  if (TrimFaceLists::PositionOf(feature_, remove ? PrtRemoveFaces : PrtKeepFaces, face.get()) > 0)
    return QARISpecObject_var();
  const char* pairs = remove ? PrtRemoveByAdjacentFaces : PrtKeepByAdjacentFaces;
  const QARListValQARISpecObject_var listed = TrimFaceLists::Faces(feature_, pairs);
  const QARListValQARISpecObject_var adjacent = TrimFaceLists::Faces(feature_, TrimFaceLists::ParallelOf(pairs));
  for (int j = 1; j <= listed.Size() && j <= adjacent.Size(); ++j)
    if (TrimFaceLists::SameFace(listed[j].get(), face.get())) return adjacent[j];
  return QARISpecObject_var();
}

// An entry by adjacency is withdrawn with its adjacent face, and journaled so.
void QARPrtModifyTrimCom::WithdrawFaceFromList(const QARISpecObject_var& face, const char* side) {
  if (!face) return;
  // Only the exact text "Remove" selects the remove side; the journal's "REMOVE" would not match
  // here.
  const bool remove = std::strcmp(side, "Remove") == 0;
  // The order matters: colours go and the adjacent face is looked up while the face is still
  // listed, then the label, the trim's entry and the journal follow. The last refresh colours what
  // is left.
  RefreshFaceLists(0, 0, 0);
  const QARISpecObject_var adjacent = AdjacentOf(face, remove);
  if (UnionTrimDisplay()) remove ? DropRemoveLabel(face) : DropKeepLabel(face);
  if (const QARITrim_var trim{feature_.get()})
    remove ? trim->WithdrawFaceToRemove(face, adjacent) : trim->WithdrawFaceToKeep(face, adjacent);
  QARPrtTrimAuto(feature_).WithdrawFace(face, adjacent, remove ? "REMOVE" : "KEEP");
  if (UnionTrimDisplay()) BuildUnionTrimPreview();
  RefreshFaceLists(1, 0, 0);
}

void QARPrtModifyTrimCom::SetFaceToReplace(const QARISpecObject_var& face, const char* side) {
  RefreshFaceLists(0, 0, 0);
  // A null face keeps the replacement already waiting on that side.
  if (face) (std::strcmp(side, "Remove") == 0 ? faceToReplaceInRemoveList_ : faceToReplaceInKeepList_) = face;
  RefreshFaceLists(1, 0, 0);
}

// These four handlers ignore their arguments, and the face is asked of the widget instead. The
// first flag picks the remove list, the second a replacement rather than a withdrawal.
void QARPrtModifyTrimCom::WidgetRemoveFaceRemoved(QARBaseUnknown*, QARSYPEventArgs*) {
  TakeWidgetListFace(true, false);
}

void QARPrtModifyTrimCom::WidgetKeepFaceRemoved(QARBaseUnknown*, QARSYPEventArgs*) { TakeWidgetListFace(false, false); }

void QARPrtModifyTrimCom::WidgetRemoveFaceReplaced(QARBaseUnknown*, QARSYPEventArgs*) {
  TakeWidgetListFace(true, true);
}

void QARPrtModifyTrimCom::WidgetKeepFaceReplaced(QARBaseUnknown*, QARSYPEventArgs*) { TakeWidgetListFace(false, true); }

// The face a button of the widget's remove (or keep) list took: the list becomes the field the
// user works in, then the face leaves the list or waits for the face that replaces it.
void QARPrtModifyTrimCom::TakeWidgetListFace(bool removeList, bool replace) {
  if (!vidWidget_) return;
  SendToSelf(removeList ? static_cast<QARNotification*>(new QARPrtReference1Notification)
                        : new QARPrtReference2Notification);
  // If the face stays null, WithdrawFaceFromList returns at once and SetFaceToReplace records
  // nothing.
  QARISpecObject_var face;
  if (removeList && replace)
    vidWidget_->GetReplaceFaceFromRemoveList(face);
  else if (removeList)
    vidWidget_->GetRemovalFaceFromRemoveList(face);
  else if (replace)
    vidWidget_->GetReplaceFaceFromKeepList(face);
  else
    vidWidget_->GetRemovalFaceFromKeepList(face);
  const char* side = removeList ? "Remove" : "Keep";
  if (replace) {
    SetFaceToReplace(face, side);
  } else {
    WithdrawFaceFromList(face, side);
    // Only a withdrawal changes the list, so only it refills the field; a replacement is just
    // noted at this point.
    if (removeList)
      RefreshVidRemoveField();
    else
      RefreshVidKeepField();
  }
}

// The remove side is the widget's third field and the keep side its fourth. Cells and shown faces
// travel together because the widget pairs them by position to anchor its labels.
void QARPrtModifyTrimCom::RefreshVidRemoveField() {
  if (!vidWidget_ || !feature_) return;
  QARListValQARISpecObject_var faces = SideFaces(true);
  vidWidget_->SetThirdField(faces, removeCells_, removeFacesShown_);
}

void QARPrtModifyTrimCom::RefreshVidKeepField() {
  if (!vidWidget_ || !feature_) return;
  QARListValQARISpecObject_var faces = SideFaces(false);
  vidWidget_->SetFourthField(faces, keepCells_, keepFacesShown_);
}
