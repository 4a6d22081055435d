// The widget dialog of the profile panel: its frame and the widget it shows.
#include "profile/QARPrtProfilePanelVid.h"

#include <new>

#include "framework/sketchbased/WidgetDialogFrame.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "profile/QARPrtProfilePanelVidWidget.h"
#include "qar/catalogs.h"

// Frames the profile window, then builds its widget, gives it the profile and installs it as the
// window's content. SetProfile has to come before Initialize, since the layout passes on the
// profile held at that moment.
QAR_PRT_VID_IMPLEMENT_DIALOG(QARPrtProfilePanelVid)

QARPrtProfilePanelVid::QARPrtProfilePanelVid(QARCommand* father) : QARVidFraDialog(father, "QARPrtProfilePanelVid") {}

QARPrtProfilePanelVid::~QARPrtProfilePanelVid() { widget_ = nullptr; }

void QARPrtProfilePanelVid::Initialize() {
  SetTitle(QARMsgCatalog::BuildMessage("QARPrtProfilePanelVid", "TitlePanel"));
  SetIconName("I_Sketcher.png");
  SetUpWidgetDialogFrame(*this, QARVidButtonOK | QARVidButtonCancel);
  BuildLayout();
}

void QARPrtProfilePanelVid::BuildLayout() {
  QARPrtProfilePanelVidWidget* widget = BuildWidget();
  if (widget) {
    // The profile goes in first because InitializeWidget fills the rows from it.
    widget->SetProfile(profile_);
    widget->InitializeWidget();
  }
  SetApplicativeWidget(widget);
}

QARPrtProfilePanelVidWidget* QARPrtProfilePanelVid::BuildWidget() {
  try {
    widget_ = new QARPrtProfilePanelVidWidget(this, "QARPrtProfilePanelVidWidget");
  } catch (const std::bad_alloc&) {
    // On failed allocation the pointer becomes null, so GetWidget does not return the widget of an
    // earlier layout.
    widget_ = nullptr;
  }
  if (widget_) widget_->ApplyStyle();
  return widget_;
}
