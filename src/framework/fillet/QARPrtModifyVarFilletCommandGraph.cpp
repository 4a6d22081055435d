// The variable fillet definition command's state graph: the dispatch at start with the
// preselection, the edges-to-fillet state with its picks and its clear-all, and the panel filled
// from the fillet when the command starts, the edges that no longer resolve withdrawn and counted.
#include <string>

#include "framework/fillet/QARPrtCreateVarFilletPanel.h"
#include "framework/fillet/QARPrtModifyVarFilletCommand.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/statecommand.h"

namespace {

QARUnicodeString Count(int value) { return QARUnicodeString(std::to_string(value).c_str()); }

}  // namespace

void QARPrtModifyVarFilletCommand::BuildGraph() {
  if (!GetFillet()) {
    AddTransition(GetInitialState(""), GetCancelState());
    QARPrtModifyBaseFilletCommand::BuildGraph();
    return;
  }
  try {
    if (creationFlag_ == 0) {
      QARISpecObject_var fillet = GetFillet();
      RecordGraphicProperties(fillet);
    }
    QARDialogState* initial = GetInitialState("");
    BuildEdgeState();
    BuildFieldStates();
    BuildOptionTransitions();
    BuildFeatureStates();
    BuildEditValuesTransitions();
    BuildPartingFieldState();
    BuildBlendState();
    using C = QARPrtModifyVarFilletCommand;
    AddTransition(initial, edgeState_, Condition(&C::CondByPass), Action(&C::ActReadCSO));
    ComputeParting();
    FillPanelFromFillet();
  } catch (QARError* error) {
    ManageError(error);
  }
  QARPrtModifyBaseFilletCommand::BuildGraph();
  graphJustBuilt_ = true;
}

void QARPrtModifyVarFilletCommand::BuildEdgeState() {
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  edgeState_ = AddPanelState(prt && prt->GetChordal() == 1 ? "ChordalFillet" : "VarFillet");
  for (QARDialogAgent* agent :
       std::initializer_list<QARDialogAgent*>{edgeSelectionAgent_, trimTypeAgent_, clearSelectFilletElementsAgent_})
    edgeState_->AddDialogAgent(agent);
  using C = QARPrtModifyVarFilletCommand;
  edgeState_->SetEnterAction(Action(&C::ActInEdgeState));
  auto stay = [this](QARDialogAgent* agent, QARDialogAction* action) {
    AddTransition(edgeState_, edgeState_, IsOutputSetCondition(agent), action);
  };
  stay(edgeSelectionAgent_, Action(&C::ActEdgen));
  stay(trimTypeAgent_, Action(&QARPrtModifyVarFilletCommand::ActTrimType));
  stay(clearSelectFilletElementsAgent_, Action(&C::ActClearFilletElements));
}

bool QARPrtModifyVarFilletCommand::CondByPass(void*) {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return true;
  const int propagation = edge->GetPropagation();
  return propagation == 0 || propagation == 1 || propagation == 8 || propagation == 9;
}

bool QARPrtModifyVarFilletCommand::ActInEdgeState(void*) {
  EnterAction(nullptr);
  RefreshEdgesField();
  return true;
}

void QARPrtModifyVarFilletCommand::FillPanelFromFillet() {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!edge || !prt) return;
  InitializePanelDisplay();
  // The widget shows the fillet's radius and radius type from the fillet itself.
  if (QARPrtCreateVarFilletPanel* panel = VarPanel()) {
    const QARIQvoParm_var radius = edge->GetRadiusParameter();
    panel->SetRadiusParameter(radius);
    panel->SetCurrentValueParm(radius);
    int chordal = prt->GetChordal() == 1 ? 0 : 1;
    panel->SetChordalRadiusType(chordal);
  }
  SetDialogVidButtonVariationType(edge->GetRadiusType() == 0 ? 0 : prt->GetVariationType() == 2 ? 2 : 1);
  // The propagation lines the fillet's context offers, the fillet's own shown.
  int listType = GetPropagModeType();
  UpdateDialogVidComboCurrentPropagation(listType);
  int shown = listType == 7 ? 8 : edge->GetPropagation();
  SetDialogVidComboCurrentPropagation(shown);
  if (GetMode() == 0) ManageTrimSupportSensitivity();
  ActCreateDimensions(ActivePart());
  // An edited fillet whose edges no longer resolve loses them now; the user is told how many.
  QARListValQARISpecObject_var lost;
  const QARListValQARISpecObject_var objects = edge->GetEdges();
  for (int i = 1; i <= objects.Size() && creationFlag_ == 0; ++i) {
    if (!IsUnresolvedInput(objects[i])) continue;
    lost.Append(objects[i]);
  }
  if (lost.Size() > 0) {
    for (int i = 1; i <= lost.Size(); ++i) RemovePointLimiting(lost[i]);
    edge->RemoveEdges(lost);
  }
  RefreshEdgesField();
  SetDialogVidPointList("");
  MakePointHandles();
  PropagateFillet();
  conicCallback_.Add(0, prt->GetConicParameter().get(), nullptr, [this] { UpdateConicParm(); });
  if (lost.Size() == 0) return;
  // The count of lost points (variable) or faces (constant) follows the lost edges; an edge
  // fillet's objects are edges.
  const bool variable = edge->GetRadiusType() != 0;
  auto* error = variable ? new QARPrtFilletInputError(0x20016, "PrtFilletInp16", "QARPrtErrorMsg")
                         : new QARPrtFilletInputError(0x20008, "PrtFilletInp8", "QARPrtErrorMsg");
  const QARUnicodeString counts[] = {Count(lost.Size()), Count(0)};
  error->SetNLSParameters(2, counts);
  UpdateReferenceElementInCaseUnresolved();
  error->Throw(__FILE__, __LINE__);
}
