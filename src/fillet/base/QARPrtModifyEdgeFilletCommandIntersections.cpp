// QARPrtModifyEdgeFilletCommand: the intersection edges among the objects to fillet, their initial
// edges, the topological edges they stand for, and the faces a fillet can stop on.
#include <algorithm>
#include <vector>

#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "fillet/services/FilletObjectCoverage.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/settings.h"

namespace {

// The kinds of intersection edge that stand for the edges of the meeting they were made on.
bool StandsForItsEdges(const QARIMfIntersectionEdge_var& intersection) {
  // An object that is not an intersection edge converts to a null handle and gets kind 0, so it is
  // answered false along with the kinds other than 1 and 2.
  const int kind = intersection ? intersection->GetIntersectionKind() : 0;
  return kind == 1 || kind == 2;
}

// Copies the list, which counts from 1, into a vector that std::find and the coverage lookup can
// take. No cells found gives an empty vector.
std::vector<const QARCell*> OrientedCells(const QARISpecObject_var& intersectionEdge) {
  QARListPtrQARCell cells;
  GetIntersectionEdgesOriented(intersectionEdge, cells);
  std::vector<const QARCell*> oriented;
  for (int i = 1; i <= cells.Size(); ++i) oriented.push_back(cells[i]);
  return oriented;
}

}  // namespace

// Each object of kind 1 or 2 is traced back to its initial edge, whose first cell is decoded
// against the fillet's input body and made into a temporary feature. Both lists are optional and
// grow in step: an object is appended to replaced only when its feature was made.
void QARPrtModifyEdgeFilletCommand::CreateInitEdges(const QARListValQARISpecObject_var& objects,
                                                    QARListValQARISpecObject_var* initialEdges,
                                                    QARListValQARISpecObject_var* replaced, QARIREdge_var& edge) {
  // With both settings off nothing is touched: the lists and edge keep what the caller put in
  // them, and no warning is shown.
  if (!prt_blend_corner && !prt_ZIV) return;
  const QARIShapeInOutAccess_var inOut(GetFillet().get());
  const QARBody_var inputBody = inOut ? inOut->GetInputBody() : QARBody_var();
  const QARBaseUnknown_var container = GetFillet() ? GetFillet()->GetFeatContainer() : QARBaseUnknown_var();
  bool made = false;
  for (int i = 1; i <= objects.Size(); ++i) {
    const QARIMfIntersectionEdge_var intersection(objects[i].get());
    if (!StandsForItsEdges(intersection)) continue;
    // A return inside this block gives up the current object only; the loop goes on with the next
    // one.
    QARXHContext::Guard([&] {
      const QARIMfBRep_var initial(GetIntersectionEdgeInit(objects[i]).get());
      QARListValQARBaseUnknown_var accesses;
      if (initial) initial->GetBRepElements(accesses);
      const QARIBRepAccess_var first(accesses.Size() > 0 ? accesses[1].get() : nullptr);
      if (!first) return;
      const QARIBRepAccess_var decoded = QARBRepDecode(container.get(), first->GetCell(), inputBody.get());
      // This is set before the feature is known to exist, so the caller ends up with the last edge
      // decoded, even one that gave no feature.
      edge = QARIREdge_var(decoded.get());
      const QARIFeaturize_var featurize(decoded.get());
      const QARISpecObject_var feature = featurize ? featurize->Featurize(MfTemporaryBody) : QARISpecObject_var();
      if (!feature) return;
      if (initialEdges) initialEdges->Append(feature);
      made = true;
      if (replaced) replaced->Append(objects[i]);
    });
  }
  // One warning covers the whole list, however many objects were replaced.
  if (made) ManageWarningOK("QARPrtModifyFilletCommand", "MinimalPropagation");
}

// Takes out of the fillet the objects that the given intersection edges already cover. The
// intersection edges themselves are not added here.
void QARPrtModifyEdgeFilletCommand::ReplaceInitEdgeWithIntersectionEdge(
    const QARListValQARISpecObject_var& intersectionEdges) {
  QARIEdgeFillet_var fillet(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!fillet || !prt) return;
  FilletObjectCoverage coverage(fillet->GetEdges(), fillet->GetPropagation(), GetFillet()->GetFeatContainer().get(),
                                GetFillet(), prt->GetKeepEdges());
  // The objects withdrawn leave the fillet together, its list rewritten once.
  QARListValQARISpecObject_var withdrawn;
  for (int i = 1; i <= intersectionEdges.Size(); ++i) {
    QARXHContext::Guard([&] {
      const QARISpecObject_var covering =
          coverage.FirstCovering(OrientedCells(intersectionEdges[i]), QARSpecObject::From(intersectionEdges[i].get()));
      if (!covering) return;
      // The blend goes while the object is still in the fillet, since RemoveEdges runs only after
      // the loop.
      RemoveAssociatedBlend(covering);
      withdrawn.Append(covering);
      // The fillet's own list is unchanged until the loop ends, so the coverage has to be told
      // here, or a later intersection edge could be answered with the same object.
      coverage.Withdraw(covering);
    });
  }
  if (withdrawn.Size() > 0) QARXHContext::Guard([&] { fillet->RemoveEdges(withdrawn); });
}

// One shared cell is enough: an edge with cells a and b against oriented cells b and c answers 1.
// A null argument answers 0.
int QARPrtModifyEdgeFilletCommand::IsSame(const QARIMfIntersectionEdge_var& intersectionEdge,
                                          const QARIREdge_var& edge) {
  if (!intersectionEdge || !edge) return 0;
  int same = 0;
  QARXHContext::Guard([&] {
    const std::vector<const QARCell*> oriented = OrientedCells(QARISpecObject_var(intersectionEdge.get()));
    QARListPtrQAREdge cells;
    edge->GetEdges(cells);
    for (int i = 1; i <= cells.Size(); ++i) {
      if (std::find(oriented.begin(), oriented.end(), cells[i]) != oriented.end()) same = 1;
      // Each cell of the list is released here, matched or not, which is why the loop does not
      // stop at the first match.
      cells[i]->Release();
    }
  });
  return same;
}

// The face counts as sharp when GetLimitCells finds at least one limit cell on it for the given
// spec. The answer starts false and changes only at the end of the guarded block.
bool QARPrtModifyEdgeFilletCommand::IsSharp(const QARIRSur_var& face, const QARISpecObject_var& spec) {
  bool sharp = false;
  QARXHContext::Guard([&] {
    const QARBaseUnknown_var container = GetFillet() ? GetFillet()->GetFeatContainer() : QARBaseUnknown_var();
    const auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(
        GetFillet() ? QARMfAlgoConfigServices::GetConfiguration(GetFillet().get()) : nullptr);
    // The journal must be declared before the data that is given its address, so that it is
    // destroyed after it.
    QARCGMJournalList journal;
    QARTopData data(configuration.get(), &journal);
    QARListPtrQARCell cells;
    GetLimitCells(&data, container.get(), face, QARListPtrQARIRSur(), spec, 1, 1, nullptr, cells);
    sharp = cells.Size() > 0;
  });
  return sharp;
}

// A blend belongs to the element when one of its setbacks is measured from a point on that
// element.
void QARPrtModifyEdgeFilletCommand::RemoveAssociatedBlend(const QARISpecObject_var& element) {
  QARIEdgeFillet_var fillet(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!fillet || !prt || !element) return;
  const QARListValQARISpecObject_var blends = fillet->GetBlends();
  QARListValQARISpecObject_var associated;
  // Both sides go through QARSpecObject::From so that the same kind of pointer is compared. A
  // point that is not a point on an edge never matches.
  const auto onElement = [&](const QARISpecObject_var&, const QARISpecObject_var& point, const QARIQvoParm_var&) {
    const QARIMfPointOnEdge_var onEdge(point.get());
    return onEdge && QARSpecObject::From(onEdge->GetSupport().get()) == QARSpecObject::From(element.get());
  };
  for (int b = 1; b <= blends.Size(); ++b)
    if (FindSetbackOfBlend(b, onElement)) associated.Append(blends[b]);
  // Blends are looked up by number above, so withdrawing starts only once the search is over and
  // no number can shift under it.
  for (int b = 1; b <= associated.Size(); ++b) WithdrawBlendJournaled(associated[b]);
  // A fillet with no blends left drops its withdrawn setbacks too, even when this call withdrew
  // nothing.
  if (associated.Size() > 0 || fillet->GetBlendCount() == 0) ForgetWithdrawnSetbacks();
}

// The panel and the indicators are taken down before the blends they show disappear, then filled
// again from the blends that remain.
void QARPrtModifyEdgeFilletCommand::WithdrawBlendsOfObjects(const QARListValQARISpecObject_var& objects) {
  if (!prt_blend_corner_ui || objects.Size() == 0) return;
  UnsetBlendPanel();
  RemoveIndicators();
  for (int i = 1; i <= objects.Size(); ++i) RemoveAssociatedBlend(objects[i]);
  FillBlendPanel();
  AddBlendIndicators();
}
