// The variable fillet definition command's ways of taking picked edges: the intersection mode
// (the fillet follows intersection edges), the C1 and sub-element modes (edges featurized as C1
// intersections), the fillet's objects a pick is compared with in each, the objects of another
// selection mode withdrawn, and the faces a fillet of several values takes as their sharp edges.
#include <algorithm>
#include <iterator>
#include <vector>

#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "notifications/QARPrtUserFilterToolbarListener.h"
#include "qar/brep.h"
#include "qar/commandheader.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/path.h"
#include "qar/settings.h"

namespace {

// Whether the selection mode of single sub-elements of the geometry is on.
bool SelectsSubElements() {
  QARCommandHeader* header = QARCommandHeader::GetHeaderFromList("USMHGeometry", 1);
  return header && header->IsAKindOf("QARAfrSelectionModeHeader") &&
         static_cast<QARAfrSelectionModeHeader*>(header)->IsOn();
}

// The path of the same objects as path but for its leaf, which is access.
QARPathElement* PathTo(const QARPathElement& path, QARBaseUnknown* access) {
  auto* made = new QARPathElement(path[0]);
  for (int i = 1; i + 1 < path.GetSize(); ++i) made->AddChildElement(path[i]);
  made->AddChildElement(access);
  return made;
}

}  // namespace

QARPrtModifyVarFilletCommand::CreationModes QARPrtModifyVarFilletCommand::ComputeCreationModes(int propagation) {
  CreationModes modes;
  const bool surfaces = IsInShapeContext() || IsInVolumeContext();
  if (force_old_filter_C1) modes.c1 = prt_blend_corner != 0;
  if (prt_blend_corner) {
    const int listened = userFilterListener_ ? userFilterListener_->GetIntersectionMode() : 0;
    if (listened == 2 || propagation == 8) {
      (surfaces ? modes.intersection : modes.c1) = true;
    } else {
      if (listened == 1) modes.c1 = true;
      if (SingleEdgeActivation && surfaces && SelectsSubElements()) {
        modes.subElement = true;
        modes.c1 = false;
      }
    }
  }
  if (!modes.c1 && !modes.intersection && force_old_filter_C1 && !prt_ZIV) modes.c1 = prt_blend_corner != 0;
  return modes;
}

int QARPrtModifyVarFilletCommand::GetPropagModeType() {
  if (!QARIEdgeFillet_var(GetFillet().get())) return 0;
  // The base gives 6 for C1 intersection edges in a shape or volume design only.
  const int type = QARPrtModifyEdgeFilletCommand::GetPropagModeType();
  if (type == 6 && SingleEdgeActivation && SelectsSubElements()) return 8;
  // A rules-based part offers its feature propagations to a constant radius without spine only:
  // a variable radius, a circle fillet or several values keep to the edges' propagations.
  constexpr int kEdgePropagationsOnly = 0x4 | 0x20 | 0x8000;
  if (type == 1 && IsInPartContext() && prt_rules_based && (CheckCompatibilityMode() & kEdgePropagationsOnly)) return 0;
  return type;
}

int QARPrtModifyVarFilletCommand::ToolbarSettingPropagation(int mode, int current) {
  using Listener = QARPrtUserFilterToolbarListener;
  constexpr int kIntersection = 8;
  const bool surfaces = IsInShapeContext() || IsInVolumeContext();
  if (mode == Listener::IntersectionEdges) {
    // A variable radius of a part does not follow intersection edges: it keeps to tangency.
    const bool variable = QARIEdgeFillet_var(GetFillet().get())->GetRadiusType() == 1;
    return IsInPartContext() && variable ? 0 : kIntersection;
  }
  // C1 intersection edges taken one by one in a shape design are met by the minimal propagation.
  if (mode == Listener::C1IntersectionEdges) return SingleEdgeActivation && surfaces && SelectsSubElements() ? 1 : 0;
  return current == kIntersection ? 0 : current;
}

void QARPrtModifyVarFilletCommand::WithdrawObjectsOfAnotherSelectionMode() {
  const int mode = userFilterListener_ ? userFilterListener_->GetIntersectionMode()
                                       : QARPrtUserFilterToolbarListener::C1IntersectionEdges;
  const bool oneByOne = mode == QARPrtUserFilterToolbarListener::C1IntersectionEdges && SingleEdgeActivation &&
                        (IsInShapeContext() || IsInVolumeContext()) && SelectsSubElements();
  const QARListValQARISpecObject_var objects = QARIEdgeFillet_var(GetFillet().get())->GetEdges();
  for (int i = 1; i <= objects.Size(); ++i) {
    const QARIMfIntersectionEdge_var intersection(objects[i].get());
    // Sub-element intersection edges belong to the edges taken one by one, the others not.
    if (!intersection || (intersection->GetIntersectionKind() == 3) == oneByOne) continue;
    RefreshPropagationLines();
    int shown = oneByOne ? 1 : 0;
    SetDialogVidComboCurrentPropagation(shown);
    ManageWarningOK("QARPrtModifyFilletCommand", "FilletPropagation");
    RemoveFilletElts(objects);
    return;
  }
}

QARListValQARISpecObject_var QARPrtModifyVarFilletCommand::FilteredObjects(const CreationModes& modes,
                                                                           int propagation) {
  QARListValQARISpecObject_var kept;
  const QARListValQARISpecObject_var held = QARIEdgeFillet_var(GetFillet().get())->GetEdges();
  for (int i = 1; i <= held.Size(); ++i) {
    const QARIMfIntersectionEdge_var intersection(held[i].get());
    const int kind = intersection ? intersection->GetIntersectionKind() : 0;
    bool dropped = false;
    if (intersection && modes.intersection)
      dropped = kind != 0;
    else if (intersection && modes.c1)
      dropped = kind != 1 && kind != 2;
    else if (intersection && modes.subElement)
      dropped = kind == 0 || kind == 1 || kind == 2;
    else if (intersection)
      dropped = propagation <= 1 && !prt_ZIV;
    if (!dropped) kept.Append(held[i]);
  }
  return kept;
}

QARISpecObject_var QARPrtModifyVarFilletCommand::PickedFeatureToAdd(QARPathElement* path, const CreationModes& modes) {
  const bool isEdge = path->FindElement("QARIREdge") != nullptr;
  if (!isEdge) return modes.intersection ? nullptr : SharpFaceToAdd(path);
  if (modes.intersection) {
    // The fillet follows the intersection edges from now on, journaled, and the panels say so.
    if (QARIEdgeFillet_var edge = QARIEdgeFillet_var(GetFillet().get()); edge->GetPropagation() != 8) {
      edge->SetPropagation(8);
      JournalPropagation(8);
    }
    int listType = GetPropagModeType();
    UpdateDialogVidComboCurrentPropagation(listType);
    int intersections = 8;
    SetDialogVidComboCurrentPropagation(intersections);
    return FeatureToAdd(path, MfFeaturizeIntersection | MfTemporaryBody);
  }
  if (!modes.c1 && !modes.subElement) return FeatureToAdd(path);
  int shown = modes.subElement ? 1 : 0;
  SetDialogVidComboCurrentPropagation(shown);
  const unsigned mode = MfFeaturizeC1Intersection | (modes.subElement ? MfFeaturizeSubElement : 0U) | MfTemporaryBody;
  QARISpecObject_var feature = FeatureToAdd(path, mode);
  if (QARIMfIntersectionEdge_var intersection = QARIMfIntersectionEdge_var(feature.get()))
    intersection->SetIntersectionFlag(1);
  return feature;
}

void QARPrtModifyVarFilletCommand::ConvertFacesIntoEdges(std::vector<QARPathElement*>& paths) {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (paths.empty() || !edge || edge->GetRadiusType() != 2) return;
  const QARListValQARISpecObject_var held = edge->GetEdges();
  std::vector<QARCell*> taken;
  std::vector<QARPathElement*> made;
  for (auto at = paths.rbegin(); at != paths.rend();) {
    QARPathElement* path = *at;
    const QARIBRepAccess_var access(path ? path->FindElement("QARIBRepAccess") : nullptr);
    auto* face = access && path->FindElement("QARIRSur") ? dynamic_cast<QARFace*>(access->GetCell()) : nullptr;
    if (!face) {
      ++at;
      continue;
    }
    for (QAREdge* cell : face->GetEdges()) {
      if (!QARIsBrepSharp(cell) || std::find(taken.begin(), taken.end(), cell) != taken.end()) continue;
      taken.push_back(cell);
      if (IndexOfCell(held, cell) != 0) continue;
      const QARIBRepAccess_var edgeAccess = QARBRepDecode(access->GetSpecObject().get(), cell, access->GetBody());
      if (edgeAccess) made.push_back(PathTo(*path, edgeAccess.get()));
    }
    path->Release();
    at = std::vector<QARPathElement*>::reverse_iterator(paths.erase(std::next(at).base()));
  }
  paths.insert(paths.end(), made.begin(), made.end());
}

QARISpecObject_var QARPrtModifyVarFilletCommand::SharpFaceToAdd(QARPathElement* path) {
  QARISpecObject_var face = FeatureToAdd(path);
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!face || !edge) return face;
  // The pick's own line names the face alone: a replay learns from this one of the kind it
  // leaves, which keeps the points (a switch of kind would take them away). It is written while
  // the fillet still answers as a variable radius, the kind the replayed fillet has then.
  if (edge->GetRadiusType() != 0) JournalInteger("put_RadiusTypeOnly", 0);
  // A sharp face makes the fillet a constant radius, and edges that join it later take no value.
  StoreFilletType(0);
  oldVariableEdges_ = 0;
  return face;
}
