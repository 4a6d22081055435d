// QARPrtModifyDefeaturingLogoFilterCmd: the edit of a logo filter: its ranges "Height" and "Default". A logo filter of
// a defeaturing below level 10 has no dialog: its edit ends at once with OK.
#pragma once

#include "defeaturing/filters/QARPrtModifyDefeaturingFilterWithRangeBaseCmd.h"

class QARPrtModifyDefeaturingLogoFilterCmd : public QARPrtModifyDefeaturingFilterWithRangeBaseCmd {
  QAR_DECLARE_CLASS(QARPrtModifyDefeaturingLogoFilterCmd)
 public:
  explicit QARPrtModifyDefeaturingLogoFilterCmd(const QARIPrtDefeaturingFilter_var& filter);
  ~QARPrtModifyDefeaturingLogoFilterCmd() override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARPrtDefeaturingFilterBaseDlg* CreateFilterDialog() override;
  QARPrtDefeaturingFilterBasePanelVid* CreateFilterVidPanel() override;
  HRESULT InitializeDialog() override;
  HRESULT UpdateDialog() override;
  bool HasDialog() override;
};
