// QARPrtDraftPanel: the classic draft panel of the drafts that are not on both sides. It is the
// panel base laid out for side 1 alone (no tab container), whose neutral list empties when the
// command drops every neutral element.
#pragma once

#include <initializer_list>

#include "draft/QARPrtDraftBothSidesPanel.h"

class QARDlgRadioButton;
class QARZVNUISelector;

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

  // The form combo of standard and variable drafts, the material combo, and the reference
  // element shown (never picked) in the shape, volume and functional contexts.
  int GetDraftForm() override;
  void SetDraftForm(int form, int reopen) override;
  void SetDraftFormSensitivity(bool enabled) override;
  int GetAddRemoveOption() override;
  void SetAddRemoveOption(int value) override;
  void SetAddRemoveSensitivity(int sensitivity) override;
  void SetReferenceElement(QARISpecObject_var element) override;
  void SetPartingEqNeutralFrameSensitivity(int sensitivity) override;
  void SetVariableButtonSensitivity(int sensitivity) override;
  // The both-sides check of the parting frame: the parting element splits the draft in two sides.
  // The both-sides option can be chosen only for a constant angle whose parting is the neutral.
  void SetPartingEqualsNeutral(int value) override;
  int GetOptionState() override;
  void SetBothSidesCheckSensitivity(int sensitivity) override;
  void OnBothSidesCheck(QARCommand* sender, QARNotification* notification, void* data);
  void OnDraftFormSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnAddRemoveOptionSelect(QARCommand* sender, QARNotification* notification, void* data);

 private:
  void BuildTypeRadios(QARDlgFrame* main);
  void BuildOptions(QARDlgFrame* main);
  // The combo's lines from the panel's texts.
  void FillCombo(QARDlgCombo* combo, std::initializer_list<const char*> keys);

  int draftType_;
  QARDlgCombo* formCombo_ = nullptr;
  QARDlgFrame* materialFrame_ = nullptr;
  QARDlgCombo* materialCombo_ = nullptr;
  QARZVNUISelector* reference_ = nullptr;
  QARDlgCheckButton* bothSides_ = nullptr;
  QARDlgRadioButton* constantRadio_ = nullptr;
  QARDlgRadioButton* variableRadio_ = nullptr;
  Field points_;
  QARListValQARISpecObject_var shownPoints_;
};
