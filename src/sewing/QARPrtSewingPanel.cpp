// The sewing classic panel: its controls in each context, what it shows of the feature, and the
// notifications and direct calls its controls make.
#include "sewing/QARPrtSewingPanel.h"

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/panels/ControlCallbackTable.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/panels/FeatureListField.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/features/algoconfig.h"
#include "qar/features/shape.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "sewing/QARPrtModifySewingCom.h"
#include "surfacepanel/SurfaceFieldMenus.h"

namespace {

constexpr QARDlgStyle kPanelStyle = 0x40000;
constexpr QARDlgStyle kFrameStyle = 0xc0001;
constexpr QARDlgStyle kFieldStyle = 0x80000;
constexpr QARDlgStyle kFacesStyle = 0xc0000;
constexpr QARDlgStyle kComboStyle = 0x200000;
constexpr unsigned kEditorStyle = QARQvo::QARQvoWithSpinner | QARQvo::QARQvoNoLabel | QARQvo::QARQvoNoJournaling;
constexpr const char* kSewingPanelCatalog = "QARPrtSewingPanel";

// Labels are justified 2, fields 30.
void Place(QARDialog* control, int row, int column, int width = 1) {
  if (control) control->SetGridConstraints(row, column, width, 1, dynamic_cast<QARDlgLabel*>(control) ? 2 : 30);
}

void Selected(QARZVNUISelector* field, bool on) {
  if (!field) return;
  if (on)
    field->SetSelect();
  else
    field->ClearSelect();
}

// Null when the current command is of another kind, so each caller tests the result before using
// it.
QARPrtModifySewingCom* SewingCommand() { return dynamic_cast<QARPrtModifySewingCom*>(QARPrtModifyCmd::GetCurrent()); }

}  // namespace

// The context fixes which controls Build makes: 4 and 1 have a support field, and 1 has no faces,
// intersect or simplify controls. A null context counts as 0, which has no support field but has
// the others.
QARPrtSewingPanel::QARPrtSewingPanel(const QARString& name, const int* context)
    : QARPrtDialog(name, kPanelStyle, 0, 0), context_(context ? *context : 0) {
  SetTitle(QARMsgCatalog::BuildMessage(kSewingPanelCatalog, "SewingPanel.Title"));
  SetDefaultButton(QARDlgWndBtnOK);
}

QARPrtSewingPanel::~QARPrtSewingPanel() { feature_ = nullptr; }

void QARPrtSewingPanel::RequestDelayedDestruction() {
  // The labels are removed before the base class starts the destruction, while the fields can
  // still be reached. The cast gives the list a single element type, as faces_ is of a derived
  // class.
  for (QARZVNUISelector* field : {surface_, static_cast<QARZVNUISelector*>(faces_), support_})
    if (field) field->Remove3DLabel();
  QARPrtDialog::RequestDelayedDestruction();
}

QARString QARPrtSewingPanel::GetResourceFilename(int index) const {
  // Index 0 names this panel's own resources, and higher ones go to the base class shifted by one,
  // so index 1 here is index 0 there.
  return index <= 0 ? QARString("QARPrtSewingPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

// Makes the controls first, then places them in the grid, then connects the callbacks. It reads
// feature_ for the modification level, so the feature has to be set beforehand for that level to
// count.
void QARPrtSewingPanel::Build(const QARIQvoParm_var* deviation) {
  using P = QARPrtSewingPanel;
  QARDlgFrame* main = GetMainFrame();
  if (!main) return;
  // The names of this frame and of the labels in it recur in the catalog keys of
  // Update3DLabelTexts, such as FrmRoot.FrmMain.SewFrame.SupportLabel.Title. Renaming one here
  // means changing the key there too.
  frame_ = new QARDlgFrame(main, "SewFrame", kFrameStyle);
  if (context_ == 4 || context_ == 1) {
    support_ = new QARZVNUISelector(frame_, context_ == 4 ? "Support" : "SurfaceSupport", kFieldStyle);
    supportLabel_ = new QARDlgLabel(frame_, context_ == 4 ? "SupportLabel" : "SurfaceSupportLabel");
  }
  surface_ = new QARZVNUISelector(frame_, "SurfaceToSew", kFieldStyle);
  for (const SurfaceFieldMenuEntry& entry : SurfaceFieldItems())
    surface_->SetContextualItem(entry.item, entry.category);
  surfaceLabel_ = new QARDlgLabel(frame_, "SurfaceToSewLabel");
  // In context 1 these pointers stay null, which is why the other methods test faces_, intersect_
  // and simplify_ before use.
  if (context_ != 1) {
    intersect_ = new QARDlgCheckButton(frame_, "IntersectCheckBtn");
    simplify_ = new QARDlgCheckButton(frame_, "SimplifyCheckBtn");
    faces_ = new QARZVNUISelectorMulti(frame_, "FacesToRemove", kFacesStyle);
    QARUnicodeString title;
    if (!GetResourceValueFromKey("FacesToRemove", title)) title = "Faces to Remove";
    faces_->SetTitle(title);
    facesLabel_ = new QARDlgLabel(frame_, "FaceToRemoveLabel");
    auto* menu = new QARDlgContextualMenu(faces_, "CtxMenu");
    clearItem_ = new QARDlgPushItem(menu, "ItmClearRemove");
    propagationItem_ = new QARDlgPushItem(menu, "ItmPropagation");
  }
  modeCombo_ = new QARDlgCombo(frame_, "TolerantModeCombo", kComboStyle);
  modeLabel_ = new QARDlgLabel(frame_, "TolerantModeLabel");
  FillTolerantModeCombo();
  BuildDeviationEditor(deviation);
  deviationLabel_ = new QARDlgLabel(frame_, "MaxDeviationLabel");
  const QARISpecObject_var spec(feature_.get());
  // Adopt takes over the reference that GetConfiguration returns, so the handle releases it.
  auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(spec.get()));
  // A level below 104, say 103, disables the mode combo. SetTolerantMode and UpdatePanel do not
  // enable it again.
  if (configuration && static_cast<short>(configuration->GetModificationLevel(ModifSewing1)) < 104)
    SetControlSensitive(modeCombo_, false);
  // The row counter closes the gaps left by absent controls. Context 4 puts the support in row 0,
  // the object in 1, faces in 2, the boxes in 3 and 4, the mode in 5 and the deviation in 6.
  // Context 1 goes from the object in row 1 straight to the mode in row 2.
  int row = 0;
  if (support_) {
    Place(supportLabel_, 0, 0);
    Place(support_, 0, 1);
    row = 1;
  }
  Place(surfaceLabel_, row, 0);
  Place(surface_, row++, 1);
  if (faces_) {
    Place(facesLabel_, row, 0);
    Place(faces_, row++, 1);
    Place(intersect_, row++, 0, 2);
    Place(simplify_, row++, 0, 2);
  }
  // Without a deviation parameter there is no editor, and then neither the mode combo nor the two
  // labels are given a place in the grid.
  if (deviationEditor_ && modeLabel_ && modeCombo_) {
    Place(modeLabel_, row, 0);
    Place(modeCombo_, row, 1);
    Place(deviationLabel_, row + 1, 0);
    Place(deviationEditor_, row + 1, 1);
  }
  const char* activate = QARZVNUISelector::GetActivateNotification();
  const char* check = QARDlgCheckButton::GetChkBModifyNotification();
  const char* item = QARDlgPushItem::GetMenuIActivateNotification();
  AddControlCallbacks(*this,
                      {{support_, activate, &P::SupportSelectCB}, {surface_, activate, &P::SurfaceToSewSelectCB}});
  // The test also protects the call to GetZVNSelectorList, which dereferences faces_. Activating
  // the field and selecting a row in its list both lead to FacesToRemoveSelectCB.
  if (faces_)
    AddControlCallbacks(*this, {{faces_, activate, &P::FacesToRemoveSelectCB},
                                {faces_->GetZVNSelectorList(), QARDlgSelectorList::GetListSelectNotification(),
                                 &P::FacesToRemoveSelectCB},
                                {faces_, QARZVNUIRemoveNotification::ClassName(), &P::RemoveFacesCB},
                                {faces_, QARZVNUIReplaceNotification::ClassName(), &P::ReplaceFaceCB},
                                {intersect_, check, &P::IntersectCB},
                                {simplify_, check, &P::SimplifyCB},
                                {clearItem_, item, &P::ClearRemoveCB},
                                {propagationItem_, item, &P::PropagationCB}});
  AddControlCallbacks(*this, {{modeCombo_, QARDlgCombo::GetComboSelectNotification(), &P::TolerantModeCB}});
  if (prt_ui_modification) Update3DLabelTexts();
}

void QARPrtSewingPanel::FillTolerantModeCombo() {
  for (const char* key : {"TolerantModeTitle0", "TolerantModeTitle1", "TolerantModeTitle2"})
    modeCombo_->SetLine(QARMsgCatalog::BuildMessage(kSewingPanelCatalog, key), -1, QARDlgLines::kAdd);
}

void QARPrtSewingPanel::BuildDeviationEditor(const QARIQvoParm_var* deviation) {
  // Both the pointer and the parameter it points to may be null; deviationEditor_ then stays null.
  if (!deviation || !*deviation) return;
  deviationEditor_ = new QARQvoParamFrame(frame_, "DevValueFr", *deviation, kEditorStyle, "");
}

void QARPrtSewingPanel::GetTolerantMode(int& mode) const {
  mode = QARSewingDeviationAuto;
  if (!modeCombo_) return;
  const int line = modeCombo_->GetSelect();
  if (line >= 0 && line <= 2) mode = line + 1;
}

void QARPrtSewingPanel::SetTolerantMode(const int* mode) {
  if (!mode) return;
  SetControlSensitive(deviationEditor_, *mode == QARSewingDeviationManual);
  // A mode of 0 or less still sets the editor's sensitivity above but leaves the combo's line
  // alone, as there is no line -1 to select.
  if (modeCombo_ && *mode > 0) modeCombo_->SetSelect(*mode - 1, 0);
}

int QARPrtSewingPanel::FaceCount() const {
  const QARIPrtSewing_var prt(feature_);
  // A feature without QARIPrtSewing counts as having no faces to remove.
  return prt ? prt->GetFacesToRemove().Size() : 0;
}

// Shows the feature's present state in the fields. Mode 1 selects the object to sew, 2 the faces
// to remove and 3 the support; another value clears the selection of all three. The face count is
// read early because the support and the simplify box depend on it further down.
void QARPrtSewingPanel::UpdatePanel(int mode) {
  if (!feature_ || !surface_) return;
  const QARISpecObject_var surface = feature_->GetSurface();
  surface_->SetFeature(surface.get(), QARUnicodeString());
  Selected(surface_, mode == 1);
  const QARIPrtSewing_var prt(feature_);
  const int faces = prt ? prt->GetFacesToRemoveCount() : 0;
  if (faces_) {
    ShowListInField(*faces_, faces, [&prt](int position) { return prt->GetFaceToRemove(position); });
    Selected(faces_, mode == 2);
    // Positions count from 1, so the label goes to the last face: with 3 faces, to position 3. A
    // count above 0 also implies that prt is set, since a null prt gives 0.
    if (prt_ui_modification && faces > 0) Manage3DLabel(prt->GetFaceToRemove(faces), faces_);
  }
  if (support_) {
    // The support can be changed only while no face is to be removed.
    SetControlSensitive(support_, faces == 0);
    QARISpecObject_var support;
    if (context_ == 4) {
      if (const QARIShapeInOutAccess_var inOut{feature_}) support = inOut->GetInputShape();
    } else {
      support = feature_->GetSurfaceSupport();
    }
    // When the support is a slave geometry, the field and its 3D label show the master element
    // instead.
    if (const QARISlaveGeometry_var slave{support.get()}) support = slave->GetMasterElement();
    support_->SetFeature(support.get(), QARUnicodeString());
    Selected(support_, mode == 3);
    if (prt_ui_modification) support_->Set3DLabel(support.get(), 1);
  }
  if (intersect_) intersect_->SetState(feature_->GetIntersectionMode() != 0 ? QARDlgCheck : QARDlgUncheck, 0);
  if (simplify_) {
    simplify_->SetState(feature_->GetSimplifyMode() != 0 ? QARDlgCheck : QARDlgUncheck, 0);
    // The simplify box is open to the user only with no face to remove and an intersection mode
    // other than 1. A single face is enough to disable it.
    SetControlSensitive(simplify_, faces == 0 && feature_->GetIntersectionMode() != 1);
  }
  // OK needs a surface to sew and, where there is a support field, an element shown in it. The
  // support must therefore be put in its field before this test; in context 0 the surface alone
  // decides.
  bool ok = static_cast<bool>(surface);
  if (support_) ok = ok && static_cast<bool>(support_->GetShownElement());
  SetOKSensitivity(ok ? QARDlgEnable : QARDlgDisable);
}

void QARPrtSewingPanel::Update3DLabelTexts() {
  if (!prt_ui_modification) return;
  if (surface_)
    surface_->Set3DLabelText(
        QARMsgCatalog::BuildMessage(kSewingPanelCatalog, "FrmRoot.FrmMain.SewFrame.SurfaceToSewLabel.Title"));
  if (faces_)
    faces_->Set3DLabelText(
        QARMsgCatalog::BuildMessage(kSewingPanelCatalog, "FrmRoot.FrmMain.SewFrame.FaceToRemoveLabel.Title"));
  if (support_)
    support_->Set3DLabelText(QARMsgCatalog::BuildMessage(
        kSewingPanelCatalog, context_ == 4 ? "FrmRoot.FrmMain.SewFrame.SupportLabel.Title"
                                           : "FrmRoot.FrmMain.SewFrame.SurfaceSupportLabel.Title"));
}

// ---------------------------------------------------------------------------------------------
// Callbacks
// ---------------------------------------------------------------------------------------------
void QARPrtSewingPanel::SupportSelectCB(QARCommand*, QARNotification*, void*) {
  // UpdatePanel disables this field while there are faces to remove, and an activation in that
  // state sends nothing.
  if (support_ && support_->GetSensitivity() == QARDlgEnable && (context_ == 4 || context_ == 1))
    _Send(new QARPrtSewSupportNotification);
}

void QARPrtSewingPanel::SurfaceToSewSelectCB(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtSurfaceToSewNotification);
}

void QARPrtSewingPanel::FacesToRemoveSelectCB(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtFacesToRemoveNotification);
}

void QARPrtSewingPanel::IntersectCB(QARCommand*, QARNotification*, void*) {
  if (!intersect_ || !feature_) return;
  // The mode is written to the feature first, because the test below reads it back to settle the
  // simplify box.
  feature_->SetIntersectionMode(intersect_->GetState() == QARDlgCheck ? 1 : 0);
  if (simplify_) {
    // Clearing the intersect box with one face left keeps the simplify box checked and disabled.
    // With no face it is enabled again, but its check mark stays as it was.
    if (feature_->GetIntersectionMode() == 1 || FaceCount() > 0) {
      simplify_->SetState(QARDlgCheck, 1);
      SetControlSensitive(simplify_, false);
    } else {
      SetControlSensitive(simplify_, true);
    }
  }
  if (QARPrtModifySewingCom* command = SewingCommand()) command->JournalIntersectionMode();
}

void QARPrtSewingPanel::SimplifyCB(QARCommand*, QARNotification*, void*) {
  if (!feature_ || !simplify_) return;
  const int mode = simplify_->GetState() == QARDlgUncheck ? 0 : 1;
  // A box that already agrees with the feature stops here, so the mode is not set a second time.
  if (feature_->GetSimplifyMode() == mode) return;
  // The change goes through the sewing command when that is the current one; otherwise the feature
  // is written directly.
  if (QARPrtModifySewingCom* command = SewingCommand())
    command->SetSimplifyMode(mode);
  else
    feature_->SetSimplifyMode(mode);
}

void QARPrtSewingPanel::ClearRemoveCB(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtRemoveClearNotification);
}

void QARPrtSewingPanel::RemoveFacesCB(QARCommand*, QARNotification* notification, void*) {
  auto* removal = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  // A notification of another class carries no list of removed faces and is ignored.
  if (!removal) return;
  if (QARPrtModifySewingCom* command = SewingCommand()) command->RemoveFacesToRemove(removal->GetSpecsToRemove());
}

void QARPrtSewingPanel::ReplaceFaceCB(QARCommand*, QARNotification*, void*) {
  if (!faces_) return;
  const QARListValQARISpecObject_var selected = faces_->GetSelectedFeatures();
  // A replacement concerns exactly one face, so an empty or multiple selection does nothing. The
  // list counts from 1, which makes selected[1] its only element.
  if (selected.Size() != 1) return;
  if (QARPrtModifySewingCom* command = SewingCommand()) command->SetFaceToReplace(selected[1]);
}

void QARPrtSewingPanel::PropagationCB(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtRemovePropagationNotification);
}

void QARPrtSewingPanel::TolerantModeCB(QARCommand*, QARNotification*, void*) {
  if (modeCombo_) SetControlSensitive(deviationEditor_, modeCombo_->GetSelect() == 2);
  _Send(new QARPrtSewTolerantModeNotification);
}
