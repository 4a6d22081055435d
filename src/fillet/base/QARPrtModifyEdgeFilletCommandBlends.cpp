// QARPrtModifyEdgeFilletCommand: the edition of the fillet's blends in the corner setback command.
#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "fillet/commands/QARPrtModifySetBackCom.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/objectmodeler.h"
#include "qar/settings.h"
#include "qar/statecommand.h"

// A request for several blends at once is refused unless prt_create_by_vertex is set. When it is
// set, several blends may come in, but the corner setback command is started on blends[1] alone.
// An empty list returns S_OK without starting a command.
HRESULT QARPrtModifyEdgeFilletCommand::EditBlend(const QARListValQARISpecObject_var& blends) {
  if (!prt_create_by_vertex && blends.Size() > 1) {
    ManageError(new QARPrtFilletInputError(0x20050, "PrtFilletInp50", "QARPrtErrorMsg"));
    return E_FAIL;
  }
  SaveSetbackValues();
  setbackEditionRunning_ = 1;
  if (blends.Size() < 1) return S_OK;
  // The widget hands over the setback parameter its editor shows; the classic panel edits none of
  // its own, and the corner setback command starts on the blend's first setback.
  QARPrtEdgeFilletPanelVidWidget* widget = EdgeVidWidget();
  // The request is a local whose address goes to the created command, so the pointer is good only
  // until this method returns.
  QARPrtSetBackRequest request{0, blends[1], "FilletCom",
                               widget ? widget->GetVidCurrentValueSetBackParm() : QARIQvoParm_var()};
  // The cast gives null when no object was made or when it is not a QARCommand; nothing is started
  // then, and the method still returns S_OK.
  auto* setback = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName("QARPrtModifySetBackCom", &request));
  if (setback) QARCommandSelector::Get().StartCommand(setback);
  return S_OK;
}

void QARPrtModifyEdgeFilletCommand::FillBlendPanel() {
  QARIEdgeFillet_var edge(GetFillet());
  if (!edge) return;
  const QARListValQARISpecObject_var blends = edge->GetBlends();
  for (int b = 1; b <= blends.Size(); ++b) SetDialogVidBlend(blends[b]);
}

// Does nothing once the fillet has no blend left, so a caller that withdraws blends has to call
// this while they are still on the fillet, as RemoveBlendSpec does.
void QARPrtModifyEdgeFilletCommand::UnsetBlendPanel() {
  QARIEdgeFillet_var edge(GetFillet());
  if (edge && edge->GetBlendCount() > 0) UnsetDialogVidBlend();
}

void QARPrtModifyEdgeFilletCommand::SetDialogVidBlend(const QARISpecObject_var& blend) {
  if (filletPanel_) filletPanel_->SetBlend(blend);
  if (QARPrtEdgeFilletPanelVidWidget* widget = EdgeVidWidget()) {
    QARISpecObject_var shown = blend;
    widget->SetVidBlend(shown);
  }
}

void QARPrtModifyEdgeFilletCommand::UnsetDialogVidBlend() {
  if (filletPanel_) filletPanel_->UnsetBlend();
  if (QARPrtEdgeFilletPanelVidWidget* widget = EdgeVidWidget()) widget->UnsetVidBlend();
}

void QARPrtModifyEdgeFilletCommand::UpdateDialogVidBlendCtxMenu() {
  if (filletPanel_) filletPanel_->UpdateBlendList();
  if (QARPrtEdgeFilletPanelVidWidget* widget = EdgeVidWidget()) widget->UpdateVidBlendCtxMenuAndCurrentSetBack();
}

// The widget's editor wins over the classic panel when both exist; with neither, the value is 0.0.
double QARPrtModifyEdgeFilletCommand::GetDialogVidSetbackValue() {
  if (QARPrtEdgeFilletPanelVidWidget* widget = EdgeVidWidget()) return widget->GetVidCurrentValueSetBackValue();
  return filletPanel_ ? filletPanel_->GetSetbackValue() : 0.0;
}

void QARPrtModifyEdgeFilletCommand::ModifyDialogVidSetbackParm(const QARIQvoParm_var& parm) {
  if (filletPanel_) filletPanel_->ModifySetbackParm(QARBaseUnknown_var(parm.get()));
  if (QARPrtEdgeFilletPanelVidWidget* widget = EdgeVidWidget()) {
    QARIQvoParm_var shown = parm;
    widget->ModifyVidSetbackParm(shown);
  }
}

int QARPrtModifyEdgeFilletCommand::RemoveBlendSpec(const QARListValQARISpecObject_var& blends) {
  QARIEdgeFillet_var edge(GetFillet());
  if (!edge) return S_OK;
  UnsetBlendPanel();
  // The rank is looked up again at each turn because withdrawing a blend can shift the others.
  // With blends A, B, C on the fillet and A, C to remove, C goes first at rank 3, then A at rank
  // 1. The dimensions must go before the blend: after the withdrawal Locate would no longer find
  // its rank.
  for (int b = blends.Size(); b >= 1; --b) {
    RemoveSetbackDimensions(edge->GetBlends().Locate(blends[b]));
    WithdrawBlendJournaled(blends[b]);
  }
  // With the last blend gone, the editors fall back to the setback parameter of the fillet itself.
  // FillBlendPanel then has nothing to list, whereas with blends remaining it lists them again
  // after the UnsetBlendPanel above.
  if (QARIPrtEdgeFillet_var prt(GetFillet()); prt && edge->GetBlendCount() == 0)
    ModifyDialogVidSetbackParm(prt->GetSetbackParameter());
  FillBlendPanel();
  RemoveIndicators();
  if (blendHighlightPaths_.size() >= 2) UnhighlightSetbackDimensions();
  // The handles and indicators of the blends that remain are made again; those of the removed
  // blends go.
  ComputeBlend(1);
  // A blend that remains without a setback of its own leaves the editors nothing to show.
  if (edge->GetBlendCount() > 0 && !LongestEdgeSetbackParm()) ForgetWithdrawnSetbacks();
  if (filletPanel_) filletPanel_->SetPREVIEWSensitivity(QARDlgEnable);
  int mode = CheckCompatibilityMode();
  UpdateDialogVidPanelDisplay(mode);
  return S_OK;
}

// Looks for the parameter by its name, strSetBackValue, among the direct children of the fillet;
// the first match is returned, and null when there is none.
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
