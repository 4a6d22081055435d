// QARPrtModifyEdgeFilletCommand: the blends made at a picked vertex, their setback handles, their
// indicators in the viewer and their removal.
#include <cmath>

#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "fillet/handles/QARPrtSetbackPointManipulator.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "fillet/services/BlendCornerServices.h"
#include "fillet/services/FilletEdgeLength.h"
#include "fillet/services/FilletElementCells.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "framework/commands/OneElementList.h"
#include "notifications/QARPrtUserFilterToolbarListener.h"
#include "qar/agents.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/events.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/paramframe.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"

namespace {

// Turns a picked vertex into edges of the fillet, and keeps the setback handles, highlighted
// dimensions, indicators and setback editor in step with the fillet's blends. Vertices picked or
// selected beforehand reach AddEdgesFromVertex through the vertex agent, which holds the pick
// until it is read. ManageBlend writes the editor's setback value, then has ComputeBlend make the
// handles again from the fillet. A change of a handle's parameter calls UpdateSetbackParm, which
// places the setbacks under the placingSetbacks_ guard and refreshes the handles. RemoveBlend
// takes all of this away, and ComputeBlend falls back on it when a setback's edge is no longer
// available.
constexpr int kMostBlendsWithoutCornerUi = 4;

// Of the intersection edges of kind 1 or 2 in edges, each later one that gives the same result as
// an earlier one is dropped: the fillet would otherwise hold the same meeting twice. A comparison
// that fails keeps the edge.
void DropSameIntersectionResults(QARListValQARISpecObject_var& edges) {
  // The answer is yes or no, not the kind itself: an object that is no intersection edge counts as
  // kind 0 and is never compared or dropped.
  auto kindOf = [](const QARISpecObject_var& edge) {
    const QARIMfIntersectionEdge_var intersection(edge.get());
    const int kind = intersection ? intersection->GetIntersectionKind() : 0;
    return kind == 1 || kind == 2;
  };
  // Going down from the end, a removal shifts only positions already examined. With edges 1, 2 and
  // 3 all alike, 3 is dropped against 1, then 2 against 1, and 1 stays.
  for (int later = edges.Size(); later >= 2; --later) {
    if (!kindOf(edges[later])) continue;
    bool same = false;
    for (int earlier = 1; earlier < later && !same; ++earlier) {
      if (!kindOf(edges[earlier])) continue;
      try {
        same = IsIntersectionSameResult(edges[earlier], edges[later]) == S_OK;
      } catch (QARError* error) {
        // The error ends here and same stays false, so the remaining earlier edges are still
        // compared.
        error->Flush();
      }
    }
    if (same) edges.RemovePosition(later);
  }
}

const QARCell* CellOf(QARBaseUnknown* access) {
  const QARIBRepAccess_var cell(access);
  return cell ? cell->GetCell() : nullptr;
}

// Whether the featurized edge is sharp: a smooth edge takes no fillet corner. An intersection edge
// is as sharp as its initial edge while blend corners are on.
bool IsSharpEdge(const QARISpecObject_var& edge) {
  QARISpecObject_var asked = edge;
  // The initial edge is asked in place of the intersection edge. When it cannot be obtained the
  // edge counts as not sharp, and AddEdgesFromVertex drops it with its warning.
  if (prt_blend_corner && QARIMfIntersectionEdge_var(edge.get()) &&
      !QARXHContext::Guard([&] { asked = GetIntersectionEdgeInit(edge); }))
    return false;
  QARListValQARBaseUnknown_var accesses;
  if (QARIMfBRep_var brep{asked.get()}) brep->GetBRepElements(accesses);
  // Only the first element is examined, and an edge that gives no element counts as not sharp.
  return accesses.Size() > 0 && QARIsBrepSharp(CellOf(accesses[1].get()));
}

}  // namespace

// Copies the vertex's path without its last element and ends it with the edge, so the edge is seen
// in the same context as the vertex: part/body/vertex gives part/body/edge. The new path belongs
// to the caller, which AddEdgesFromVertex settles by adopting it.
QARPathElement* QARPrtModifyEdgeFilletCommand::EdgePathAt(QARPathElement* vertexPath, QARBaseUnknown* edge) {
  auto* path = new QARPathElement();
  for (int i = 0; i + 1 < vertexPath->GetSize(); ++i) path->AddChildElement((*vertexPath)[i]);
  path->AddChildElement(edge);
  return path;
}

// Returns quietly for an accepted edge and throws for a refused one, after highlighting its path.
// The throw leaves AddEdgesFromVertex before anything is added, so one refused edge keeps out all
// the edges of that vertex.
void QARPrtModifyEdgeFilletCommand::CheckVertexEdge(QARPathElement* edgePath) {
  QARIFilletInputTest_var test(GetFillet().get());
  if (!test) return;
  QARSpecObject* tool = QARSpecObject::From(GetFillet()->GetFather().get());
  const bool inSet = tool && tool->IsSubTypeOf("GeometricalSet");
  // In a geometrical set the status must be exactly S_OK: another success code is a refusal too.
  if (inSet ? test->TestInputStatus(edgePath) == S_OK : test->AcceptsInput(edgePath)) return;
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor(); editor && editor->GetHSO())
    editor->GetHSO()->AddElement(edgePath);
  const bool part = IsInPartContext();
  (new QARPrtFilletInputError(part ? 0x20034 : 0x20035, part ? "PrtFilletInp34" : "PrtFilletInp35", "QARPrtErrorMsg"))
      ->Throw(__FILE__, __LINE__);
}

// The result tells whether creation by vertex is switched on, not whether a vertex was taken: it
// is true as well for an empty selection or after a handled error.
bool QARPrtModifyEdgeFilletCommand::ActReadCSOForVertexSel() {
  if (!prt_create_by_vertex) return false;
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARCSO* cso = editor ? editor->GetCSO() : nullptr;
  if (!cso || !vertexBlendAgent_) return true;
  try {
    for (int i = 1; i <= cso->GetSize(); ++i) {
      QARBaseUnknown* element = cso->GetElement(i);
      if (!element) return true;
      auto* path = dynamic_cast<QARPathElement*>(element);
      if (!path || !path->FindElement(QARIFVertex::ClassName())) continue;
      if (!vertexBlendAgent_->TakePick(path)) continue;
      // AddEdgesFromVertex takes no argument and reads the pick from the agent, so the agent must
      // be valuated first. It also resets the agent, which leaves it ready for the next vertex of
      // the loop.
      vertexBlendAgent_->SetValuation();
      AddEdgesFromVertex();
    }
    cso->Empty();
  } catch (QARError* error) {
    ManageError(error);
  }
  return true;
}

// Works in passes: bounded edges the fillet already holds are left out and the others checked, the
// rest are featurized, then edges that are not sharp or are duplicates are dropped before a single
// AddEdges. Returns the features added, or an empty list when there is no usable pick or an error
// was handled.
QARListValQARISpecObject_var QARPrtModifyEdgeFilletCommand::AddEdgesFromVertex() {
  QARListValQARISpecObject_var added;
  QARHandle<QARPathElement> picked(vertexBlendAgent_ ? vertexBlendAgent_->GetValue() : nullptr);
  QARIFVertex_var vertex(picked ? vertexBlendAgent_->GetElementValue() : nullptr);
  // The pick is already in the local handles, so the agent can be reset here, before the early
  // return, and an unusable pick does not linger in it either.
  if (vertexBlendAgent_) vertexBlendAgent_->InitializeAcquisition();
  QARIEdgeFillet_var fillet(GetFillet().get());
  if (!vertex || !fillet) return added;
  // GiveBackInputOfRefusedPick compares this count with the one at the end: 2 edges before and
  // still 2 after means the pick added nothing, and the input it took is given back.
  const int heldBefore = fillet->GetEdges().Size();
  bool inputTaken = false;
  try {
    QARListValQARBaseUnknown_var bounded;
    vertex->GetBoundedEdges(bounded);
    const QARListValQARISpecObject_var held = fillet->GetEdges();
    QARListValQARBaseUnknown_var kept;
    const int propagation = fillet->GetPropagation();
    for (int i = 1; i <= bounded.Size(); ++i) {
      // An edge whose cell is gone counts as held while one of the fillet's edges lost its cell.
      if (DesignatesCell(held, CellOf(bounded[i].get()), GoneCell::DesignatesNull) ||
          HoldsAsIntersection(held, bounded[i].get(), propagation))
        continue;
      // The call stands before the || so that it runs for each edge, even once an earlier one has
      // given the input.
      inputTaken = TakeInputOfPick(QARIBRepAccess_var(bounded[i].get())) || inputTaken;
      if (!IsInFunctionalContext()) {
        auto path = QARHandle<QARPathElement>::Adopt(EdgePathAt(picked.get(), bounded[i].get()));
        CheckVertexEdge(path.get());
      }
      kept.Append(bounded[i]);
    }
    // Intersection features are asked for only when blend corners are on, the propagation is 0 and
    // the filter settings call for them. The same flag decides below whether a made intersection
    // edge is marked.
    const bool intersections = prt_blend_corner && propagation == 0 && UsesC1Featurization(propagation);
    for (int i = 1; i <= kept.Size(); ++i) {
      QARIFeaturize_var featurize(kept[i].get());
      if (!featurize) continue;
      const QARISpecObject_var feature =
          featurize->Featurize(intersections ? MfTemporaryBody | MfFeaturizeIntersection : MfTemporaryBody);
      if (QARIMfIntersectionEdge_var made{feature.get()}; made && intersections) made->SetIntersectionFlag(1);
      added.Append(feature);
    }
    bool dropped = false;
    for (int i = added.Size(); i >= 1; --i) {
      if (IsSharpEdge(added[i])) continue;
      added.RemovePosition(i);
      dropped = true;
    }
    // One warning is shown however many edges were dropped, and the sharp ones are still added.
    if (dropped) ManageWarningOK("QARPrtModifyFilletCommand", "NotASharpEdge");
    if (prt_blend_corner && propagation == 0) DropSameIntersectionResults(added);
    // held was read before this pick, so only edges the fillet already had can call for the
    // replacement, not those being added.
    if (propagation == 0 && prt_blend_corner && fillet->GetRadiusType() == 1 && HoldsTopologicalEdge(held))
      ReplaceInitEdgeWithIntersectionEdge(added);
    if (added.Size() > 0) fillet->AddEdges(added);
    if (filletPanel_) {
      filletPanel_->ClearObjectList();
      filletPanel_->SetFaceToFilletField("");
    }
  } catch (QARError* error) {
    added.RemoveAll();
    ManageError(error);
  }
  // Placed after the catch so that a pick that ended in an error gives its input back too.
  GiveBackInputOfRefusedPick(inputTaken, heldBefore);
  return added;
}

// Complements the cell comparison of DesignatesCell: an edge held as an intersection edge of kind
// 1 or 2 is recognised by comparing the two edges. It answers false unless blend corners are on
// and the propagation is 0.
bool QARPrtModifyEdgeFilletCommand::HoldsAsIntersection(const QARListValQARISpecObject_var& held, QARBaseUnknown* edge,
                                                        int propagation) {
  if (!prt_blend_corner || propagation != 0) return false;
  for (int i = 1; i <= held.Size(); ++i) {
    const QARIMfIntersectionEdge_var intersection(held[i].get());
    const int kind = intersection ? intersection->GetIntersectionKind() : 0;
    if ((kind == 1 || kind == 2) && IsSame(intersection, QARIREdge_var(edge))) return true;
  }
  return false;
}

// A fillet that holds nothing but intersection edges answers false, as does an empty one; a single
// other MfREdge is enough for true.
bool QARPrtModifyEdgeFilletCommand::HoldsTopologicalEdge(const QARListValQARISpecObject_var& held) {
  for (int i = 1; i <= held.Size(); ++i) {
    QARSpecObject* object = QARSpecObject::From(held[i].get());
    if (object && object->IsSubTypeOf("MfREdge") && !object->IsSubTypeOf("MfIntersectionEdge")) return true;
  }
  return false;
}

// The forcing switch wins over the rest. In a part or functional context, mode 2 or propagation 8
// is enough. Otherwise only mode 1 counts, and not with propagation 8: mode 1 with propagation 8
// outside those contexts gives false. Without a listener the mode is 0.
bool QARPrtModifyEdgeFilletCommand::UsesC1Featurization(int propagation) {
  if (force_old_filter_C1) return true;
  const int mode = userFilterListener_ ? userFilterListener_->GetIntersectionMode() : 0;
  if ((mode == 2 || propagation == 8) && (IsInPartContext() || IsInFunctionalContext())) return true;
  return mode == 1 && propagation != 8;
}

void QARPrtModifyEdgeFilletCommand::DestroySetbackHandles() {
  for (auto it = setbackHandles_.rbegin(); it != setbackHandles_.rend(); ++it) DestroySetbackHandle(*it);
  setbackHandles_.clear();
}

// The callback holds the command, not the handle, so it must be removed here or the parameter
// would go on calling UpdateSetbackParm for a handle that is gone. An id of 0 means none was
// registered. The caller must also take the pointer out of setbackHandles_.
void QARPrtModifyEdgeFilletCommand::DestroySetbackHandle(QARPrtSetbackPointManipulator* handle) {
  handle->SetVisibility(0, 0);
  if (QARIParmEvents_var events{handle->GetParm().get()}; events && handle->GetCallbackId() != 0)
    events->GetDispatcher()->RemoveCallback(static_cast<unsigned>(handle->GetCallbackId()));
  handle->RequestDelayedDestruction();
}

// The parameter, element and fillet are set before UpdateFromParm places the point. The callback
// id is kept on the handle because DestroySetbackHandle needs it to unsubscribe.
void QARPrtModifyEdgeFilletCommand::MakeSetbackHandle(const QARISpecObject_var& setback, const QARIQvoParm_var& parm) {
  auto* handle = new QARPrtSetbackPointManipulator;
  handle->SetFather(this);
  handle->SetParm(parm);
  handle->SetElement(setback);
  handle->SetFillet(QARIFillet_var(GetFillet().get()));
  // A handle whose point cannot be placed stays hidden rather than show a place that means nothing.
  handle->SetVisibility(handle->UpdateFromParm() ? 1 : 0, 0);
  if (QARIParmEvents_var events{parm.get()})
    handle->SetCallbackId(
        static_cast<int>(events->GetDispatcher()->AddCallback([this](QARNotification*) { UpdateSetbackParm(); })));
  setbackHandles_.push_back(handle);
}

// Returns 1 when a setback's edge is unavailable and the blends were removed, otherwise 0. A
// nonzero select with exactly one highlighted blend path is the single case, which with the
// blend-corner interface highlights one dimension only.
int QARPrtModifyEdgeFilletCommand::ComputeBlend(int select) {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!edge || !prt) return 0;
  // The handles are made again from the fillet: those of an earlier computation would stay twice.
  DestroySetbackHandles();
  const bool single = select != 0 && blendHighlightPaths_.size() == 1;
  // Every setback's dimension is highlighted, unless the blend-corner interface keeps the single
  // one highlighted; those of an earlier computation are taken away first, not highlighted twice.
  const bool highlightAll = !prt_blend_corner_ui || !single;
  if (highlightAll) UnhighlightSetbackDimensions();
  const QARListValQARISpecObject_var blends = edge->GetBlends();
  double longest = 0.0;
  QARIQvoParm_var longestParm;
  bool broken = false;
  bool first = true;
  bool allEqual = true;
  double reference = 0.0;
  // A setback on an edge the part no longer has breaks the blend: nothing more is read.
  const auto readSetback = [&](const QARISpecObject_var& setback, const QARISpecObject_var& point,
                               const QARIQvoParm_var& parm) {
    const double value = parm ? parm->GetRealValue() : 0.0;
    // The first value read is the reference for the others. With a tolerance of 0.001, values 5, 5
    // and 6 clear allEqual at the third.
    if (first)
      reference = value;
    else if (allEqual && reference >= 0.0 && std::fabs(value - reference) > edge->GetLengthTolerance())
      allEqual = false;
    first = false;
    QARIMfPointOnEdge_var onEdge(point.get());
    const QARISpecObject_var support = onEdge ? onEdge->GetSupport() : nullptr;
    // With >=, the later of two equally long edges wins, and an edge of length 0 can still give a
    // parameter, as longest starts at 0.
    if (const double length = GetEdgeLength(support); length >= longest) {
      longest = length;
      longestParm = parm;
    }
    // True stops both the walk in FindSetbackOfBlend and the loop over the blends. Testing before
    // MakeSetbackHandle means this setback gets no handle; RemoveBlend destroys those made for
    // earlier ones.
    if (QARIMfBRep_var brep{support.get()}; brep && FAILED(brep->IsAvailable())) return true;
    if (highlightAll) HighlightSetbackDimension(parm);
    MakeSetbackHandle(setback, parm);
    return false;
  };
  for (int b = 1; b <= blends.Size() && !broken; ++b) broken = FindSetbackOfBlend(b, readSetback);
  if (broken) {
    RemoveBlend(this);
    return 1;
  }
  AddBlendIndicators();
  if (prt_blend_corner_ui && single) {
    UnhighlightSetbackDimensions();
    HighlightSetbackDimension(longestParm);
  }
  if (longestParm) {
    ModifyDialogVidSetbackParm(longestParm);
    // The distance the setback editor shows is kept above zero: a blend with a setback of nothing
    // has no corner to make.
    if (QARIParmManipulator_var range = longestParm->GetManipulator())
      range->SetRange(0.0, QARParmLimitExcluded, 0.0, QARParmNoLimit);
  }
  // When the setbacks differ and select is 0, the highlight is narrowed to the setback of the
  // longest edge, the one the editor shows.
  if (!allEqual && select == 0) {
    LetGoOfSetbackDimensions();
    HighlightSetbackDimension(longestParm);
  }
  return 0;
}

// A blend whose position or point cannot be found is skipped, and the others still get their
// indicators.
void QARPrtModifyEdgeFilletCommand::AddBlendIndicators() {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!edge || !prt) return;
  const QARListValQARISpecObject_var blends = edge->GetBlends();
  for (int b = 1; b <= blends.Size(); ++b) {
    QARMathPoint at;
    if (FAILED(prt->GetBlendPosition(blends[b], at))) continue;
    const QARISpecObject_var point = MakeIndicatorPoint(GetFillet(), at);
    if (!point) continue;
    const QARIAlias_var alias(blends[b]);
    AddIndicator(point.get(), alias ? alias->GetAlias() : QARUnicodeString("Blend Vertex"));
  }
}

void QARPrtModifyEdgeFilletCommand::ManageBlend() {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return;
  double value = GetDialogVidSetbackValue();
  try {
    if (SUCCEEDED(edge->SetSetBackValue(value))) JournalSetBackValue(value);
  } catch (QARError* error) {
    ManageError(error);
  }
  // Without the corner interface 4 blends pass, but with 5 the else branch removes all the blends,
  // not just the extra one, and reports an error.
  if (edge->GetBlendCount() <= kMostBlendsWithoutCornerUi || prt_blend_corner_ui) {
    ActCreateDimensions(GetFillet() ? GetFillet()->GetFeatContainer() : nullptr);
    ComputeBlend(1);
    UnsetBlendPanel();
    FillBlendPanel();
    // The count is read again because ComputeBlend may have removed the blends, in which case the
    // preview is not enabled here.
    if (edge->GetBlendCount() > 0) ManagePREVIEWSensitivity(1);
  } else {
    RemoveBlend(this);
    UpdateDialogVidBlendCtxMenu();
    ManageError(new QARPrtFilletInputError(0x20023, "PrtFilletInp23", "QARPrtErrorMsg"));
  }
  if (filletPanel_) filletPanel_->ClearBlendSelection();
  UpdateDialogVidBlendCtxMenu();
}

void QARPrtModifyEdgeFilletCommand::RemoveBlend(QARBaseUnknown*) {
  QARIEdgeFillet_var edge(GetFillet().get());
  // The dimensions are removed by blend number, so this must happen while the fillet still holds
  // its blends. The handles go before the blends too, as they listen to the setbacks' parameters.
  UnhighlightSetbackDimensions();
  if (edge)
    for (int b = 1; b <= edge->GetBlendCount(); ++b) RemoveSetbackDimensions(b);
  DestroySetbackHandles();
  if (!edge) return;
  UnsetBlendPanel();
  const QARListValQARISpecObject_var blends = edge->GetBlends();
  if (blends.Size() > 0) JournalBlendsWithdrawn();
  for (int b = blends.Size(); b >= 1; --b) edge->RemoveBlends(OneElementList(blends[b]));
  // The editor may be showing a setback of a blend now gone, so it is given the fillet's own
  // setback parameter.
  if (QARIPrtEdgeFillet_var prt(GetFillet().get()); prt) ModifyDialogVidSetbackParm(prt->GetSetbackParameter());
  RemoveIndicators();
}

void QARPrtModifyEdgeFilletCommand::UpdateSetbackParm() {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  // Placing a setback can change the very parameter whose callback led here; the flag makes such a
  // nested call return at once.
  if (!edge || !prt || placingSetbacks_) return;
  placingSetbacks_ = true;
  const double editorValue = GetDialogVidSetbackValue();
  const double tolerance = edge->GetLengthTolerance();
  size_t treated = 0;
  for (int b = 1; b <= edge->GetBlendCount(); ++b)
    FindSetbackOfBlend(
        b, [&](const QARISpecObject_var& placed, const QARISpecObject_var& point, const QARIQvoParm_var& parm) {
          if (!parm) return false;
          const QARIPrtSetBack_var setback(placed.get());
          QARIMfPointOnEdge_var onEdge(point.get());
          const double length = GetEdgeLength(onEdge ? onEdge->GetSupport() : nullptr);
          // While the corner setback command runs each setback keeps its own value; otherwise they
          // all take the editor's.
          const double wanted = setbackEditionRunning_ ? parm->GetRealValue() : editorValue;
          // A setback cannot go past its edge. With length 10 and tolerance 0.001, a wanted 4
          // stays 4, while 12 and 9.9995 both become 10.
          double value = length - wanted > tolerance ? wanted : length;
          // A replay has no command to move the other setbacks: each one placed is journaled.
          if (std::fabs(parm->GetRealValue() - value) > tolerance && SUCCEEDED(setback->SetSetBack(value, 1, 0)))
            QARQvoParamFrame::SaveInMacro(parm.get());
          // While the corner setback command edits them, the setback whose distance changed is the
          // one highlighted and shown in the setback editor.
          const size_t at = treated++;
          if (setbackEditionRunning_ && at < savedSetbackValues_.size() &&
              std::fabs(parm->GetRealValue() - savedSetbackValues_[at]) > tolerance) {
            UnhighlightSetbackDimensions();
            HighlightSetbackDimension(parm);
            // Saving the new value keeps the next call from taking this change for a fresh one.
            savedSetbackValues_[at] = parm->GetRealValue();
            ModifyDialogVidSetbackParm(parm);
          }
          return false;
        });
  placingSetbacks_ = false;
  for (auto it = setbackHandles_.rbegin(); it != setbackHandles_.rend(); ++it) {
    (*it)->SetVisibility(0, 0);
    (*it)->SetVisibility((*it)->UpdateFromParm() ? 1 : 0, 0);
  }
  ManagePREVIEWSensitivity(1);
}
