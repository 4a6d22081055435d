// QARPrtSweepPanel: the classic panel of ribs and slots: the profile and centre-curve fields, the
// profile control (a combo of keep angle, pulling direction and reference surface, its element
// field and the move-profile-to-path check), the merge-ends and thin checks, and the thin part.
// A click in a field or a profile-control choice becomes a notification to the command; the
// options are written to the sweep by the panel, which then calls the command; the sweep's events
// keep it in step.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "framework/panels/QARPrtDialog.h"
#include "qar/features/sweep.h"

class QARQvoParamFrame;
class QARPrtSweepModifyCmd;
class SelectorField;

class QARPrtSweepPanel : public QARPrtDialog {
 public:
  // The profile-control lines of the combo.
  // The lines of the profile-control combo, numbered as the definition command numbers the controls.
  enum ProfileControl { kKeepAngle = 0, kPullingDirection = 1, kReferenceSurface = 2 };

  // kind 3 rib, 4 slot.
  explicit QARPrtSweepPanel(int kind);
  ~QARPrtSweepPanel() override;

  QARString GetResourceFilename(int index) const override;
  // A null sweep first stops following the previous one.
  void SetFeature(QARISweep_var sweep);
  // Builds the controls from the sweep, sets them from it, follows its events, shows itself.
  void Initialize();
  void SetFeatureProfile(const QARISpecObject_var& profile);
  // Gives (on != 0) or takes the selection focus of a field: 1 profile, 2 centre curve, 3 the
  // profile-control element.
  void ManageSelectorFocus(int on, int field);
  bool IsProfileControlComplete() const;
  bool IsPullingDirectionComplete() const;
  bool IsReferenceSurfaceComplete() const;
  // The fields shown again from the sweep.
  void Refresh();
  // The profile field, holding the sweep's profile, and the merge check shown again from it.
  void ShowProfileAgain();
  // The in-place edition of the profile's or the centre curve's sketch (a new one when empty).
  virtual void EditProfile();
  virtual void EditCenterCurve();
  int GetProfileControl() const;

 private:
  enum ModelCallback { kProfileCB, kCenterCurveCB, kEnd2CB, kEnd1CB, kDirectionCB, kRefSurfCB, kModelCallbacks };

  void Build();
  void BuildThinPart();
  void SetInitialStates();
  void AttachControlCallbacks();
  void SubscribeFeatureEvents(int on);
  // labelOnFace: a face's field puts its 3D label on the face under the new look.
  void ShowProfile(bool labelOnFace = false);
  void ShowCenterCurve();
  void RefreshProfileControl();
  void UpdateMergeSweepEnds();
  void SetSelectorLabels();
  // The running rib and slot command, null when the current command is another.
  static QARPrtSweepModifyCmd* SweepCommand();

  void ProfileClicked(QARCommand*, QARNotification*, void*);
  void CenterCurveClicked(QARCommand*, QARNotification*, void*);
  void ElementClicked(QARCommand*, QARNotification*, void*);
  void ProfileControlChosen(QARCommand*, QARNotification*, void*);
  void MergeEndsChanged(QARCommand*, QARNotification*, void*);
  void ThinChanged(QARCommand*, QARNotification*, void*);
  void NeutralFiberChanged(QARCommand*, QARNotification*, void*);
  void MergeChanged(QARCommand*, QARNotification*, void*);
  void MoveProfileChanged(QARCommand*, QARNotification*, void*);

  int kind_;
  QARISweep_var feature_;
  QARDlgFrame* mainFrame_ = nullptr;
  QARDlgFrame* selectFrame_ = nullptr;
  QARDlgFrame* controlFrame_ = nullptr;
  QARDlgCombo* controlCombo_ = nullptr;
  SelectorField* elementSelector_ = nullptr;
  SelectorField* profileSelector_ = nullptr;
  SelectorField* centerCurveSelector_ = nullptr;
  QARDlgCheckButton* mergeEndsCheck_ = nullptr;
  QARDlgFrame* thinFrame_ = nullptr;
  QARQvoParamFrame* thickness1Editor_ = nullptr;
  QARQvoParamFrame* thickness2Editor_ = nullptr;
  QARDlgCheckButton* thinCheck_ = nullptr;
  QARDlgCheckButton* fiberCheck_ = nullptr;
  QARDlgCheckButton* mergeCheck_ = nullptr;
  QARDlgLabel* thickness1Label_ = nullptr;
  QARDlgLabel* thickness2Label_ = nullptr;
  QARDlgCheckButton* moveProfileCheck_ = nullptr;
  QARDlgLabel* profileLabel_ = nullptr;
  QARDlgLabel* centerCurveLabel_ = nullptr;
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
};
