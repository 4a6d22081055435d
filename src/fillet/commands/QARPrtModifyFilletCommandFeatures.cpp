// The constant-radius edge fillet definition command's features of an intersection-edge fillet:
// the features clicked in the intersect panel, the intersected features cleared, and the fields
// that show them.
#include "fillet/base/QARSpecialFeatureAgent.h"
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/panels/QARPrtIntersectPanel.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"

// Turns clicks and clears in the intersect panel into changes of the fillet's features, then
// redraws from the fillet. A clicked feature is toggled first and RefreshFeatureFields runs after
// it, because the panels, the objects field and the dimensions are filled from what the fillet
// holds by then.
bool QARPrtModifyFilletCommand::ActSelectFeature(void*) {
  for (QARDialogAgent* agent :
       {panelSelectionAgent_, static_cast<QARDialogAgent*>(featureSelectionAgent_), objectAgent_})
    agent->InitializeAcquisition();
  QARISpecObject_var clicked;
  if (intersectPanel_) intersectPanel_->GetCurrentFeature(clicked);
  ToggleFeature(FeatureRole::Selected, clicked);
  RefreshFeatureFields();
  return true;
}

bool QARPrtModifyFilletCommand::ActClearSelectAgainstFeatureAgent(void*) {
  ClearIntersectedFeatures();
  clearSelectedFeaturesAgent_->InitializeAcquisition();
  return true;
}

void QARPrtModifyFilletCommand::ShowSelectedFeaturesInIntersectPanel() {
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  // The list is filled just while the panel is shown. A hidden panel is left as it is, and
  // HideIntersectPanel has emptied it on closing.
  if (!intersectPanel_ || !prt || intersectPanel_->GetVisibility() != QARDlgShow) return;
  const QARListValQARISpecObject_var selected = prt->GetSelectedFeatures();
  for (int i = 1; i <= selected.Size(); ++i) intersectPanel_->AddFeature(selected[i], "", "");
  intersectPanel_->SetFeatures(&selected);
}

void QARPrtModifyFilletCommand::RefreshFeatureFields() {
  ShowSelectedFeaturesInIntersectPanel();
  if (filletPanel_) filletPanel_->UpdatePanel();
  RefreshObjectsField();
  // The dimensions come last, and are skipped when no fillet exists, since its container is what
  // they are created in.
  if (GetFillet()) ActCreateDimensions(GetFillet()->GetFeatContainer());
}
