// The variable fillet definition command's values: the panel's values button starts the values
// command on the fillet, over this command, from every field state.
#include <utility>

#include "fillet/base/FilletDialogAgent.h"
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "framework/commands/SameObject.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/features/draftfillet.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"

namespace {

// The parameter a dimension constraint shows, found along its path; null for a path without one.
QARBaseUnknown* ParameterOfDimension(QARPathElement* path) {
  QARBaseUnknown* dimension = path->SearchObject("QARIDimCst");
  const QARSpecObject* constraint = dimension ? QARSpecObject::From(dimension) : nullptr;
  QARBaseUnknown* parameter = constraint ? constraint->GetObject("Parameter") : nullptr;
  if (dimension) dimension->Release();
  return parameter;
}

}  // namespace

bool QARPrtModifyVarFilletCommand::IsPointValueParameter(const QARIQvoParm_var& parameter) {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge || !parameter) return false;
  const int points = edge->GetVariationPoints().Size();
  for (int i = 1; i <= points; ++i)
    if (IsSameObject(edge->GetPointValueParameter(i).get(), parameter.get())) return true;
  return false;
}

void QARPrtModifyVarFilletCommand::BuildEditValuesTransitions() {
  editValuesPanelAgent_ = MakeFilletDialogAgent("_EditValuesPanel");
  editValuesPanelAgent_->AcceptOnNotify(filletPanel_, QARPrtEditValuesNotification::ClassName());
  // The widget panel's edit-values menu entry, passed on by the widget.
  if (vidPanel_) editValuesPanelAgent_->AcceptOnNotify(nullptr, QARKstEditValuesNotificationCtx::ClassName());
  editValuesPanelAgent_->SetRepeatMode(1);
  for (QARDialogState* state : {edgeState_, keepEdgeState_, pointState_, spineState_, limitingState_, blendState_}) {
    state->AddDialogAgent(editValuesPanelAgent_);
    // Without the switch the panel shows no values button: the states need not wait for it.
    if (prt_edit_variable_fillet)
      AddTransition(state, state, IsOutputSetCondition(editValuesPanelAgent_),
                    Action(&QARPrtModifyVarFilletCommand::ActEditValuesPanelLaunch));
  }
}

bool QARPrtModifyVarFilletCommand::ActEditValuesPanelLaunch(void*) {
  editValuesPanelAgent_->InitializeAcquisition();
  radiusParms_.reset();
  // The classic panel edits no value parameter of a point: the values command then starts with no
  // current row.
  StartEditValuesCommand(edgeVidWidget_ ? edgeVidWidget_->GetVidCurrentValueParm() : QARIQvoParm_var());
  return true;
}

void QARPrtModifyVarFilletCommand::StartEditValuesCommand(const QARIQvoParm_var& currentParameter) {
  ReleaseEditValuesCommand(false);
  QARCommand* started =
      QARCommandSelector::Get().StartCommand(new QARPrtModifyVarFilletEditValuesCom(1, GetFillet(), currentParameter));
  // The selector lets it go when it ends; it is asked for its selection at the next activation.
  editValuesCommand_ = dynamic_cast<QARPrtModifyVarFilletEditValuesCom*>(started);
  if (editValuesCommand_) editValuesCommand_->AddRef();
}

void QARPrtModifyVarFilletCommand::ReleaseEditValuesCommand(bool endItsRun) {
  QARPrtModifyVarFilletEditValuesCom* values = std::exchange(editValuesCommand_, nullptr);
  if (!values) return;
  QARCommandSelector& selector = QARCommandSelector::Get();
  if (endItsRun && selector.GetInnermostCommand() == values) selector.CancelInnermostCommand();
  values->RequestDelayedDestruction();
}

void QARPrtModifyVarFilletCommand::TakeOverFromEditValuesCommand() {
  if (!editValuesCommand_) return;
  QARListValQARBaseUnknown_var dimensions;
  editValuesCommand_->GiveSelectedPointDimensions(dimensions);
  ReleaseEditValuesCommand(false);
  QARHSO* hso = GetHSO();
  if (hso) hso->Empty();
  ResetDimensionHighlight();
  for (int i = 1; i <= dimensions.Size(); ++i) {
    auto* dimension = dynamic_cast<QARPathElement*>(dimensions[i].get());
    if (!dimension) continue;
    if (hso) hso->AddElement(dimension);
    dimension->AddRef();
    highlightedDimensions_.push_back(dimension);
  }
  if (highlightedDimensions_.empty()) return;
  QARIQvoParm_var parameter(ParameterOfDimension(highlightedDimensions_.back()));
  if (!IsPointValueParameter(parameter)) return;
  ModifyDialogVidParm(parameter);
}
