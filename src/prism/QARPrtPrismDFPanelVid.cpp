// The drafted-filleted widget dialog: its frame, its title and the widget it makes once.
#include "prism/QARPrtPrismDFPanelVid.h"

#include "framework/sketchbased/WidgetDialogFrame.h"
#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "prism/QARPrtPrismDFPanelVidWidget.h"
#include "qar/catalogs.h"

// Stores what the command gives it, then sets the whole dialog up in one pass of Initialize: icon,
// title and buttons first, then the widget with its data. SetDraftFilletFeatures only fills an
// array here, and Initialize copies that array into the widget, so dress-ups set after Initialize
// do not reach it.
QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtPrismDFPanelVid)

namespace {

constexpr const char* kPrismDFPanelVidCatalog = "QARPrtPrismDFPanelVid";

}  // namespace

QARPrtPrismDFPanelVid::QARPrtPrismDFPanelVid(QARCommand* father, const int& kind)
    : QARKstMasterPanelVid(father, "QARPrtPrismDFPanelVid"), kind_(kind) {}

QARPrtPrismDFPanelVid::~QARPrtPrismDFPanelVid() { widget_ = nullptr; }

void QARPrtPrismDFPanelVid::SetDraftFilletFeatures(const QARISpecObject_var& draft,
                                                   const QARISpecObject_var& lateralFillet,
                                                   const QARISpecObject_var& topFillet,
                                                   const QARISpecObject_var& bottomFillet) {
  dressUps_[0] = draft;
  dressUps_[1] = lateralFillet;
  dressUps_[2] = topFillet;
  dressUps_[3] = bottomFillet;
}

void QARPrtPrismDFPanelVid::Initialize() {
  // Any kind other than 0 or 1 leaves the icon unset.
  if (kind_ == 0) SetIconName("I_PadDF.png");
  if (kind_ == 1) SetIconName("I_PocketDF.png");
  const QARISpecObject_var& feature = GetFeature();
  // Without a feature the title is the catalog text followed by a single space.
  SetTitle(QARMsgCatalog::BuildMessage(kPrismDFPanelVidCatalog, "DFPrism") + " " +
           (feature ? feature->GetDisplayName() : QARUnicodeString()));
  SetUpWidgetDialogFrame(*this, QARVidButtonOK | QARVidButtonCancel | QARVidButtonPreview);
  SetButtonLabel(QARVidButtonPreview, QARMsgCatalog::BuildMessage(kPrismDFPanelVidCatalog, "PreviewLabel"));

  auto* widget = dynamic_cast<QARPrtPrismDFPanelVidWidget*>(GiveMyVidPanelWidget());
  // Without a widget the dialog keeps its frame, title and buttons but gets no content.
  if (!widget) return;
  widget->ApplyStyle();
  // The feature and the dress-ups go in before InitializeWidget, which reads them to fill the
  // editors and check the boxes.
  widget->SetFeature(feature);
  widget->SetDraftFilletFeatures(dressUps_[0], dressUps_[1], dressUps_[2], dressUps_[3]);
  widget->InitializeWidget();
  widget->SetFatherCommand(GetFatherCommand());
  // The widget is cached, so a second Initialize meets the same one and does not set it again.
  if (GetApplicativeWidget() != widget) SetApplicativeWidget(widget);
}

QARKstMasterPanelVidWidget* QARPrtPrismDFPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtPrismDFPanelVidWidget");
}
