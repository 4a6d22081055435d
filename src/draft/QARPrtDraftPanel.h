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

  // The layouts of the constant and the variable angle: the points field, made on the first switch
  // to the variable angle, is shown only in the second.
  void ShowConstantMode();
  void ShowVariableMode();
  void AddPoint(QARISpecObject_var element);
  void DeletePoints();
  // A click in the points field asks for the points.
  void OnPointsListSelect(QARCommand* sender, QARNotification* notification, void* data);

 private:
  int draftType_;
  Field points_;
  QARListValQARISpecObject_var shownPoints_;
};
