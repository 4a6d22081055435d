// QARPrtStiffenerPanel: the classic panel of stiffeners: the mode (from the side or from the top),
// the two thicknesses with their editors, the neutral-fibre check, the buttons that reverse the
// thickness side and the depth, and the profile field. The panel writes the mode itself and
// reaches the other options through the running stiffener command; the stiffener's events keep
// it in step.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "framework/panels/QARPrtDialog.h"
#include "qar/features/stiffener.h"

class QARPrtStiffenerModifyCmd;
class QARQvoParamFrame;
class SelectorField;

class QARPrtStiffenerPanel : public QARPrtDialog {
 public:
  explicit QARPrtStiffenerPanel(QARIStiffener_var stiffener);
  ~QARPrtStiffenerPanel() override;

  QARString GetResourceFilename(int index) const override;
  // A null stiffener first stops following the previous one.
  void SetStiffener(QARIStiffener_var stiffener);
  // Builds the controls from the stiffener, shows its profile, follows its events, shows itself.
  void ShowPanel();
  void RefreshProfile();
  void SetProfileSelectorFocus(int on);
  void SetFeatureProfile(const QARISpecObject_var& profile);

 private:
  enum ModelCallback { kThickness2CB, kSymmetryCB, kProfileCB, kModelCallbacks };

  void Build();
  void SetInitialStates();
  void SubscribePanelEvents(int on);
  void RefreshSymmetry();
  static QARPrtStiffenerModifyCmd* StiffenerCommand();

  void SymmetryChanged(QARCommand*, QARNotification*, void*);
  void ThicknessReversed(QARCommand*, QARNotification*, void*);
  void DepthReversed(QARCommand*, QARNotification*, void*);
  void ProfileClicked(QARCommand*, QARNotification*, void*);
  void FromSideChosen(QARCommand*, QARNotification*, void*);
  void FromTopChosen(QARCommand*, QARNotification*, void*);

  QARIStiffener_var feature_;
  QARDlgFrame* mainFrame_ = nullptr;
  QARDlgFrame* thicknessFrame_ = nullptr;
  QARDlgFrame* depthFrame_ = nullptr;
  QARQvoParamFrame* thickness1Editor_ = nullptr;
  QARDlgFrame* profileFrame_ = nullptr;
  QARDlgCheckButton* symmetryCheck_ = nullptr;
  QARDlgPushButton* thicknessButton_ = nullptr;
  QARDlgPushButton* depthButton_ = nullptr;
  SelectorField* profileSelector_ = nullptr;
  QARDlgRadioButton* fromSide_ = nullptr;
  QARDlgRadioButton* fromTop_ = nullptr;
  QARDlgFrame* modeFrame_ = nullptr;
  QARQvoParamFrame* thickness2Editor_ = nullptr;
  QARDlgLabel* thickness1Label_ = nullptr;
  QARDlgLabel* thickness2Label_ = nullptr;
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
};
