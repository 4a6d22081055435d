// The remove-face command's bookkeeping and ending: the colours of its lists and the check view,
// the panel's lists and OK's sensitivity, elements taken out through the panel, the contextual
// propagation menus, the limiting-face state with the limited-face sub-command, the error marks
// of a failed update, OK, the update run and Cancel.
#include <string>

#include "framework/agents/RearmAgents.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/engine.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/update.h"
#include "qar/guimenus.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/sypevents.h"
#include "qar/visualization.h"
#include "qar/zvnindicators.h"
#include "removeface/command/QARPrtModifyRemoveFaceCom.h"
#include "removeface/command/RemoveFaceElements.h"
#include "removeface/journal/LimitedFacesJournal.h"
#include "removeface/journal/RemoveFaceContextJournal.h"
#include "removeface/limited/QARPrtModifyLimitedFaceCom.h"
#include "removeface/panels/QARPrtCreateRemoveFacePanel.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVid.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVidWidget.h"
#include "thickening/ExtractedGeometrySet.h"
#include "thickening/FaceColour.h"

namespace {

// The red, green and blue parts of the temporary colours. ColorizeSelection hands the first three
// to ColorizeFace part by part, while kCheckView and kError go to ShowTemporaryColour by address,
// where a null pointer in their place takes the colour off again.
constexpr FaceColour kToRemove = {255, 0, 255};
constexpr FaceColour kToKeep = {0, 255, 255};
constexpr FaceColour kLimited = {0, 0, 255};
constexpr FaceColour kCheckView = {205, 20, 205};
constexpr FaceColour kError = {255, 0, 0};
// Catalogue that the error marks' texts and the extraction question in OkAction are read from.
constexpr const char* kCatalog = "QARPrtModifyRemoveFaceCom";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Colours and the check view
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRemoveFaceCom::ColorizeSelection(int show) {
  // The elements are read from the feature at the time of the call, so what has already left a
  // list can't be uncoloured from here. Code that shortens a list therefore calls this with 0
  // first and with 1 afterwards, as RemoveFaces does.
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!removeFace) return;
  auto [toRemove, toKeep, limited] = ReadRemoveFaceLists(removeFace);
  QARListPtrQARBaseUnknown coloured;
  // Only show 1 puts colours on; any other value takes them off.
  const int mode = show == 1 ? 1 : 0;
  if (GetSelectionMode() == 3) {
    // In edge mode only the edges are drawn.
    for (int i = 1; i <= toRemove.Size(); ++i)
      for (QARCell* cell : DesignatedCells(toRemove[i].get()))
        ShowTemporaryColour(QARBRepDecode(GetPart(), cell).get(), mode == 1 ? &kToRemove : nullptr);
    return;
  }
  ColorizeFace(mode, kToRemove.red, kToRemove.green, kToRemove.blue, toRemove, coloured);
  ColorizeFace(mode, kToKeep.red, kToKeep.green, kToKeep.blue, toKeep, coloured);
  // A limited face may have no face of its own yet and then gives a null entry. Those entries are
  // dropped before colouring.
  QARListValQARISpecObject_var present;
  for (int i = 1; i <= limited.Size(); ++i)
    if (limited[i]) present.Append(limited[i]);
  ColorizeFace(mode, kLimited.red, kLimited.green, kLimited.blue, present, coloured);
  Reinitialize(coloured);
  // The error colour goes on after the lists' colours, so that an element which is both to be
  // removed and in error ends up red.
  for (const QARBaseUnknown_var& element : errorElements_)
    ShowTemporaryColour(element.get(), mode == 1 ? &kError : nullptr);
}

// The check view colours what the feature really removes: the faces it computes, propagation
// included.
void QARPrtModifyRemoveFaceCom::ShowCheckView(int clearOnly) {
  // The elements coloured last time are uncoloured first, before any test. Turning the check view
  // off, cancelling or losing the feature thus leaves no old colour behind. They come from
  // checkViewElements_ and not from the feature, whose computed faces may have changed since.
  for (const QARBaseUnknown_var& element : checkViewElements_) ShowTemporaryColour(element.get(), nullptr);
  checkViewElements_.clear();
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (clearOnly != 0 || !CheckViewOn() || !removeFace) return;
  QARListPtrQARCell faces;
  // GetCells is asked for kind 1, the computed faces; UpdateOKSensitivity asks for kind 2, the
  // edges.
  removeFace->GetCells(1, faces);
  for (int i = 1; i <= faces.Size(); ++i) {
    const QARIBRepAccess_var access = QARBRepDecode(GetPart(), faces[i]);
    // A cell that can't be decoded in the part is passed over, and the remaining faces are still
    // coloured.
    if (!access) continue;
    checkViewElements_.emplace_back(access.get());
    ShowTemporaryColour(checkViewElements_.back().get(), &kCheckView);
  }
}

// Takes the colour off the limited faces alone, leaving the faces to remove and to keep as they
// are drawn. The callers run it before the limited faces are removed or edited, while the feature
// can still list them.
void QARPrtModifyRemoveFaceCom::UncolourLimitedFaces() {
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!removeFace) return;
  QARListValQARISpecObject_var limited;
  removeFace->GetLimitedFaceFaces(limited);
  QARListValQARISpecObject_var present;
  for (int i = 1; i <= limited.Size(); ++i)
    if (limited[i]) present.Append(limited[i]);
  QARListPtrQARBaseUnknown coloured;
  ColorizeFace(0, kLimited.red, kLimited.green, kLimited.blue, present, coloured);
  Reinitialize(coloured);
}

// Puts the selected row's face in the highlighted set and takes the other limited faces out of it,
// so at most one of them stays highlighted. With *show at 0, or with no classic panel (selected is
// then 0 and matches no row), all of them are taken out.
void QARPrtModifyRemoveFaceCom::HighlightSelectedLimitedFace(int* show) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  QARHSO* hso = GetHSO();
  if (!removeFace || !hso || !show) return;
  const int selected = panel_ ? panel_->GetSelectedPosition() : 0;
  QARListValQARISpecObject_var faces;
  removeFace->GetLimitedFaceFaces(faces);
  for (int i = 1; i <= faces.Size(); ++i) {
    // Null entries are skipped in place rather than filtered out beforehand, because i must stay
    // equal to the panel's row number for the comparison with selected.
    if (!faces[i]) continue;
    auto path = QARHandle<QARPathElement>::Adopt(GivePathElementFrom(faces[i].get()));
    if (!path) continue;
    if (i == selected && *show == 1)
      hso->AddElement(path.get());
    else
      hso->RemoveElement(path.get());
  }
}

// ---------------------------------------------------------------------------------------------
// The panel
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRemoveFaceCom::RefreshSelectionMode() {
  // Both panels get the mode of GetSelectionMode, 1 to 3, worked out from the feature's present
  // contents. It has to be called after the lists have changed, not before.
  if (panel_) panel_->UpdatePanel(GetSelectionMode());
  if (vidWidget_) vidWidget_->UpdateVidPanel(GetSelectionMode());
}

// OK is offered with something to remove, with faces to keep when the feature computes edges, or
// with a complete limited face.
void QARPrtModifyRemoveFaceCom::UpdateOKSensitivity() {
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!removeFace) return;
  QARListValQARISpecObject_var toRemove;
  QARListValQARISpecObject_var toKeep;
  QARListValQARIPrtLimitedFace_var limited;
  removeFace->GetFacesToRemove(toRemove);
  removeFace->GetFacesToKeep(toKeep);
  removeFace->GetLimitedFaces(limited);
  // A limited face counts as complete once it has both its face and its limiting element. With
  // three limited faces, one of them still without a limiting element, complete is 2 and OK is
  // offered even if nothing else was picked.
  int complete = 0;
  for (int i = 1; i <= limited.Size(); ++i) {
    QARISpecObject_var face;
    QARISpecObject_var limiting;
    if (limited[i]) {
      limited[i]->GetFace(face);
      limited[i]->GetLimitingElement(limiting);
    }
    if (face && limiting) ++complete;
  }
  QARListPtrQARCell edges;
  removeFace->GetCells(2, edges);
  const bool ok = toRemove.Size() > 0 || (toKeep.Size() == 1 && edges.Size() > 0 && complete == 0) || complete > 0;
  // In contexts 1 and 4 the support is dropped once nothing is left that depends on it. This comes
  // before the panels are filled below, so that their support field, read again from the feature,
  // shows it gone.
  if ((context_ == 1 || context_ == 4) && toRemove.Size() == 0 && toKeep.Size() == 0 && complete == 0)
    removeFace->SetSupport(QARISpecObject_var());
  if (panel_) {
    panel_->SetSupportField(removeFace->GetSupport());
    panel_->SetOKSensitivity(ok ? QARDlgEnable : QARDlgDisable);
  }
  if (vidWidget_) vidWidget_->SetSupportField(removeFace->GetSupport());
  if (vidDialog_) vidDialog_->SetButtonEnableFlag(QARVidButtonOK, ok);
}

// Rewrites one list of whichever panel is open from the feature. The widget is served for kinds 1
// and 2 only; kind 3, the limited-face table, exists here for the classic panel, which also
// receives the row to make current.
void QARPrtModifyRemoveFaceCom::RefreshPanelList(int kind) {
  if (vidWidget_ && kind == 1) vidWidget_->SetObjectRemoveList();
  if (vidWidget_ && kind == 2) vidWidget_->SetObjectKeepList();
  if (!panel_) return;
  if (kind == 1)
    panel_->SetObjectRemoveList();
  else if (kind == 2)
    panel_->SetObjectKeepList();
  else if (kind == 3)
    panel_->UpdateLimitedFaceTable(LimitedFaces(), currentLimitedFaceRow_);
}

// Does nothing without a feature, so the panels are not asked to fill their lists from a null one.
void QARPrtModifyRemoveFaceCom::RefreshPanelLists() {
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!removeFace) return;
  for (int kind : {1, 2, 3}) RefreshPanelList(kind);
}

// ---------------------------------------------------------------------------------------------
// Elements taken out through the panel
// ---------------------------------------------------------------------------------------------
// Each element leaving is journaled, so that a replayed macro takes it out too.
void QARPrtModifyRemoveFaceCom::RemoveFaces(int list, const QARListValQARISpecObject_var& elements, bool clearing) {
  // Colours come off while the leaving elements are still in the feature's lists and go back on at
  // the end for those that remain. In the other order, the elements taken out would keep their
  // colour, as ColorizeSelection would no longer find them.
  ColorizeSelection(0);
  for (int i = elements.Size(); i >= 1; --i) TakeFaceOut(list, elements[i], true);
  // Taking out the last face or edge can change the selection mode, for example from 3 (edges) to
  // 1 (nothing to remove), so the panel is told after the removals.
  if (FaceEdgeMode()) RefreshSelectionMode();
  // The panel's own list is rewritten only when the whole list was cleared. For a partial removal
  // the lists on the panel are left to the caller.
  if (clearing && panel_) {
    if (list == 1)
      panel_->SetObjectRemoveList();
    else
      panel_->SetObjectKeepList();
  }
  if (clearing && vidWidget_) {
    if (list == 1)
      vidWidget_->EmptyRemoveFaceselector();
    else
      vidWidget_->EmptyKeepFaceselector();
  }
  // The clear agent is rearmed so that the clear button can trigger its transition again.
  RearmAgents({list == 1 ? removeClearAgent_ : keepClearAgent_});
  UpdateOKSensitivity();
  ColorizeSelection(1);
  ShowCheckView(0);
}

// Entry point for the panels, with clearing false. It answers true whatever was taken out, so the
// result doesn't tell whether a face was really in the list.
bool QARPrtModifyRemoveFaceCom::RemoveFacesFromRemoveList(const QARListValQARISpecObject_var& faces) {
  RemoveFaces(1, faces, false);
  return true;
}

bool QARPrtModifyRemoveFaceCom::RemoveFacesFromKeepList(const QARListValQARISpecObject_var& faces) {
  RemoveFaces(2, faces, false);
  return true;
}

// Reads the list into a local copy first, since RemoveFaces goes on to shorten the feature's own
// list. Without a feature the copy is empty and only the panels, the sensitivity and the colours
// are refreshed.
bool QARPrtModifyRemoveFaceCom::ClearRemoveFacesAction(void*) {
  QARListValQARISpecObject_var faces;
  if (const QARIRemoveFace_var removeFace = RemoveFace()) removeFace->GetFacesToRemove(faces);
  RemoveFaces(1, faces, true);
  return true;
}

// Same path as ClearRemoveFacesAction, for list 2.
bool QARPrtModifyRemoveFaceCom::ClearKeepFacesAction(void*) {
  QARListValQARISpecObject_var faces;
  if (const QARIRemoveFace_var removeFace = RemoveFace()) removeFace->GetFacesToKeep(faces);
  RemoveFaces(2, faces, true);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Limited faces
// ---------------------------------------------------------------------------------------------
QARListValQARIPrtLimitedFace_var QARPrtModifyRemoveFaceCom::LimitedFaces() const {
  // Gives an empty list when there is no feature, so callers can use Size() without testing for
  // one.
  QARListValQARIPrtLimitedFace_var limited;
  if (const QARIRemoveFace_var removeFace = RemoveFace()) removeFace->GetLimitedFaces(limited);
  return limited;
}

// The panel's selected row, or the row after the last limited face.
int QARPrtModifyRemoveFaceCom::LimitedFaceRow() const {
  // With three limited faces and nothing selected the result is 4, a row that doesn't exist yet.
  // Callers therefore compare it with LimitedFaces().Size() before they use it as an index. When
  // the widget is open, its selection is asked for after the classic panel's.
  int selected = panel_ ? panel_->GetSelectedPosition() : 0;
  if (vidWidget_) vidWidget_->GetSelectedPosition(selected);
  if (selected > 0) return selected;
  return LimitedFaces().Size() + 1;
}

// Entered when the user turns to the limiting faces. The pick agents are rearmed together, so that
// a value left by an earlier pick can't fire a transition later. A sub-command already waiting is
// kept: a second one is started only when limitedFaceCmd_ is null.
bool QARPrtModifyRemoveFaceCom::LimitingFaceAction(void*) {
  RearmAgents({limitingFaceAgent_, faceAgent_, removeAgent_, keepAgent_, propAgent_});
  if (panel_) panel_->ResetFocus();
  if (panel_ && IsNewLayout() && !limitedFaceCmd_) MakeTableLimitedFaceCommand();
  if (vidWidget_) {
    vidWidget_->ClearSelectRemoveFace();
    if (!limitedFaceCmd_) MakeWidgetLimitedFaceCommand();
  }
  return true;
}

// The sub-command runs over this one, which takes over again when it ends; the widget hides its
// remove-face half meanwhile.
void QARPrtModifyRemoveFaceCom::MakeWidgetLimitedFaceCommand() {
  // Needs vidWidget_ to be set, as both callers check. limitedFaceCmd_ is what keeps those callers
  // from starting another sub-command, until AwaitNextLimitedFace resets it.
  int created = 0;
  SetVidStatus(0);
  limitedFaceCmd_ =
      new QARPrtModifyLimitedFaceCom(created, feature_, context_, vidWidget_, vidDialog_, newUILevel_ ? 1 : 0);
  QARCommandSelector::Get().StartCommand(limitedFaceCmd_);
  vidWidget_->SetLimitedFaceCommand(limitedFaceCmd_);
}

// The counterpart for the classic panel in its new layout: panel_ must be set, and it stays open
// and is shared with the sub-command. The null limited face passed here means that none is being
// edited yet.
void QARPrtModifyRemoveFaceCom::MakeTableLimitedFaceCommand() {
  int created = 0;
  QARISpecObject_var none;
  limitedFaceCmd_ = new QARPrtModifyLimitedFaceCom(created, feature_, none, context_, panel_, newUILevel_ ? 1 : 0);
  // The sub-command runs over this one, which takes over again when it ends.
  QARCommandSelector::Get().StartCommand(limitedFaceCmd_);
  panel_->SetLimitedFaceCommand(limitedFaceCmd_);
}

// Starts a sub-command with no panel handed over, and doesn't record it in limitedFaceCmd_. Rows
// count from 1: with two limited faces, rows 1 and 2 open the existing ones, while 0 or 3 pass a
// null handle, for a limited face still to be made.
void QARPrtModifyRemoveFaceCom::StartLimitedFaceCommand(int row) {
  const QARListValQARIPrtLimitedFace_var limited = LimitedFaces();
  QARISpecObject_var limitedFace =
      row >= 1 && row <= limited.Size() ? QARISpecObject_var(limited[row].get()) : QARISpecObject_var();
  int created = 0;
  auto* command =
      new QARPrtModifyLimitedFaceCom(created, feature_, limitedFace, context_, nullptr, newUILevel_ ? 1 : 0);
  QARCommandSelector::Get().StartCommand(command);
}

bool QARPrtModifyRemoveFaceCom::CreateLimitedFaceAction(void*) {
  // Row 0 stands for no existing limited face; RefreshPanelList(3) later passes this value to the
  // table.
  currentLimitedFaceRow_ = 0;
  createLimitedFaceAgent_->InitializeAcquisition();
  if (panel_) {
    panel_->ClearSelectLimitedFaceList();
    panel_->ManageLimitingFaceArrow(1);
    // The old layout closes this command's panel before the sub-command starts, whereas the new
    // layout keeps the panel and shares it, and so needs just one waiting sub-command.
    if (!IsNewLayout()) {
      DeleteCurrentPanel();
      StartLimitedFaceCommand(0);
    } else if (!limitedFaceCmd_) {
      MakeTableLimitedFaceCommand();
    }
  }
  if (vidWidget_) {
    vidWidget_->ClearSelectRemoveFace();
    if (!limitedFaceCmd_) MakeWidgetLimitedFaceCommand();
  }
  UpdateOKSensitivity();
  return true;
}

// Editing through a separate sub-command belongs to the classic panel; with the widget the action
// just rearms its agent. A sub-command starts only for a row that exists: with two limited faces
// and nothing selected, LimitedFaceRow gives 3 and none is started.
bool QARPrtModifyRemoveFaceCom::EditLimitedFaceAction(void*) {
  if (panel_ && prt_limitingface_arrow != 0) panel_->ManageLimitingFaceArrow(1);
  editLimitedFaceAgent_->InitializeAcquisition();
  if (!panel_) return true;
  currentLimitedFaceRow_ = LimitedFaceRow();
  if (currentLimitedFaceRow_ == 0) return true;
  UncolourLimitedFaces();
  if (currentLimitedFaceRow_ <= LimitedFaces().Size()) StartLimitedFaceCommand(currentLimitedFaceRow_);
  return true;
}

// The sub-command is only forgotten here, not destroyed. The pointer must be null before the
// notification goes out, because the actions that start a sub-command do so only when it is.
void QARPrtModifyRemoveFaceCom::AwaitNextLimitedFace() {
  limitedFaceCmd_ = nullptr;
  SendNotification(this, new QARPrtCreateLimitiedFaceNotif());
}

bool QARPrtModifyRemoveFaceCom::RemoveLimitedFaceAction(void*) {
  removeLimitedFaceAgent_->InitializeAcquisition();
  int off = 0;
  int on = 1;
  // The highlight is taken off before the row goes, while the feature still gives the face its
  // path. It is put back afterwards for whatever row is then selected.
  if (prt_limitingface_arrow != 0) HighlightSelectedLimitedFace(&off);
  const int row = LimitedFaceRow();
  // When nothing is selected, the row is one past the last, so this test leaves the feature
  // untouched.
  if (row != 0 && row <= LimitedFaces().Size()) RemoveLimitedFaceAt(row);
  if (panel_) {
    if (prt_limitingface_arrow != 0) {
      HighlightSelectedLimitedFace(&on);
      panel_->ManageLimitingFaceArrow(1);
    }
    panel_->ResetFocus();
    if (IsNewLayout()) AwaitNextLimitedFace();
  }
  if (vidWidget_) {
    vidWidget_->ClearSelectRemoveFace();
    AwaitNextLimitedFace();
  }
  UpdateOKSensitivity();
  return true;
}

bool QARPrtModifyRemoveFaceCom::ClearLimitedFacesAction(void*) {
  clearLimitedFaceAgent_->InitializeAcquisition();
  int off = 0;
  if (prt_limitingface_arrow != 0) HighlightSelectedLimitedFace(&off);
  // Done before the loop below, since UncolourLimitedFaces reads the faces from the feature and
  // would find none afterwards.
  UncolourLimitedFaces();
  const int count = LimitedFaces().Size();
  if (const QARIRemoveFace_var removeFace = RemoveFace()) {
    // Row 1 is removed count times, as the rows behind it move up after each removal. Three
    // limited faces give three removals of row 1. The count is taken before the loop, so it
    // doesn't shrink with the list.
    for (int i = 0; i < count; ++i) removeFace->RemoveLimitedFace(1);
    RefreshPanelList(3);
  }
  if (panel_) {
    if (prt_limitingface_arrow != 0) panel_->ManageLimitingFaceArrow(1);
    panel_->ResetFocus();
    // The panel's rows are cleared before the next sub-command is asked for, so that the new one
    // starts on an empty table.
    if (IsNewLayout()) {
      panel_->ClearAllLimitedFaceCB();
      AwaitNextLimitedFace();
    }
  }
  if (vidWidget_) {
    vidWidget_->ClearSelectRemoveFace();
    vidWidget_->ClearAllLimitedFace();
    AwaitNextLimitedFace();
  }
  UpdateOKSensitivity();
  return true;
}

// Flips the selected limited face: a panel orientation of 1 becomes -1, and anything else becomes
// 1. The position comes from the classic panel, so with no panel it is 0 and nothing changes. The
// arrow is redrawn after the feature has its new orientation.
bool QARPrtModifyRemoveFaceCom::ReverseArrowAction(void*) {
  const QARListValQARIPrtLimitedFace_var limited = LimitedFaces();
  const int position = panel_ ? panel_->GetSelectedPosition() : 0;
  reverseArrowAgent_->InitializeAcquisition();
  if (position < 1 || position > limited.Size() || !limited[position]) return true;
  const int orientation = panel_ ? panel_->GetLimitingFaceOrientation() : 1;
  limited[position]->SetOrientation(orientation == 1 ? -1 : 1);
  if (panel_) panel_->ManageLimitingFaceArrow(1);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Error marks
// ---------------------------------------------------------------------------------------------
// After a failed update each element in error is marked with its number; elements that no
// longer resolve leave the feature.
void QARPrtModifyRemoveFaceCom::ShowUpdateErrors() {
  // Goes on only if the feature's last update is in error; otherwise the earlier error elements
  // and marks are left alone.
  const QARIRemoveFace_var removeFace = RemoveFace();
  const QARIUpdateError_var update(feature_.get());
  if (!removeFace || !update || !update->IsInError()) return;
  errorElements_.clear();
  QARListPtrQARCell cells;
  removeFace->GetCellsInError(cells);
  for (int i = 1; i <= cells.Size(); ++i)
    if (const QARIBRepAccess_var access = QARBRepDecode(GetPart(), cells[i])) errorElements_.emplace_back(access.get());
  auto [toRemove, toKeep, limited] = ReadRemoveFaceLists(removeFace);
  // Each list is cleaned, whatever the others gave.
  const bool removedToRemove = RemoveOutdatedElements(toRemove, 1) == 0;
  // Each result is kept in its own variable because joining the three calls directly with || would
  // stop at the first one that removed something and leave the later lists uncleaned.
  const bool removedToKeep = RemoveOutdatedElements(toKeep, 2) == 0;
  const bool removedLimited = RemoveOutdatedElements(limited, 3) == 0;
  const bool removed = removedToRemove || removedToKeep || removedLimited;
  if (removed) {
    auto* error = new QARPrtRemoveFaceInputError(0x20006, "PrtRemoveFaceInp6", "QARPrtErrorMsg");
    const QARUnicodeString values[3] = {QARUnicodeString(std::to_string(toRemove.Size())),
                                        QARUnicodeString(std::to_string(toKeep.Size())),
                                        QARUnicodeString(std::to_string(limited.Size()))};
    error->SetNLSParameters(3, values);
    ManageError(error);
  }
  // Marks are numbered from 1 in the order of errorElements_, so element 0 gets mark 1.
  for (size_t i = 0; i < errorElements_.size(); ++i) {
    const QARIFeaturize_var featurize(errorElements_[i].get());
    QARISpecObject_var featurized;
    if (featurize) QARXHContext::Guard([&] { featurized = featurize->Featurize(); });
    if (featurized) ShowErrorMark(featurized, static_cast<int>(i) + 1);
  }
  if (panel_ && prt_ui_modification != 0) panel_->HideAll3DLabels();
}

void QARPrtModifyRemoveFaceCom::ShowErrorMark(const QARISpecObject_var& element, int index) {
  if (!element || index < 1) return;
  // A mark already standing at this position is reused and given the new element. Otherwise a new
  // one is made and its activation callback subscribed.
  const bool reused = index <= static_cast<int>(errorMarks_.size()) && errorMarks_[index - 1];
  QARZVNUIRep* mark = reused ? errorMarks_[index - 1] : new QARZVNUIRep(this);
  const QARUnicodeString message =
      QARMsgCatalog::BuildMessage(kCatalog, GetSelectionMode() == 3 && FaceEdgeMode() ? "ErrorEdge" : "ErrorFace");
  if (!reused) {
    QARFeatureIndicatorRecord record;
    MakeFeatureIndicatorStyle(record, kQARFeatureIndicatorInformation);
    mark->AppendFeatureIndicator(element, message, record, nullptr, 0, 0);
    AddAnalyseNotificationCB(mark, QARZVNUIRep::GetActivateNotificationName(),
                             &QARPrtModifyRemoveFaceCom::ErrorMarkActivatedCB, nullptr);
    // A new mark fills an empty slot if its index has one, or else goes at the end: with two marks
    // present, index 3 is appended and lands in slot 2.
    if (index <= static_cast<int>(errorMarks_.size()))
      errorMarks_[index - 1] = mark;
    else
      errorMarks_.push_back(mark);
  }
  mark->SetFirstText(1, QARUnicodeString((reused ? std::string() : message.str()) + std::to_string(index)));
  mark->SetReferenceSpec(1, element);
}

// A clicked mark goes and its face is picked again in the faces to remove, as a pick there would.
void QARPrtModifyRemoveFaceCom::ErrorMarkActivatedCB(QARCommand* sender, QARNotification*, void*) {
  auto* mark = dynamic_cast<QARZVNUIRep*>(sender);
  // The element is copied out before the mark is removed, and the loop ends there, because
  // RemoveErrorMark erases from the vector being walked. When no element belongs to the mark,
  // picked stays null and the callback ends without a pick.
  QARBaseUnknown_var picked;
  for (size_t i = 0; i < errorMarks_.size(); ++i) {
    if (errorMarks_[i] != mark) continue;
    if (i < errorElements_.size()) picked = errorElements_[i];
    RemoveErrorMark(static_cast<int>(i) + 1);
    break;
  }
  auto path = QARHandle<QARPathElement>::Adopt(picked ? GivePathElementFrom(picked.get()) : nullptr);
  if (!path) return;
  if (QARHSO* hso = GetHSO()) hso->AddElement(path.get());
  ToggleFace(1, path.get(), false);
}

// The error element and its mark that stand on the same cells as element.
bool QARPrtModifyRemoveFaceCom::RemoveErrorMarkOfElement(const QARISpecObject_var& element) {
  // Elements are compared through their cells, as a picked feature and an error element can be
  // different objects standing on the same face or edge.
  const std::vector<QARCell*> cells = DesignatedCells(element.get());
  for (size_t i = 0; i < errorElements_.size(); ++i) {
    const QARIBRepAccess_var access(errorElements_[i].get());
    if (!access || std::find(cells.begin(), cells.end(), access->GetCell()) == cells.end()) continue;
    // The colour is removed while the handle is still in the vector. Element and mark then leave
    // at the same position, which keeps the two vectors in step: a match at i = 1 removes mark 2.
    ShowTemporaryColour(errorElements_[i].get(), nullptr);
    errorElements_.erase(errorElements_.begin() + static_cast<std::ptrdiff_t>(i));
    RemoveErrorMark(static_cast<int>(i) + 1);
    return true;
  }
  return false;
}

// index counts from 1, and one out of range is ignored. Later marks move down by one place, so a
// caller removing several must work from the end.
void QARPrtModifyRemoveFaceCom::RemoveErrorMark(int index) {
  if (index < 1 || index > static_cast<int>(errorMarks_.size())) return;
  if (QARZVNUIRep* mark = errorMarks_[index - 1]) {
    // The callback is unsubscribed before the mark goes. Destruction is delayed because this can
    // run inside the mark's own activation, from ErrorMarkActivatedCB, where deleting it at once
    // would destroy the sender of the notification being handled.
    RemoveAnalyseNotificationCB(mark, QARZVNUIRep::GetActivateNotificationName(), nullptr);
    mark->RequestDelayedDestruction();
  }
  errorMarks_.erase(errorMarks_.begin() + index - 1);
  // The panels' labels are set up again only when the last mark has gone.
  if (!errorMarks_.empty() || prt_ui_modification == 0) return;
  if (panel_) panel_->InitLabels();
  if (vidWidget_) vidWidget_->InitLabels();
}

void QARPrtModifyRemoveFaceCom::RemoveAllErrorMarks() {
  // Runs from the last mark to the first, so that erasing one doesn't shift those still to be
  // removed.
  for (int i = static_cast<int>(errorMarks_.size()); i >= 1; --i) RemoveErrorMark(i);
  for (const QARBaseUnknown_var& element : errorElements_) ShowTemporaryColour(element.get(), nullptr);
  errorElements_.clear();
}

// Each element that no longer resolves leaves its list; a limited face leaves by its own row.
int QARPrtModifyRemoveFaceCom::RemoveOutdatedElements(const QARListValQARISpecObject_var& list, int kind) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  // The result is 0 when at least one element left the list. It is E_FAIL when there was nothing
  // to take out, so here it doesn't mean that something went wrong.
  if (!removeFace || list.Size() == 0) return E_FAIL;
  int removed = 0;
  // Walked backwards because a limited face is removed by row. If rows 2 and 4 no longer resolve,
  // 4 goes first and 2 is still row 2; forwards, removing 2 would turn 4 into 3.
  for (int i = list.Size(); i >= 1; --i) {
    if (RemoveFaceElementResolves(list[i])) continue;
    if (kind == 1)
      removeFace->RemoveFaceToRemove(list[i]);
    else if (kind == 2)
      removeFace->RemoveFaceToKeep(list[i]);
    else
      removeFace->RemoveLimitedFace(i);
    ++removed;
  }
  return removed > 0 ? 0 : E_FAIL;
}

// The faces that no longer resolved when the command started: the user keeps them until OK.
void QARPrtModifyRemoveFaceCom::RemoveUnresolvedFaces() {
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!removeFace) return;
  // unresolved_[0] holds elements to remove and unresolved_[1] faces to keep. A removal is
  // journaled only if the feature accepted it, so a replay doesn't repeat one that never happened.
  for (int i = 1; i <= unresolved_[0].Size(); ++i) {
    if (!errorElements_.empty()) RemoveErrorMarkOfElement(unresolved_[0][i]);
    if (SUCCEEDED(removeFace->RemoveFaceToRemove(unresolved_[0][i]))) Journal("remove_RemoveFace", unresolved_[0][i]);
  }
  for (int i = 1; i <= unresolved_[1].Size(); ++i) {
    if (!errorElements_.empty()) RemoveErrorMarkOfElement(unresolved_[1][i]);
    if (SUCCEEDED(removeFace->RemoveFaceToKeep(unresolved_[1][i]))) Journal("remove_KeepFace", unresolved_[1][i]);
  }
  // Emptied so that a second OK, after a failed update has left the command open, doesn't take the
  // same elements out again.
  unresolved_[0] = QARListValQARISpecObject_var();
  unresolved_[1] = QARListValQARISpecObject_var();
}

// ---------------------------------------------------------------------------------------------
// OK, the update and Cancel
// ---------------------------------------------------------------------------------------------
// After a failed update in creation the user may extract the geometry (the feature deactivated)
// or keep editing: the marks show what failed. The answer OK gives is that of the run that
// decided, so that a failure is never reported as a success.
bool QARPrtModifyRemoveFaceCom::OkAction(void* data) {
  // The order matters: unresolved elements leave first, so that the context and the limited faces
  // are journaled from the feature as it will be updated.
  ColorizeSelection(0);
  RemoveUnresolvedFaces();
  JournalRemoveFaceContext(feature_);
  // Also journaled when the feature had limited faces at the start and has none now; otherwise a
  // replay would keep those the user removed.
  if (limitedAtStart_ > 0 || LimitedFaces().Size() > 0) JournalLimitedFaces(feature_);
  if (prt_removeface_enhancement == 0 || created_ == 0) {
    // The user is told why the update failed and the command stays.
    const bool result = QARPrtPanelCmd::OkAction(data);
    if (const QARIUpdateError_var update{feature_.get()}; update && update->IsInError()) {
      ShowUpdateError();
      ColorizeSelection(1);
    }
    return result;
  }
  bool result = QARPrtPanelCmd::OkAction(data);
  // interrupted_ is what the last RunUpdate recorded. After an interrupted update the selection
  // colours, taken off at the top, are put back.
  if (interrupted_) ColorizeSelection(1);
  RemoveAllErrorMarks();
  const QARIUpdateError_var update(feature_.get());
  if (!update || !update->IsInError()) return result;
  QARUnicodeString message = QARMsgCatalog::BuildMessage(kCatalog, "Extract");
  // The error's own diagnostic, if it has one, goes on a line above the question; with an empty
  // diagnostic the question stands alone.
  if (QARMfErrUpdate* error = update->GetCurrentError(); error && !error->GetDiagnostic().str().empty())
    message = QARUnicodeString(error->GetDiagnostic().str() + "\n" + message.str());
  if (ManageErrorMessageYesNo("Extract Geometry", message) == 3) {
    // The error is cleared before the feature is kept deactivated, and the base OK then runs again
    // without it.
    update->ResetUpdateError();
    ExtractedGeometrySet::KeepDeactivated(feature_);
  } else {
    ShowUpdateErrors();
    ColorizeSelection(1);
  }
  result = QARPrtPanelCmd::OkAction(data);
  return result;
}

// The interruption state is read right after the base run and kept for OkAction, which uses it to
// decide whether to colour the selection again.
int QARPrtModifyRemoveFaceCom::RunUpdate(QARISpecObject_var feature, int mode, int flag) {
  const int result = QARPrtPanelCmd::RunUpdate(feature, mode, flag);
  interrupted_ = IsUpdateInterrupted();
  return result;
}

QARStatusChangeRC QARPrtModifyRemoveFaceCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  // Null when the notification is of another kind; the graphic properties are then not restored
  // and no undo is asked for, but the rest of the cleaning up still runs.
  auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
  if (GetMode() == 0 && (context_ == 1 || context_ == 4) && cancel && cancel->GetType() != 2)
    RestoreGraphicProperties(feature_);
  // Colours and the check view are cleared while feature_ is still set, since ColorizeSelection
  // returns at once without it. The panels then lose the feature too, so that they don't go on
  // reading it.
  ColorizeSelection(0);
  ShowCheckView(1);
  feature_ = nullptr;
  if (panel_) panel_->SetFeature(QARISpecObject_var());
  if (vidDialog_) vidDialog_->SetFeature(QARISpecObject_var());
  EmptyISO();
  RemoveIndicators();
  if (panel_ && prt_limitingface_arrow != 0) panel_->ManageLimitingFaceArrow(0);
  if (cancel && cancel->GetType() == 1) ExecuteUndoAtEnd();
  // This can come after feature_ is reset, because the marks and their elements are held by the
  // command itself.
  RemoveAllErrorMarks();
  return QARPrtModifyCmd::Cancel(cmd, notification);
}
