// QARPrtMultiPrismPanelVidWidget: the widget of the multi-pad and multi-pocket widget panel. It
// shows the profile (read only), the extrusion direction with its reverse button, and one row per
// domain holding the editors of the lengths of its two limits, which the host's parameter editors
// change in place. The user's actions on the direction become named events for the definition
// command, which changes the feature and then sets what the widget shows.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/multiprism.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/vidcontrols.h"

class QARPrtMultiPrismPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtMultiPrismPanelVidWidget)
 public:
  // Made by the dialog: the style and the command-stack subscription.
  QARPrtMultiPrismPanelVidWidget(QARCommand* dialog, const QARString& name);
  // Made by the style's class factory: no style, no subscription.
  QARPrtMultiPrismPanelVidWidget();
  ~QARPrtMultiPrismPanelVidWidget() override;
  QARPrtMultiPrismPanelVidWidget(const QARPrtMultiPrismPanelVidWidget&) = delete;
  QARPrtMultiPrismPanelVidWidget& operator=(const QARPrtMultiPrismPanelVidWidget&) = delete;

  // The events, each named after itself.
  static QARSYPEvent* QARPrtVidMultiPrismNotNormalDirectionClick();
  static QARSYPEvent* QARPrtVidMultiPrismNormalDirectionClick();
  static QARSYPEvent* QARPrtVidMultiPrismReverseDirectionClick();

  // ---- The pair's contract -------------------------------------------------------------------
  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override;
  // The profile, the direction and the domain table from the feature, then the selector's clicks.
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override;

  // ---- What the command sets (each does nothing without the direction selector) ---------------
  void ManageSelectorFocus(bool focus);
  // Shows element (none after the direction became normal again), then the direction's menu and text.
  void SetDirectionSelector(const QARISpecObject_var& element);

  // ---- Notifications ------------------------------------------------------------------------------
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);
  // The direction selector's default selection gives back the normal direction, when it is not.
  void ResendNotifDefaultSelNotification(QARCommand* sender, QARNotification* notification, void* data);

  // ---- Handlers (the reverse button's bound by the style, the selector's by InitializeWidget) ----
  void OnReverseDirectionBtnClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnDirectionEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtMultiPrismPanelVidWidget>& builder);

 private:
  void Init();
  void InitializeProfileFrame();
  void InitializeDirectionFrame();
  void InitializeDomainsList();
  void ManageDefaultTextOfDirection();
  void AddEventHandlers();
  bool IsDirectionNormal() const;
  // The length parameters of the domain's first and second limits (null where a limit is missing).
  static void RetrieveDepthParameters(const QARIPrtExtrusionDomain_var& domain, QARIQvoParm_var& first,
                                      QARIQvoParm_var& second);

  QARISpecObject_var feature_;
  QARCommand* father_ = nullptr;  // the dialog's father command, not owned

  // Children of the template, not owned.
  QARVidGPLabel* profileLabel_ = nullptr;
  QARKstVidSelector* profileSelector_ = nullptr;
  QARVidCtlButton* reverseDirection_ = nullptr;
  QARVidGPLabel* directionLabel_ = nullptr;
  QARKstVidSelector* directionSelector_ = nullptr;
  QARKstVidGenericTable* domainList_ = nullptr;
};
