// QARPrtCombinePanelVidWidget: the widget of the solid combine widget panel: for each component a
// profile selector and a direction selector with their labels. The selectors' menus and the
// direction's default text follow the feature; clicks in the selectors and the default selection
// of a direction become named events for the definition command, which changes the feature and
// then sets what the widget shows. The host's command-stack notifications go on to that command.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/spec.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"

class QARPrtCombinePanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtCombinePanelVidWidget)
 public:
  // Made by the dialog: the style and the command-stack subscriptions.
  QARPrtCombinePanelVidWidget(QARCommand* dialog, const QARString& name);
  // Made by the style's class factory: no style, no subscription.
  QARPrtCombinePanelVidWidget();
  ~QARPrtCombinePanelVidWidget() override;
  QARPrtCombinePanelVidWidget(const QARPrtCombinePanelVidWidget&) = delete;
  QARPrtCombinePanelVidWidget& operator=(const QARPrtCombinePanelVidWidget&) = delete;

  // The events, each named after itself. The two not-normal events are made for the command's
  // subscriptions; no control of the widget dispatches them (a click in a direction field does).
  static QARSYPEvent* QARPrtCombineFirstProfileEditorClick();
  static QARSYPEvent* QARPrtCombineSecondProfileEditorClick();
  static QARSYPEvent* QARPrtCombineFirstDirectionEditorClick();
  static QARSYPEvent* QARPrtCombineSecondDirectionEditorClick();
  static QARSYPEvent* QARPrtCombineFirstDirectionNormalClick();
  static QARSYPEvent* QARPrtCombineSecondDirectionNormalClick();
  static QARSYPEvent* QARPrtCombineFirstDirectionNotNormalClick();
  static QARSYPEvent* QARPrtCombineSecondDirectionNotNormalClick();

  // ---- The pair's contract -------------------------------------------------------------------
  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override;
  // Both components from the feature, then the selectors' clicks.
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override;

  // ---- What the command sets ---------------------------------------------------------------------
  void SetFirstProfileSelector(const QARISpecObject_var& element, const QARISpecObject_var& flag) {
    SetProfileSelector(1, element, flag);
  }
  void SetSecondProfileSelector(const QARISpecObject_var& element, const QARISpecObject_var& flag) {
    SetProfileSelector(2, element, flag);
  }
  void SetFirstDirectionSelector(const QARISpecObject_var& element) { SetDirectionSelector(1, element); }
  void SetSecondDirectionSelector(const QARISpecObject_var& element) { SetDirectionSelector(2, element); }
  // 1 first profile, 2 second profile, 3 first direction, 4 second direction; another number, or a
  // missing selector, does nothing.
  void ManageSelectorFocus(const int& which, unsigned char focus);
  void SetSelectorIndicatorVisibility(unsigned char visible);

  // ---- Notifications ------------------------------------------------------------------------------
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);
  void ResendGoToProfileNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);
  // A direction selector's default selection gives back its profile's normal, when it is not.
  void ResendNotifDefaultSelNotification(QARCommand* sender, QARNotification* notification, void* data);

  // ---- Handlers of the selectors' clicks ----
  void OnFirstProfileEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
    DispatchNew(QARPrtCombineFirstProfileEditorClick());
  }
  void OnFirstDirectionEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
    DispatchNew(QARPrtCombineFirstDirectionEditorClick());
  }
  void OnSecondProfileEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
    DispatchNew(QARPrtCombineSecondProfileEditorClick());
  }
  void OnSecondDirectionEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
    DispatchNew(QARPrtCombineSecondDirectionEditorClick());
  }
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtCombinePanelVidWidget>& builder);

 private:
  // The children of one component, not owned.
  struct Component {
    QARVidGPLabel* profileLabel = nullptr;
    QARVidGPLabel* directionLabel = nullptr;
    QARKstVidSelector* profileSelector = nullptr;
    QARKstVidSelector* directionSelector = nullptr;
  };
  Component& Of(int k) { return k == 1 ? first_ : second_; }
  void Init();
  void InitializeComponent(int k);
  void SetProfileContent(int k);
  void SetProfileContextualMenu(int k);
  void SetDirectionContentAndContextualMenu(int k);
  void ManageDefaultTextOfDirection(int k);
  void SetProfileSelector(int k, const QARISpecObject_var& element, const QARISpecObject_var& flag);
  void SetDirectionSelector(int k, const QARISpecObject_var& element);
  void AddEventHandlers();
  QARISpecObject_var Profile(int k) const;

  QARISpecObject_var feature_;
  QARCommand* father_ = nullptr;  // the dialog's father command, not owned
  Component first_;
  Component second_;
};
