// QARPrtSweepPanelVidWidget: the widget of the rib and slot widget panel: plain or thin, the
// profile and the centre curve, the profile control with its element, move profile to path,
// merge ends and the thin options. It reads the sweep once when it is initialised; afterwards the
// command keeps it current, and every user action becomes one of its named events.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/spec.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"
#include "qar/vidlayouts.h"

class QARPrtSweepPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtSweepPanelVidWidget)
 public:
  QARPrtSweepPanelVidWidget(QARCommand* dialog, const QARString& name);
  QARPrtSweepPanelVidWidget();
  ~QARPrtSweepPanelVidWidget() override;
  QARPrtSweepPanelVidWidget(const QARPrtSweepPanelVidWidget&) = delete;
  QARPrtSweepPanelVidWidget& operator=(const QARPrtSweepPanelVidWidget&) = delete;

  static QARSYPEvent* QARPrtSweepProfileEditorClick();
  static QARSYPEvent* QARPrtSweepCenterCurveEditorClick();
  static QARSYPEvent* QARPrtSweepProfileControlEditorClick();
  static QARSYPEvent* QARPrtSweepProfileControlClick();
  static QARSYPEvent* QARPrtSweepSimpleCheckClick();
  static QARSYPEvent* QARPrtSweepThinCheckClick();
  static QARSYPEvent* QARPrtSweepNeutralCheckClick();
  static QARSYPEvent* QARPrtSweepMergeCheckClick();
  static QARSYPEvent* QARPrtSweepMergeEndCheckClick();
  static QARSYPEvent* QARPrtSweepMoveToPathClick();

  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override;
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override;
  void SaveVidPreferences() override;

  // ---- What the command calls ----
  // The selected line of the profile-control combo (0 keep angle, 1 pulling direction, 2
  // reference surface); index unchanged without the combo.
  void GetProfileControlComboIndex(int& index) const;
  void GetMoveToPathCheckStatus(unsigned char& checked) const;
  // 1 the profile, 2 the centre curve, 3 the profile-control element.
  void ManageSelectorFocus(const int& which, const unsigned char& focus);
  void SetSelectorIndicatorVisibility(const unsigned char& visible);
  void SetProfileSelector(const QARISpecObject_var& element, const QARISpecObject_var& flagObject);
  void SetCenterCurveSelector(const QARISpecObject_var& element);
  void SetProfilControlSelector(const QARISpecObject_var& element);
  void UpdateMergeSweepEnds();
  void UpdatePullingReferenceSelector();

  // The host's command-stack notifications, handed on to the father command.
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);
  void ResendGoToProfileNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);

  // ---- Handlers ----
  void OnProfileEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnCenterCurveEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnProfileControlEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickThickButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickSimpleButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickNeutralCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickMergeCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickMergeEndCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSweepControlComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickMoveToPathCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtSweepPanelVidWidget>& builder);

 private:
  void Init();
  // Each frame fills its children from the sweep; it does nothing without them or without the
  // sweep's interface it reads.
  void InitializeSimpleThinContext();
  void InitializeProfileFrame();
  void InitializeCCVFrame();
  void InitializeThinOptionFrame();
  void InitializeMergeEndOptionFrame();
  void InitializeComboProfileControlFrame();
  void InitializePullingSurfaceFrame();
  void InitializeCheckMoveToFrame();
  void AddEventHandlers();
  QARKstVidSelector* SelectorOf(int which) const;

  QARVidCtlButton* simpleSweep_ = nullptr;
  QARVidCtlButton* thickSweep_ = nullptr;
  QARVidGPLabel* profileLabel_ = nullptr;
  QARKstVidSelector* profileSelector_ = nullptr;
  QARVidGPLabel* centerCurveLabel_ = nullptr;
  QARKstVidSelector* centerCurveSelector_ = nullptr;
  QARVidCtl* thin1Frame_ = nullptr;
  QARVidCtl* thin2Frame_ = nullptr;
  QARVidGPLabel* thin1Label_ = nullptr;
  QARVidGPLabel* thin2Label_ = nullptr;
  QARVidCtlCheckBox* checkNeutral_ = nullptr;
  QARVidCtlCheckBox* checkMerge_ = nullptr;
  QARVidCtlCheckBox* checkMergeEnds_ = nullptr;
  QARVidGPLabel* controlComboLabel_ = nullptr;
  QARVidCtlSimpleCombo* controlCombo_ = nullptr;
  QARVidCtlExpander* controlExpander_ = nullptr;
  QARVidGPLabel* controlDirLabel_ = nullptr;
  QARVidGPLabel* controlSurfLabel_ = nullptr;
  QARKstVidSelector* controlSelector_ = nullptr;
  QARVidCtlCheckBox* checkMoveToPath_ = nullptr;
  QARISpecObject_var feature_;
  QARCommand* father_ = nullptr;  // the dialog's father command, not owned
  QARKstVidSeparator* thinSeparator_ = nullptr;
};
