// The master panel: frames the dialog with its title and standard buttons, then builds, feeds and
// shows the widget that the panel dialog gives, in the order the panels rely on.
#include "qar/catalogs.h"
#include "qar/kst.h"

QAR_IMPLEMENT_CLASS(QARKstMasterPanelVid, QARVidFraDialog, TypeOfClass_Implementation, "QARNull", "QARHost")

QARKstMasterPanelVid::QARKstMasterPanelVid(QARCommand* father, const QARString& name) : QARVidFraDialog(father, name) {}

QARKstMasterPanelVid::~QARKstMasterPanelVid() = default;

void QARKstMasterPanelVid::SetFeature(const QARISpecObject_var& feature) { feature_ = feature; }

void QARKstMasterPanelVid::SetFatherCommand(QARCommand* father) { fatherCommand_ = father; }

QARKstMasterPanelVidWidget* QARKstMasterPanelVid::GiveMyVidPanelWidget() { return nullptr; }

void QARKstMasterPanelVid::InitializeWithOkCancelPreview() {
  InitializeWithButtons(QARVidButtonOK | QARVidButtonCancel | QARVidButtonPreview, QARVidButtonOK, QARVidButtonCancel);
}

void QARKstMasterPanelVid::InitializeWithOkCancel() {
  InitializeWithButtons(QARVidButtonOK | QARVidButtonCancel, QARVidButtonOK, QARVidButtonCancel);
}

void QARKstMasterPanelVid::InitializeWithClose() {
  InitializeWithButtons(QARVidButtonClose, QARVidButtonClose, QARVidButtonClose);
}

void QARKstMasterPanelVid::InitializeWithButtons(int buttons, int defaultButton, int escapeButton) {
  TitleFromCatalog();
  SetAutoCloseFlag(0);
  SetStandardButtons(buttons);
  SetDefaultButton(defaultButton);
  SetEscapeButton(escapeButton);
  SetMinimizeButtonFlag(0);
  SetResizableFlag(1);
  SetCompactFlag(0);
  SetVerticallyCompactFlag(1);

  QARKstMasterPanelVidWidget* widget = GiveMyVidPanelWidget();
  if (!widget) return;
  // Every panel reads its feature while it builds its frames, and some send to their father from
  // there: both are in place before InitializeWidget, which runs once the children are found.
  widget->ApplyStyle();
  widget->SetFeature(feature_);
  widget->SetFatherCommand(fatherCommand_);
  widget->InitializeWidget();
  // The window takes over the reference of the widget's maker once; a second initialisation
  // finds the widget already in place.
  if (GetApplicativeWidget() != widget) SetApplicativeWidget(widget);
}

void QARKstMasterPanelVid::TitleFromCatalog() {
  const QARString catalog(IsA());
  QARUnicodeString title;
  const bool ofItsType = feature_ && QARMsgCatalog::FindMessage(catalog, feature_->GetType().str() + ".Title", title);
  if (ofItsType || QARMsgCatalog::FindMessage(catalog, "Title", title)) SetTitle(title);
}
