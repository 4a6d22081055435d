// The remove-face command's picks: the selection mode, the checks that refuse a face or an edge,
// the toggling of a face or an edge in the feature's lists with its journal entry, the selection
// made before the command, the support taken from the first pick, and the propagations.
#include "framework/commands/OneElementList.h"
#include "framework/commands/PickedElementPosition.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dlgmenus.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "removeface/command/QARPrtModifyRemoveFaceCom.h"
#include "removeface/command/RemoveFaceElements.h"
#include "removeface/journal/QARIPrtRemoveFaceAuto.h"
#include "removeface/panels/QARPrtCreateRemoveFacePanel.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVidWidget.h"
#include "thickening/PickedProducer.h"

namespace {

// A null path gives a null result, so callers test only what comes back. The same call serves as a
// type test, as in CheckFacePicked, and as the way to get the object to featurize.
QARBaseUnknown_var Found(QARPathElement* path, const char* type) {
  return QARBaseUnknown_var::Adopt(path ? path->SearchObject(type) : nullptr);
}

// The feature-level element of a face or edge, featurized on reference; null when the element
// cannot be featurized or its featurization fails.
QARISpecObject_var FeaturizedOn(QARBaseUnknown* element, const QARISpecObject_var& reference) {
  const QARIFeaturize_var featurize(element);
  QARISpecObject_var featurized;
  // A FeaturizeR that fails inside the guard leaves featurized null, which callers take as
  // "nothing to add".
  if (featurize) QARXHContext::Guard([&] { featurized = featurize->FeaturizeR(reference); });
  return featurized;
}

// The position (from 1) of the element of list that path designates, 0 when none does; rows of a
// limited face still without its face are passed over.
int PositionIn(const QARListValQARISpecObject_var& list, QARPathElement* path, QARBaseUnknown* picked) {
  // The loop counts from 1 and null rows still use up a number, so the result is a row of the list
  // as passed. With rows {null, F}, a pick on F gives 2, not 1.
  for (int i = 1; i <= list.Size(); ++i) {
    if (!list[i]) continue;
    // Each element is tested in a list of its own, so the only question is whether the answer is
    // 1, and i stays the row number.
    QARListValQARISpecObject_var one = OneElementList(list[i]);
    if (PickedElementPosition(one, path, picked) == 1) return i;
  }
  return 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The selection mode
// ---------------------------------------------------------------------------------------------
int QARPrtModifyRemoveFaceCom::GetSelectionMode() const {
  // Returns 3 when the first element to remove designates an edge and 2 when it designates a face.
  // Without a usable first element it returns 2 if there are faces to keep or to limit, and 1
  // otherwise, as it does without a feature.
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!removeFace) return 1;
  QARListValQARISpecObject_var toRemove;
  removeFace->GetFacesToRemove(toRemove);
  if (toRemove.Size() > 0) {
    // Only the first element to remove is looked at, and only its first cell. An element that
    // designates no cell falls through to the test on the other two lists.
    const std::vector<QARCell*> cells = DesignatedCells(toRemove[1].get());
    if (!cells.empty()) return dynamic_cast<QAREdge*>(cells.front()) ? 3 : 2;
  }
  QARListValQARISpecObject_var toKeep;
  QARListValQARISpecObject_var limited;
  removeFace->GetFacesToKeep(toKeep);
  removeFace->GetLimitedFaceFaces(limited);
  return toKeep.Size() > 0 || limited.Size() > 0 ? 2 : 1;
}

// ---------------------------------------------------------------------------------------------
// Checks
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRemoveFaceCom::RefusePick(QARPathElement* path, int code, const char* key) {
  // The refused element leaves the highlighted set before the error is raised. Without an HSO or a
  // path, the error is still raised.
  if (QARHSO* hso = GetHSO(); hso && path) hso->RemoveElement(path);
  // Code 0x20007 gives a fillet error only in context 0. The same code in context 1 or 4, as
  // CheckEdgePicked sends it, gives a remove-face error.
  if (code == 0x20007 && context_ == 0)
    ManageError(new QARPrtFilletInputError(code, key, "QARPrtErrorMsg"));
  else
    ManageError(new QARPrtRemoveFaceInputError(code, key, "QARPrtErrorMsg"));
}

const char* QARPrtModifyRemoveFaceCom::FaceRefusalKey() const {
  return context_ == 0 ? "PrtFilletInp7" : "PrtRemoveFaceInp1";
}

// The first pick of a feature without a support gives it the body it lies on.
void QARPrtModifyRemoveFaceCom::TakeSupportFrom(QARPathElement* path) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  // A support already set is left alone, so only the first pick can choose it; later picks are
  // measured against it by CheckOnSupport.
  if ((context_ == 1 || context_ == 4) && removeFace && !removeFace->GetSupport()) SetSupportFromElement(path);
  // SetSupportFromElement may have changed the feature's context, so the command's copy is read
  // again here. Callers rely on this and test context_ only after this call.
  if (removeFace) context_ = removeFace->GetContext();
}

// The support is the spec object that owns the picked cell. With no feature or no owner it fails
// before changing anything. A volume moves the feature to context 4 and another shape to context
// 1; an owner that is neither leaves the context as it was.
HRESULT QARPrtModifyRemoveFaceCom::SetSupportFromElement(QARPathElement* path) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  const QARIBRepAccess_var access = PickedAccess(path);
  const QARISpecObject_var owner = access ? access->GetSpecObject() : QARISpecObject_var();
  if (!removeFace || !owner) return E_FAIL;
  removeFace->SetSupport(owner);
  if (FeatureIsVolume(owner.get()))
    removeFace->SetContext(4);
  else if (const QARIMf3DBehavior_var shape{owner.get()}; shape && SUCCEEDED(shape->IsAShape()))
    removeFace->SetContext(1);
  return S_OK;
}

// The pick is on the support when the spec object behind it is the very same object, compared by
// pointer. Without access or without a support it fails, so TakeSupportFrom has to run first for a
// new feature.
HRESULT QARPrtModifyRemoveFaceCom::CheckOnSupport(QARPathElement* path) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  const QARIBRepAccess_var access = PickedAccess(path);
  const QARISpecObject_var support = removeFace ? removeFace->GetSupport() : QARISpecObject_var();
  if (!access || !support) return E_FAIL;
  return access->GetSpecObject().get() == support.get() ? S_OK : E_FAIL;
}

// In context 0 the feature itself judges the face; in contexts 1 and 4 the face must lie on the
// support. Any other context refuses it.
bool QARPrtModifyRemoveFaceCom::AcceptsFace(QARPathElement* path) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!removeFace) return false;
  if (context_ == 0) return removeFace->AcceptsFace(path) != 0;
  if (context_ == 1 || context_ == 4) return SUCCEEDED(CheckOnSupport(path));
  return false;
}

// The featurized face or edge, on the feature's input in the part context, on its support else.
QARISpecObject_var QARPrtModifyRemoveFaceCom::FeaturizeFace(QARPathElement* path) {
  const QARBaseUnknown_var surface = Found(path, QARIRSur::ClassName());
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!surface || !removeFace) return QARISpecObject_var();
  QARISpecObject_var reference;
  if (context_ == 0) {
    reference = InputShapeOf(feature_.get());
  } else if (context_ == 1 || context_ == 4) {
    // TakeSupportFrom has run before this for a picked face, so the support is the one the face
    // was checked against.
    reference = removeFace->GetSupport();
  } else {
    return QARISpecObject_var();
  }
  return FeaturizedOn(surface.get(), reference);
}

QARISpecObject_var QARPrtModifyRemoveFaceCom::FeaturizeEdge(QARPathElement* path) {
  const QARBaseUnknown_var edge = Found(path, QARIREdge::ClassName());
  const QARIRemoveFace_var removeFace = RemoveFace();
  // Edges are featurized in context 1 only; elsewhere the result is null and ToggleEdge adds
  // nothing.
  if (!edge || !removeFace || context_ != 1) return QARISpecObject_var();
  return FeaturizedOn(edge.get(), removeFace->GetSupport());
}

void QARPrtModifyRemoveFaceCom::Journal(const char* method, const QARISpecObject_var& element) {
  // The method is chosen by its name, and a name outside the four below is dropped silently. A new
  // journal entry therefore needs its own branch here as well as at the caller.
  const QARIPrtRemoveFaceAuto_var automation(feature_.get());
  if (!automation || !element) return;
  const std::string name(method);
  if (name == "put_RemoveFace")
    automation->put_RemoveFace(element);
  else if (name == "put_KeepFace")
    automation->put_KeepFace(element);
  else if (name == "remove_RemoveFace")
    automation->remove_RemoveFace(element);
  else if (name == "remove_KeepFace")
    automation->remove_KeepFace(element);
}

// ---------------------------------------------------------------------------------------------
// Faces
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRemoveFaceCom::CheckFacePicked(int list) {
  // Handles a pick made for the list given, 1 to remove or 2 to keep. A pick without a surface is
  // ignored without an error; a surface that AcceptsFace turns down is refused with the code and
  // key of the context.
  QARPathElement* path = faceAgent_ ? faceAgent_->GetValue() : nullptr;
  if (!path || !Found(path, QARIRSur::ClassName())) return;
  // This must come before AcceptsFace: on a new feature there is no support yet, and
  // CheckOnSupport would refuse the very first face.
  TakeSupportFrom(path);
  if (AcceptsFace(path))
    ToggleFace(list, path, false);
  else if (context_ == 0 || context_ == 1 || context_ == 4)
    RefusePick(path, context_ == 0 ? 0x20007 : 0x20001, FaceRefusalKey());
}

bool QARPrtModifyRemoveFaceCom::KeepEdgesApply() const {
  return prt_removeedge_keepedges == 1 && keepEdgesLevel_ && context_ == 1;
}

// With keep edges offered, a feature left without element to remove keeps no edge.
void QARPrtModifyRemoveFaceCom::ResetKeepEdgesWhenEmpty() {
  const QARIRemoveFace_var removeFace = RemoveFace();
  int keep = 0;
  // Nothing is written when keep edges does not apply or its value cannot be read.
  if (!removeFace || !KeepEdgesApply() || FAILED(removeFace->GetKeepEdges(keep))) return;
  QARListValQARISpecObject_var toRemove;
  removeFace->GetFacesToRemove(toRemove);
  if (toRemove.Size() == 0) removeFace->SetKeepEdges(0);
}

// An element leaves its list (1 to remove, 2 to keep): its error mark goes, the panel drops it
// and, when asked, the journal tells it.
void QARPrtModifyRemoveFaceCom::TakeFaceOut(int list, const QARISpecObject_var& element, bool journal) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!removeFace || !element) return;
  // The mark is looked up by element, so this is done while the element is still in the feature's
  // list.
  if (!errorElements_.empty()) RemoveErrorMarkOfElement(element);
  if (list == 1) {
    removeFace->RemoveFaceToRemove(element);
    // Must follow the removal, because it counts what is left in the list: taking out the last of
    // one element gives size 0 and resets keep edges.
    ResetKeepEdgesWhenEmpty();
    if (panel_) panel_->DelElemObjectRemoveList(element);
    if (journal) Journal("remove_RemoveFace", element);
    if (vidWidget_) vidWidget_->DelElemObjectRemoveList(element);
  } else {
    removeFace->RemoveFaceToKeep(element);
    if (panel_) panel_->DelElemObjectKeepList(element);
    if (journal) Journal("remove_KeepFace", element);
    if (vidWidget_) vidWidget_->DelElemObjectKeepList(element);
  }
}

// A face marked for replacement leaves its list before the new one joins; true when one left.
bool QARPrtModifyRemoveFaceCom::ReplaceMarkedFaces() {
  // Read before the two marks are cleared below, since the caller needs to know whether to rebuild
  // a whole list or add a single row.
  const bool marked = faceToReplaceInRemoveList_ || faceToReplaceInKeepList_;
  if (faceToReplaceInRemoveList_) {
    TakeFaceOut(1, QARISpecObject_var(faceToReplaceInRemoveList_.get()), true);
    // The mark is cleared once used, so the next pick adds a face instead of replacing again.
    faceToReplaceInRemoveList_ = nullptr;
  }
  if (faceToReplaceInKeepList_) {
    TakeFaceOut(2, QARISpecObject_var(faceToReplaceInKeepList_.get()), true);
    faceToReplaceInKeepList_ = nullptr;
  }
  return marked;
}

// Picking a listed face takes it out; picking an unlisted one adds it to the given list. The list
// argument counts only for adding: with list 1, a pick on a face already kept takes it off the
// keep list and does not move it to the remove list. With quiet, the remove list's display is left
// for the caller to refresh.
void QARPrtModifyRemoveFaceCom::ToggleFace(int list, QARPathElement* path, bool quiet) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  const QARBaseUnknown_var surface = Found(path, QARIRSur::ClassName());
  if (!removeFace || !surface) return;
  // The lists change between ColorizeSelection(0) here and ColorizeSelection(1) at the end, the
  // same bracket as in the edge and propagation methods.
  ColorizeSelection(0);
  auto [toRemove, toKeep, limited] = ReadRemoveFaceLists(removeFace);
  toRemove = RemoveFaceResolvedElements(toRemove);
  toKeep = RemoveFaceResolvedElements(toKeep);
  // Positions are taken in the resolved lists, so the element must be read back from these same
  // lists and not from the feature's own.
  const int removePosition = PositionIn(toRemove, path, surface.get());
  const int keepPosition = PositionIn(toKeep, path, surface.get());
  // The limited list is searched as read, without resolving, because its position is used as a row
  // number of the feature in RemoveLimitedFaceAt.
  const int limitedPosition = PositionIn(limited, path, surface.get());
  // A limited face goes first when its selection is enabled. With prt_limitface_selection at 0, a
  // face that is only limited matches no branch and the lists stay as they are.
  if (prt_limitface_selection != 0 && limitedPosition != 0) {
    RemoveLimitedFaceAt(limitedPosition);
  } else if (keepPosition == 0 && removePosition != 0) {
    TakeFaceOut(1, toRemove[removePosition], true);
  } else if (keepPosition == 0 && removePosition == 0 && limitedPosition == 0) {
    // Reached only when the face is in none of the three lists, so a marked face is replaced by a
    // new one and not by one already listed.
    const bool replaced = ReplaceMarkedFaces();
    if (const QARISpecObject_var face = FeaturizeFace(path)) {
      if (list == 1) {
        QARXHContext::Guard([&] { removeFace->AddFaceToRemove(face); });
        // CheckPreselection passes quiet and refreshes the panel and the widget once after its
        // loop, instead of once for each face.
        if (!quiet && panel_) panel_->SetObjectRemoveList();
        Journal("put_RemoveFace", face);
        // A replacement both removes and adds, so the widget reloads its whole list; a plain
        // addition only appends the new row.
        if (!quiet && vidWidget_ && replaced) vidWidget_->SetObjectRemoveList();
        if (!quiet && vidWidget_ && !replaced) vidWidget_->AddObjectInRemoveList(face);
      } else {
        removeFace->AddFaceToKeep(face);
        if (panel_) panel_->SetObjectKeepList();
        Journal("put_KeepFace", face);
        if (vidWidget_ && replaced) vidWidget_->SetObjectKeepList();
        if (vidWidget_ && !replaced) vidWidget_->AddObjectInKeepList(face);
      }
    }
  } else if (removePosition == 0 && keepPosition != 0) {
    TakeFaceOut(2, toKeep[keepPosition], true);
  }
  // The first face added or the last one removed can change what GetSelectionMode returns.
  if (FaceEdgeMode()) RefreshSelectionMode();
  UpdateOKSensitivity();
  ShowCheckView(0);
  ColorizeSelection(1);
}

// Row counts from 1 in the feature's list of limited faces, including rows still without a face,
// which is how PositionIn counts them.
void QARPrtModifyRemoveFaceCom::RemoveLimitedFaceAt(int row) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!removeFace) return;
  QARListValQARISpecObject_var faces;
  removeFace->GetLimitedFaceFaces(faces);
  // The face is read before the row is removed, as later rows would then answer to its number. The
  // range test guards that read, and the arrow is handled only when an error mark was really taken
  // off.
  if (row >= 1 && row <= faces.Size() && !errorElements_.empty() && RemoveErrorMarkOfElement(faces[row]) && panel_ &&
      prt_limitingface_arrow != 0)
    panel_->ManageLimitingFaceArrow(1);
  // Done while the row is still in the feature, before the removal below changes the list.
  UncolourLimitedFaces();
  removeFace->RemoveLimitedFace(row);
  RefreshPanelList(3);
}

// ---------------------------------------------------------------------------------------------
// Edges
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRemoveFaceCom::CheckEdgePicked() {
  QARPathElement* path = edgeAgent_ ? edgeAgent_->GetValue() : nullptr;
  if (!path || !Found(path, QARIREdge::ClassName())) return;
  // The first pick may turn context 1 into 4, when the edge lies on a volume. The test below then
  // fails and the edge is refused, although the support has been set.
  TakeSupportFrom(path);
  if (context_ == 1 && SUCCEEDED(CheckOnSupport(path))) {
    ToggleEdge(path);
    return;
  }
  if (context_ == 0)
    RefusePick(path, 0x20007, "PrtFilletInp7");
  else if (context_ == 1 || context_ == 4)
    RefusePick(path, 0x20007, "PrtRemoveFaceInp7");
}

// A listed edge picked again leaves the list; a new one joins it.
void QARPrtModifyRemoveFaceCom::ToggleEdge(QARPathElement* path) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!removeFace) return;
  // Edges share the list of faces to remove: the same getter, the same AddFaceToRemove and the
  // same put_RemoveFace journal entry serve both.
  ColorizeSelection(0);
  QARListValQARISpecObject_var toRemove;
  removeFace->GetFacesToRemove(toRemove);
  toRemove = RemoveFaceResolvedElements(toRemove);
  const QARBaseUnknown_var edge = Found(path, QARIREdge::ClassName());
  if (const int position = PositionIn(toRemove, path, edge.get())) {
    TakeFaceOut(1, toRemove[position], true);
  } else {
    // Only the mark of the remove list matters here, since edges do not go to the keep list.
    if (faceToReplaceInRemoveList_) {
      TakeFaceOut(1, QARISpecObject_var(faceToReplaceInRemoveList_.get()), true);
      faceToReplaceInRemoveList_ = nullptr;
    }
    if (const QARISpecObject_var featurized = FeaturizeEdge(path)) {
      removeFace->AddFaceToRemove(featurized);
      if (panel_) {
        panel_->SetObjectRemoveList();
        // The check box can appear with the first edge; ResetKeepEdgesWhenEmpty clears the value
        // when the last element leaves.
        if (KeepEdgesApply()) panel_->SetKeepEdgesCheckBoxVisibility(true);
      }
      Journal("put_RemoveFace", featurized);
      if (vidWidget_) {
        vidWidget_->SetObjectRemoveList();
        if (KeepEdgesApply()) vidWidget_->SetKeepEdgesCheckBoxVisibility(true);
      }
      ShowFeatureIcon(true);
    }
  }
  RefreshSelectionMode();
  UpdateOKSensitivity();
  ColorizeSelection(1);
}

// ---------------------------------------------------------------------------------------------
// The selection made before the command
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRemoveFaceCom::CheckPreselection() {
  QARCSO* cso = GetCSO();
  if (!GetEditor() || !cso || !RemoveFace()) return;
  int faces = 0;
  int edges = 0;
  bool errorShown = false;
  auto refuse = [&](QARPathElement* path, int code, const char* key) {
    // One message is enough for the whole selection; later refused elements are skipped silently.
    if (errorShown) return;
    RefusePick(path, code, key);
    errorShown = true;
  };
  for (int i = 1; i <= cso->GetSize(); ++i) {
    auto* path = dynamic_cast<QARPathElement*>(cso->GetElement(i));
    if (!path) continue;
    const bool face = static_cast<bool>(Found(path, QARIRSur::ClassName()));
    // A path that yields a surface counts as a face even if it would also yield an edge.
    const bool edge = !face && static_cast<bool>(Found(path, QARIREdge::ClassName()));
    if (face) {
      // Only accepted edges are counted, so an edge refused earlier does not keep faces out.
      if (FaceEdgeMode() && edges > 0) {
        if (context_ == 1) refuse(path, 0x20009, "PrtRemoveFaceInp9");
        continue;
      }
      TakeSupportFrom(path);
      if (AcceptsFace(path)) {
        ToggleFace(1, path, true);
        ++faces;
      } else if (FaceEdgeMode()) {
        refuse(path, context_ == 0 ? 0x20007 : 0x20001, FaceRefusalKey());
      }
    } else if (edge && FaceEdgeMode()) {
      if (faces > 0) {
        if (context_ == 1) refuse(path, 0x20009, "PrtRemoveFaceInp9");
        continue;
      }
      TakeSupportFrom(path);
      if (context_ == 1 && SUCCEEDED(CheckOnSupport(path))) {
        ToggleEdge(path);
        ++edges;
      } else if (context_ == 1) {
        refuse(path, 0x20007, "PrtRemoveFaceInp7");
      }
    }
  }
  // Emptied only after the loop, which walks the set by index and reads its size at each turn.
  cso->Empty();
  if (panel_) panel_->SetObjectRemoveList();
  if (vidWidget_) vidWidget_->SetObjectRemoveList();
}

// ---------------------------------------------------------------------------------------------
// Propagation
// ---------------------------------------------------------------------------------------------
// A right-click on a listed face offers its two propagations in the viewer's menu; elsewhere the
// menu is left as the viewer made it.
bool QARPrtModifyRemoveFaceCom::FacePropagationMenuAction(void*) {
  if (!filletPropCtxMenuAgent_) return true;
  if (IsListedToRemove(filletPropCtxMenuAgent_->GetValue()))
    OfferPropagations(filletPropCtxMenuAgent_, "FilletPropagation", "FilletPropagation", filletPropAgent_,
                      tanFacePropAgent_);
  // Runs whether or not the items were offered, and after GetValue has been read, so the agent is
  // ready for another right-click.
  filletPropCtxMenuAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyRemoveFaceCom::EdgePropagationMenuAction(void*) {
  if (!edgePropCtxMenuAgent_) return true;
  if (IsListedToRemove(edgePropCtxMenuAgent_->GetValue()))
    OfferPropagations(edgePropCtxMenuAgent_, "AutoPropagation", "AutoPropagation", autoPropAgent_, tanPropAgent_);
  edgePropCtxMenuAgent_->InitializeAcquisition();
  return true;
}

// Compares the cell under the pick with the cells each listed element designates. An element may
// designate several, and one match is enough.
bool QARPrtModifyRemoveFaceCom::IsListedToRemove(QARPathElement* path) const {
  const QARIBRepAccess_var access = path ? PickedAccess(path) : QARIBRepAccess_var();
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!access || !access->GetCell() || !removeFace) return false;
  QARListValQARISpecObject_var toRemove;
  removeFace->GetFacesToRemove(toRemove);
  for (int i = 1; i <= toRemove.Size(); ++i)
    for (QARCell* cell : DesignatedCells(toRemove[i].get()))
      if (cell == access->GetCell()) return true;
  return false;
}

void QARPrtModifyRemoveFaceCom::OfferPropagations(QARPathElementAgent* agent, const char* second, const char* secondKey,
                                                  QARDialogAgent* secondAgent, QARDialogAgent* tangentAgent) {
  QARDlgContextualMenu* menu = agent->GetContextualMenu();
  if (!menu) return;
  // The items of a former menu are gone with it.
  for (const auto& [taker, item] : menuItemTakers_)
    taker->IgnoreOnNotify(item, QARDlgPushItem::GetMenuIActivateNotification());
  // Without withdrawing the earlier pairs and clearing them, each right-click would leave its
  // notifications registered next to the new ones.
  menuItemTakers_.clear();
  new QARDlgSeparator(menu, "Separator");
  const auto offer = [&](const char* name, const char* key, QARDialogAgent* taker) {
    auto* item = new QARDlgPushItem(menu, name);
    item->SetTitle(QARMsgCatalog::BuildMessage("QARPrtCreateRemoveFacePanel", key, nullptr, 0, ""));
    // The item's choice goes up to this command, whose agent takes it.
    item->SetFather(this);
    taker->AcceptOnNotify(item, QARDlgPushItem::GetMenuIActivateNotification());
    // The pair is recorded so that the next call can withdraw exactly this notification.
    menuItemTakers_.emplace_back(taker, item);
  };
  // The item is named TangentPropagation but its title is read under the key TangencyPropagation.
  // The names are not interchangeable.
  offer("TangentPropagation", "TangencyPropagation", tangentAgent);
  offer(second, secondKey, secondAgent);
}

// The faces reached join the faces to remove, each journaled, so that a replayed macro removes
// them too; a face that is a face to limit never joins.
bool QARPrtModifyRemoveFaceCom::PropagateFaces(int mode) {
  // Done before any early return, so the agent is reset even when nothing is propagated.
  removePropAgent_->InitializeAcquisition();
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!removeFace) return true;
  ColorizeSelection(0);
  QARListValQARISpecObject_var toRemove;
  QARListValQARISpecObject_var limited;
  removeFace->GetFacesToRemove(toRemove);
  removeFace->GetLimitedFaceFaces(limited);
  // Mode 1 means fillets only when the setting allows it: mode 1 with prt_removeface_propagation
  // at 0 gives tangency, like any other mode.
  const int kind = mode == 1 && prt_removeface_propagation != 0 ? QARRemoveFaceFillet : QARRemoveFaceTangency;
  QARListPtrQARFace reached;
  // A failed search counts as nothing reached. The method still goes on to the end, so the lists
  // are refreshed and the colours put back.
  if (FAILED(removeFace->GetPropagatedFaces(kind, toRemove, reached))) reached = QARListPtrQARFace();
  // Cells of the faces already to remove and of the faces to limit; a reached face found here is
  // skipped. Each face handled is added, so one reached twice is added once.
  std::vector<QARCell*> held;
  for (int i = 1; i <= toRemove.Size(); ++i)
    for (QARCell* cell : DesignatedCells(toRemove[i].get())) held.push_back(cell);
  for (int i = 1; i <= limited.Size(); ++i)
    for (QARCell* cell : DesignatedCells(limited[i].get())) held.push_back(cell);
  // The same reference as in FeaturizeFace, so propagated faces are expressed on the same shape as
  // picked ones.
  const QARISpecObject_var reference = context_ == 0 ? InputShapeOf(feature_.get()) : removeFace->GetSupport();
  for (int i = 1; i <= reached.Size(); ++i) {
    QARFace* face = reached[i];
    if (std::find(held.begin(), held.end(), face) != held.end()) continue;
    const QARISpecObject_var featurized = FeaturizedOn(QARBRepDecode(GetPart(), face).get(), reference);
    if (!featurized) continue;
    // Journaled only when the feature took the face, so that the macro does not replay an addition
    // that failed.
    if (SUCCEEDED(removeFace->AddFaceToRemove(featurized))) Journal("put_RemoveFace", featurized);
    held.push_back(face);
  }
  if (panel_) panel_->SetObjectRemoveList();
  if (vidWidget_) vidWidget_->SetObjectRemoveList();
  UpdateOKSensitivity();
  ColorizeSelection(1);
  ShowCheckView(0);
  return true;
}

// The edges reached join the edges to remove, each once, an edge joining when any of its cells
// is new; each is journaled.
bool QARPrtModifyRemoveFaceCom::PropagateEdges(int mode) {
  removePropAgent_->InitializeAcquisition();
  const QARIRemoveFace_var removeFace = RemoveFace();
  // The same limit as in FeaturizeEdge: edges are handled in context 1, on a support.
  if (!removeFace || context_ != 1 || !removeFace->GetSupport()) return true;
  ColorizeSelection(0);
  QARListValQARISpecObject_var toRemove;
  removeFace->GetFacesToRemove(toRemove);
  QARListPtrQAREdge reached;
  // Mode 1 gives the automatic propagation and any other mode the tangent one; unlike for faces,
  // no setting is consulted.
  const int kind = mode == 1 ? QARRemoveFaceAutomatic : QARRemoveFaceTangent;
  if (FAILED(removeFace->GetPropagatedEdges(kind, toRemove, reached))) reached = QARListPtrQAREdge();
  std::vector<QARCell*> met;
  for (int i = 1; i <= toRemove.Size(); ++i)
    for (QARCell* cell : DesignatedCells(toRemove[i].get())) met.push_back(cell);
  for (int i = 1; i <= reached.Size(); ++i) {
    QAREdge* edge = reached[i];
    if (!edge || std::find(met.begin(), met.end(), edge) != met.end()) continue;
    // Recorded before featurization, so an edge that fails is not tried again if reached twice.
    // With A listed and A, B, B reached, A is skipped and B is added once.
    met.push_back(edge);
    const QARISpecObject_var featurized = FeaturizedOn(QARBRepDecode(GetPart(), edge).get(), removeFace->GetSupport());
    if (featurized && SUCCEEDED(removeFace->AddFaceToRemove(featurized))) Journal("put_RemoveFace", featurized);
  }
  // Panel and widget reload their lists once, after the loop, since several edges may have joined.
  if (panel_) panel_->SetObjectRemoveList();
  if (vidWidget_) vidWidget_->SetObjectRemoveList();
  UpdateOKSensitivity();
  ColorizeSelection(1);
  return true;
}
