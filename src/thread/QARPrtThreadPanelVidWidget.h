// QARPrtThreadPanelVidWidget: the widget of the thread widget panel: the lateral face, the limit
// face and the thread limit in three selectors, thread or tap, the standard, the diameter, depth,
// pitch and description editors, the depth mode, the side and the support's diameter and height.
// It reads the thread and never writes it: the user's choices become named events for the
// definition command, which changes the thread and then sets what the widget shows.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/spec.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"

class QARPrtThreadPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtThreadPanelVidWidget)
 public:
  QARPrtThreadPanelVidWidget(QARCommand* dialog, const QARString& name);
  QARPrtThreadPanelVidWidget();
  ~QARPrtThreadPanelVidWidget() override;
  QARPrtThreadPanelVidWidget(const QARPrtThreadPanelVidWidget&) = delete;
  QARPrtThreadPanelVidWidget& operator=(const QARPrtThreadPanelVidWidget&) = delete;

  static QARSYPEvent* QARPrtVidLateralFaceClick();
  static QARSYPEvent* QARPrtVidLimitFaceClick();
  static QARSYPEvent* QARPrtVidThreadButtonClick();
  static QARSYPEvent* QARPrtVidTapButtonClick();
  static QARSYPEvent* QARPrtVidReverseButtonClick();
  static QARSYPEvent* QARPrtThreadSideRightModification();
  static QARSYPEvent* QARPrtThreadSideLeftModification();
  static QARSYPEvent* QARPrtThreadModeTypeModification();
  static QARSYPEvent* QARPrtVidThreadLimitClick();
  static QARSYPEvent* QARPrtCreateOrChangeThreadStandard();
  static QARSYPEvent* QARPrtRemoveThreadStandard();

  // ---- The pair's contract ------------------------------------------------------------------
  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override { father_ = father; }

  // ---- What the command calls -------------------------------------------------------------------
  void GetThreadModeComboIndex(int& index);
  void GetThreadSideComboIndex(int& index);
  void GetSelectedStandardComboIndex(int& index);
  void GetSelectedStandardNameInCombo(QARUnicodeString& name);
  // 1 lateral face, 2 limit face, 3 thread limit; other values do nothing.
  void ManageSelectorFocus(int selector, bool focus);
  void SetLateralFaceSelectorVID(const QARISpecObject_var& element);
  void SetLimitFaceSelectorVID(const QARISpecObject_var& element);
  void SetBottomLimitSelectorVID(const QARISpecObject_var& element);
  void SetFocusInMainParameterEditor(bool focus);
  void ManageThreadParameterLabel();
  void RefreshThreadTabButton();
  void ResetComboStandard();

  // The host's command-stack notifications go on to the father command.
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);

  // ---- Handlers -----------------------------------------------------------------------------------
  void OnLateralFaceEditorClick(QARBaseUnknown*, QARSYPEventArgs*) { DispatchNew(QARPrtVidLateralFaceClick()); }
  void OnLimitFaceEditorClick(QARBaseUnknown*, QARSYPEventArgs*) { DispatchNew(QARPrtVidLimitFaceClick()); }
  void OnThreadLimitEditorClick(QARBaseUnknown*, QARSYPEventArgs*) { DispatchNew(QARPrtVidThreadLimitClick()); }
  void OnThreadButtonClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnTapButtonClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnReverseButtonClick(QARBaseUnknown*, QARSYPEventArgs*) { DispatchNew(QARPrtVidReverseButtonClick()); }
  void OnThreadSideComboClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnThreadModeComboClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnThreadStandardComboClick(QARBaseUnknown*, QARSYPEventArgs*);
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtThreadPanelVidWidget>& builder);

 private:
  void Clear();
  void InitializeFaces();
  void InitializeButtons();
  void InitializeThreadParameters();
  void InitializeStandard();
  void InitializeDepthMode();
  void InitializeSide();
  void InitializeSupportParameters();
  void AddEventHandlers();
  void ManageViewDiameter();
  static bool IsParemeterReadOnly(const QARIQvoParm_var& parameter);

  QARISpecObject_var feature_;
  QARCommand* father_ = nullptr;  // not owned
  QARVidGPLabel* labelLateralFace_ = nullptr;
  QARKstVidSelector* selectorLateralFace_ = nullptr;
  QARVidGPLabel* labelLimitFace_ = nullptr;
  QARKstVidSelector* selectorLimitFace_ = nullptr;
  QARVidCtlButton* threadBtn_ = nullptr;
  QARVidCtlButton* tapBtn_ = nullptr;
  QARVidCtlButton* reverseBtn_ = nullptr;
  QARVidGPLabel* labelThreadDiameter_ = nullptr;
  QARVidCtl* parmThreadDiameter_ = nullptr;
  QARVidGPLabel* labelThreadDepth_ = nullptr;
  QARVidCtl* parmThreadDepth_ = nullptr;
  QARVidGPLabel* labelThreadPitch_ = nullptr;
  QARVidCtl* parmThreadPitch_ = nullptr;
  QARVidGPLabel* labelComboThreadSide_ = nullptr;
  QARVidCtlSimpleCombo* comboThreadSide_ = nullptr;
  QARVidGPLabel* labelComboThreadDepth_ = nullptr;
  QARVidCtlSimpleCombo* comboThreadDepth_ = nullptr;
  QARVidGPLabel* labelSelectorThreadLimit_ = nullptr;
  QARKstVidSelector* selectorThreadLimit_ = nullptr;
  QARVidGPLabel* labelThreadStd_ = nullptr;
  QARVidCtlSimpleCombo* comboThreadStd_ = nullptr;
  QARVidGPLabel* labelThreadDesc_ = nullptr;
  QARVidCtl* parmThreadDesc_ = nullptr;
  QARVidGPLabel* labelSupportDiameter_ = nullptr;
  QARVidCtl* parmSupportDiameter_ = nullptr;
  QARVidGPLabel* labelSupportHeight_ = nullptr;
  QARVidCtl* parmSupportHeight_ = nullptr;
};
