// QARPrtDefeaturingFilterBasePanelVid: the base of the filter widget dialogs. It keeps the filter
// and the name of its catalogs, titles itself from the filter's catalog and has its widget build
// its controls and restore its "More" expander.
#pragma once

#include "defeaturing/vid/QARPrtDefeaturingFilterBasePanelVidWidget.h"
#include "framework/vid/QARPrtVidCachedWidget.h"
#include "qar/features/defeaturing.h"
#include "qar/kst.h"

class QARPrtDefeaturingFilterBasePanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtDefeaturingFilterBasePanelVid)
 public:
  QARPrtDefeaturingFilterBasePanelVid(QARCommand* father, const QARString& name);
  ~QARPrtDefeaturingFilterBasePanelVid() override;
  QARPrtDefeaturingFilterBasePanelVid(const QARPrtDefeaturingFilterBasePanelVid&) = delete;
  QARPrtDefeaturingFilterBasePanelVid& operator=(const QARPrtDefeaturingFilterBasePanelVid&) = delete;

  // The filter's late type: the name of its catalogs and of its expander preference.
  void SetFilterResourceFileName(const QARString& name);
  const QARString& GetFilterResourceFileName() const { return resourceName_; }
  void Initialize(const QARBaseUnknown_var& filter);

 protected:
  // The kinds' widget, made once: a null one is asked for again next time.
  template <class Widget, class... Arguments>
  QARKstMasterPanelVidWidget* GiveWidgetOf(const char* style, Arguments... arguments);
  QARPrtDefeaturingFilterBasePanelVidWidget* GetPanelWidget() const { return widget_; }

 private:
  QARPrtDefeaturingFilterBasePanelVidWidget* widget_ = nullptr;  // held by the window once shown
  QARString resourceName_;
  QARBaseUnknown_var filter_;
};

template <class Widget, class... Arguments>
QARKstMasterPanelVidWidget* QARPrtDefeaturingFilterBasePanelVid::GiveWidgetOf(const char* style,
                                                                              Arguments... arguments) {
  if (widget_) return widget_;
  Widget* widget = nullptr;
  if (!QARPrtVidCachedWidget(widget, this, Widget::ClassName(), arguments...)) return nullptr;
  widget->SetCustomStyle(style, "Default", "");
  widget->SetFilterResourceFileName(resourceName_);
  widget_ = widget;
  return widget_;
}
