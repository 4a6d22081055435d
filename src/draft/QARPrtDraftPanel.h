// QARPrtDraftPanel: the classic draft panel of the drafts that are not on both sides. It is the
// panel base laid out for side 1 alone (no tab container), whose neutral list empties when the
// command drops every neutral element.
#pragma once

#include "draft/QARPrtDraftBothSidesPanel.h"

class QARPrtDraftPanel : public QARPrtDraftBothSidesPanel {
  QAR_DECLARE_CLASS(QARPrtDraftPanel)
 public:
  QARPrtDraftPanel(const QARString& name, int draftType, int contextCode);
  ~QARPrtDraftPanel() override;

  QARString GetResourceFilename(int index) const override;
  void ClearPointList() override;

  int GetDraftType() const { return draftType_; }

 private:
  int draftType_;
};
