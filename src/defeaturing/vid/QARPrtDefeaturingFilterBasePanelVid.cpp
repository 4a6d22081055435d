// The filter widget dialogs' base.
#include "defeaturing/vid/QARPrtDefeaturingFilterBasePanelVid.h"

#include "defeaturing/vid/QARPrtDefeaturingFilterBasePanelVidWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "qar/catalogs.h"

// Passes the resource name and the initialization on to the widget, which may not exist yet: a
// name set earlier is kept and given to the widget when GiveWidgetOf makes it.
QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtDefeaturingFilterBasePanelVid)

namespace {
constexpr int kOkButton = 2;
}  // namespace

QARPrtDefeaturingFilterBasePanelVid::QARPrtDefeaturingFilterBasePanelVid(QARCommand* father, const QARString& name)
    : QARKstMasterPanelVid(father, name) {}

QARPrtDefeaturingFilterBasePanelVid::~QARPrtDefeaturingFilterBasePanelVid() { widget_ = nullptr; }

void QARPrtDefeaturingFilterBasePanelVid::SetFilterResourceFileName(const QARString& name) {
  resourceName_ = name;
  if (widget_) widget_->SetFilterResourceFileName(name);
}

void QARPrtDefeaturingFilterBasePanelVid::Initialize(const QARBaseUnknown_var& filter) {
  filter_ = filter;
  SetButtonEnableFlag(kOkButton, true);
  // The title is read from the filter's catalog, so SetFilterResourceFileName has to come before
  // Initialize.
  SetTitle(QARMsgCatalog::BuildMessage(resourceName_, "FilterTitle"));
  if (!widget_) return;
  widget_->InitializeMoreExpander();
  widget_->InitializeWidget();
}
