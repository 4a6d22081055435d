// The variable fillet definition command's radius value: the parameter the panels edit is
// followed, and each value typed or dragged into it reaches the fillet's setbacks, its recorded
// radius and the parameters edited together.
#include <memory>

#include "framework/fillet/QARPrtModifyVarFilletCommand.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/knowledge.h"

namespace {

bool IsDrivenByRelation(const QARIQvoParm_var& parameter) {
  const std::unique_ptr<QARListValQARBaseUnknown_var> relations(parameter->ListRelations(kQARRelationsDrivingIt));
  return relations && relations->Size() > 0;
}

}  // namespace

void QARPrtModifyVarFilletCommand::FollowRadiusParm(const QARIQvoParm_var& parameter) {
  if (!parameter || valueCallback_.GetId(0) != 0) return;
  valueCallback_.Add(0, parameter.get(), nullptr, [this] { UpdateRadiusParm(); });
}

void QARPrtModifyVarFilletCommand::UpdateRadiusParm(bool ofPoint) {
  if (!GetFillet()) return;
  RecomputeRelativeSetbacks();
  if (radiusAgent_) radiusAgent_->InitializeAcquisition();
  if (const double value = GetDialogVidCurrentValue(); value > 0.0)
    if (QARIPrtEdgeFillet_var prt = QARIPrtEdgeFillet_var(GetFillet().get())) prt->RecordRadius(value);
  // The panel's value spread over a point changed on its own would undo that change (its dragged
  // dimension), and the points it reached would be written with no journal line to replay.
  if (!ofPoint) CopyToParametersEditedTogether();
  ManagePREVIEWSensitivity(1);
}

void QARPrtModifyVarFilletCommand::RecomputeRelativeSetbacks() {
  QARIPrtEdgeFilletOptions_var options(GetFillet().get());
  if (options && options->GetRelativeSetbackMode() != 0) RecomputeBlendVertices();
}

void QARPrtModifyVarFilletCommand::RecomputeBlendVertices() {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return;
  const QARListValQARISpecObject_var blends = edge->GetBlends();
  for (int b = 1; b <= blends.Size(); ++b) {
    QARIPrtBlendVertex_var vertex(blends[b].get());
    if (!vertex) continue;
    try {
      vertex->Recompute();
    } catch (QARError* error) {
      ManageError(error);
    }
  }
}

void QARPrtModifyVarFilletCommand::CopyToParametersEditedTogether() {
  if (!radiusParms_ || radiusParms_->empty()) return;
  const QARIQvoParm_var current = GetDialogVidCurrentValueParm();
  // A value a formula computes is not the user's to spread.
  if (!current || IsDrivenByRelation(current)) return;
  const double value = current->GetRealValue();
  for (auto parameter = radiusParms_->rbegin(); parameter != radiusParms_->rend(); ++parameter)
    if (*parameter && !IsDrivenByRelation(*parameter)) (*parameter)->Valuate(value);
}
