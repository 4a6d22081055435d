// QARPrtModifyDefeaturingDraftFilterCmd: the edit of a draft filter: its single value
// "MaxWallThickness" and its pulling direction, a line or a plane the user picks after clicking
// the direction field, highlighted while the edit runs.
#pragma once

#include "defeaturing/filters/QARPrtModifyDefeaturingFilterWithRangeBaseCmd.h"
#include "qar/path.h"

class QARFeatureImportAgent;

class QARPrtModifyDefeaturingDraftFilterCmd : public QARPrtModifyDefeaturingFilterWithRangeBaseCmd {
  QAR_DECLARE_CLASS(QARPrtModifyDefeaturingDraftFilterCmd)
 public:
  explicit QARPrtModifyDefeaturingDraftFilterCmd(const QARIPrtDefeaturingFilter_var& filter);
  ~QARPrtModifyDefeaturingDraftFilterCmd() override;
  QARPrtModifyDefeaturingDraftFilterCmd(const QARPrtModifyDefeaturingDraftFilterCmd&) = delete;
  QARPrtModifyDefeaturingDraftFilterCmd& operator=(const QARPrtModifyDefeaturingDraftFilterCmd&) = delete;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  QARPrtDefeaturingFilterBaseDlg* CreateFilterDialog() override;
  QARPrtDefeaturingFilterBasePanelVid* CreateFilterVidPanel() override;
  HRESULT InitializeDialog() override;
  HRESULT UpdateDialog() override;

  // The path of the direction shown in the highlighted set, null when none.
  QARPathElement* GetHighlightedDirection() const { return highlighted_.get(); }

 private:
  bool HighlightDirectionAction(void* data);
  bool PlaneAction(void* data);
  void ClearDirection(QARCommand* sender, QARNotification* notification, void* data);
  void ShowDirection(const QARISpecObject_var& direction);
  // The pulling direction given to the filter (none: null), journaled.
  void GivePullingDirection(const QARISpecObject_var& direction);
  void Unhighlight();

  QARDialogAgent* dirSelAgent_ = nullptr;
  QARFeatureImportAgent* planeAgent_ = nullptr;
  QARHandle<QARPathElement> highlighted_;
};
