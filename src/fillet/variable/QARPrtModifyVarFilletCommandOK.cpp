// The variable fillet definition command's end: OK with the objects its propagation does not
// fillet withdrawn and the sharp-edge question asked again, the OK update, the refusal of the
// sharp-edge removal on older fillets, and the fillet handed over or let go.
#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/events.h"
#include "qar/features/fillet.h"
#include "qar/features/update.h"
#include "qar/settings.h"
#include "qar/updateui.h"

namespace {

// The kinds of intersection edges that a fillet with blend corners treats as edges of its own.
bool IsCornerKind(const QARIMfIntersectionEdge_var& intersection) {
  const int kind = intersection->GetIntersectionKind();
  return kind == 1 || kind == 2 || kind == 3;
}

}  // namespace

QARListValQARISpecObject_var QARPrtModifyVarFilletCommand::ObjectsOffPropagation() {
  QARListValQARISpecObject_var off;
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return off;
  const QARListValQARISpecObject_var objects = edge->GetEdges();
  const bool alongEdges = edge->GetPropagation() == 0 || edge->GetPropagation() == 1;
  for (int i = 1; i <= objects.Size(); ++i) {
    if (!objects[i]) continue;
    const QARIMfIntersectionEdge_var intersection(objects[i].get());
    const bool withdrawn = alongEdges ? intersection && (!(prt_blend_corner || prt_ZIV) || !IsCornerKind(intersection))
                                      : !intersection || (prt_blend_corner && IsCornerKind(intersection));
    if (withdrawn) off.Append(objects[i]);
  }
  return off;
}

bool QARPrtModifyVarFilletCommand::OkAction(void* data) {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (const QARListValQARISpecObject_var off = ObjectsOffPropagation(); off.Size() > 0) {
    edge->RemoveEdges(off);
    // The replay must not fillet what the fillet no longer holds.
    JournalObjects(WithdrawMethod(), off, false);
  }
  ValidateFunctionalFeature(GiveMyFeature());
  if (edge && prt && edge->GetRadiusType() == 0 && edge->GetRadius() > 0.0) prt->RecordRadius(edge->GetRadius());
  const bool result = QARPrtModifyEdgeFilletCommand::OkAction(data);
  if (edge && prt && prt->GetSharpEdgeStatus() == 5 && !ConfirmSharpEdges()) return false;
  // The next fillet opens its options as this one leaves them.
  if (edgeVidWidget_) edgeVidWidget_->SaveVidPreferences();
  // What the command highlighted goes with it.
  if (result) EmptyFilletHSO();
  return result;
}

bool QARPrtModifyVarFilletCommand::ConfirmSharpEdges() {
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  const int answer = ManageErrorYesNo("Extract Geometry", "QARPrtModifyVarFilletCommand", "SharpEdgeRemoval");
  if (answer == QARDlgYesAnswer) prt->SetSharpEdgeRemovalMode(1);
  if (answer == QARDlgNoAnswer) prt->SetSharpEdgeRemovalMode(0);
  if (QARIUpdateError_var updateError = QARIUpdateError_var(GetFillet().get())) updateError->ResetUpdateError();
  const QARISpecObject_var feature = GiveMyFeature();
  bool updated = false;
  int reportMode = 3;
  try {
    if (auto update = QARHandle<QARUpdateUI>::Adopt(QARUpdateUI::CreateUpdateUI())) {
      update->SetUpdateAction(QARUpdateActionUpdate);
      update->SetElement(feature.get());
      const HRESULT run = update->Run();
      const bool inError = update->IsElementInError(1) != 0;
      reportMode = GetMode() != 0 && inError ? 1 : 3;
      update->SetReportMode(reportMode);
      update->CreateReport();
      updated = SUCCEEDED(run) && !inError;
    }
  } catch (QARError* error) {
    // The fillet the user confirmed could not be built: OK stays refused, the user is told why.
    ManageError(error);
    return false;
  }
  // A failure the report did not show goes to the error panel; either way OK is refused.
  if (!updated && reportMode != 1) ShowUpdateError();
  return updated;
}

bool QARPrtModifyVarFilletCommand::UpdateOKAction(void* data) {
  if (QARIPrtEdgeFillet_var prt = QARIPrtEdgeFillet_var(GetFillet().get()))
    prt->SetOKUpdateSetting(prt->GetOKUpdateSetting());
  return QARPrtModifyEdgeFilletCommand::UpdateOKAction(data);
}

void QARPrtModifyVarFilletCommand::UpgradeOldFillet(int contextType) {
  const int level = SoftwareLevel();
  const char* key = nullptr;
  int id = 0;
  if (contextType == PartContext && level <= 12) {
    key = "PrtFilletInp46";
    id = 0x20046;
  } else if (contextType == ShapeContext && level <= 12) {
    key = "PrtFilletInp47";
    id = 0x20047;
  }
  if (!key) return;
  if (QARIPrtEdgeFillet_var prt = QARIPrtEdgeFillet_var(GetFillet().get())) {
    prt->SetSharpEdgeRemovalMode(0);
    // Both panels' checks go off too: the widget's check is read back into the fillet right after.
    SetDialogVidSharpEdgeRemovalState(QARDlgUncheck, 0);
  }
  ManageError(new QARPrtFilletInputError(id, key, "QARPrtErrorMsg"));
}

void QARPrtModifyVarFilletCommand::SetFillet(QARISpecObject_var fillet) {
  if (!fillet) {
    DestroyPointHandles();
    ResetDimensionHighlight();
    conicCallback_.Remove(0);
    valueCallback_.Remove(0);
  }
  HoldFillet(QARIEdgeFillet_var(fillet.get()) ? fillet : nullptr);
  if (filletPanel_) filletPanel_->SetFillet(GetFillet());
}
