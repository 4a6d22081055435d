// QARPrtCloseSurfacePanelVidWidget: the widget of the close-surface widget panel: one label and
// one selector showing the object to close, with the view items (once there is an object) and the
// items that make an extract, a tessellation or an assembly of surfaces on the spot.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/spec.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"

class QARPrtCloseSurfacePanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtCloseSurfacePanelVidWidget)
 public:
  QARPrtCloseSurfacePanelVidWidget(QARCommand* dialog, const QARString& name);
  // Made by the style's class factory.
  QARPrtCloseSurfacePanelVidWidget();
  ~QARPrtCloseSurfacePanelVidWidget() override;
  QARPrtCloseSurfacePanelVidWidget(const QARPrtCloseSurfacePanelVidWidget&) = delete;
  QARPrtCloseSurfacePanelVidWidget& operator=(const QARPrtCloseSurfacePanelVidWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtCloseSurfacePanelVidWidget>& builder);

  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override { fatherCommand_ = father; }

  void SetProfileContent();
  void SetProfileContextualMenu();
  // Nothing for an empty handle.
  void SetObjectToCloseSelector(const QARISpecObject_var& element);
  void SetSelectorIndicatorVisibility(unsigned char visible);
  QARKstVidSelector* GetSelector() const { return selector_; }

 private:
  void Init();

  QARISpecObject_var feature_;
  QARCommand* fatherCommand_ = nullptr;  // kept, not used
  QARVidGPLabel* label_ = nullptr;
  QARKstVidSelector* selector_ = nullptr;
};
