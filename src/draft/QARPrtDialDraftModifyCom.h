// QARPrtDialDraftModifyCom: the draft definition command with the classic panel. It builds the
// panel, says which notifications and picks its agents take, and implements the panel hooks of
// the definition command on the panel's operations.
#pragma once

#include "draft/QARPrtDraftModifyCom.h"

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

  void SetPanelOKSensitivity(bool sensitive) override;
  void InitPanelPartingElement() override;
  bool RefreshPanel() override;
  bool UpdatePanelForFaceSelection(void* data) override;
  void UpdatePanelPullingDirection() override;
  void SetPanelFieldFocus(int field, bool on) override;
  void SetPanelDraft(QARISpecObject_var draft) override;
  int GetPanelSelectionByNeutral() override;
  void SetPanelDraftType(int type) override;
  void SetPanelFacesToDraft(const QARListValQARISpecObject_var& faces) override;
  void UpdatePanelNeutral() override;
  void UpdatePanelNeutralSide(int side) override;
  void SetPanelNeutralOption(bool warn, int side) override;
  void RemovePanelNeutralList() override;
  void RemovePanelNeutralElement(QARISpecObject_var element, int side) override;
  void RemovePanelLimitingElement(QARISpecObject_var element, int index) override;
  void SetPanelLimitingElements(QARISpecObject_var element) override;
  double GetPanelAngleValue() override;
  void SetPanelDraftAngle(QARIQvoParm_var parameter) override;
  void SetPanelPartingElement() override;
  void RemovePanelPartingElement() override;
  void SetPanelPoints(const QARListValQARISpecObject_var& points) override;
  void UpdatePanelPoints(QARISpecObject_var element) override;
  void GetPanelNeutralPropagation(int& panel, int& draft) override;
  void SetPanelNeutralPropagation(int value) override;
  int GetPanelNeutralSide() override;
  void UpdatePanelParting() override;
  int GetPanelPartingOption() override;
  void SetPanelPullDirElement(QARISpecObject_var element, int side) override;
  void SetPanelPullDirState(bool valid, int side) override;
  void UpdatePanelFormFromMode(int reopen) override;
  void UpdatePanelTypeSensitivity() override;
  void SetPanelReferenceElement(QARISpecObject_var element) override;
  int GetPanelDraftForm() override;
  void UpdatePanelDraftForm() override;
  void UpdatePanelPartingOption() override;
  int GetPanelAddRemoveOption() override;
  void SetPanelAddRemoveOption(int option) override;
  void UpdatePanelAddRemoveVisibility() override;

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
