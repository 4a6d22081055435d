// The variable fillet definition command's journal of the points the fillet imposes itself at the
// vertices of edges a vertex brought: a replay adds the edges alone, so it needs the points too.
#include "framework/fillet/QARPrtModifyVarFilletCommand.h"
#include "qar/features/draftfillet.h"
#include "qar/knowledge.h"

void QARPrtModifyVarFilletCommand::JournalPointsImposedSince(const QARListValQARISpecObject_var& before) {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return;
  const QARListValQARISpecObject_var points = edge->GetVariationPoints();
  for (int i = 1; i <= points.Size(); ++i) {
    bool old = false;
    for (int j = 1; j <= before.Size() && !old; ++j) old = IsSameObject(points[i].get(), before[j].get());
    const QARIQvoParm_var parameter = old ? nullptr : edge->GetPointValueParameter(i);
    if (!parameter) continue;
    const double value = parameter->GetRealValue();
    JournalPoint("AddImposedVertex", points[i], &value);
  }
}
