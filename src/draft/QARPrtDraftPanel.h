// QARPrtDraftPanel: the classic draft panel of the drafts that are not on both sides. It is the
// panel base laid out for side 1 alone (no tab container), whose neutral list empties when the
// command drops every neutral element.
#pragma once

#include "draft/QARPrtDraftBothSidesPanel.h"

class QARDlgRadioButton;

class QARPrtDraftPanel : public QARPrtDraftBothSidesPanel {
  QAR_DECLARE_CLASS(QARPrtDraftPanel)
 public:
  QARPrtDraftPanel(const QARString& name, int draftType, int contextCode);
  ~QARPrtDraftPanel() override;

  QARString GetResourceFilename(int index) const override;
  void ClearPointList() override;
  // The fields of side 1, then for standard and variable drafts the constant and variable radios.
  void Build() override;

  int GetDraftType() const { return draftType_; }

  // The layouts of the constant and the variable angle: the points field, made on the first switch
  // to the variable angle, is shown only in the second.
  void ShowConstantMode();
  void ShowVariableMode();
  // 1 checks the constant radio, 2 the variable one; notify is the toolkit's.
  void SetDraftTypeRadio(int value, int notify);
  void AddPoint(QARISpecObject_var element);
  void DeletePoints();
  // A radio clicked: the command is told the type, the layout follows.
  void OnDraftTypeRadio(QARCommand* sender, QARNotification* notification, void* data);
  // A click in the points field asks for the points.
  void OnPointsListSelect(QARCommand* sender, QARNotification* notification, void* data);

 private:
  int draftType_;
  QARDlgRadioButton* constantRadio_ = nullptr;
  QARDlgRadioButton* variableRadio_ = nullptr;
  Field points_;
  QARListValQARISpecObject_var shownPoints_;
};
