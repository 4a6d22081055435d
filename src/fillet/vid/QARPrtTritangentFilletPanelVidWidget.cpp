// The tritangent fillet panel's widget: its children, the faces to fillet and the face to remove,
// the selectors' focus and indicators, the events the command hears and the clear-all of the
// limiting elements handed on to the command.
#include "fillet/vid/QARPrtTritangentFilletPanelVidWidget.h"

#include <string>

#include "fillet/vid/WidgetEvents.h"
#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/features/fillet.h"
#include "qar/guimenus.h"

// Fills the tritangent panel from the fillet feature and turns clicks in its fields into events
// for the command. TemplateDataUpdated finds the child controls first; InitializeWidget then fills
// them frame by frame and subscribes to their clicks last. The command afterwards changes the
// faces, focus and indicators through the setters here. The faces field, limiting list and support
// live in the base class, which calls back ShowFeatureFaces and GetFaceFieldEvents for what is
// particular to this fillet.
QAR_PRT_VID_IMPLEMENT_WIDGET_ON(QARPrtTritangentFilletPanelVidWidget, QARPrtFilletPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtTritangentFilletPanelVidWidget, QARPrtVidFaceToTriFilletClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtTritangentFilletPanelVidWidget, QARPrtVidFaceToTriFilletRemoveButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtTritangentFilletPanelVidWidget, QARPrtVidFaceToTriFilletReplaceButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtTritangentFilletPanelVidWidget, QARPrtVidRemoveFaceTriFilletClick)

namespace {

const char* const kTritangentFilletPanelVidWidgetCatalog = "QARPrtTritangentFilletPanelVidWidget";

}  // namespace

QARPrtTritangentFilletPanelVidWidget::QARPrtTritangentFilletPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARPrtFilletPanelVidWidget(dialog, name) {
  // Clearing comes before the style is set, since doing it later could wipe out children that
  // TemplateDataUpdated had already found.
  Init();
  SetTemplateName("Default");
  SetCustomStyle("QARPrtTritangentFilletPanelVidWidget.sypstyle", "Default", "");
  // Only this constructor loads the style and registers for the clear-all notification; the
  // default constructor does neither.
  AddAnalyseNotificationCB(nullptr, QARKstClearAllLimitingEltNotificationCtx::ClassName(),
                           &QARPrtTritangentFilletPanelVidWidget::ResendNotifStackCommand, nullptr);
}

QARPrtTritangentFilletPanelVidWidget::QARPrtTritangentFilletPanelVidWidget() {
  SetTemplateName("Default");
  Init();
}

QARPrtTritangentFilletPanelVidWidget::~QARPrtTritangentFilletPanelVidWidget() { Init(); }

// Forgets the children without deleting them, because the template owns them.
void QARPrtTritangentFilletPanelVidWidget::Init() {
  faceToRemoveLabel_ = nullptr;
  faceToRemoveSelector_ = nullptr;
  separator_ = nullptr;
}

void QARPrtTritangentFilletPanelVidWidget::DescribeIntrospection(
    QARPrtVidWidgetBuilder<QARPrtTritangentFilletPanelVidWidget>& builder) {
  // With false the conic check handler is not registered, so the style can bind only the trim,
  // ends and parents handlers.
  DescribeOptionHandlers(builder, false);
}

void QARPrtTritangentFilletPanelVidWidget::TemplateDataUpdated() {
  QARPrtFilletPanelVidWidget::TemplateDataUpdated();
  faceToRemoveLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "FacesToRemoveLabel");
  faceToRemoveSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "FacesToRemoveSelector");
  separator_ = QARPrtVidNamedChild<QARKstVidSeparator>(*this, "Separator_2");
}

// Needs the children found and the feature set beforehand: frames skip absent children, and the
// face fields take their content from feature_.
void QARPrtTritangentFilletPanelVidWidget::InitializeWidget() {
  InitializeSupportFrame();
  InitializeFacesToFilletFrame();
  InitializeFacesToRemoveFrame();
  InitializeLimitingElementFrame();
  InitializeLimitingSeparator();
  InitializeEndsFilletFrame();
  InitializeParentsOnlyFrame();
  AddEventHandlers();
}

// ---- Faces to fillet and face to remove ------------------------------------------------------

// Both faces are listed, an unset one as a null entry, so that each keeps its number.
void QARPrtTritangentFilletPanelVidWidget::ShowFeatureFaces() {
  // The conversion gives null when the feature is unset or is not a tritangent fillet, and the
  // field is then left as it was.
  const QARITritangentFillet_var tritangent(feature_);
  if (!tritangent) return;
  QARListValQARISpecObject_var faces;
  faces.Append(tritangent->GetFirstSupport());
  faces.Append(tritangent->GetSecondSupport());
  SetFaceToTriFilletObject(faces);
  if (tritangent->GetFirstSupport() && tritangent->GetSecondSupport())
    facesSelector_->SetContextualMenu(QARPrtVidSelectorMenus::RemoveMenu());
}

// Replaces the whole content of the field; an empty list leaves it empty and without a menu, as
// there is nothing to remove.
void QARPrtTritangentFilletPanelVidWidget::SetFaceToTriFilletObject(QARListValQARISpecObject_var& faces) {
  if (!facesSelector_) return;
  facesSelector_->EmptyListObjectWithoutAutomaticClose();
  if (faces.Size() == 0) {
    facesSelector_->SetContextualMenu(QARGuiContextualMenuData());
    return;
  }
  // Places count from 1 and pick the flag text: faces[2] is shown under Key_flag_2 even when
  // faces[1] is null.
  for (int n = 1; n <= faces.Size(); ++n) AddFaceWithFlag(("Key_flag_" + std::to_string(n)).c_str(), faces[n]);
  facesSelector_->SetContextualMenu(QARPrtVidSelectorMenus::RemoveMenu());
}

// Takes out the face at place 1 or 2. With two faces, either choice leaves one behind and the menu
// stays; with one face, which 1 empties the field and the menu goes too.
void QARPrtTritangentFilletPanelVidWidget::RemovetFaceToTriFilletObject(int which) {
  if (!facesSelector_) return;
  const QARListValQARBaseUnknown_var entries = facesSelector_->GetObjectList();
  const int count = entries.Size();
  if (which == 2 && count == 2) {
    facesSelector_->RemoveObjectFromMultiSelector(entries[2].get());
    return;
  }
  if (which == 1 && count >= 1) facesSelector_->RemoveObjectFromMultiSelector(entries[1].get());
  // count was read before the removal, so 1 here means that no second face remains to need the
  // menu.
  if (count == 1) facesSelector_->SetContextualMenu(QARGuiContextualMenuData());
}

void QARPrtTritangentFilletPanelVidWidget::InitializeFacesToRemoveFrame() {
  if (!faceToRemoveLabel_ || !faceToRemoveSelector_) return;
  InitializeLabelWithNLS(faceToRemoveLabel_, "Key_FacesToRemove", kTritangentFilletPanelVidWidgetCatalog);
  faceToRemoveSelector_->SetFatherWidget(this);
  faceToRemoveSelector_->SetFlagLabel(OwnMessage("Key_FacesToRemove"));
  // The face is read only from a tritangent feature; without one the label and tooltip are still
  // set.
  if (const QARITritangentFillet_var tritangent{feature_})
    faceToRemoveSelector_->AddElement(tritangent->GetFaceToRemove().get());
  faceToRemoveSelector_->SetTooltipShortHelp(OwnMessage("Key_FacesToremoveToolTip"));
}

void QARPrtTritangentFilletPanelVidWidget::SetRemoveFaceTriFilletObject(QARISpecObject_var& face) {
  if (faceToRemoveSelector_) faceToRemoveSelector_->AddElement(face.get());
}

void QARPrtTritangentFilletPanelVidWidget::ClearRemoveFaceTriFilletObject() {
  if (faceToRemoveSelector_) faceToRemoveSelector_->RemoveElement();
}

void QARPrtTritangentFilletPanelVidWidget::InitializeLimitingSeparator() {
  if (separator_) separator_->SetText(OwnMessage("Key_Title_Separator_Limiting"));
}

// ---- Focus and indicators ------------------------------------------------------------------------

void QARPrtTritangentFilletPanelVidWidget::ManageSelectorFocus(int field, unsigned char focus) {
  const int given = focus ? 1 : 0;
  switch (field) {
    case 1:
      if (!facesSelector_) return;
      facesSelector_->SetHasFocus(given);
      if (focus == 1) ResetVisibilityOfLimitingPopUp();
      return;
    case 2:
      // Unlike cases 1 and 3, an absent selector does not end this case, so both lists' pop-ups
      // are still reset.
      if (faceToRemoveSelector_) faceToRemoveSelector_->SetHasFocus(given);
      if (focus == 1) {
        ResetVisibilityOfLimitingPopUp();
        ResetVisibilityOfFaceFilletPopUp();
      }
      return;
    case 3:
      if (!limitingSelector_) return;
      limitingSelector_->SetHasFocus(given);
      if (focus == 1) ResetVisibilityOfFaceFilletPopUp();
      return;
    case 4:
      if (supportSelector_) supportSelector_->SetHasFocus(given);
      return;
    default:
      return;
  }
}

void QARPrtTritangentFilletPanelVidWidget::SetTritangentFilletIndicatorVisibility(unsigned char visible) {
  const int shown = visible ? 1 : 0;
  if (faceToRemoveSelector_) faceToRemoveSelector_->SetIndicatorVisibility(shown);
  if (facesSelector_) facesSelector_->SetIndicatorVisibility(shown);
  SetFilletIndicatorVisibility(visible != 0);
}

// ---- Events ----------------------------------------------------------------------------------------

void QARPrtTritangentFilletPanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  // father_ is read when the notification arrives, not at registration, so it goes to the command
  // last set with SetFatherCommand.
  QARPrtVidCommandStackRelay::Resend(this, father_, notification);
}

void QARPrtTritangentFilletPanelVidWidget::AddEventHandlers() {
  using Self = QARPrtTritangentFilletPanelVidWidget;
  using Single = QARKstVidSelector;
  AddFacesAndSupportEventHandlers();
  SubscribeFieldEvent(faceToRemoveSelector_, Single::QARKstClickOnSelectorEditor(), this,
                      &Self::OnRemoveFaceTriFilletEditorClick);
  // The indicator shares the editor's handler, so a click on either raises the same event.
  SubscribeFieldEvent(faceToRemoveSelector_, Single::QARKstClickOnSelectorIndicator(), this,
                      &Self::OnRemoveFaceTriFilletEditorClick);
  AddLimitingEventHandlers();
}

QARPrtFilletPanelVidWidget::FaceFieldEvents QARPrtTritangentFilletPanelVidWidget::GetFaceFieldEvents() const {
  // The order must follow the members of FaceFieldEvents: editor, remove, replace. All three have
  // the same type, so a swap would compile and raise the wrong event.
  return {QARPrtVidFaceToTriFilletClick(), QARPrtVidFaceToTriFilletRemoveButtonClick(),
          QARPrtVidFaceToTriFilletReplaceButtonClick()};
}

void QARPrtTritangentFilletPanelVidWidget::OnRemoveFaceTriFilletEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // No face is recorded first, unlike in the faces field's handlers; the event only says that this
  // field was clicked.
  DispatchNew(QARPrtVidRemoveFaceTriFilletClick());
}
