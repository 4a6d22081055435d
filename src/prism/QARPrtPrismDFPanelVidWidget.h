// QARPrtPrismDFPanelVidWidget: the widget of the drafted-filleted pad and pocket panel: the first
// length, the second limit's element, the reverse control, the draft angle with its neutral element
// and the three radii, each dress-up with its check box. The command reads the boxes and the neutral
// element back and hears of the user's clicks through the widget's three events.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/spec.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"

class QARPrtPrismDFPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtPrismDFPanelVidWidget)
 public:
  // Made by the dialog: the template and the style.
  QARPrtPrismDFPanelVidWidget(QARCommand* dialog, const QARString& name);
  // Made by the style's class factory: the template only.
  QARPrtPrismDFPanelVidWidget();
  ~QARPrtPrismDFPanelVidWidget() override;
  QARPrtPrismDFPanelVidWidget(const QARPrtPrismDFPanelVidWidget&) = delete;
  QARPrtPrismDFPanelVidWidget& operator=(const QARPrtPrismDFPanelVidWidget&) = delete;

  // The events, each named after itself.
  static QARSYPEvent* QARPrtPrismDFSecondLimitClick();
  static QARSYPEvent* QARPrtPrismDFOnInvertDirectionButtonClick();
  static QARSYPEvent* QARPrtPrismDFOnDraftFilletCheckClick();
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtPrismDFPanelVidWidget>& builder);

  // ---- The pair's contract -------------------------------------------------------------------
  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override;
  // Labels and parameter frames from the prism and the dress-ups, then the selector's clicks.
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override;
  void SetDraftFilletFeatures(const QARISpecObject_var& draft, const QARISpecObject_var& lateralFillet,
                              const QARISpecObject_var& topFillet, const QARISpecObject_var& bottomFillet);

  // ---- What the command reads and sets (each does nothing without its child) -------------------
  // 0, then 1 when the box exists and is checked.
  void GetDraftAngleCheck(unsigned char& checked) const;
  void GetFilletLatCheck(unsigned char& checked) const;
  void GetFilletTopCheck(unsigned char& checked) const;
  void GetFilletBotCheck(unsigned char& checked) const;
  // -1, then the combo's line when it exists: 0 first limit, 1 second limit.
  void GetNeutralElementCheck(int& line) const;
  void ManageSelectorFocus(int focus);
  void SetFocusInMainParameterEditor(int focus);
  // Shows element in the second limit's selector (null empties it).
  void SetSecondLengthSelector(const QARISpecObject_var& element);

 private:
  enum DressUp { kDraft, kLateral, kTop, kBottom, kDressUps };
  void Init();
  void AddEventHandlers();
  static void GetCheck(const QARVidCtlCheckBox* box, unsigned char& checked);
  void OnClickSecondLimit(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickInvertDirectionButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickDraftFilletCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);

  QARISpecObject_var feature_;
  QARISpecObject_var dressUps_[kDressUps];
  QARCommand* father_ = nullptr;  // not owned
  // The named children (the style's; null when it has none).
  QARVidCtl* firstLengthFrame_ = nullptr;
  QARVidGPLabel* firstLengthLabel_ = nullptr;
  QARVidGPLabel* secondLengthLabel_ = nullptr;
  QARKstVidSelector* secondLengthSelector_ = nullptr;
  QARVidGPLabel* invertDirectionLabel_ = nullptr;
  QARVidGPLabel* draftAngleLabel_ = nullptr;
  QARVidCtl* draftAngleFrame_ = nullptr;
  QARVidGPLabel* neutralLabel_ = nullptr;
  QARVidCtlSimpleCombo* neutralCombo_ = nullptr;
  QARVidCtlCheckBox* draftCheck_ = nullptr;
  QARVidGPLabel* filletLabels_[3] = {};
  QARVidCtl* filletFrames_[3] = {};
  QARVidCtlCheckBox* filletChecks_[3] = {};
};
