// QARPrtThreadPanel: the classic panel of the thread definition command. It shows the lateral face
// and the limit face, thread or tap, the reverse button, the bottom type with its bottom limit, the
// standard, the thread diameter or the standard's description, the support's diameter and height,
// the depth and the pitch, and the side. A pick in a field or the reverse button becomes a
// notification to the command; thread or tap, the side, the bottom type and the standard are
// written to the thread by the panel itself and journaled. The thread's events keep the fields in
// step.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "framework/panels/QARPrtDialog.h"
#include "qar/features/spec.h"

class QARDlgCombo;
class QARDlgLabel;
class QARDlgPushButton;
class QARDlgRadioButton;
class QARQvoParamFrame;
class SelectorField;

class QARPrtThreadPanel : public QARPrtDialog {
 public:
  explicit QARPrtThreadPanel(const QARString& name);
  ~QARPrtThreadPanel() override;
  QARPrtThreadPanel(const QARPrtThreadPanel&) = delete;
  QARPrtThreadPanel& operator=(const QARPrtThreadPanel&) = delete;

  QARString GetResourceFilename(int level) const override;
  void SetFeature(const QARISpecObject_var& feature) { feature_ = feature; }
  // Builds the controls, fills them from the thread and follows it.
  void Initialize();

  // ---- What the command calls (each does nothing without the control it touches) ----------------
  // which: 1 the limit field, 2 the lateral-face field, 3 the bottom-limit field.
  void ManageSelectorFocus(int& on, int& which);
  void SetBottomLimitInSelector(const QARISpecObject_var& element);
  void UpdateOkPreviewSensitivity();
  int HasLateralAndLimitFaces();
  void AddStandardToCombo(const QARUnicodeString& name);
  void ResetComboStandard();
  void ResetStandard(int& reset, int& found);
  void ManageViewDiameter();

 private:
  enum Subscription { kSupportCB, kLimitCB, kTypeCB, kDiameterCB, kSubscriptions };
  void Build();
  void BuildCheckFrame();
  void BuildBottomFrame();
  void BuildDefinitionFrame();
  void FillStandardCombo();
  void AddPanelCallbacks();
  void ManagePanelModelCB(int on);
  void SetIcon();
  QARUnicodeString Resource(const char* key, const char* otherwise) const;

  void OnLateralFaceSelectorSelect(QARCommand*, QARNotification*, void*);
  void OnTopLimitSelectorSelect(QARCommand*, QARNotification*, void*);
  void OnBottomLimitSelectorSelect(QARCommand*, QARNotification*, void*);
  void OnReverse(QARCommand*, QARNotification*, void*);
  void OnSide1Radio(QARCommand*, QARNotification*, void*) { OnSideRadio(sens1_, 0); }
  void OnSide2Radio(QARCommand*, QARNotification*, void*) { OnSideRadio(sens2_, 1); }
  void OnThreadPolarityRadio(QARCommand*, QARNotification*, void*) { OnPolarityRadio(threadPolarity_, 0); }
  void OnTapPolarityRadio(QARCommand*, QARNotification*, void*) { OnPolarityRadio(tapPolarity_, 1); }
  void OnBottomTypeComboSelect(QARCommand*, QARNotification*, void*);
  void OnStandardComboSelect(QARCommand*, QARNotification*, void*);
  void OnSideRadio(QARDlgRadioButton* radio, int side);
  void OnPolarityRadio(QARDlgRadioButton* radio, int polarity);
  void OnThreadSupportChanged();
  void OnThreadLimitChanged();
  void OnThreadTypeChanged();
  void OnThreadDiameterChanged();

  QARISpecObject_var feature_;
  QARDlgFrame* main_ = nullptr;
  QARDlgFrame* frmThreadChk_ = nullptr;
  QARDlgFrame* frmThreadDef_ = nullptr;
  QARDlgFrame* frmIconThread_ = nullptr;
  QARQvoParamFrame* frmThreadThDepth_ = nullptr;
  QARQvoParamFrame* frmThreadThDiam_ = nullptr;
  QARQvoParamFrame* frmThreadThDesc_ = nullptr;
  QARQvoParamFrame* frmThreadPitch_ = nullptr;
  QARQvoParamFrame* frmThreadDiam_ = nullptr;
  QARQvoParamFrame* frmThreadDepth_ = nullptr;
  QARDlgFrame* frameBottomType_ = nullptr;
  QARDlgPushButton* reverseDir_ = nullptr;
  QARDlgCombo* comboTypeTh_ = nullptr;
  QARDlgCombo* comboBottomType_ = nullptr;
  QARDlgRadioButton* sens1_ = nullptr;
  QARDlgRadioButton* sens2_ = nullptr;
  QARDlgLabel* labThread_ = nullptr;
  QARDlgLabel* labTopLim_ = nullptr;
  QARDlgLabel* labLatLim_ = nullptr;
  QARDlgLabel* labTypP_ = nullptr;
  QARDlgLabel* labThreadDiam_ = nullptr;
  QARDlgLabel* labThreadDepth_ = nullptr;
  QARDlgLabel* labThreadPitch_ = nullptr;
  QARDlgLabel* labThreadThDiam_ = nullptr;
  QARDlgLabel* labThreadThDepth_ = nullptr;
  QARDlgLabel* labBottomType_ = nullptr;
  QARDlgLabel* labBottomLimit_ = nullptr;
  SelectorField* selTopLim_ = nullptr;
  SelectorField* selLatLim_ = nullptr;
  SelectorField* selBottomLim_ = nullptr;
  QARDlgRadioButton* threadPolarity_ = nullptr;
  QARDlgRadioButton* tapPolarity_ = nullptr;
  ModelCallbackSet subscriptions_{kSubscriptions};
};
