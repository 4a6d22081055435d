// QARPrtModifyEdgeFilletCommand: the edition of the fillet's blends in the corner setback command.
#include "framework/fillet/QARPrtCreateFilletPanel.h"
#include "framework/fillet/QARPrtModifyEdgeFilletCommand.h"
#include "framework/fillet/QARPrtModifySetBackCom.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/objectmodeler.h"
#include "qar/settings.h"
#include "qar/statecommand.h"

HRESULT QARPrtModifyEdgeFilletCommand::EditBlend(const QARListValQARISpecObject_var& blends) {
  if (!prt_create_by_vertex && blends.Size() > 1) {
    ManageError(new QARPrtFilletInputError(0x20050, "PrtFilletInp50", "QARPrtErrorMsg"));
    return E_FAIL;
  }
  SaveSetbackValues();
  setbackEditionRunning_ = 1;
  if (blends.Size() < 1) return S_OK;
  // The classic panel edits no setback parameter of its own: the corner setback command starts on
  // the blend's first setback.
  QARPrtSetBackRequest request{0, blends[1], "FilletCom", nullptr};
  auto* setback = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName("QARPrtModifySetBackCom", &request));
  if (setback) QARCommandSelector::Get().StartCommand(setback);
  return S_OK;
}

void QARPrtModifyEdgeFilletCommand::FillBlendPanel() {
  QARIEdgeFillet_var edge(GetFillet());
  if (!edge || !filletPanel_) return;
  const QARListValQARISpecObject_var blends = edge->GetBlends();
  for (int b = 1; b <= blends.Size(); ++b) filletPanel_->SetBlend(blends[b]);
}

void QARPrtModifyEdgeFilletCommand::UnsetBlendPanel() {
  QARIEdgeFillet_var edge(GetFillet());
  if (edge && filletPanel_ && edge->GetBlendCount() > 0) filletPanel_->UnsetBlend();
}

int QARPrtModifyEdgeFilletCommand::RemoveBlendSpec(const QARListValQARISpecObject_var& blends) {
  QARIEdgeFillet_var edge(GetFillet());
  if (!edge) return S_OK;
  UnsetBlendPanel();
  for (int b = blends.Size(); b >= 1; --b) {
    QARListValQARISpecObject_var blend;
    blend.Append(blends[b]);
    edge->RemoveBlends(blend);
  }
  if (QARIPrtEdgeFillet_var prt(GetFillet()); prt && edge->GetBlendCount() == 0)
    ModifyDialogVidSetbackParm(prt->GetSetbackParameter());
  FillBlendPanel();
  RemoveIndicators();
  if (blendHighlightPaths_.size() >= 2) UnhighlightSetbackDimensions();
  // The handles and indicators of the blends that remain are made again; those of the removed
  // blends go.
  ComputeBlend(1);
  if (filletPanel_) {
    filletPanel_->SetPREVIEWSensitivity(QARDlgEnable);
    int mode = CheckCompatibilityMode();
    filletPanel_->UpdatePanelDisplay(mode);
  }
  return S_OK;
}

QARIQvoParm_var QARPrtModifyEdgeFilletCommand::GetTempSetBackParm() {
  QARIDescendants_var children(GetFillet().get());
  if (!children) return nullptr;
  QARListValQARISpecObject_var parameters;
  children->GetDirectChildren(QARIQvoParm::ClassName(), parameters);
  for (int i = 1; i <= parameters.Size(); ++i)
    if (QARIQvoParm_var parameter(parameters[i].get()); parameter && parameter->GetName() == strSetBackValue)
      return parameter;
  return nullptr;
}
