// QARPrtDialDraftModifyCom: the draft definition command with the classic panel. It builds the
// panel, says which notifications and picks its agents take, and implements the panel hooks of
// the definition command on the panel's operations.
#pragma once

#include "draft/commands/QARPrtDraftModifyCom.h"

class QARPrtDraftBothSidesPanel;

class QARPrtDialDraftModifyCom : public QARPrtDraftModifyCom {
  QAR_DECLARE_CLASS(QARPrtDialDraftModifyCom)
 public:
  QARPrtDialDraftModifyCom(int createFlag, int draftType, int contextCode, const QARString* context);
  ~QARPrtDialDraftModifyCom() override;

  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARDlgDialog* GiveMyPanel() override;
  QARPrtDraftBothSidesPanel* GetPanel() const { return panel_; }

  bool ActMode(void* data) override;
  bool ActPullDirAssociativity(void* data) override;
  bool ActBothSidesOption(void* data) override;
  bool ActModeType(void* data) override;
  bool ActDrivingSide(void* data) override;
  // The both-sides check follows the angle kind: a variable angle cannot split the draft.
  bool ActConstantType(void* data) override;
  bool ActVariableType(void* data) override;
  void InitPanelOptions() override;

  QAR_PRT_DRAFT_PANEL_HOOKS
  bool RefreshPanel() override;
  void SetPanelDraft(QARISpecObject_var draft) override;
  void SetPanelNeutralOption(bool warn, int side) override;
  // A fitted draft on both sides shows side 1's angle as side 2's.
  void ApplyPanelAngle() override;
  void SetPanelPullDirElement(QARISpecObject_var element, int side) override;
  void SetPanelPullDirState(bool valid, int side) override;

 private:
  void ConfigureAgents();
  // After a change of the sides: the agent re-armed, the preview, dimensions, OK and arrow again.
  void RefreshAfterSidesChange(QARDialogAgent* agent);
  // The mode 1 (driving and driven) shares the driving side's pulling direction with the other side.
  void ShareDrivingPullingDirection();
  // Side 1's mode, 0 without a draft.
  int SideOneMode();

  QARPrtDraftBothSidesPanel* panel_ = nullptr;
};
