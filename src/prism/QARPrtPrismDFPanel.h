// QARPrtPrismDFPanel: the classic panel of a drafted-filleted pad or pocket, of fixed layout: a first
// length, an up-to-surface second limit, the draft (check box, angle, neutral element) and the three
// fillets (check box and radius each). The command reads the check boxes; the panel only enables
// its fields and refreshes the command's buttons.
#pragma once

#include "prism/QARPrtPrismPanel.h"
#include "qar/features/draftfillet.h"

class QARQvoParamFrame;

class QARPrtPrismDFPanel : public QARPrtPrismPanel {
  QAR_DECLARE_CLASS(QARPrtPrismDFPanel)
 public:
  // pocketFlag: 0 pad, 1 pocket.
  QARPrtPrismDFPanel(const QARString& name, int pocketFlag);
  ~QARPrtPrismDFPanel() override;

  // "QARPrtPrismDFPanel", then the pad and pocket panel's chain.
  QARString GetResourceFilename(int index) const override;
  // Layout, second limit shown, every dress-up wanted with the neutral element on the first limit,
  // model callbacks, panel shown.
  void Initialize() override;
  void BuildLayout() override;

  // What the layout fixes: not symmetric, normal to the profile, a length then a surface.
  void SetSymState(unsigned long) override {}
  unsigned long GetSymState() override { return QARDlgUncheck; }
  void SetNormalState(unsigned long) override {}
  unsigned long GetNormalState() override { return QARDlgCheck; }
  void SetEndTypeSelect(int) override {}
  int GetEndTypeSelect() override { return PrtLimitDimension; }
  void SetStartTypeSelect(int) override {}
  int GetStartTypeSelect() override { return PrtLimitUpToSurface; }
  void AdaptToEndType() override;
  void AdaptToStartType() override;

  // Check states (QARDlgCheck, QARDlgUncheck) of the dress-ups, set without notification; a getter
  // answers 0 without its control.
  virtual void SetDraftState(unsigned long state);
  virtual unsigned long GetDraftState();
  // QARDlgUncheck: on the first limit; any other state: on the second.
  virtual void SetNeutralState(unsigned long state);
  virtual unsigned long GetNeutralState();
  virtual void SetLateralFilletState(unsigned long state);
  virtual unsigned long GetLateralFilletState();
  virtual void SetTopFilletState(unsigned long state);
  virtual unsigned long GetTopFilletState();
  virtual void SetBottomFilletState(unsigned long state);
  virtual unsigned long GetBottomFilletState();
  // The second limit's element in its selector; the warning icon while it is missing.
  virtual void RefreshSecondLimit();

  // Before Initialize, so that the layout finds the dress-ups' parameters.
  void SetDraftFilletFeatures(const QARISpecObject_var& draft, const QARISpecObject_var& lateralFillet,
                              const QARISpecObject_var& topFillet, const QARISpecObject_var& bottomFillet);

 private:
  enum Fillet { kLateral, kTop, kBottom, kFillets };
  struct FilletControls {
    QARDlgCheckButton* check = nullptr;
    QARDlgFrame* frame = nullptr;
    QARQvoParamFrame* editor = nullptr;
  };

  void BuildDraftPart();
  void BuildFilletPart();
  void AttachLayout();
  void AttachCallbacks();
  static void SetCheckState(QARDlgCheckButton* check, unsigned long state);
  static unsigned long GetCheckState(const QARDlgCheckButton* check);
  // The radius frame follows its check box.
  void ModifyFilletCheck(Fillet fillet);

  // Control callbacks.
  void ModifyDraftCheck(QARCommand*, QARNotification*, void*);
  void ModifyLateralFilletCheck(QARCommand*, QARNotification*, void*);
  void ModifyTopFilletCheck(QARCommand*, QARNotification*, void*);
  void ModifyBottomFilletCheck(QARCommand*, QARNotification*, void*);
  void RefreshCommandButtons(QARCommand* = nullptr, QARNotification* = nullptr, void* = nullptr);

  int pocketFlag_;
  QARIDraft_var draft_;
  QARIEdgeFillet_var fillets_[kFillets];
  QARDlgFrame* reverseFrame_ = nullptr;
  QARDlgPushButton* reverseButton_ = nullptr;
  QARDlgLabel* startIconLabel_ = nullptr;
  QARDlgFrame* draftFrame_ = nullptr;
  QARDlgFrame* draftCheckFrame_ = nullptr;
  QARDlgCheckButton* draftCheck_ = nullptr;
  QARQvoParamFrame* angleEditor_ = nullptr;
  QARDlgFrame* neutralFrame_ = nullptr;
  QARDlgLabel* neutralLabel_ = nullptr;
  QARDlgFrame* neutralRadioFrame_ = nullptr;
  QARDlgRadioButton* neutralFirst_ = nullptr;
  QARDlgRadioButton* neutralSecond_ = nullptr;
  QARDlgFrame* filletFrame_ = nullptr;
  FilletControls filletControls_[kFillets];
};
