/*
 * Presents the surface to close in a labelled selector and gives it a contextual menu.
 * TemplateDataUpdated finds the label and selector in the style, so it must run before
 * InitializeWidget, which sets them up and goes on to SetProfileContent. That reads the surface
 * from feature_ and ends with SetProfileContextualMenu.
 */
#include "closesurface/QARPrtCloseSurfacePanelVidWidget.h"

#include "framework/vid/QARPrtVidNamedChild.h"
#include "qar/catalogs.h"
#include "qar/features/closesurface.h"
#include "qar/guimenus.h"

QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtCloseSurfacePanelVidWidget)

namespace {

const char* const kCatalog = "QARPrtCloseSurfacePanelVidWidget";
constexpr const char* kLabelKey = "CloseSurfaceObjectToCloseLabel";

}  // namespace

QARPrtCloseSurfacePanelVidWidget::QARPrtCloseSurfacePanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  Init();
  SetTemplateName("Default");
  SetCustomStyle("QARPrtCloseSurfacePanelVidWidget.sypstyle", "Default", "");
}

QARPrtCloseSurfacePanelVidWidget::QARPrtCloseSurfacePanelVidWidget() {
  SetTemplateName("Default");
  Init();
}

QARPrtCloseSurfacePanelVidWidget::~QARPrtCloseSurfacePanelVidWidget() { Init(); }

// Run by both constructors and the destructor: it lets go of the references and deletes neither
// child.
void QARPrtCloseSurfacePanelVidWidget::Init() {
  feature_ = nullptr;
  fatherCommand_ = nullptr;
  label_ = nullptr;
  selector_ = nullptr;
}

void QARPrtCloseSurfacePanelVidWidget::DescribeIntrospection(
    QARPrtVidWidgetBuilder<QARPrtCloseSurfacePanelVidWidget>&) {}

void QARPrtCloseSurfacePanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  label_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "CloseSurfaceObjectToCloseLabel");
  selector_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "CloseSurfaceObjectToCloseSelector");
}

void QARPrtCloseSurfacePanelVidWidget::InitializeWidget() {
  if (label_) InitializeLabelWithNLS(label_, kLabelKey, kCatalog);
  // A style without the selector still gets its label text, but no surface or menu.
  if (!selector_) return;
  selector_->SetFatherWidget(this);
  selector_->SetFlagLabel(QARMsgCatalog::BuildMessage(kCatalog, kLabelKey));
  selector_->SetHasFocus(1);
  SetProfileContent();
}

// The menu is set even when the feature has no surface yet, because it has a form for that case.
void QARPrtCloseSurfacePanelVidWidget::SetProfileContent() {
  const QARIClose_var closing(feature_);
  if (!closing) return;
  const QARISpecObject_var surface = closing->GetSurface();
  if (selector_ && surface) selector_->AddElement(surface.get());
  SetProfileContextualMenu();
}

void QARPrtCloseSurfacePanelVidWidget::SetProfileContextualMenu() {
  const QARIClose_var closing(feature_);
  if (!closing || !selector_) return;
  QARGuiContextualMenuData operations = QARGuiContextualMenuData("QARZVNOperationsCategory", "QARZVNExtractMenu") |
                                        QARGuiContextualMenuData("QARZVNOperationsCategory", "QARZVNTesselateMenu") |
                                        QARGuiContextualMenuData("QARZVNOperationsCategory", "QARZVNAssembleMenu");
  // Without a surface there is nothing to centre, hide or inspect, so the menu holds just the
  // three operations. With one, five entries acting on the element come first, eight in all.
  if (!closing->GetSurface()) {
    selector_->SetContextualMenu(operations);
    return;
  }
  selector_->SetContextualMenu(QARGuiContextualMenuData(nullptr, "QARZVNCenterGraphMenu") |
                               QARGuiContextualMenuData(nullptr, "QARZVNReframeOnHSOMenu") |
                               QARGuiContextualMenuData(nullptr, "QARZVNSwapHideShowMenu") |
                               QARGuiContextualMenuData(nullptr, "QARZVNOpenPropertyMenu") |
                               QARGuiContextualMenuData(nullptr, "QARZVNOtherSelectionsMenu") | operations);
}

// Changes the field alone; the feature and the menu stay as they are, and a null element is
// ignored.
void QARPrtCloseSurfacePanelVidWidget::SetObjectToCloseSelector(const QARISpecObject_var& element) {
  if (selector_ && element) selector_->AddElement(element.get());
}

void QARPrtCloseSurfacePanelVidWidget::SetSelectorIndicatorVisibility(unsigned char visible) {
  if (selector_) selector_->SetIndicatorVisibility(visible);
}
