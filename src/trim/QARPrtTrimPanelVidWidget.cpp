// The trim widget: its children, their texts and enabling by volume flag, mode and creation flag,
// its eight events, the swap-operands relay and the operations the trim commands call.
#include "trim/QARPrtTrimPanelVidWidget.h"

#include "framework/vid/MultiSelectorListEvents.h"
#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/guimenus.h"
#include "surfacepanel/SelectorEvents.h"
#include "surfacepanel/SurfaceFieldMenus.h"

QAR_PRT_VID_IMPLEMENT_WIDGET(QARPrtTrimPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtTrimPanelVidWidget, QARPrtTrimFirstFieldEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtTrimPanelVidWidget, QARPrtTrimSecondFieldEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtTrimPanelVidWidget, QARPrtTrimThirdFieldEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtTrimPanelVidWidget, QARPrtTrimFourthFieldEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtTrimPanelVidWidget, QARPrtTrimRemoveElementThirdField)
QAR_PRT_VID_DEFINE_EVENT(QARPrtTrimPanelVidWidget, QARPrtTrimReplaceElementThirdField)
QAR_PRT_VID_DEFINE_EVENT(QARPrtTrimPanelVidWidget, QARPrtTrimRemoveElementFourthField)
QAR_PRT_VID_DEFINE_EVENT(QARPrtTrimPanelVidWidget, QARPrtTrimReplaceElementFourthField)

namespace {

const char* const kTrimPanelVidWidgetCatalog = "QARPrtTrimPanelVidWidget";

QARUnicodeString Text(const char* key) {
  return QARMsgCatalog::BuildMessage(kTrimPanelVidWidgetCatalog, key, nullptr, 0, "");
}

void Enable(QARVidWidget* widget, unsigned char enable) {
  if (widget) widget->SetEnableFlag(enable);
}

// Adds the swap-operands entry to the view items of the surface fields.
QARGuiContextualMenuData EditedVolumeItems() {
  return SurfaceFieldViewItems() | QARGuiContextualMenuData("", "QARPrtBoolSwapOperandsCtxMenu");
}

}  // namespace

QARPrtTrimPanelVidWidget::QARPrtTrimPanelVidWidget(QARCommand* dialog, const QARString& name, unsigned char& volume,
                                                   int& mode, int& creation)
    : QARKstMasterPanelVidWidget(dialog, name) {
  // Init must come first: it resets the volume flag, creation flag and mode to 0, 1 and 0, and
  // would wipe the values copied from the dialog below.
  Init();
  volume_ = volume;
  mode_ = mode;
  creation_ = creation;
  SetTemplateName("Default");
  SetCustomStyle("QARPrtTrimPanelVidWidget.sypstyle", "Default", "");
  AddAnalyseNotificationCB(nullptr, QARPrtSwapOperandNotification::ClassName(),
                           &QARPrtTrimPanelVidWidget::ResendNotifStackCommand, nullptr);
}

// Made without a dialog, the widget keeps the defaults of Init and registers no swap callback.
QARPrtTrimPanelVidWidget::QARPrtTrimPanelVidWidget() {
  SetTemplateName("Default");
  Init();
}

QARPrtTrimPanelVidWidget::~QARPrtTrimPanelVidWidget() { Init(); }

// Shared by both constructors and the destructor, it only clears pointers and resets values; no
// child is deleted. While the children are null, most methods below skip their work.
void QARPrtTrimPanelVidWidget::Init() {
  firstLabel_ = secondLabel_ = removeLabel_ = keepLabel_ = nullptr;
  firstSelector_ = secondSelector_ = nullptr;
  removeSelector_ = keepSelector_ = nullptr;
  feature_ = nullptr;
  fatherCommand_ = nullptr;
  volume_ = 0;
  creation_ = 1;
  mode_ = 0;
}

// Binds the children by name. Each string has to equal the name in the template to the letter,
// "TrimFirstFielSelector" as it stands included, for the child to be found.
void QARPrtTrimPanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  firstLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "TrimFirstFieldLabel");
  firstSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "TrimFirstFielSelector");
  secondLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "TrimSecondFieldLabel");
  secondSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "TrimSecondFieldSelector");
  removeLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "TrimFaceToRemoveLabel");
  removeSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "TrimFaceToRemoveSelector");
  keepLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "TrimFaceToKeepLabel");
  keepSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "TrimFaceToKeepSelector");
}

// The children must be bound before this runs, since a field whose label or selector is missing is
// left without any set-up.
void QARPrtTrimPanelVidWidget::InitializeWidget() {
  InitializeFirstField();
  InitializeSecondField();
  InitializeFaceField(removeLabel_, removeSelector_, "ThirdField", "KeyRemoveFace", "KeyThirdField");
  InitializeFaceField(keepLabel_, keepSelector_, "FourthField", "KeyKeepFace", "KeyFourthField");
  AddEventHandlers();
}

void QARPrtTrimPanelVidWidget::InitializeFirstField() {
  if (!firstLabel_ || !firstSelector_) return;
  InitializeLabelWithNLS(firstLabel_, volume_ == 1 ? "FirstFieldVolume" : "FirstFieldSolid",
                         kTrimPanelVidWidgetCatalog);
  firstSelector_->SetContextualButtonStyle(1);
  firstSelector_->SetFatherWidget(this);
  firstSelector_->SetSelectorWithoutIndicator();
  // The swap entry is offered only for a volume trim that is being edited; on creation, or for a
  // solid, no menu is set here.
  if (volume_ != 0 && creation_ == 0) firstSelector_->SetContextualMenu(EditedVolumeItems());
  firstSelector_->SetTooltipLongHelp(Text(volume_ != 0 ? "KeyFirstFieldVolume" : "KeyFirstFieldSolid"));
}

void QARPrtTrimPanelVidWidget::InitializeSecondField() {
  if (!secondLabel_ || !secondSelector_) return;
  InitializeLabelWithNLS(secondLabel_, volume_ == 1 ? "SecondFieldVolume" : "SecondFieldSolid",
                         kTrimPanelVidWidgetCatalog);
  secondSelector_->SetContextualButtonStyle(1);
  secondSelector_->SetFatherWidget(this);
  secondSelector_->SetSelectorWithoutIndicator();
  secondSelector_->SetContextualMenu(QARGuiContextualMenuData());
  secondSelector_->SetContextualMenuStyle(1);
  secondSelector_->SetTooltipLongHelp(Text(volume_ != 0 ? "KeySecondFieldVolume" : "KeySecondFieldSolid"));
  // Mode 2, the remove lump, hides the second field only after setting it up. The pointers stay
  // bound, so calls that address field 2 still find it.
  if (mode_ == 2) {
    secondSelector_->SetVisibleFlag(0);
    secondLabel_->SetVisibleFlag(0);
  }
}

// One set-up serves both face fields: the caller's keys choose the label, the flag and the help
// text, while the column title is shared.
void QARPrtTrimPanelVidWidget::InitializeFaceField(QARVidGPLabel* label, QARKstVidMultiSelector* selector,
                                                   const char* labelKey, const char* flagKey, const char* helpKey) {
  if (!label || !selector) return;
  InitializeLabelWithNLS(label, labelKey, kTrimPanelVidWidgetCatalog);
  selector->SetFatherWidget(this);
  selector->SetContextualButtonStyle(1);
  selector->SetFlagLabel(Text(flagKey));
  selector->SetTooltipLongHelp(Text(helpKey));
  selector->SetColumnTitleOfSingleList(Text("KeyColumnTitle"));
  selector->InitializeAllTitlesOfColumnsInMultiTable();
  // In mode 1 the face fields start disabled and are opened by EnableFacesWhenBothOperands. In
  // other modes, such as 2 with its hidden second operand, their state is not changed here.
  if (mode_ == 1) {
    selector->SetEnableFlag(0);
    label->SetEnableFlag(0);
  }
}

void QARPrtTrimPanelVidWidget::AddEventHandlers() {
  using W = QARPrtTrimPanelVidWidget;
  using S = QARPrtVidEventSubscription;
  // Each operand selector has one event, the click; each face selector has three, for click,
  // removal and replacement. Together they feed the eight handlers below.
  if (firstSelector_)
    S::Subscribe(firstSelector_, QARKstVidSelector::QARKstClickOnSelectorEditor(), this, &W::OnFirstFieldClick);
  if (secondSelector_)
    S::Subscribe(secondSelector_, QARKstVidSelector::QARKstClickOnSelectorEditor(), this, &W::OnSecondFieldClick);
  SubscribeMultiSelectorList(removeSelector_, this, &W::OnThirdFieldClick, &W::OnRemoveElementThirdField,
                             &W::OnReplaceElementThirdField);
  SubscribeMultiSelectorList(keepSelector_, this, &W::OnFourthFieldClick, &W::OnRemoveElementFourthField,
                             &W::OnReplaceElementFourthField);
}

// ---------------------------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------------------------
void QARPrtTrimPanelVidWidget::OnFirstFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // The handlers turn an event of a child into one of the widget's own, so a command can listen to
  // the widget without knowing its children.
  DispatchNew(QARPrtTrimFirstFieldEditorClick());
}
void QARPrtTrimPanelVidWidget::OnSecondFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtTrimSecondFieldEditorClick());
}
void QARPrtTrimPanelVidWidget::OnThirdFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtTrimThirdFieldEditorClick());
}
void QARPrtTrimPanelVidWidget::OnFourthFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtTrimFourthFieldEditorClick());
}
void QARPrtTrimPanelVidWidget::OnRemoveElementThirdField(QARBaseUnknown*, QARSYPEventArgs*) {
  // No face is put into the event. It is fetched afterwards with GetRemovalFaceFromRemoveList, or
  // with the matching getter for the other list events.
  DispatchNew(QARPrtTrimRemoveElementThirdField());
}
void QARPrtTrimPanelVidWidget::OnReplaceElementThirdField(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtTrimReplaceElementThirdField());
}
void QARPrtTrimPanelVidWidget::OnRemoveElementFourthField(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtTrimRemoveElementFourthField());
}
void QARPrtTrimPanelVidWidget::OnReplaceElementFourthField(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtTrimReplaceElementFourthField());
}

void QARPrtTrimPanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  // Without a father command, as after Init, the notification is not passed on.
  if (fatherCommand_) QARPrtVidCommandStackRelay::Resend(this, fatherCommand_, notification);
}

// ---------------------------------------------------------------------------------------------
// What the commands call
// ---------------------------------------------------------------------------------------------
// The face fields open once both operand fields show an element.
void QARPrtTrimPanelVidWidget::EnableFacesWhenBothOperands() {
  // The casts give the braced list one element type, which the loop needs. Fields are only opened
  // here; closing them is left to SetThirdFieldAvailability and SetFourthFieldAvailability.
  for (QARVidWidget* widget : {static_cast<QARVidWidget*>(keepSelector_), static_cast<QARVidWidget*>(keepLabel_),
                               static_cast<QARVidWidget*>(removeSelector_), static_cast<QARVidWidget*>(removeLabel_)})
    Enable(widget, 1);
}

// SetSecondField makes the mirrored test, so the operands may arrive in either order: with the
// first alone, the second selector is still empty and the faces stay closed, then the later
// SetSecondField opens them. A null element is passed to the selector but opens nothing.
void QARPrtTrimPanelVidWidget::SetFirstField(const QARISpecObject_var& element) {
  if (!firstSelector_) return;
  firstSelector_->AddElement(element.get());
  if (element && secondSelector_ && secondSelector_->GetFeatureInSelector()) EnableFacesWhenBothOperands();
}

void QARPrtTrimPanelVidWidget::SetSecondField(const QARISpecObject_var& element) {
  if (!secondSelector_) return;
  secondSelector_->AddElement(element.get());
  if (element && firstSelector_ && firstSelector_->GetFeatureInSelector()) EnableFacesWhenBothOperands();
}

// The label faces and the cells go together by position: cell i gives the anchor for label face i.
// The faces argument is the content of the field, with its own order and length.
void QARPrtTrimPanelVidWidget::Fill(QARKstVidMultiSelector* selector, QARListValQARISpecObject_var& faces,
                                    QARListPtrQARCell& cells, QARListValQARISpecObject_var& labelFaces) {
  if (!selector) return;
  selector->SetObjectList(AsSelectorObjects(faces));
  for (int i = 1; i <= labelFaces.Size(); ++i) {
    // Skips a label whose cell is missing or null, and one whose face is not in the field. With 3
    // label faces and 2 cells, the third gets no anchor.
    if (i > cells.Size() || !cells[i] || faces.Locate(labelFaces[i]) == 0) continue;
    // The catch sits inside the loop so that a cell that fails to give its point costs only its
    // own anchor.
    try {
      selector->SetIndicatorAnchorPoint(labelFaces[i].get(), cells[i]->GetPoint());
    } catch (QARError* error) {
      error->Flush();
    }
  }
}

// The third field holds the faces to remove and the fourth the faces to keep; Field uses the same
// numbering.
void QARPrtTrimPanelVidWidget::SetThirdField(QARListValQARISpecObject_var& faces, QARListPtrQARCell& cells,
                                             QARListValQARISpecObject_var& labelFaces) {
  Fill(removeSelector_, faces, cells, labelFaces);
}

void QARPrtTrimPanelVidWidget::SetFourthField(QARListValQARISpecObject_var& faces, QARListPtrQARCell& cells,
                                              QARListValQARISpecObject_var& labelFaces) {
  Fill(keepSelector_, faces, cells, labelFaces);
}

void QARPrtTrimPanelVidWidget::RemoveThirdFieldElement(const QARISpecObject_var& face) {
  if (removeSelector_) removeSelector_->RemoveObjectFromMultiSelector(face.get());
}

void QARPrtTrimPanelVidWidget::RemoveFourthFieldElement(const QARISpecObject_var& face) {
  if (keepSelector_) keepSelector_->RemoveObjectFromMultiSelector(face.get());
}

void QARPrtTrimPanelVidWidget::ReplaceThirdFieldElement(const QARISpecObject_var& oldFace,
                                                        const QARISpecObject_var& newFace) {
  if (removeSelector_) removeSelector_->ReplaceObjectBy(oldFace.get(), newFace.get());
}

void QARPrtTrimPanelVidWidget::ReplaceFourthFieldElement(const QARISpecObject_var& oldFace,
                                                         const QARISpecObject_var& newFace) {
  if (keepSelector_) keepSelector_->ReplaceObjectBy(oldFace.get(), newFace.get());
}

// Without a selector the argument is left as it came, so a caller should start from a null handle,
// as TakeWidgetListFace does. The same holds for the three getters below.
void QARPrtTrimPanelVidWidget::GetRemovalFaceFromRemoveList(QARISpecObject_var& face) const {
  if (removeSelector_) face = QARISpecObject_var(removeSelector_->GetFeatureToRemove());
}

void QARPrtTrimPanelVidWidget::GetReplaceFaceFromRemoveList(QARISpecObject_var& face) const {
  if (removeSelector_) face = QARISpecObject_var(removeSelector_->GetFeatureToReplace());
}

void QARPrtTrimPanelVidWidget::GetRemovalFaceFromKeepList(QARISpecObject_var& face) const {
  if (keepSelector_) face = QARISpecObject_var(keepSelector_->GetFeatureToRemove());
}

void QARPrtTrimPanelVidWidget::GetReplaceFaceFromKeepList(QARISpecObject_var& face) const {
  if (keepSelector_) face = QARISpecObject_var(keepSelector_->GetFeatureToReplace());
}

void QARPrtTrimPanelVidWidget::SetFirstFieldAvailability(unsigned char enable) {
  Enable(firstSelector_, enable);
  Enable(firstLabel_, enable);
}

void QARPrtTrimPanelVidWidget::SetSecondFieldAvailability(unsigned char enable) {
  Enable(secondSelector_, enable);
  Enable(secondLabel_, enable);
}

void QARPrtTrimPanelVidWidget::SetThirdFieldAvailability(unsigned char enable) {
  Enable(removeSelector_, enable);
  Enable(removeLabel_, enable);
}

void QARPrtTrimPanelVidWidget::SetFourthFieldAvailability(unsigned char enable) {
  Enable(keepSelector_, enable);
  Enable(keepLabel_, enable);
}

// Gives the selectors through their common base, so the focus methods can address them by number.
// A number outside 1 to 4 gives null, which both callers test for.
QARKstVidSelectorBase* QARPrtTrimPanelVidWidget::Field(int field) const {
  switch (field) {
    case 1:
      return firstSelector_;
    case 2:
      return secondSelector_;
    case 3:
      return removeSelector_;
    case 4:
      return keepSelector_;
    default:
      return nullptr;
  }
}

// Focus belongs to one field at a time. Giving it to field 3 takes it from 1, 2 and 4 and closes
// the pop-up of the keep list but not its own; giving it to field 1 or 2 closes both pop-ups.
void QARPrtTrimPanelVidWidget::ManageFieldFocus(int field, unsigned char focus) {
  // All fields have to be bound, because the loop and the pop-up calls below use them without
  // testing again.
  if (!AllFieldsBound() || !Field(field)) return;
  Field(field)->SetHasFocus(focus);
  // Any value but 1 changes this field alone.
  if (focus != 1) return;
  for (int other = 1; other <= 4; ++other)
    if (other != field) Field(other)->SetHasFocus(0);
  if (field != 4) keepSelector_->SetPopUpListVisibility(0);
  if (field != 3) removeSelector_->SetPopUpListVisibility(0);
}

// Unlike ManageFieldFocus, this leaves the other fields and the pop-ups as they are.
void QARPrtTrimPanelVidWidget::ManageFieldNoFocus(int field, unsigned char state) {
  if (AllFieldsBound() && Field(field)) Field(field)->SetNoFocusState(state);
}
