// QARPrtModifyDefeaturingFilletFilterCmd: the edit of a fillet filter: with the host switch
// prt_defeaturing_fillet_angleandlength its ribbon angle and length ranges, from level 10 of its defeaturing its wall
// thickness.
#pragma once

#include "defeaturing/filters/QARPrtModifyDefeaturingFilterWithRangeBaseCmd.h"

class QARPrtModifyDefeaturingFilletFilterCmd : public QARPrtModifyDefeaturingFilterWithRangeBaseCmd {
  QAR_DECLARE_CLASS(QARPrtModifyDefeaturingFilletFilterCmd)
 public:
  explicit QARPrtModifyDefeaturingFilletFilterCmd(const QARIPrtDefeaturingFilter_var& filter);
  ~QARPrtModifyDefeaturingFilletFilterCmd() override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARPrtDefeaturingFilterBaseDlg* CreateFilterDialog() override;
  QARPrtDefeaturingFilterBasePanelVid* CreateFilterVidPanel() override;
  HRESULT CheckFilter() override;
  HRESULT InitializeDialog() override;
  HRESULT UpdateDialog() override;

 private:
  int ribbonAngle_ = 0;
  int ribbonLength_ = 0;
  int wallThickness_ = 0;
};
