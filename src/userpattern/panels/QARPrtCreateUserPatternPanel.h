// QARPrtCreateUserPatternPanel: the classic panel of the user pattern definition command. Beside
// the objects field of the pattern panels it shows the anchor field, the positions field (a multi
// field with 3D positions, else a list holding one element) and the instance-count spinner, and
// turns the user's actions on them into notifications to, or calls of, its command.
#pragma once

#include "pattern/panels/QARPrtCreatePatternPanel.h"
#include "userpattern/InstanceCountSubscription.h"

class QARDlgFrame;
class QARDlgLabel;
class QARQvoParamFrame;
class QARZVNUISelector;
class QARZVNUISelectorList;
class QARZVNUISelectorMulti;

class QARPrtCreateUserPatternPanel : public QARPrtCreatePatternPanel {
  QAR_DECLARE_CLASS(QARPrtCreateUserPatternPanel)
 public:
  QARPrtCreateUserPatternPanel(const QARString& name, int context, int createFlag);
  ~QARPrtCreateUserPatternPanel() override;
  QARPrtCreateUserPatternPanel(const QARPrtCreateUserPatternPanel&) = delete;
  QARPrtCreateUserPatternPanel& operator=(const QARPrtCreateUserPatternPanel&) = delete;

  void RequestDelayedDestruction() override;
  QARString GetResourceFilename(int level) const override;
  void GetRefItem(QARCommand* sender, QARNotification* notification, void* data) override;
  void Initialize() override;
  void SetPattern(QARISpecObject_var pattern) override;

  virtual void GetNotifAnchor(QARCommand* sender, QARNotification* notification, void* data);
  virtual void GetNotifPosition(QARCommand* sender, QARNotification* notification, void* data);
  virtual void RemovePosElems(QARCommand* sender, QARNotification* notification, void* data);
  virtual void ReplacePosElem(QARCommand* sender, QARNotification* notification, void* data);
  virtual void ClosePosSubPanel(QARCommand* sender, QARNotification* notification, void* data);
  virtual void GetNotifStep(QARCommand* sender, QARNotification* notification, void* data);
  virtual void SetAnchorName(QARISpecObject_var anchor);
  virtual void SetPosEltName(QARListValQARISpecObject_var& list);
  virtual void ClearListPosElt();
  virtual void UnsetPosEltName();
  virtual void SetSelectListPosElt();
  virtual void ClearSelectListPosElt();
  virtual void SetStepEltName(QARISpecObject_var step);
  // The instance count changed (the count subscription's call).
  virtual void ModifyNbPos();
  virtual void GetInPanelEdition();
  virtual void DisplayInPanel();
  void InitLabels();

  // ---- What tests read -------------------------------------------------------------------------
  QARZVNUISelector* GetAnchorField() const { return anchorField_; }
  QARZVNUISelectorMulti* GetPositionsMultiField() const { return positionsMulti_; }
  QARZVNUISelectorList* GetPositionsListField() const { return positionsList_; }
  QARQvoParamFrame* GetCountEditor() const { return countEditor_; }
  bool IsFollowingCount() const { return countSubscription_.IsFollowing(); }

 private:
  void BuildAnchorField();
  void BuildPositionsField(int context);
  // The positions field's editor list: one line high, with the panel's three helps.
  void SetPositionsEditorHelps();
  void Subscribe();

  QARDlgFrame* definitionFrame_ = nullptr;
  QARQvoParamFrame* countEditor_ = nullptr;
  QARDlgLabel* positionsLabel_ = nullptr;
  QARDlgLabel* countLabel_ = nullptr;
  QARZVNUISelector* anchorField_ = nullptr;
  QARDlgLabel* anchorLabel_ = nullptr;
  QARZVNUISelectorList* positionsList_ = nullptr;
  QARZVNUISelectorMulti* positionsMulti_ = nullptr;
  InstanceCountSubscription countSubscription_;
  int createFlag_ = 0;
};
