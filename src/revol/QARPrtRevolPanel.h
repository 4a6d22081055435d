// QARPrtRevolPanel: the classic definition panel of shafts and grooves: the two angular limits (angle
// editors, or with the up-to limits a kind combo, an angle or element field and an offset each), the
// profile, the axis and the thin options. Each user action becomes a notification to its command or
// a change of the revolution followed by a call of that command; model events refresh it.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "framework/panels/QARPrtDialog.h"
#include "qar/features/spec.h"

class QARPrtStyleSketchBasedManager;
class QARQvoParamFrame;
class SelectorField;

class QARPrtRevolPanel : public QARPrtDialog {
 public:
  // The definition command passes "RevolPanel" and its feature kind: 5 shaft, 6 groove.
  QARPrtRevolPanel(const QARString& name, int featureKind);
  ~QARPrtRevolPanel() override;

  // Takes the selectors' 3D labels out of the view, then hands the panel to the host.
  void RequestDelayedDestruction() override;
  // "QARPrtRevolPanel", then the base panel's chain.
  QARString GetResourceFilename(int index) const override;

  // Limit kinds (0 to 5) shown by the kind combos of the up-to layout; -1 when no line stands for
  // the kind (or without a revolution style manager).
  virtual void SetEndTypeSelect(int kind);
  virtual int GetEndTypeSelect();
  virtual void SetStartTypeSelect(int kind);
  virtual int GetStartTypeSelect();
  // Shows the angle editor, the element field or neither, after the kind the combo shows.
  virtual void AdaptToEndType();
  virtual void AdaptToStartType();

  // The command also becomes the panel's father in the command tree, so that what the panel sends
  // reaches it.
  void SetFatherCommand(QARCommand* command);
  // Builds the controls from the revolution, sets them from it, follows its events, shows itself.
  void Initialize();
  // A null revolution first stops following the previous one.
  void SetRevol(QARISpecObject_var revolution);
  void SetProfile(const QARISpecObject_var& profile);
  // The profile menu fits the profile: the way to its definition only with a sketch behind it.
  void SetProfileCtxMenu();
  // Gives (on != 0) or takes the selection focus of a field: 1 profile, 2 axis, and in the up-to
  // layout 3 first-limit element, 4 second-limit element.
  void ManageSelectorFocus(int field, int on);
  // The profile, the thin options and the side button; the axis field, its warning and button.
  void RefreshProfile();
  void RefreshAxis();
  // The command's refresh of the profile and the axis.
  void UpdateProfile();
  // The current definition command's manager when it is a revolution one, else null.
  QARPrtStyleSketchBasedManager* GetStyleManager() const;

  // 0 none, 1 the side of a single open contour off the axis, 2 the outer side of a groove.
  int GetReverseSideMode() const { return reverseSideMode_; }
  // The up-to layout (a kind combo per limit) was built.
  bool IsUpToLayout() const;

 private:
  // The controls of one limit in the up-to layout: "End" (first limit) or "Start" (second).
  struct UpToLimit {
    QARDlgFrame* frame = nullptr;
    QARDlgFrame* inputFrame = nullptr;
    QARDlgCombo* combo = nullptr;
    SelectorField* selector = nullptr;
    QARQvoParamFrame* angleEditor = nullptr;
    QARDlgFrame* offsetFrame = nullptr;
    QARDlgLabel* offsetLabel = nullptr;
    QARQvoParamFrame* offsetEditor = nullptr;
    QARDlgSelectorList* list = nullptr;  // the selector's own list
  };
  enum ModelCallback { kProfileCB, kEndTypeCB, kEndInitCB, kStartTypeCB, kStartInitCB, kAxisCB, kModelCallbackCount };

  void BuildLayout();
  void BuildPlainLimits();
  void BuildUpToLimit(UpToLimit& limit, int index, const char* prefix);
  void BuildProfileAndAxis();
  void BuildThinOptions();
  void AttachControlCallbacks();
  void InitializeUpToLimit(UpToLimit& limit, int index);
  void AdaptToLimitType(UpToLimit& limit, int kind);
  void ModifyLimitType(UpToLimit& limit, int index);
  void ShowLimitElement(UpToLimit& limit, int index);
  void RefreshThinOptions();
  void RefreshReverseSide();
  void RebindOffsetEditors();
  void ManageModelCB(int on);
  void InitLabels();

  // Control callbacks.
  void ModifyProfile(QARCommand*, QARNotification*, void*);
  void ModifyAxisSel(QARCommand*, QARNotification*, void*);
  void PushReverseDir(QARCommand*, QARNotification*, void*);
  void ModifyEndType(QARCommand*, QARNotification*, void*);
  void ModifyEndSel(QARCommand*, QARNotification*, void*);
  void ModifyStartType(QARCommand*, QARNotification*, void*);
  void ModifyStartSel(QARCommand*, QARNotification*, void*);
  void ModifyThinCheck(QARCommand*, QARNotification*, void*);
  void ModifyNeutralFiber(QARCommand*, QARNotification*, void*);
  void ModifyMergeThin(QARCommand*, QARNotification*, void*);
  void PushReverseSide(QARCommand*, QARNotification*, void*);

  // Model callbacks.
  void UpdateAxis();
  void UpdateLimitType(int index);
  void UpdateLimitInit(int index);

  int reverseSideMode_ = 0;
  QARISpecObject_var feature_;
  QARDlgFrame* mainFrame_ = nullptr;
  QARDlgFrame* limitFrame_ = nullptr;
  QARDlgFrame* profileFrame_ = nullptr;
  QARDlgFrame* axisFrame_ = nullptr;
  QARQvoParamFrame* endAngleEditor_ = nullptr;
  QARQvoParamFrame* startAngleEditor_ = nullptr;
  UpToLimit end_;
  UpToLimit start_;
  QARDlgLabel* endAngleLabel_ = nullptr;
  QARDlgLabel* startAngleLabel_ = nullptr;
  QARDlgLabel* axisWarningIcon_ = nullptr;
  SelectorField* profileSelector_ = nullptr;
  SelectorField* axisSelector_ = nullptr;
  QARDlgPushButton* reverseSideButton_ = nullptr;
  ModelCallbackSet modelCallbacks_{kModelCallbackCount};
  QARDlgLabel* thickness1Label_ = nullptr;
  QARDlgLabel* thickness2Label_ = nullptr;
  QARQvoParamFrame* thickness1Editor_ = nullptr;
  QARQvoParamFrame* thickness2Editor_ = nullptr;
  QARDlgCheckButton* thinCheck_ = nullptr;
  QARDlgCheckButton* fiberCheck_ = nullptr;
  QARDlgCheckButton* mergeCheck_ = nullptr;
  QARDlgFrame* moreFrame_ = nullptr;
  QARDlgFrame* thinFrame_ = nullptr;
  int featureKind_;
  QARDlgPushButton* reverseDirButton_ = nullptr;
  unsigned char upToMode_ = 0;
};
