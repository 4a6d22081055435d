// QARPrtModifyDefeaturingHoleFilterCmd: the edit of a hole filter: from level 10 of its defeaturing, its range "Depth"
// too.
#pragma once

#include "defeaturing/filters/QARPrtModifyDefeaturingFilterWithRangeBaseCmd.h"

class QARPrtModifyDefeaturingHoleFilterCmd : public QARPrtModifyDefeaturingFilterWithRangeBaseCmd {
  QAR_DECLARE_CLASS(QARPrtModifyDefeaturingHoleFilterCmd)
 public:
  explicit QARPrtModifyDefeaturingHoleFilterCmd(const QARIPrtDefeaturingFilter_var& filter);
  ~QARPrtModifyDefeaturingHoleFilterCmd() override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARPrtDefeaturingFilterBaseDlg* CreateFilterDialog() override;
  QARPrtDefeaturingFilterBasePanelVid* CreateFilterVidPanel() override;
  HRESULT CheckFilter() override;
  HRESULT InitializeDialog() override;
  HRESULT UpdateDialog() override;

 private:
  int depth_ = 0;
};
