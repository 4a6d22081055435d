// The variable fillet definition command's check of an edited fillet's inputs: the elements to
// fillet, edges to keep, limiting elements and variation points that no longer resolve, or that
// the last update found sick, leave the fillet shown as unresolved; the intersection edges that a
// tangency propagation would take are asked about; one input error tells the user what was lost.
#include <string>

#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/services/SickFeatures.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/settings.h"

namespace {

// An edge is either a feature of the MfREdge type or one that answers to the intersection edge
// interface. A null element is no edge.
bool IsEdge(const QARISpecObject_var& element) {
  QARSpecObject* spec = QARSpecObject::From(element.get());
  return spec && (spec->IsSubTypeOf("MfREdge") || QARIMfIntersectionEdge_var(element.get()));
}

QARUnicodeString Count(int value) { return QARUnicodeString(std::to_string(value).c_str()); }

// Builds the error without throwing it. The counts become the message's parameters in the order
// given, so each caller must list them as its key expects, three at most because texts holds
// three.
QARPrtFilletInputError* InputError(int id, const char* key, std::initializer_list<int> counts) {
  auto* error = new QARPrtFilletInputError(id, key, "QARPrtErrorMsg");
  QARUnicodeString texts[3];
  int n = 0;
  for (int count : counts) texts[n++] = Count(count);
  error->SetNLSParameters(n, texts);
  return error;
}

}  // namespace

// Collects the losses in one LostInputs record, withdraws them, then asks or reports. Null means
// that no error is left to show: there is no edited fillet, nothing was lost, or the question
// about intersection edges took the place of the message.
QARPrtFilletInputError* QARPrtModifyVarFilletCommand::WithdrawLostInputs() {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge || creationFlag_ != 0) return nullptr;
  const bool blendBroken = ComputeBlend(0) != 0;
  // Whether this list is empty decides how losses are found. If it is empty, each edge is looked
  // up; otherwise the edges come from the sick features, classified one by one below.
  const QARListValQARBaseUnknown_var sick = SickFeaturesOf(GetFillet()).list;
  LostInputs lost;
  CheckLostLimitingElements(lost);
  CheckLostObjects(lost, sick.Size() == 0);
  CheckLostKeepEdges(lost, sick.Size() == 0);
  // Each sick feature leaves the error as a change of the fillet, which a cancel gives back.
  for (int i = 1; i <= sick.Size(); ++i) {
    QARSpecObject::From(GetFillet().get())->RemoveSickFeature(sick[i].get());
    ClassifySickFeature(QARISpecObject_var(sick[i].get()), lost);
  }
  // The edge picked in place of a lost one gets its points back.
  if (lost.objects.Size() > 0) StoreOldRadiusValues(lost.objects);
  // The list is complete only here, after both the lookup and the sick features. The radius values
  // must be stored before this call: StoreOldRadiusValues searches the fillet's objects for each
  // edge and saves no points for one it does not find.
  WithdrawLostObjects(lost.objects, WithdrawMethod());
  WithdrawLostVariationPoints(lost, sick);
  // The question about the intersection edges is then the one message the user gets: whatever else
  // was lost has already left the fillet.
  if (ConfirmIntersectionEdges()) {
    // LostInputsReport does this on the other path, which this return skips.
    WithdrawLostKeepEdges(lost.kept);
    SetKeepEdgeListVidDialog();
    return nullptr;
  }
  return LostInputsReport(lost, blendBroken);
}

void QARPrtModifyVarFilletCommand::CheckLostLimitingElements(LostInputs& lost) {
  // The points on the elements the "ChangeShape" question is about wait for its answer.
  const LostLimits limits = WithdrawLostLimitingElements(true, true, ElementsWithoutRibbon());
  lost.supports += limits.supports;
  lost.points += limits.vertices;
  lost.limiting += limits.faces + RemoveUnresolvedLimitingElements(GetFillet());
}

// Without lookUp only faces are still resolved here, since ClassifySickFeature counts a sick face
// only as a limiting element. Each lost object enters the list once and raises one counter, faces
// or edges.
void QARPrtModifyVarFilletCommand::CheckLostObjects(LostInputs& lost, bool lookUp) {
  QARIEdgeFillet_var edge(GetFillet().get());
  const int propagation = edge->GetPropagation();
  const QARListValQARISpecObject_var objects = edge->GetEdges();
  for (int i = 1; i <= objects.Size(); ++i) {
    const QARISpecObject_var& object = objects[i];
    // CheckSameIntersections may already have listed an object further on; it must not be counted
    // twice.
    if (lost.objects.Locate(object) != 0) continue;
    const QARIMfIntersectionEdge_var intersection(object.get());
    const int kind = intersection ? intersection->GetIntersectionKind() : 0;
    bool gone = (lookUp || IsFace(object)) && IsUnresolvedInput(object);
    // Without the intersection modes, a tangency fillet cannot follow an intersection edge of kind 1 or 2.
    if (intersection && !prt_blend_corner && !prt_ZIV) gone = gone || ((kind == 1 || kind == 2) && propagation == 0);
    if (gone) {
      lost.objects.Append(object);
      ++(IsFace(object) ? lost.faces : lost.edges);
      continue;
    }
    if (intersection && prt_blend_corner && (kind == 1 || kind == 2) && propagation == 0)
      CheckSameIntersections(objects, i, lost);
  }
}

// The object at from stays and later intersection edges with the same result are lost. If objects
// 1, 3 and 4 give one result, the call from 1 lists 3 and 4 and adds 2 to the edges.
void QARPrtModifyVarFilletCommand::CheckSameIntersections(const QARListValQARISpecObject_var& objects, int from,
                                                          LostInputs& lost) {
  for (int j = from + 1; j <= objects.Size(); ++j) {
    if (!QARIMfIntersectionEdge_var(objects[j].get()) || lost.objects.Locate(objects[j]) != 0) continue;
    try {
      // Only S_OK means the same result. Another code or a thrown error leaves the edge in the
      // fillet.
      if (IsIntersectionSameResult(objects[from], objects[j]) != S_OK) continue;
    } catch (QARError* error) {
      error->Flush();
      continue;
    }
    lost.objects.Append(objects[j]);
    ++lost.edges;
    if (filletPanel_) filletPanel_->RemoveElementFromObjectList(objects[j]);
  }
}

// Only collects the edges and updates what is displayed; WithdrawLostKeepEdges is called later,
// whether the user gets the question or the report.
void QARPrtModifyVarFilletCommand::CheckLostKeepEdges(LostInputs& lost, bool lookUp) {
  const QARListValQARISpecObject_var kept = QARIPrtEdgeFillet_var(GetFillet().get())->GetKeepEdges();
  for (int i = 1; lookUp && i <= kept.Size(); ++i) {
    if (!IsUnresolvedInput(kept[i])) continue;
    lost.kept.Append(kept[i]);
    AddUnresolvedInISO(kept[i]);
    if (filletPanel_) filletPanel_->RemoveElementFromKeepEdgeList(kept[i]);
  }
}

// An edge to keep is tested first, so an edge that is also an object to fillet counts as kept
// only. A sick vertex is merely shown as unresolved here; WithdrawLostVariationPoints finds it
// again in the sick list.
void QARPrtModifyVarFilletCommand::ClassifySickFeature(const QARISpecObject_var& feature, LostInputs& lost) {
  AddUnresolvedInISO(feature);
  if (IsEdge(feature)) {
    const QARListValQARISpecObject_var kept = QARIPrtEdgeFillet_var(GetFillet().get())->GetKeepEdges();
    if (kept.Locate(feature) != 0) {
      if (lost.kept.Locate(feature) == 0) lost.kept.Append(feature);
      if (filletPanel_) filletPanel_->RemoveElementFromKeepEdgeList(feature);
      return;
    }
    if (QARIEdgeFillet_var(GetFillet().get())->GetEdges().Locate(feature) == 0 || lost.objects.Locate(feature) != 0)
      return;
    ++lost.edges;
    lost.objects.Append(feature);
    if (filletPanel_) filletPanel_->RemoveElementFromObjectList(feature);
    return;
  }
  if (!IsFace(feature)) return;
  const QARListValQARISpecObject_var limits = LimitingElements();
  for (int i = 1; i <= limits.Size(); ++i) {
    const QARIPrtLimitingElement_var limit(limits[i].get());
    // The sick feature is compared with the element the limit refers to, not with the limit
    // itself.
    if (!limit || limit->GetElement().get() != feature.get()) continue;
    ++lost.limiting;
    RemoveLimitingAt(i, true);
    return;
  }
}

// Needs the final list of lost objects, to tell which points go with their edge. Points that are
// neither on an edge nor a vertex are left alone.
void QARPrtModifyVarFilletCommand::WithdrawLostVariationPoints(LostInputs& lost,
                                                               const QARListValQARBaseUnknown_var& sick) {
  QARIEdgeFillet_var edge(GetFillet().get());
  const QARListValQARISpecObject_var points = edge->GetVariationPoints();
  for (int i = points.Size(); i >= 1; --i) {
    // A point on a lost edge goes with its edge, uncounted.
    if (const QARIMfPointOnEdge_var onEdge = QARIMfPointOnEdge_var(points[i].get())) {
      for (int j = 1; j <= lost.objects.Size(); ++j)
        if (LiesOn(onEdge->GetSupport(), lost.objects[j])) {
          JournalPoint("WithdrawImposedVertex", points[i], nullptr);
          edge->WithdrawVariationPoint(points[i]);
          break;
        }
      continue;
    }
    // A vertex is lost if it is sick or no longer resolves; the second test runs even when there
    // are sick features.
    if (!IsVertex(points[i]) || (!HoldsHandle(sick, points[i]) && !IsUnresolvedInput(points[i]))) continue;
    ++lost.points;
    AddUnresolvedInISO(points[i]);
    JournalPoint("WithdrawImposedVertex", points[i], nullptr);
    edge->WithdrawVariationPoint(points[i]);
  }
}

// Returns whether the question was asked, not its answer. Agreeing sets the propagation to 0 and
// keeps the edges; refusing withdraws them with their points and blends.
bool QARPrtModifyVarFilletCommand::ConfirmIntersectionEdges() {
  const QARListValQARISpecObject_var taken = IntersectionEdgesTangencyWouldTake();
  if (taken.Size() == 0) return false;
  QARIEdgeFillet_var edge(GetFillet().get());
  if (ConfirmTangencyForIntersectionEdges()) {
    edge->SetPropagation(0);
    JournalPropagation(0);
    int tangency = 0;
    SetDialogVidComboCurrentPropagation(tangency);
    return true;
  }
  for (int i = 1; i <= taken.Size(); ++i) RemoveAssociatedPointsOnEdges(taken[i]);
  WithdrawBlendsOfObjects(taken);
  edge->RemoveEdges(taken);
  JournalObjects(WithdrawMethod(), taken, false);
  return true;
}

// Limiting elements call for a message, but their number is in none of the texts.
QARPrtFilletInputError* QARPrtModifyVarFilletCommand::LostInputsReport(const LostInputs& lost, bool blendBroken) {
  const int kept = lost.kept.Size();
  if (lost.faces + lost.edges + lost.points + kept + lost.limiting == 0) {
    // Lost supports or a broken blend get a message of their own only when nothing else was lost;
    // the count shown is 0 if only the blend broke.
    if (!blendBroken && lost.supports == 0) return nullptr;
    return InputError(0x20040, "PrtFilletInp40", {lost.supports});
  }
  WithdrawLostKeepEdges(lost.kept);
  SetKeepEdgeListVidDialog();
  UpdateReferenceElementInCaseUnresolved();
  // The radius type and the losses choose the text. A variable fillet that lost 2 edges, 1 point
  // and 1 edge to keep gives PrtFilletInp20 with 2, 1, 1; a constant one that lost 2 edges and 1
  // face gives PrtFilletInp8 with 2, 1.
  const bool variable = QARIEdgeFillet_var(GetFillet().get())->GetRadiusType() != 0;
  if (variable && kept > 0) return InputError(0x20020, "PrtFilletInp20", {lost.edges, lost.points, kept});
  if (variable || lost.points > 0) return InputError(0x20016, "PrtFilletInp16", {lost.edges, lost.points});
  if (kept > 0) return InputError(0x20019, "PrtFilletInp19", {lost.edges, lost.faces, kept});
  return InputError(0x20008, "PrtFilletInp8", {lost.edges, lost.faces});
}
