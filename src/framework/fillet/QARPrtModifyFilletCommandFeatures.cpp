// The constant-radius edge fillet definition command's features of an intersection-edge fillet:
// the features picked in the view or clicked in the intersect panel, the intersected features
// cleared, and the journal entry of a selected feature.
#include "framework/fillet/QARPrtCreateVarFilletPanel.h"
#include "framework/fillet/QARPrtIntersectPanel.h"
#include "framework/fillet/QARPrtModifyFilletCommand.h"
#include "framework/fillet/QARSpecialFeatureAgent.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"

namespace {
// Handles the features selected for an intersection-edge fillet and those they are intersected
// with. Picks in the view go through ToggleFeaturePickedWith with the role they play, while a
// click in the intersect panel toggles the panel's current feature directly. Both paths then
// refresh the panels from the fillet and rebuild the dimensions, so what is shown follows what the
// fillet holds.
constexpr int kShown = 2;
}  // namespace

// The toggle comes first because the refresh and the dimensions read its result. An error in any
// step skips the rest and is shown; the return is true either way.
bool QARPrtModifyFilletCommand::ToggleFeaturePickedWith(QARPathElementAgent* agent, FeatureRole role) {
  try {
    TogglePickedFeature(agent, role);
    RefreshFeatureFields();
    ActCreateDimensions(GetFillet()->GetFeatContainer());
  } catch (QARError* error) {
    ManageError(error);
  }
  return true;
}

bool QARPrtModifyFilletCommand::ActSelectFeatureAgent(void*) {
  return ToggleFeaturePickedWith(featureSelectionAgent_, FeatureRole::Selected);
}

bool QARPrtModifyFilletCommand::ActSelectAgainstFeatureAgent(void*) {
  // Resets the agent of the already listed features; the pick itself is read from the other agent.
  selectedAgainstFeaturesAgent_->InitializeAcquisition();
  return ToggleFeaturePickedWith(againstFeatureSelectionAgent_, FeatureRole::Intersected);
}

bool QARPrtModifyFilletCommand::ActSelectFeature(void*) {
  for (QARDialogAgent* agent :
       {panelSelectionAgent_, static_cast<QARDialogAgent*>(featureSelectionAgent_), objectAgent_})
    agent->InitializeAcquisition();
  QARISpecObject_var clicked;
  if (intersectPanel_) intersectPanel_->GetCurrentFeature(clicked);
  ToggleFeature(FeatureRole::Selected, clicked);
  RefreshFeatureFields();
  ActCreateDimensions(GetFillet()->GetFeatContainer());
  return true;
}

bool QARPrtModifyFilletCommand::ActClearSelectAgainstFeatureAgent(void*) {
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  // A fillet without the interface yields an empty list, so nothing is removed, but the clear
  // agent is still reset for its next use.
  if (const QARListValQARISpecObject_var held = prt ? prt->GetIntersectedFeatures() : QARListValQARISpecObject_var();
      held.Size() > 0)
    RemoveIntersectedFeatures(held);
  clearSelectedFeaturesAgent_->InitializeAcquisition();
  return true;
}

void QARPrtModifyFilletCommand::ShowSelectedFeaturesInIntersectPanel() {
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  // A panel that is not shown is left unfilled.
  if (!intersectPanel_ || !prt || intersectPanel_->GetVisibility() != kShown) return;
  const QARListValQARISpecObject_var selected = prt->GetSelectedFeatures();
  for (int i = 1; i <= selected.Size(); ++i) intersectPanel_->AddFeature(selected[i], "", "");
  intersectPanel_->SetFeatures(&selected);
}

void QARPrtModifyFilletCommand::RefreshFeatureFields() {
  ShowSelectedFeaturesInIntersectPanel();
  if (filletPanel_) filletPanel_->UpdatePanel();
  RefreshObjectsField();
}
