// The replace-face classic panel: its frames and fields, their contextual menus, what the command
// shows in them and reads from them, and the notifications the user's actions send.
#include "replaceface/QARPrtAlignPanel.h"

#include "framework/panels/ControlCallbackTable.h"
#include "framework/panels/FeatureListField.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/features/shape.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "surfacepanel/SurfaceFieldMenus.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtAlignPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kPanelStyle = 0x40000;
constexpr QARDlgStyle kFrameStyle = 0x80001;
constexpr QARDlgStyle kFieldStyle = 0xc0000;
constexpr QARDlgStyle kObjectFieldStyle = 0x80000;
constexpr QARDlgStyle kObjectLabelStyle = 0x100000;
constexpr int kJustification = 30;
constexpr const char* kAlignPanelCatalog = "QARPrtAlignPanel";

// Ignores a null control, which lets Build place the object field and its label without asking
// whether the context created them.
void Place(QARDialog* control, int row, int column) {
  if (control) control->SetGridConstraints(row, column, 1, 1, kJustification);
}

}  // namespace

QARPrtAlignPanel::QARPrtAlignPanel(const QARString& name, int context)
    : QARPrtDialog(name, kPanelStyle, 0, 0), context_(context) {
  // The English title is a fallback that stays when the resources hold no "Title".
  QARUnicodeString title("Replace Face Definition");
  QARUnicodeString resource;
  if (GetResourceValueFromKey("Title", resource)) title = resource;
  SetTitle(title);
  SetDefaultButton(QARDlgWndBtnOK);
}

QARPrtAlignPanel::~QARPrtAlignPanel() {
  chosen_ = QARListValQARISpecObject_var();
  faceToReplace_ = nullptr;
  feature_ = nullptr;
}

// The 3D labels are removed while the fields still exist, before the base class goes on with the
// destruction.
void QARPrtAlignPanel::RequestDelayedDestruction() {
  if (surface_) surface_->Remove3DLabel();
  if (faces_) faces_->Remove3DLabel();
  QARPrtDialog::RequestDelayedDestruction();
}

// Index 0 names the panel's own resource file and higher ones move on to the base class: index 1
// asks it for its 0, index 2 for its 1.
QARString QARPrtAlignPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtAlignPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

void QARPrtAlignPanel::Build() {
  using P = QARPrtAlignPanel;
  QARDlgFrame* main = GetMainFrame();
  if (!main) return;
  auto* frame0 = new QARDlgFrame(main, "Frame0", kFrameStyle);
  auto* frame1 = new QARDlgFrame(frame0, "Frame1", kFrameStyle);
  surfaceLabel_ = new QARDlgLabel(frame1, "TargetSurfaceLabel");
  surface_ = new QARZVNUISelector(frame0, "TargetSurface", kFieldStyle);
  for (const SurfaceFieldMenuEntry& entry : SurfaceFieldItems())
    surface_->SetContextualItem(entry.item, entry.category);
  auto* frame2 = new QARDlgFrame(frame0, "Frame2", kFrameStyle);
  facesLabel_ = new QARDlgLabel(frame2, "RemoveFaceLabel");
  faces_ = new QARZVNUISelectorMulti(frame0, "RemovedFace", kFieldStyle);
  faces_->SetContextualItem("QARZVNRemoveMenu", nullptr);
  QARDlgFrame* support = nullptr;
  // The object field exists in context 4 alone; in other contexts support stays null. The field is
  // disabled, so it displays the object but takes no input.
  if (context_ == 4) {
    support = new QARDlgFrame(frame0, "SupportFrame", kFrameStyle);
    object_ = new QARZVNUISelector(frame0, "ObjectToAlign", kObjectFieldStyle);
    object_->SetSensitivity(QARDlgDisable);
    objectLabel_ = new QARDlgLabel(support, "ObjectToAlignLabel", kObjectLabelStyle);
  }
  // Labels stand in column 0 and fields in column 1: row 0 for the object, row 1 for the surface,
  // row 2 for the faces. Without the object row 0 stays empty.
  main->SetVerticalAttachment(0, 1, {frame0});
  main->SetHorizontalAttachment(0, 1, {frame0});
  Place(support, 0, 0);
  Place(objectLabel_, 0, 0);
  Place(frame1, 1, 0);
  Place(surfaceLabel_, 1, 1);
  Place(frame2, 2, 0);
  Place(facesLabel_, 0, 0);
  Place(object_, 0, 1);
  Place(surface_, 1, 1);
  Place(faces_, 2, 1);
  // Has to follow the creation of both fields, which SetSelectorLabels uses without a test.
  if (prt_ui_modification) SetSelectorLabels();
  RegisterLabelSelector(surface_);
  RegisterLabelSelector(faces_);
  const char* activate = QARZVNUISelector::GetActivateNotification();
  // Activating the faces field and selecting in its list lead to the same callback, so both count
  // as choosing that field.
  AddControlCallbacks(
      *this, {{surface_, activate, &P::SelectElement},
              {faces_, activate, &P::FaceListSelected},
              {faces_->GetZVNSelectorList(), QARDlgSelectorList::GetListSelectNotification(), &P::FaceListSelected},
              {faces_, QARZVNUIRemoveNotification::ClassName(), &P::RemoveNotified},
              {faces_, QARZVNUIReplaceNotification::ClassName(), &P::ReplaceNotified}});
}

void QARPrtAlignPanel::SetSelectorLabels() {
  // The key repeats the frame and label names given in Build. Renaming one of them there requires
  // the same change here and in the catalog.
  surface_->Set3DLabelText(
      QARMsgCatalog::BuildMessage(kAlignPanelCatalog, "FrmRoot.FrmMain.Frame0.Frame1.TargetSurfaceLabel.Title"));
  faces_->Set3DLabelText(
      QARMsgCatalog::BuildMessage(kAlignPanelCatalog, "FrmRoot.FrmMain.Frame0.Frame2.RemoveFaceLabel.Title"));
}

// Refreshes the fields from the feature, then sets the active field: 1 for the surface, 2 for the
// faces. Another value leaves the selection as it is.
void QARPrtAlignPanel::UpdateSelectors(int focus) {
  if (feature_ && faces_) {
    const QARISpecObject_var surface = feature_->GetReplacingSurface();
    if (surface_) surface_->SetFeature(surface.get(), QARUnicodeString());
    const int count = feature_->GetFacesToRemoveCount();
    ShowFaces(count);
    bool withObject = true;
    if (context_ == 4 && object_) {
      const QARIShapeInOutAccess_var inOut(feature_);
      // The object chosen for alignment comes first; the feature's input shape stands in when
      // there is none.
      QARISpecObject_var shown = feature_->GetObjectToAlign();
      if (!shown && inOut) shown = inOut->GetInputShape();
      object_->SetFeature(shown.get(), QARUnicodeString());
      withObject = shown != nullptr;
    }
    // OK needs a surface and at least one face: two faces without a surface disable it. In context
    // 4 with no object to show, the button's state is not touched.
    if (context_ == 0 || withObject) SetOKSensitivity(count > 0 && surface ? QARDlgEnable : QARDlgDisable);
  }
  if (focus == 1) {
    if (surface_) surface_->SetSelect();
    if (faces_) faces_->ClearSelect();
  } else if (focus == 2) {
    if (surface_) surface_->ClearSelect();
    if (faces_) faces_->SetSelect();
  }
}

// Uses faces_ and feature_ without a test; UpdateSelectors checks both before it calls this.
void QARPrtAlignPanel::ShowFaces(int count) {
  ShowListInField(*faces_, count, [this](int position) { return feature_->GetFaceToRemove(position); });
}

// Changes the field alone; the feature keeps its own list of faces.
void QARPrtAlignPanel::FaceTakenOut(const QARISpecObject_var& face) {
  if (faces_ && face) faces_->RemoveFeature(face);
}

// Adds the faces of the latest remove notification to the caller's list, which is not cleared
// first.
void QARPrtAlignPanel::GetFacesToRemoveList(QARListValQARISpecObject_var& faces) const {
  for (int i = 1; i <= chosen_.Size(); ++i) faces.Append(chosen_[i]);
}

// ---------------------------------------------------------------------------------------------
// Callbacks
// ---------------------------------------------------------------------------------------------
void QARPrtAlignPanel::SelectElement(QARCommand*, QARNotification*, void*) { _Send(new QARPrtObjectNotification); }

void QARPrtAlignPanel::FaceListSelected(QARCommand*, QARNotification*, void*) {
  // Choosing the field anew drops a face marked earlier for replacement.
  faceToReplace_ = nullptr;
  _Send(new QARPrtReference1Notification);
}

void QARPrtAlignPanel::RemoveNotified(QARCommand*, QARNotification* notification, void*) {
  faceToReplace_ = nullptr;
  // Emptied first, so a notification of another type leaves no faces from an earlier removal. The
  // list is filled before the send, so the receiver can fetch it with GetFacesToRemoveList.
  chosen_ = QARListValQARISpecObject_var();
  if (auto* remove = dynamic_cast<QARZVNUIRemoveNotification*>(notification)) chosen_ = remove->GetSpecsToRemove();
  _Send(new QARPrtRemoveFaceRemoveNotification);
}

void QARPrtAlignPanel::ReplaceNotified(QARCommand*, QARNotification*, void*) {
  if (!faces_) return;
  const QARListValQARISpecObject_var selected = faces_->GetSelectedFeatures();
  // A replacement needs one definite face. With none or several selected, faceToReplace_ keeps its
  // former value.
  if (selected.Size() == 1) faceToReplace_ = selected[1];
}
