/*
 * Shows the surface of a close-surface feature in a single selector field. SetFeature has to come
 * before Build, which does nothing without a feature; Build then creates the field on first use
 * and has ShowSurface fill it. A repeated Build reuses the field.
 */
#include "closesurface/QARPrtClosePanel.h"

#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

namespace {

constexpr QARDlgStyle kPanelStyle = 0x40c00;
constexpr QARDlgStyle kFieldStyle = 0x80000 | 0x100000;

}  // namespace

QARPrtClosePanel::QARPrtClosePanel(const QARString& name) : QARPrtDialog(name, kPanelStyle, 0, 0) {
  // OK, Cancel and window close reach the command as the panel command's own buttons.
  QARUnicodeString title;
  if (GetResourceValueFromKey("CloseTitle", title)) SetTitle(title);
  SetDefaultButton(QARDlgWndBtnOK);
}

QARPrtClosePanel::~QARPrtClosePanel() {
  field_ = nullptr;
  feature_ = nullptr;
}

// The 3D label is taken down while the field is still there, before the base class begins the
// destruction.
void QARPrtClosePanel::RequestDelayedDestruction() {
  if (field_) field_->Remove3DLabel();
  QARPrtDialog::RequestDelayedDestruction();
}

// Index 0 names this panel's own catalog and higher ones move down by one for the base: index 1
// asks it for 0.
QARString QARPrtClosePanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtClosePanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

void QARPrtClosePanel::Build() {
  if (!feature_) return;
  frame_ = GetMainFrame();
  if (!field_ && frame_) {
    field_ = new QARZVNUISelector(frame_, "ObjectFrame", kFieldStyle);
    for (const char* item : {"QARZVNExtractMenu", "QARZVNTesselateMenu", "QARZVNAssembleMenu"})
      field_->SetContextualItem(item, "QARZVNOperationsCategory");
  }
  if (field_) field_->SetSelect();
  ShowSurface();
  if (prt_ui_modification && field_)
    field_->Set3DLabelText(
        QARMsgCatalog::BuildMessage("QARPrtClosePanel", "FrmRoot.FrmMain.ObjectFrame.FraEdt.Lab.Title"));
}

void QARPrtClosePanel::ShowSurface() {
  const QARIClose_var closing(feature_.get());
  const QARISpecObject_var surface = closing ? closing->GetSurface() : QARISpecObject_var();
  if (field_ && surface) field_->SetFeature(surface.get(), QARUnicodeString());
}
