// QARPrtModifyEdgeFilletCommand: what the setbacks of blends taken out of the fillet leave behind.
// Their handles and the setback editors would still edit their parameters, and the journal would
// give a replay a change of a parameter that the replayed fillet no longer holds.
#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "fillet/handles/QARPrtSetbackPointManipulator.h"
#include "fillet/services/FilletEdgeLength.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"

// Walks the setbacks of the fillet's blends and drops the handles whose parameter no longer
// belongs to one. FindSetbackOfBlend reads one blend, numbered from 1, and stops at the first
// setback its callback answers true for; ForEachSetbackParm answers false throughout, so as to
// reach each parameter. ForgetWithdrawnSetbacks uses that walk, through LongestEdgeSetbackParm, to
// choose what the setback editor shows.
bool QARPrtModifyEdgeFilletCommand::FindSetbackOfBlend(int blend, const SetbackTest& found) {
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!prt) return false;
  QARListValQARISpecObject_var setbacks;
  int kind = 0;
  prt->GetSetBacks(blend, setbacks, kind);
  for (int s = 1; s <= setbacks.Size(); ++s) {
    QARISpecObject_var point;
    QARIQvoParm_var parm;
    if (QARIPrtSetBack_var setback{setbacks[s].get()}) setback->GetSetBack(point, parm);
    // The callback also runs when no point or parameter was obtained, so it must test both for
    // null.
    if (found(setbacks[s], point, parm)) return true;
  }
  return false;
}

void QARPrtModifyEdgeFilletCommand::ForEachSetbackParm(const SetbackVisitor& visit) {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!edge || !prt) return;
  for (int b = 1; b <= edge->GetBlendCount(); ++b)
    FindSetbackOfBlend(b, [&](const QARISpecObject_var&, const QARISpecObject_var& point, const QARIQvoParm_var& parm) {
      if (parm) visit(point, parm);
      return false;
    });
}

QARIQvoParm_var QARPrtModifyEdgeFilletCommand::LongestEdgeSetbackParm() {
  double longest = 0.0;
  QARIQvoParm_var found;
  ForEachSetbackParm([&](const QARISpecObject_var& point, const QARIQvoParm_var& parm) {
    const QARIMfPointOnEdge_var onEdge(point.get());
    // Of equally long edges the last one read wins.
    if (const double length = GetEdgeLength(onEdge ? onEdge->GetSupport() : nullptr); length >= longest) {
      longest = length;
      found = parm;
    }
  });
  return found;
}

void QARPrtModifyEdgeFilletCommand::ForgetWithdrawnSetbacks() {
  for (auto it = setbackHandles_.begin(); it != setbackHandles_.end();) {
    QARPrtSetbackPointManipulator* handle = *it;
    // A handle stays only while its parameter is still found as a setback's. Otherwise it is
    // destroyed before erase, which gives the next position.
    if (SetbackParameterOf(handle->GetParm().get())) {
      ++it;
      continue;
    }
    DestroySetbackHandle(handle);
    it = setbackHandles_.erase(it);
  }
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  const QARIQvoParm_var shown = LongestEdgeSetbackParm();
  // With no setback left, the editor falls back on the fillet's own setback parameter.
  if (shown)
    ModifyDialogVidSetbackParm(shown);
  else if (prt)
    ModifyDialogVidSetbackParm(prt->GetSetbackParameter());
}
