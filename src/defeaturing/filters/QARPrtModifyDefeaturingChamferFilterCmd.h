// QARPrtModifyDefeaturingChamferFilterCmd: the edit of a chamfer filter: its range "Default".
#pragma once

#include "defeaturing/filters/QARPrtModifyDefeaturingFilterWithRangeBaseCmd.h"

// Plugs the chamfer dialog and panel into the ranged edit command through overrides; it keeps no
// data of its own, so the filter given to the constructor goes straight to the base.
class QARPrtModifyDefeaturingChamferFilterCmd : public QARPrtModifyDefeaturingFilterWithRangeBaseCmd {
  QAR_DECLARE_CLASS(QARPrtModifyDefeaturingChamferFilterCmd)
 public:
  explicit QARPrtModifyDefeaturingChamferFilterCmd(const QARIPrtDefeaturingFilter_var& filter);
  ~QARPrtModifyDefeaturingChamferFilterCmd() override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  // Each call makes a new dialog; nothing here remembers an earlier one.
  QARPrtDefeaturingFilterBaseDlg* CreateFilterDialog() override;
  QARPrtDefeaturingFilterBasePanelVid* CreateFilterVidPanel() override;
};
