// The remove-face widget: its children, its frames and events, the lists of faces to remove and
// to keep with their menus, focus and replace buttons, the support, check-view and keep-edges
// controls, and the context items the fields offer. The limited-face table is in the Limited file.
#include "removeface/vid/QARPrtCreateRemoveFacePanelVidWidget.h"

#include "framework/vid/MultiSelectorListEvents.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/settings.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVid.h"
#include "removeface/vid/RemoveFaceWidgetTexts.h"

// Keeps the face fields of the panel in step with the remove-face feature and turns clicks in them
// into widget events or notifications to the father command. TemplateDataUpdated must find the
// children before InitializeWidget fills them from the feature and subscribes the handlers. List
// handlers store the removed faces, or the face to replace, before they dispatch, so that a
// listener can read them from the widget. Several update methods take menus and labels from the
// feature, not from the selector, so the feature has to be changed before they are called.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtCreateRemoveFacePanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCreateRemoveFacePanelVidWidget, QARPrtRemoveFaceEditorClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCreateRemoveFacePanelVidWidget, QARPrtRemoveFaceEditorRemoveClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCreateRemoveFacePanelVidWidget, QARPrtRemoveFaceEditorReplaceClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCreateRemoveFacePanelVidWidget, QARPrtKeepFaceEditorClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCreateRemoveFacePanelVidWidget, QARPrtKeepFaceEditorRemoveClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCreateRemoveFacePanelVidWidget, QARPrtKeepFaceEditorReplaceClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCreateRemoveFacePanelVidWidget, QARPrtCheckViewClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCreateRemoveFacePanelVidWidget, QARPrtRemoveFaceFilletPropEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCreateRemoveFacePanelVidWidget, QARPrtRemoveFaceAutoPropEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCreateRemoveFacePanelVidWidget, QARKstVidCreateLimitObjectCmd)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCreateRemoveFacePanelVidWidget, QARKstVidFullFilledNewRowInMultiTable)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCreateRemoveFacePanelVidWidget, QARKstVidRemoveAllRowOfMultiTable)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCreateRemoveFacePanelVidWidget, QARKstVidRemoveFaceRemoveRowInMultiTable)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCreateRemoveFacePanelVidWidget, QARKstVidSelectRowInMultiTable)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCreateRemoveFacePanelVidWidget, QARPrtExitLimitedFaceCmdEvent)

namespace {

using removeface_vid::kCatalog;
using removeface_vid::Message;

constexpr int kOpaque = 255;

QARGuiContextualMenuData ClearAllEntry() { return QARGuiContextualMenuData("", "QAREKstVelmorClearAllCtxItem"); }

QARGuiContextualMenuData ViewEntries() {
  QARGuiContextualMenuData menu;
  for (const char* item : {"QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu", "QARZVNSwapHideShowMenu",
                           "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu"})
    menu = menu | QARGuiContextualMenuData("", item);
  return menu;
}

// The framework lists count from 1, so the loop includes Size(). An empty input gives an empty
// list.
QARListValQARBaseUnknown_var ObjectsOf(const QARListValQARISpecObject_var& faces) {
  QARListValQARBaseUnknown_var objects;
  for (int i = 1; i <= faces.Size(); ++i) objects.Append(QARBaseUnknown_var(faces[i].get()));
  return objects;
}

// Accepts a null selector, so callers can move the focus without first testing the pointer of the
// other field.
void FocusField(QARKstVidSelectorBase* selector, int focus) {
  if (selector) selector->SetHasFocus(focus);
}

void HidePopUp(QARKstVidMultiSelector* selector) {
  if (selector) selector->SetPopUpListVisibility(0);
}

// face takes the place of the face the list's replace button chose when one waits for it, else
// joins the list.
void PutInList(QARKstVidMultiSelector& list, bool& replacePending, const QARISpecObject_var& replaced,
               const QARISpecObject_var& face) {
  // The flag is cleared so that one press of replace serves one face. With A, B, C in the list and
  // B chosen, the next face D gives A, D, C, and the face after D is added normally.
  if (replacePending) {
    replacePending = false;
    list.ReplaceObjectBy(replaced.get(), face.get());
  } else {
    list.AddObjectToMultiSelector(face.get());
  }
}

}  // namespace

QARPrtCreateRemoveFacePanelVidWidget::QARPrtCreateRemoveFacePanelVidWidget(QARCommand* dialog, const QARString& name,
                                                                           unsigned char variant)
    : QARKstMasterPanelVidWidget(dialog, name) {
  using W = QARPrtCreateRemoveFacePanelVidWidget;
  // Init must run before the members below are set, because it nulls ownerDialog_.
  Init();
  // The cast leaves ownerDialog_ null when the given command is not the remove-face dialog.
  ownerDialog_ = dynamic_cast<QARPrtCreateRemoveFacePanelVid*>(dialog);
  variant_ = variant;
  SetTemplateName("Default");
  SetCustomStyle("QARPrtCreateRemoveFacePanelVidWidget.sypstyle", "Default", "");
  // The clear-all entry is shared by the fields, so its handler has to work out from the focus
  // which list is meant.
  AddAnalyseNotificationCB(nullptr, QARKstClearSelectionNotificationCtx::ClassName(), &W::ResendNotifStackCommand,
                           nullptr);
  AddAnalyseNotificationCB(nullptr, QARPrtRemoveFaceTanPropNotification::ClassName(), &W::AddRemovePropagation,
                           nullptr);
  // The same setting decides whether UpdateFacesToRemoveCtxMenu offers the fillet entry. The two
  // tests must agree, or the menu would offer an entry whose notification this widget does not
  // handle.
  if (prt_removeface_propagation != 0)
    AddAnalyseNotificationCB(nullptr, QARPrtRemoveFaceFilletPropNotification::ClassName(), &W::FilletPropagation,
                             nullptr);
  // These two callbacks serve the edge entries, which the remove menu offers only when
  // prt_removeedge is 1.
  if (prt_removeedge == 1) {
    AddAnalyseNotificationCB(nullptr, QARPrtRemoveFaceTanEdgPropNotification::ClassName(), &W::AddRemovePropagation,
                             nullptr);
    AddAnalyseNotificationCB(nullptr, QARPrtRemoveFaceAutoPropNotification::ClassName(), &W::AutoPropagation, nullptr);
  }
}

// This form has no dialog: ownerDialog_ stays null, and neither the custom style nor the
// notification callbacks are set up here.
QARPrtCreateRemoveFacePanelVidWidget::QARPrtCreateRemoveFacePanelVidWidget(unsigned char variant) {
  SetTemplateName("Default");
  Init();
  variant_ = variant;
}

// Init deletes no child: it nulls the raw pointers and drops the lists and references the widget
// holds.
QARPrtCreateRemoveFacePanelVidWidget::~QARPrtCreateRemoveFacePanelVidWidget() { Init(); }

// Shared by both constructors and the destructor. It leaves variant_ alone, and
// lastRowCheckPending_ is the one flag that starts set rather than cleared.
void QARPrtCreateRemoveFacePanelVidWidget::Init() {
  supportLabel_ = removeLabel_ = keepLabel_ = checkViewLabel_ = facesToLimitLabel_ = nullptr;
  supportSelector_ = nullptr;
  removeSelector_ = keepSelector_ = faceToLimitSelector_ = nullptr;
  checkViewButton_ = nullptr;
  limitTable_ = nullptr;
  keepEdgesCheckBox_ = nullptr;
  feature_ = nullptr;
  fatherCommand_ = nullptr;
  limitedFaceCommand_ = QARBaseUnknown_WR();
  ownerDialog_ = nullptr;
  intersectingFace_ = nullptr;
  removeToReplace_ = keepToReplace_ = nullptr;
  lastCurrentItem_ = nullptr;
  removedFromRemove_ = removedFromKeep_ = intersectingFaces_ = QARListValQARISpecObject_var();
  deletedRowContents_ = QARListValQARBaseUnknown_var();
  stateChangeFlag_ = selectedRow_ = deletedRow_ = context_ = 0;
  rowRemoved_ = lastRowEmpty_ = removeReplacePending_ = keepReplacePending_ = false;
  lastRowCheckPending_ = 1;
}

void QARPrtCreateRemoveFacePanelVidWidget::DescribeIntrospection(
    QARPrtVidWidgetBuilder<QARPrtCreateRemoveFacePanelVidWidget>& builder) {
  using W = QARPrtCreateRemoveFacePanelVidWidget;
  // Only the two check controls publish their handlers by name. The list handlers are subscribed
  // in code by AddEventHandlers.
  builder.EventHandler<&W::OnClickCheckView>("OnClickCheckView")
      .EventHandler<&W::OnKeepEdgesCheckBoxClick>("OnKeepEdgesCheckBoxClick");
}

void QARPrtCreateRemoveFacePanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  supportLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "SupportLabel");
  supportSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "SupportSelector");
  removeLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "FacesEdgestoRemoveLabel");
  removeSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "RemoveFaceSelector");
  keepLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "FacesToKeepLabel");
  keepSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "KeepFaceSelector");
  checkViewButton_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "CheckView");
  // The two layouts use different child names, and only the names of the wanted layout are looked
  // up. In the older layout limitTable_ keeps the null it got from Init.
  if (TableLayoutWanted()) {
    facesToLimitLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "FacesToLimitLabelNew");
    faceToLimitSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "FaceToLimitNew");
    limitTable_ = QARPrtVidNamedChild<QARKstVidGenericTable>(self, "LimitFaceMSTable");
  } else {
    facesToLimitLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "FacesToLimitLabel");
    faceToLimitSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "FaceToLimit");
  }
}

void QARPrtCreateRemoveFacePanelVidWidget::InitializeWidget() {
  const QARIRemoveFace_var removeFace = RemoveFace();
  // Without a feature the context is 0, which hides nothing but skips the support field and later
  // gives the faces-only label in UpdateVidPanel.
  context_ = removeFace ? removeFace->GetContext() : 0;
  // In other contexts the support label and selector stay as the template left them, since
  // InitializeSupportwidget is what makes them visible.
  if (context_ == 1 || context_ == 4) InitializeSupportwidget();
  InitializeRemovewidget();
  InitializeKeepwidget();
  InitializeCheckViewwidget();
  InitializeLimitFacewidget();
  // The handlers are subscribed last, so filling the lists above cannot reach them.
  AddEventHandlers();
}

// Reads the feature afresh on each call. Without a feature the list is empty, which callers treat
// in the same way as a feature with nothing selected.
QARListValQARISpecObject_var QARPrtCreateRemoveFacePanelVidWidget::FacesToRemove() const {
  QARListValQARISpecObject_var faces;
  if (const QARIRemoveFace_var removeFace = RemoveFace()) removeFace->GetFacesToRemove(faces);
  return faces;
}

QARListValQARISpecObject_var QARPrtCreateRemoveFacePanelVidWidget::FacesToKeep() const {
  QARListValQARISpecObject_var faces;
  if (const QARIRemoveFace_var removeFace = RemoveFace()) removeFace->GetFacesToKeep(faces);
  return faces;
}

void QARPrtCreateRemoveFacePanelVidWidget::AddEventHandlers() {
  using W = QARPrtCreateRemoveFacePanelVidWidget;
  SubscribeMultiSelectorList(removeSelector_, this, &W::RemoveFaceEditorClick, &W::RemoveFaceEditorRemoveClick,
                             &W::RemoveFaceEditorReplaceClick);
  SubscribeMultiSelectorList(keepSelector_, this, &W::KeepFaceEditorClick, &W::KeepFaceEditorRemoveClick,
                             &W::KeepFaceEditorReplaceClick);
  // The limited-face selector depends on the layout's child names and may be missing; its handlers
  // are then left out while the two face lists still work.
  if (faceToLimitSelector_) AddLimitedFaceEventHandlers();
}

// Takes over the caller's reference: the notification is either passed on or, with no father
// command, released here. Callers can therefore pass a new object directly and must not use it
// afterwards.
void QARPrtCreateRemoveFacePanelVidWidget::SendToFather(QARNotification* notification) {
  if (fatherCommand_)
    SendNotification(fatherCommand_, notification);
  else
    notification->Release();
}

// ---------------------------------------------------------------------------------------------
// Frames
// ---------------------------------------------------------------------------------------------
void QARPrtCreateRemoveFacePanelVidWidget::InitializeSupportwidget() {
  // Label and selector are treated as a pair: if either is missing, neither is shown.
  if (!supportSelector_ || !supportLabel_) return;
  supportLabel_->SetVisibleFlag(1);
  supportSelector_->SetVisibleFlag(1);
  InitializeLabelWithNLS(supportLabel_, "SupportLabel", kCatalog);
  supportSelector_->SetFatherWidget(this);
  supportSelector_->SetContextualMenu(QARGuiContextualMenuData());
  supportSelector_->SetText(Message("no_selection"), 0, 0);
  supportSelector_->SetFlagLabel(Message("SupportLabel"));
  supportSelector_->SetHasFocus(0);
  // The field is disabled for the user, but SetSupportField can still put the support element in
  // it.
  supportSelector_->SetEnableFlag(0);
}

void QARPrtCreateRemoveFacePanelVidWidget::InitializeRemovewidget() {
  if (!removeSelector_ || !removeLabel_) return;
  InitializeLabelWithNLS(removeLabel_, "FacesEdgestoRemoveLabel", kCatalog);
  removeSelector_->SetFatherWidget(this);
  removeSelector_->SetMultiSelectorIndicatorLocation(QARKstMultiSelectorIndicatorOnList);
  UpdateFacesToRemoveCtxMenu();
  // This also refreshes the menu and labels from the feature, so the selector is filled and
  // described from the same list.
  SetObjectRemoveList();
  removeSelector_->SetHasFocus(1);
  removeSelector_->SetColumnTitleOfSingleList(Message("FaceToLimit"));
  removeSelector_->InitializeAllTitlesOfColumnsInMultiTable();
}

void QARPrtCreateRemoveFacePanelVidWidget::InitializeKeepwidget() {
  if (!keepSelector_ || !keepLabel_) return;
  InitializeLabelWithNLS(keepLabel_, "FacesToKeepLabel", kCatalog);
  keepSelector_->SetFatherWidget(this);
  keepSelector_->SetContextualMenu(QARGuiContextualMenuData());
  keepSelector_->SetNoSelectionText(Message("Key_NoMandatorySelector"), kOpaque, 0, 0);
  keepSelector_->SetMultiSelectorIndicatorLocation(QARKstMultiSelectorIndicatorOnList);
  keepSelector_->SetFlagLabel(Message("FacesToKeepLabel"));
  SetObjectKeepList();
  // SetObjectKeepList has just given the keep field the focus; this takes it away again so that
  // the panel does not open in that field.
  keepSelector_->SetHasFocus(0);
  keepSelector_->SetColumnTitleOfSingleList(Message("FaceToLimit"));
  keepSelector_->InitializeAllTitlesOfColumnsInMultiTable();
}

// The style has no child for the check view's label: the label initialiser makes it, so that the
// modes enable and disable the check view with its label.
void QARPrtCreateRemoveFacePanelVidWidget::InitializeCheckViewwidget() {
  if (!checkViewButton_) return;
  // UpdateVidPanel skips a pair when one half is missing, so without this label the button would
  // never be enabled or disabled with the modes.
  InitializeLabelWithNLS(this, &checkViewLabel_, "CheckViewButtonLabel", kCatalog);
  checkViewButton_->SetCheckState(QARVidUnchecked);
}

// ---------------------------------------------------------------------------------------------
// Menus, labels, modes and focus
// ---------------------------------------------------------------------------------------------
int QARPrtCreateRemoveFacePanelVidWidget::FirstElementToRemoveKind() const {
  // Returns 1 for an edge, 0 for a face, and -1 when the list is empty or its first element cannot
  // be resolved to either. Only the first element counts: an edge followed by a face still gives
  // 1.
  const QARListValQARISpecObject_var faces = FacesToRemove();
  if (faces.Size() == 0) return -1;
  const QARIMfBRep_var brep(faces[1]);
  if (!brep) return -1;
  QARListValQARBaseUnknown_var elements;
  brep->GetBRepElements(elements);
  if (elements.Size() == 0) return -1;
  const QARIBRepAccess_var access(elements[1]);
  // A missing access object gives a null cell, on which both casts below yield null, so the result
  // falls through to -1.
  QARCell* cell = access ? access->GetCell() : nullptr;
  if (dynamic_cast<QAREdge*>(cell)) return 1;
  if (dynamic_cast<QARFace*>(cell)) return 0;
  return -1;
}

void QARPrtCreateRemoveFacePanelVidWidget::UpdateFacesToRemoveCtxMenu() {
  if (!removeSelector_) return;
  const QARGuiContextualMenuData tangency("", "QARPrtRemoveFaceTanPropCtxMenu");
  const QARGuiContextualMenuData fillet("", "QARPrtRemoveFaceFilletPropCtxMenu");
  // Without edge support the kind of element does not matter. An empty feature list gets an empty
  // menu; otherwise the menu has clear all and tangency, plus fillet when propagation is on.
  if (prt_removeedge != 1) {
    if (FacesToRemove().Size() == 0) {
      removeSelector_->SetContextualMenu(QARGuiContextualMenuData());
      return;
    }
    QARGuiContextualMenuData menu = ClearAllEntry() | tangency;
    if (prt_removeface_propagation != 0) menu = menu | fillet;
    removeSelector_->SetContextualMenu(menu);
    return;
  }
  const int kind = FirstElementToRemoveKind();
  // This covers more than an empty list: a first element that is neither a face nor an edge also
  // leaves the field without entries.
  if (kind < 0) {
    removeSelector_->SetContextualMenu(QARGuiContextualMenuData());
    return;
  }
  QARGuiContextualMenuData menu = ViewEntries() | ClearAllEntry();
  // A face with propagation on gets tangency and fillet. A face with propagation off falls to the
  // last branch and gets tangency alone. An edge gets the two edge entries whatever the
  // propagation setting.
  if (prt_removeface_propagation != 0 && kind == 0)
    menu = menu | tangency | fillet;
  else if (kind == 1)
    menu = menu | QARGuiContextualMenuData("", "QARPrtRemoveFaceTanEdgPropCtxMenu") |
           QARGuiContextualMenuData("", "QARPrtRemoveFaceAutoPropCtxMenu");
  else
    menu = menu | tangency;
  removeSelector_->SetContextualMenu(menu);
}

// The entries do not depend on what the list holds, so callers that empty the keep list must set
// an empty menu themselves.
void QARPrtCreateRemoveFacePanelVidWidget::SetKeepMenu() {
  if (keepSelector_) keepSelector_->SetContextualMenu(ViewEntries() | ClearAllEntry());
}

void QARPrtCreateRemoveFacePanelVidWidget::InitLabels() {
  if (removeSelector_ && prt_ui_modification == 1) {
    // An empty list gives kind -1 and so the faces label. The edges label needs both the edge
    // setting and an edge as first element.
    const bool edge = prt_removeedge == 1 && FirstElementToRemoveKind() == 1;
    removeSelector_->SetFlagLabel(Message(edge ? "EdgestoRemoveLabel" : "FacestoRemoveLabel"));
  }
  if (keepSelector_ && prt_ui_modification == 1) keepSelector_->SetFlagLabel(Message("FacesToKeepLabel"));
}

void QARPrtCreateRemoveFacePanelVidWidget::UpdateVidPanel(int mode) {
  // Changes both widgets or neither, so a field and its label cannot end up in different states.
  auto enablePair = [](QARVidWidget* first, QARVidWidget* second, int enabled) {
    if (!first || !second) return;
    first->SetEnableFlag(enabled);
    second->SetEnableFlag(enabled);
  };
  // Modes 1 and 2 differ only in the label of the remove field. Mode 1 names faces and edges,
  // except in context 0, where it uses the faces-only text just as mode 2 does.
  if (mode == 1 || mode == 2) {
    if (removeLabel_)
      InitializeLabelWithNLS(removeLabel_,
                             mode == 1 && context_ != 0 ? "FacesEdgestoRemoveLabel" : "FacestoRemoveLabel", kCatalog);
    enablePair(checkViewButton_, checkViewLabel_, 1);
    enablePair(keepLabel_, keepSelector_, 1);
    enablePair(facesToLimitLabel_, faceToLimitSelector_, 1);
  } else if (mode == 3) {
    if (removeLabel_) InitializeLabelWithNLS(removeLabel_, "EdgestoRemoveLabel", kCatalog);
    // The box is unchecked before it is disabled, so GetCheckButtonStatus reports false while
    // edges are being picked. Going back to mode 1 or 2 enables the button but does not check it
    // again.
    if (checkViewButton_ && checkViewLabel_) checkViewButton_->SetCheckState(QARVidUnchecked);
    enablePair(checkViewButton_, checkViewLabel_, 0);
    enablePair(keepLabel_, keepSelector_, 0);
    if (faceToLimitSelector_ && facesToLimitLabel_) {
      enablePair(facesToLimitLabel_, faceToLimitSelector_, 0);
      faceToLimitSelector_->ShowHideShowButton(0);
    }
  }
  // Runs for any mode, so a value outside 1 to 3 refreshes the flag labels and changes nothing
  // else.
  InitLabels();
}

void QARPrtCreateRemoveFacePanelVidWidget::ManageSelectorFocus(int field) {
  // All four fields must exist, or the focus is not moved at all.
  if (!supportSelector_ || !removeSelector_ || !keepSelector_ || !faceToLimitSelector_) return;
  supportSelector_->SetHasFocus(0);
  // A value such as 0 takes the focus from the support field alone and leaves the other three as
  // they are.
  if (field < 1 || field > 3) return;
  FocusField(removeSelector_, field == 1 ? 1 : 0);
  FocusField(keepSelector_, field == 2 ? 1 : 0);
  FocusField(faceToLimitSelector_, field == 3 ? 1 : 0);
  if (field != 1) HidePopUp(removeSelector_);
  if (field != 2) HidePopUp(keepSelector_);
  // Field 3 is the limited-face area itself, so its table focus or pop-up list must not be reset
  // when the user enters it.
  if (field == 3) return;
  // The table pointer is used without a test of its own, so this relies on IsTableLayout being
  // true only when limitTable_ is set.
  if (IsTableLayout())
    limitTable_->ResetFocus();
  else
    HidePopUp(faceToLimitSelector_);
}

// ---------------------------------------------------------------------------------------------
// The lists of faces to remove and to keep
// ---------------------------------------------------------------------------------------------
void QARPrtCreateRemoveFacePanelVidWidget::AddObjectInRemoveList(const QARISpecObject_var& face) {
  if (!removeSelector_) return;
  // Labels and menu look at the feature's list, so the feature should already hold the face when
  // this method is called. The selector itself is changed by PutInList.
  InitLabels();
  PutInList(*removeSelector_, removeReplacePending_, removeToReplace_, face);
  UpdateFacesToRemoveCtxMenu();
  removeSelector_->SetHasFocus(1);
  FocusField(keepSelector_, 0);
}

void QARPrtCreateRemoveFacePanelVidWidget::AddObjectInKeepList(const QARISpecObject_var& face) {
  if (!keepSelector_) return;
  // A face about to join makes the list non-empty, so the full menu can be set without asking the
  // feature.
  if (face) SetKeepMenu();
  PutInList(*keepSelector_, keepReplacePending_, keepToReplace_, face);
  keepSelector_->SetHasFocus(1);
  FocusField(removeSelector_, 0);
}

void QARPrtCreateRemoveFacePanelVidWidget::DelElemObjectRemoveList(const QARISpecObject_var& face) {
  if (!removeSelector_) return;
  // Expects the feature to have lost the face already. Removing one of two faces leaves size 1,
  // and only that item is taken out; removing the last leaves 0, and the whole field is reset.
  if (FacesToRemove().Size() == 0) {
    UpdateFacesToRemoveCtxMenu();
    // With nothing left to remove, the keep-edges box is hidden and also unchecked, so its state
    // does not carry over to the next selection.
    SetKeepEdgesCheckBoxVisibility(false);
    SetKeepEdgeCheckButtonStatus(false);
    removeSelector_->EmptyListObject();
    removeSelector_->SetContextualMenu(QARGuiContextualMenuData());
  } else {
    removeSelector_->RemoveObjectFromMultiSelector(face.get());
  }
  removeSelector_->SetHasFocus(1);
  FocusField(keepSelector_, 0);
}

void QARPrtCreateRemoveFacePanelVidWidget::DelElemObjectKeepList(const QARISpecObject_var& face) {
  if (!keepSelector_) return;
  // As in the remove list, the feature is read after the removal: size 0 means the last face went
  // and the menu goes with it.
  if (FacesToKeep().Size() == 0) {
    keepSelector_->EmptyListObject();
    keepSelector_->SetContextualMenu(QARGuiContextualMenuData());
  } else {
    keepSelector_->RemoveObjectFromMultiSelector(face.get());
  }
  keepSelector_->SetHasFocus(1);
  FocusField(removeSelector_, 0);
}

void QARPrtCreateRemoveFacePanelVidWidget::SetObjectRemoveList() {
  if (!removeSelector_) return;
  const QARListValQARISpecObject_var faces = FacesToRemove();
  UpdateFacesToRemoveCtxMenu();
  InitLabels();
  // An empty feature list leaves the selector's contents untouched, whereas
  // SetFacesToRemoveSelectorItemList replaces them even with an empty list.
  if (faces.Size() > 0) removeSelector_->SetObjectList(ObjectsOf(faces));
  removeSelector_->SetHasFocus(1);
  FocusField(keepSelector_, 0);
}

void QARPrtCreateRemoveFacePanelVidWidget::SetObjectKeepList() {
  if (!keepSelector_) return;
  const QARListValQARISpecObject_var faces = FacesToKeep();
  if (faces.Size() > 0) {
    keepSelector_->SetObjectList(ObjectsOf(faces));
    SetKeepMenu();
  } else {
    keepSelector_->SetContextualMenu(QARGuiContextualMenuData());
  }
  // Filling the list also moves the focus here from the remove field, so a caller that only wants
  // to fill it has to set the focus again afterwards.
  keepSelector_->SetHasFocus(1);
  FocusField(removeSelector_, 0);
}

void QARPrtCreateRemoveFacePanelVidWidget::SetFacesToRemoveSelectorItemList(const QARListValQARISpecObject_var& faces) {
  if (!removeSelector_) return;
  removeSelector_->SetObjectList(ObjectsOf(faces));
  // The selector shows the given faces, but the menu is worked out from the feature. Both should
  // hold the same elements, or the entries may not suit what is shown. The focus is left alone.
  if (faces.Size() > 0)
    UpdateFacesToRemoveCtxMenu();
  else
    removeSelector_->SetContextualMenu(QARGuiContextualMenuData());
}

void QARPrtCreateRemoveFacePanelVidWidget::SetFacesToKeepSelectorItemList(const QARListValQARISpecObject_var& faces) {
  if (!keepSelector_) return;
  keepSelector_->SetObjectList(ObjectsOf(faces));
  if (faces.Size() > 0)
    SetKeepMenu();
  else
    keepSelector_->SetContextualMenu(QARGuiContextualMenuData());
}

// Clears the display only; the feature's list is not touched here. The keep-edges box is hidden
// and unchecked as it is when the last face is removed.
void QARPrtCreateRemoveFacePanelVidWidget::EmptyRemoveFaceselector() {
  if (!removeSelector_) return;
  removeSelector_->EmptyListObject();
  removeSelector_->SetContextualMenu(QARGuiContextualMenuData());
  SetKeepEdgesCheckBoxVisibility(false);
  SetKeepEdgeCheckButtonStatus(false);
}

void QARPrtCreateRemoveFacePanelVidWidget::EmptyKeepFaceselector() {
  if (!keepSelector_) return;
  keepSelector_->EmptyListObject();
  keepSelector_->SetContextualMenu(QARGuiContextualMenuData());
}

// Takes the focus from both face fields; their contents and menus stay.
void QARPrtCreateRemoveFacePanelVidWidget::ClearSelectRemoveFace() {
  FocusField(keepSelector_, 0);
  FocusField(removeSelector_, 0);
}

// A click in an editor: that field takes the focus; while the limited-face sub-command runs the
// click ends it, and the remove-face command reads which field the user went to once it resumes.
void QARPrtCreateRemoveFacePanelVidWidget::EditorClicked(int field, QARSYPEvent* event) {
  // The remove field tests each pointer on its own, so it takes the focus even when another field
  // is missing. The keep field goes through ManageSelectorFocus, which needs all four.
  if (field == 1) {
    if (supportSelector_) supportSelector_->SetHasFocus(0);
    FocusField(removeSelector_, 1);
    FocusField(keepSelector_, 0);
    HidePopUp(keepSelector_);
    FocusField(faceToLimitSelector_, 0);
    if (IsTableLayout())
      limitTable_->ResetFocus();
    else
      HidePopUp(faceToLimitSelector_);
    removeToReplace_ = nullptr;
  } else {
    ManageSelectorFocus(2);
    keepToReplace_ = nullptr;
  }
  // The field number is stored before the exit, because the flag has to be in place when the
  // remove-face command resumes. In this case the click event itself is not dispatched.
  if (GetLimitedFaceCommand()) {
    stateChangeFlag_ = field;
    ExitFromLimitedFaceCommand();
    return;
  }
  // With no sub-command running, the flag is cleared so that a field number from an earlier click
  // is not taken for a new one.
  stateChangeFlag_ = 0;
  DispatchNew(event);
}

void QARPrtCreateRemoveFacePanelVidWidget::RemoveFaceEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  EditorClicked(1, QARPrtRemoveFaceEditorClickEvent());
}

void QARPrtCreateRemoveFacePanelVidWidget::KeepFaceEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  EditorClicked(2, QARPrtKeepFaceEditorClickEvent());
}

void QARPrtCreateRemoveFacePanelVidWidget::RemoveFaceEditorRemoveClick(QARBaseUnknown*, QARSYPEventArgs*) {
  TakeRemovedFromList(removeSelector_, removedFromRemove_, QARPrtRemoveFaceEditorClickEvent(),
                      QARPrtRemoveFaceEditorRemoveClickEvent());
}

void QARPrtCreateRemoveFacePanelVidWidget::KeepFaceEditorRemoveClick(QARBaseUnknown*, QARSYPEventArgs*) {
  TakeRemovedFromList(keepSelector_, removedFromKeep_, QARPrtKeepFaceEditorClickEvent(),
                      QARPrtKeepFaceEditorRemoveClickEvent());
}

void QARPrtCreateRemoveFacePanelVidWidget::RemoveFaceEditorReplaceClick(QARBaseUnknown*, QARSYPEventArgs*) {
  TakeFaceToReplace(removeSelector_, removeToReplace_, removeReplacePending_, QARPrtRemoveFaceEditorClickEvent(),
                    QARPrtRemoveFaceEditorReplaceClickEvent());
}

void QARPrtCreateRemoveFacePanelVidWidget::KeepFaceEditorReplaceClick(QARBaseUnknown*, QARSYPEventArgs*) {
  TakeFaceToReplace(keepSelector_, keepToReplace_, keepReplacePending_, QARPrtKeepFaceEditorClickEvent(),
                    QARPrtKeepFaceEditorReplaceClickEvent());
}

void QARPrtCreateRemoveFacePanelVidWidget::TakeRemovedFromList(QARKstVidMultiSelector* selector,
                                                               QARListValQARISpecObject_var& removed,
                                                               QARSYPEvent* editorClick, QARSYPEvent* removeClick) {
  if (!selector) return;
  // The result goes into the widget's member before any event is sent, so that a listener can read
  // which faces left. When nothing was removed, neither event goes out.
  removed = ObjectsRemovedFromList(*selector);
  if (removed.Size() == 0) return;
  // The editor click is sent first, so listeners learn which field is active before they hear of
  // the removal.
  DispatchNew(editorClick);
  DispatchNew(removeClick);
}

void QARPrtCreateRemoveFacePanelVidWidget::TakeFaceToReplace(QARKstVidMultiSelector* selector,
                                                             QARISpecObject_var& toReplace, bool& pending,
                                                             QARSYPEvent* editorClick, QARSYPEvent* replaceClick) {
  if (!selector) return;
  // Face and flag are set before the events, and they wait for the next pick:
  // AddObjectInRemoveList or AddObjectInKeepList hands them to PutInList, which makes the swap and
  // clears the flag.
  toReplace = QARISpecObject_var(selector->GetFeatureToReplace());
  pending = true;
  DispatchNew(editorClick);
  DispatchNew(replaceClick);
}

// ---------------------------------------------------------------------------------------------
// Support, indicators, check view and keep edges
// ---------------------------------------------------------------------------------------------
void QARPrtCreateRemoveFacePanelVidWidget::SetSupportField(const QARISpecObject_var& element) {
  if (!supportSelector_) return;
  supportSelector_->AddElement(element.get());
  supportSelector_->SetContextualMenu(QARGuiContextualMenuData());
}

void QARPrtCreateRemoveFacePanelVidWidget::SetSelectorIndicatorVisibility(bool visible) {
  // The limited-face selector is not part of this group, so its indicator does not change here.
  for (QARKstVidSelectorBase* selector :
       std::initializer_list<QARKstVidSelectorBase*>{supportSelector_, removeSelector_, keepSelector_})
    if (selector) selector->SetIndicatorVisibility(visible ? 1 : 0);
}

void QARPrtCreateRemoveFacePanelVidWidget::InitializeKeepEdgesCheckBox() {
  // This child is not looked up in TemplateDataUpdated. Until this method runs, the pointer is
  // null and the methods that set the box's state or visibility do nothing.
  keepEdgesCheckBox_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "KeepEdgesCheckBoxSyp");
  if (!keepEdgesCheckBox_) return;
  keepEdgesCheckBox_->SetLabel(Message("strKeepEdges"));
  keepEdgesCheckBox_->SetTooltipShortHelp(Message("strHelpKeepEdges"));
  keepEdgesCheckBox_->SetTooltipLongHelp(Message("strHelpKeepEdges"));
}

void QARPrtCreateRemoveFacePanelVidWidget::SetKeepEdgeCheckButtonStatus(bool checked) {
  if (keepEdgesCheckBox_) keepEdgesCheckBox_->SetCheckState(checked ? QARVidChecked : QARVidUnchecked);
}

void QARPrtCreateRemoveFacePanelVidWidget::GetKeepEdgeCheckButtonStatus(bool& checked) const {
  // Without the box the caller's variable keeps its value, so it must be initialised before the
  // call.
  if (keepEdgesCheckBox_) checked = keepEdgesCheckBox_->GetCheckState() == QARVidChecked;
}

void QARPrtCreateRemoveFacePanelVidWidget::SetKeepEdgesCheckBoxVisibility(bool visible) {
  if (keepEdgesCheckBox_) keepEdgesCheckBox_->SetVisibleFlag(visible ? 1 : 0);
}

void QARPrtCreateRemoveFacePanelVidWidget::GetCheckButtonStatus(bool& checked) const {
  // Unlike the keep-edges getter, this one writes a result in every case, and a missing button
  // counts as checked.
  checked = !checkViewButton_ || checkViewButton_->GetCheckState() == QARVidChecked;
}

void QARPrtCreateRemoveFacePanelVidWidget::OnClickCheckView(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtCheckViewClickEvent());
}

void QARPrtCreateRemoveFacePanelVidWidget::OnKeepEdgesCheckBoxClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // The notification is created without the new state, which can be read with
  // GetKeepEdgeCheckButtonStatus.
  SendToFather(new QARPrtCheckKeepEdgeNotification);
}

// ---------------------------------------------------------------------------------------------
// The context items of the fields
// ---------------------------------------------------------------------------------------------
void QARPrtCreateRemoveFacePanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification*, void*) {
  // The clear-all notification is not inspected, so the focus decides: the remove field sends
  // number 1, the keep field number 2, and the limited-face field raises the table's remove-all
  // event. The first match wins, and without a focused field nothing is sent.
  if (removeSelector_ && removeSelector_->GetHasFocus()) {
    SendToFather(new QARPrtNumber1Notification);
  } else if (keepSelector_ && keepSelector_->GetHasFocus()) {
    SendToFather(new QARPrtNumber2Notification);
  } else if (faceToLimitSelector_ && faceToLimitSelector_->GetHasFocus()) {
    DispatchNew(QARKstVidRemoveAllRowOfMultiTable());
  }
}

// Serves both the face tangency and the edge tangency entries and sends the same notification for
// either, so the receiver cannot tell from its type which entry was used.
void QARPrtCreateRemoveFacePanelVidWidget::AddRemovePropagation(QARCommand*, QARNotification*, void*) {
  SendToFather(new QARPrtSelectElementNotification);
}

// Goes out as a widget event rather than through SendToFather, so it does not depend on a father
// command being set.
void QARPrtCreateRemoveFacePanelVidWidget::FilletPropagation(QARCommand*, QARNotification*, void*) {
  DispatchNew(QARPrtRemoveFaceFilletPropEvent());
}

// Like the fillet entry this raises a widget event. Its callback is registered only when
// prt_removeedge is 1, in line with the menu that offers the entry for edges.
void QARPrtCreateRemoveFacePanelVidWidget::AutoPropagation(QARCommand*, QARNotification*, void*) {
  DispatchNew(QARPrtRemoveFaceAutoPropEvent());
}
