// The limited-face panel: its controls, their layout and texts, and the notifications its fields
// and button send the sub-command.
#include "removeface/limited/QARPrtLimitedFacePanel.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/guimenus.h"
#include "qar/settings.h"
#include "removeface/limited/LimitedFaceMenus.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtLimitedFacePanel, QARFrmDialog, TypeOfClass_Implementation, "QARNull")

namespace {

// A dialog box with OK and Cancel, by which the sub-command ends.
constexpr QARDlgStyle kWindowStyle = QARDlgWndBtnOK | QARDlgWndBtnCancel;
constexpr QARDlgStyle kFieldStyle = 0x80000;
constexpr const char* kLimitedFacePanelCatalog = "QARPrtLimitedFacePanel";

// The numbers the callbacks of the fields and of the button are registered with.
constexpr int kCallbackNumbers[] = {1, 2, 3};
// Points into a static array, so the data outlives Build and stays valid for every later callback.
// The number must be 1 to 3: 2 gives the address of the second entry, which CallbackNumber reads
// back as 2.
void* CallbackData(int number) { return const_cast<int*>(&kCallbackNumbers[number - 1]); }
// Null data gives 0, a number no control is registered with, so the handlers ignore it.
int CallbackNumber(void* data) { return data ? *static_cast<const int*>(data) : 0; }

}  // namespace

QARPrtLimitedFacePanel::QARPrtLimitedFacePanel(QARCommand* father, const char* name)
    : QARFrmDialog(father, name, kWindowStyle) {
  QARUnicodeString title;
  // Falls back to the English title when the catalog has no such key.
  SetTitle(GetResourceValueFromKey("LimitingElementsTitle", title) ? title : QARUnicodeString("Face to limit"));
  SetDefaultButton(QARDlgWndBtnOK);
}

QARString QARPrtLimitedFacePanel::GetResourceFilename(int level) const {
  return level <= 0 ? QARString("QARPrtLimitedFacePanel") : QARFrmDialog::GetResourceFilename(level - 1);
}

// Creates the controls, lays them out, shows the panel and connects the callbacks. Until it has
// run the field pointers are null and the setters return without doing anything, so call it right
// after construction.
void QARPrtLimitedFacePanel::Build() {
  using P = QARPrtLimitedFacePanel;
  mainFrame_ = new QARDlgFrame(this, "Main", kFieldStyle);
  limitLabel_ = new QARDlgLabel(mainFrame_, "Limit");
  supportLabel_ = new QARDlgLabel(mainFrame_, "Support");
  limitingElementSelector_ = new QARZVNUISelector(mainFrame_, "FacesLimitSupport", kFieldStyle);
  LimitedFaceMenus::OfferLimitingElementItems(limitingElementSelector_);
  reverseButton_ = new QARDlgPushButton(mainFrame_, "FraPrev");
  faceToLimitSelector_ = new QARZVNUISelector(mainFrame_, "FacesLimit", kFieldStyle);
  faceToLimitSelector_->SetContextualItem("QARZVNRemoveMenu", "");
  // The face to limit is the first pick, so its field starts with the focus; SetLimitingFace then
  // passes the focus on.
  faceToLimitSelector_->SetSelect();
  // The labels' texts are set only when this setting is on. The fields must exist by then, as
  // InitLabels does not test them.
  if (prt_ui_modification != 0) InitLabels();
  // Both fields share RemoveItemCB; the number in the callback data, 1 or 2, tells it which field
  // was cleared.
  AddAnalyseNotificationCB(faceToLimitSelector_, QARZVNUISelectorRemoveNotification::ClassName(), &P::RemoveItemCB,
                           CallbackData(1));
  AddAnalyseNotificationCB(limitingElementSelector_, QARZVNUISelectorRemoveNotification::ClassName(), &P::RemoveItemCB,
                           CallbackData(2));
  // The attachments make a grid of rows 10, 20 and 30 and columns 10 and 20. The limiting-element
  // field, for example, is in row 20 and column 20, beside its label in column 10.
  mainFrame_->SetHorizontalAttachment(10, QARDlgTopOrLeft, {limitLabel_, faceToLimitSelector_});
  mainFrame_->SetHorizontalAttachment(20, QARDlgTopOrLeft, {supportLabel_, limitingElementSelector_});
  mainFrame_->SetHorizontalAttachment(30, QARDlgTopOrLeft, {reverseButton_});
  mainFrame_->SetVerticalAttachment(10, QARDlgTopOrLeft, {limitLabel_, supportLabel_, reverseButton_});
  mainFrame_->SetVerticalAttachment(20, QARDlgTopOrLeft, {faceToLimitSelector_, limitingElementSelector_});
  SetHorizontalAttachment(0, QARDlgTopOrLeft, {mainFrame_});
  SetVerticalAttachment(0, QARDlgTopOrLeft, {mainFrame_});
  SetVisibility(QARDlgShow);
  // An id of 0 means not yet registered, so each activation callback is connected at most once for
  // the panel's life.
  if (faceToLimitCallback_ == 0)
    faceToLimitCallback_ = AddAnalyseNotificationCB(faceToLimitSelector_, QARZVNUISelector::GetActivateNotification(),
                                                    &P::LimitSelectorCB, CallbackData(1));
  if (limitingElementCallback_ == 0)
    limitingElementCallback_ = AddAnalyseNotificationCB(
        limitingElementSelector_, QARZVNUISelector::GetActivateNotification(), &P::LimitSelectorCB, CallbackData(2));
  if (reverseCallback_ == 0)
    reverseCallback_ = AddAnalyseNotificationCB(reverseButton_, QARDlgPushButton::GetPushBActivateNotification(),
                                                &P::LimitSelectorCB, CallbackData(3));
}

void QARPrtLimitedFacePanel::InitLabels() {
  faceToLimitSelector_->Set3DLabelText(QARMsgCatalog::BuildMessage(kLimitedFacePanelCatalog, "Main.Limit.Title"));
  limitingElementSelector_->Set3DLabelText(QARMsgCatalog::BuildMessage(kLimitedFacePanelCatalog, "Main.Support.Title"));
}

// Without a father there is nobody to receive the notification, so it is released here. Otherwise
// it is handed to SendNotification and must not be used again by the caller.
void QARPrtLimitedFacePanel::Send(QARNotification* notification) {
  if (GetFather())
    SendNotification(GetFather(), notification);
  else
    notification->Release();
}

// Serves both fields and the button: 1 announces the face-to-limit field, 2 the limiting-element
// field and 3 the reversal. The panel changes nothing itself; the father decides what follows.
void QARPrtLimitedFacePanel::LimitSelectorCB(QARCommand*, QARNotification*, void* data) {
  switch (CallbackNumber(data)) {
    case 1:
      Send(new QARPrtSelectLimitingFaceNotif);
      break;
    case 2:
      Send(new QARPrtSelectLimitingSupportNotif);
      break;
    case 3:
      Send(new QARPrtReverseOrientationNotif);
      break;
    default:
      break;
  }
}

void QARPrtLimitedFacePanel::RemoveItemCB(QARCommand*, QARNotification*, void* data) {
  const int field = CallbackNumber(data);
  // The field is not emptied here. The father is told, and can empty it by calling the matching
  // setter with null.
  if (field == 1) Send(new QARPrtClearFaceToLimitNotif);
  if (field == 2) Send(new QARPrtClearLimitingElemNotif);
}

void QARPrtLimitedFacePanel::SetLimitingFace(const QARISpecObject_var& face) {
  // Build creates both fields together, so testing one is enough for both.
  if (!faceToLimitSelector_) return;
  faceToLimitSelector_->SetShownElement(face.get());
  faceToLimitSelector_->Set3DLabel(face.get(), 1);
  // The focus is taken from one field before it is given to the other, so the two are not selected
  // together.
  faceToLimitSelector_->ClearSelect();
  limitingElementSelector_->SetSelect();
}

// Unlike SetLimitingFace, this leaves the focus where the pick was made, so the user can pick
// another limiting element at once.
void QARPrtLimitedFacePanel::SetLimitingFaceSupport(const QARISpecObject_var& element) {
  if (!limitingElementSelector_) return;
  limitingElementSelector_->SetShownElement(element.get());
  limitingElementSelector_->Set3DLabel(element.get(), 1);
  faceToLimitSelector_->ClearSelect();
  limitingElementSelector_->SetSelect();
}

void QARPrtLimitedFacePanel::SetFocusOnLimitSelector(const int& field) {
  // Rejects other values before the choice below, which would otherwise treat anything but 1 as
  // the limiting-element field.
  if (!faceToLimitSelector_ || (field != 1 && field != 2)) return;
  QARZVNUISelector* focused = field == 1 ? faceToLimitSelector_ : limitingElementSelector_;
  QARZVNUISelector* other = field == 1 ? limitingElementSelector_ : faceToLimitSelector_;
  other->ClearSelect();
  focused->SetSelect();
}

// The 3D labels are taken down first, while the fields that own them can still be reached. The
// tests cover a panel destroyed before Build ran.
void QARPrtLimitedFacePanel::RequestDelayedDestruction() {
  if (faceToLimitSelector_) faceToLimitSelector_->Remove3DLabel();
  if (limitingElementSelector_) limitingElementSelector_->Remove3DLabel();
  QARFrmDialog::RequestDelayedDestruction();
}
