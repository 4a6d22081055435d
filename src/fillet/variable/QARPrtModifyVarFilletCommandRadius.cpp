// The variable fillet definition command's radius value: the parameter the panels edit is
// followed, and each value typed or dragged into it reaches the fillet's setbacks, its recorded
// radius and the parameters edited together.
#include <memory>

#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "framework/commands/SameObject.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"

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

void QARPrtModifyVarFilletCommand::UpdateRadiusParm(QARIQvoParm* point) {
  if (!GetFillet()) return;
  RecomputeRelativeSetbacks();
  if (radiusAgent_) radiusAgent_->InitializeAcquisition();
  if (const double value = GetDialogVidCurrentValue(); value > 0.0)
    if (QARIPrtEdgeFillet_var prt = QARIPrtEdgeFillet_var(GetFillet().get())) prt->RecordRadius(value);
  // A point changed on its own (its dimension dragged) keeps its value: the panel's value spread
  // over it would undo that change. The point the value editor shows is the panel's value.
  if (!point || IsSameObject(point, GetDialogVidCurrentValueParm().get())) CopyToParametersEditedTogether();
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
  const QARIQvoParm_var current = GetDialogVidCurrentValueParm();
  // A value a formula computes is not the user's to spread.
  if (!radiusParms_ || !current || IsDrivenByRelation(current)) return;
  const std::vector<QARIQvoParm_var>& parameters = *radiusParms_;
  const double value = current->GetRealValue();
  // Each copy is journaled as a typed value is: a replay of the macro gives every point its value.
  for (auto parameter = parameters.rbegin(); parameter != parameters.rend(); ++parameter)
    if (*parameter && !IsDrivenByRelation(*parameter) && (*parameter)->GetRealValue() != value &&
        SUCCEEDED((*parameter)->Valuate(value)))
      QARQvoParamFrame::SaveInMacro(parameter->get());
}
