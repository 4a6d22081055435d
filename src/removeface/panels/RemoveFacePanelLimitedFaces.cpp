// The limited-face controls of the classic remove-face panel: the older list in the "More" part
// with its context items, or the table with its two limit selectors, reverse button and row
// buttons; how they are filled, what they tell the limited-face sub-command (or the command, which
// starts the sub-command), the faces found under a limiting element, and the arrow of the
// selected limited face. The controls and their state live in a frame of the panel, which hears
// their notifications.
#include "removeface/panels/RemoveFacePanelLimitedFaces.h"

#include <string>

#include "framework/panels/ControlSensitivity.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/guimenus.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/weakref.h"
#include "qar/zvnselector.h"
#include "removeface/command/QARPrtModifyRemoveFaceCom.h"
#include "removeface/limited/FacesUnderLimitingElement.h"
#include "removeface/limited/LimitedFaceMenus.h"
#include "removeface/limited/QARPrtLimitingFaceInvertor.h"
#include "removeface/panels/CreateRemoveFacePanelCatalog.h"
#include "removeface/panels/QARPrtCreateRemoveFacePanel.h"

namespace {

constexpr QARDlgStyle kLimitedFacesFieldStyle = 0x80000;
constexpr QARDlgStyle kTableFrameStyle = 0x40000;
constexpr QARDlgStyle kListStyle = 0xC0000;
// Below this level Build makes no controls and controls_ stays null, so the public methods test
// controls_ before they touch it and answer with 0, false, an empty list or, for the orientation,
// 1.
constexpr int kLimitedFaceLevel = 101;
constexpr const char* kClearAllItem = "QARPrtRemoveFaceClearAllCtxMenu";
constexpr int kIndexColumn = 0, kLimitingColumn = 1, kFaceColumn = 2;

// The numbers the callbacks of the fields, the button and the context items are registered with.
constexpr int kCallbackNumbers[] = {1, 2, 3, 4, 5};
// The number must be 1 to 5. The address lies in a static array, so it stays valid as long as a
// callback may use it, and the same number gives the same pointer when SetCallbacks removes a
// registration. CallbackData(3) points to element 2, which holds 3.
void* CallbackData(int number) { return const_cast<int*>(&kCallbackNumbers[number - 1]); }
// Null data gives 0, a number the switches of the callbacks leave to their default branch.
int CallbackNumber(void* data) { return data ? *static_cast<const int*>(data) : 0; }

// The actions a table control records while no sub-command runs, replayed to the sub-command.
enum PendingAction : int { kNone, kSelectFace, kSelectElement, kReverse, kClearAll, kRemoveRow, kEditRow };

QARUnicodeString Message(const char* key) { return QARMsgCatalog::BuildMessage(kCreateRemoveFacePanelCatalog, key); }

}  // namespace

// Holds the controls of one layout and the state of the table work. A pick reaches the table
// through FillLine, user actions arrive in the callbacks, and both tell the sub-command what
// happened. The feature is read afresh through LimitedFaces, so the table can be one unfinished
// row ahead of it.
struct RemoveFacePanelLimitedFaces::Controls : public QARDlgFrame {
  Controls(QARDialog* parent, const char* name, QARDlgStyle style, QARPrtCreateRemoveFacePanel& owner)
      : QARDlgFrame(parent, name, style), panel(owner) {}

  QARPrtCreateRemoveFacePanel& panel;
  // Chosen once in Build. In the table layout limitingFacesLabel and limitedFaceList stay null; in
  // the list layout the two limit labels, the selectors, the buttons and both table pointers stay
  // null. Helpers shared by the layouts therefore test the pointers.
  bool table = false;
  QARDlgLabel* limitingFacesLabel = nullptr;
  QARZVNUISelectorList* limitedFaceList = nullptr;
  QARDlgLabel* limitLabel = nullptr;
  QARDlgLabel* supportLabel = nullptr;
  QARZVNUISelector* limitingElementSelector = nullptr;
  QARZVNUISelector* faceToLimitSelector = nullptr;
  QARDlgPushButton* reverseButton = nullptr;
  QARZVNUIMultiList* limitTable = nullptr;
  QARDlgMultiList* dlgTable = nullptr;
  QARDlgPushButton* removeRowButton = nullptr;
  QARDlgPushButton* replaceRowButton = nullptr;
  // The orientation last read from the selected limited face by ArrowOfSelected; it is 1 until
  // then and is not refreshed by a mere change of the feature.
  int orientation = 1;
  // The field given to FaceFieldSelected when it ended the work of a running sub-command, or 0
  // when none was running at that moment.
  int stateChangeFlag = 0;
  // There is room for one action: a later one overwrites an earlier one that has not been
  // replayed.
  int pendingAction = kNone;
  // The number of picks that still go into the selected row. The replace button sets it to 2, one
  // for each side of the limit, and FillLine counts it down; at 0 a pick completes the last row or
  // opens a new one.
  int replacePicks = 0;
  // Raised just before the edit notification goes to the sub-command, and lowered by FillLine when
  // the second pick has been taken.
  bool rowReplacePending = false;
  // The running sub-command, held weakly: it may end without telling the panel.
  QARBaseUnknown_WR limitedFaceCmdRef;
  // The result is null once the sub-command has gone, so it is tested before each send instead of
  // being kept across calls.
  QARCommand* LimitedFaceCmd() const { return dynamic_cast<QARCommand*>(limitedFaceCmdRef.Get()); }
  // The arrow is ended through RequestDelayedDestruction in RemoveArrow, not with delete, and this
  // is the pointer by which it can be reached.
  QARPrtLimitingFaceInvertor* arrow = nullptr;
  // What the search under the last chosen limiting element found. Both results are dropped when a
  // face is picked or a row is removed or replaced, since they belong to that one element.
  QARISpecObject_var intersectingFace;
  QARListValQARISpecObject_var intersectingFaces;
  // The position, from 1, of the row removed last, and 0 before the first removal. It keeps its
  // value until the next removal; deletedRowFaces holds the face of that row, or nothing if the
  // row had none.
  int deletedRow = 0;
  QARListValQARISpecObject_var deletedRowFaces;
  bool callbacksOn = false;

  // A null feature, or one without the remove-face interface, leaves the list as constructed, so
  // callers only look at its size.
  QARListValQARIPrtLimitedFace_var LimitedFaces() const {
    QARListValQARIPrtLimitedFace_var limited;
    if (const QARIRemoveFace_var removeFace{panel.GetFeature()}) removeFace->GetLimitedFaces(limited);
    return limited;
  }
  // The list layout has no table and gives 0, which makes the range tests and loops over lines do
  // nothing there.
  int Lines() const { return dlgTable ? dlgTable->GetLineCount() : 0; }
  QARISpecObject_var CellOf(int line, int column) const {
    return QARISpecObject_var(dlgTable ? dlgTable->GetColumnObject(column, line) : nullptr);
  }
  // A cell shows its element by the element's display name.
  void SetCell(int line, int column, const QARISpecObject_var& element, const QARUnicodeString& text) {
    // The given text shows only when there is no element. The element is stored beside the text
    // because CellOf reads the object: a cell with text alone, such as an index cell, counts as
    // having no element.
    dlgTable->SetColumnItem(column, element ? element->GetDisplayName() : text, line, 0);
    dlgTable->SetColumnObject(column, line, element.get());
  }
  // The result is -1 when no line, or more than one, is selected, so adding 1 gives either a
  // position or 0.
  int SelectedLine() const {
    int line = -1;
    if (dlgTable && dlgTable->GetSelectCount() == 1) dlgTable->GetSelect(&line, 1);
    return line;
  }
  // Takes over the notification: without a father there is nobody to send it to, and it is
  // released here.
  void SendFather(QARNotification* notification) {
    if (QARCommand* father = panel.GetFather())
      SendNotification(father, notification);
    else
      notification->Release();
  }
  // To the sub-command when it runs; otherwise the action waits for it and the command is asked to
  // start it.
  void SendOrRecord(QARNotification* notification, int action) {
    if (LimitedFaceCmd()) {
      SendNotification(LimitedFaceCmd(), notification);
      return;
    }
    // Only the number of the action is kept; ReplayPendingAction makes a new notification from it.
    notification->Release();
    pendingAction = action;
  }
  // The request goes out only while no sub-command runs. The callbacks look at the reference again
  // afterwards, so a sub-command set during this call gets its notification directly instead of
  // through the pending action.
  void AskForSubCommand() {
    if (!LimitedFaceCmd()) SendFather(new QARPrtLimitFaceSelectionNotification);
  }
  void ClearFaceSelectors() {
    if (limitingElementSelector) limitingElementSelector->ClearSelect();
    if (faceToLimitSelector) faceToLimitSelector->ClearSelect();
  }
  void RowButtons(bool sensitive) {
    SetControlSensitive(removeRowButton, sensitive);
    SetControlSensitive(replaceRowButton, sensitive);
  }
  // The range test also protects the selectors, which are null in the list layout, where Lines
  // gives 0.
  void ShowLine(int line) {
    if (line < 0 || line >= Lines()) return;
    limitingElementSelector->SetShownElement(CellOf(line, kLimitingColumn).get());
    faceToLimitSelector->SetShownElement(CellOf(line, kFaceColumn).get());
  }
  void EmptySelectors() {
    if (limitingElementSelector) limitingElementSelector->SetShownElement(nullptr);
    if (faceToLimitSelector) faceToLimitSelector->SetShownElement(nullptr);
  }
  void SetTableMenu(bool clearAll) {
    if (!limitTable) return;
    // The old items go first, so repeated calls do not pile up clear-all items.
    limitTable->ClearContextualItems();
    if (clearAll) limitTable->SetContextualItem(kClearAllItem, "");
    limitTable->SetVisuContextualMenu(0);
  }
  void RemoveArrow() {
    if (!arrow) return;
    arrow->RequestDelayedDestruction();
    // Forgetting the pointer makes a second call harmless: the destructor, a clear-all and a new
    // arrow may each come here.
    arrow = nullptr;
  }

  // Callbacks.
  void LimitSelectorCB(QARCommand*, QARNotification*, void* data);
  void RemoveLimitedRowCB(QARCommand*, QARNotification*, void*);
  void ReplaceLimitedRowCB(QARCommand*, QARNotification*, void*);
  void SelectLimitedRowCB(QARCommand*, QARNotification*, void*);
  void ClearAllLimitedFaceCB(QARCommand*, QARNotification*, void*);
  void LimitedFaceCtxCB(QARCommand*, QARNotification*, void* data);
  // Fills the line in work with element in column (a replace consumes a pick).
  void FillLine(int column, int otherColumn, const QARISpecObject_var& element);
  void ArrowOfSelected(int mode);
  void Exit();
};

RemoveFacePanelLimitedFaces::RemoveFacePanelLimitedFaces(QARPrtCreateRemoveFacePanel& panel) : panel_(panel) {}

RemoveFacePanelLimitedFaces::~RemoveFacePanelLimitedFaces() {
  // The arrow must be ended while controls_ still leads to it, as no other pointer to it is kept
  // here.
  if (controls_) controls_->RemoveArrow();
  controls_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Building
// ---------------------------------------------------------------------------------------------
void RemoveFacePanelLimitedFaces::Build(int level, bool tableMode) {
  using C = Controls;
  if (level < kLimitedFaceLevel) return;
  if (tableMode) {
    // The table goes into the main frame of the panel, whereas the older list below needs the
    // "More" frame.
    controls_ = new Controls(panel_.GetMainFrame(), "LimitFrame", kTableFrameStyle, panel_);
    Controls& c = *controls_;
    c.table = true;
    c.limitLabel = new QARDlgLabel(&c, "Limit");
    c.supportLabel = new QARDlgLabel(&c, "Support");
    c.limitingElementSelector = new QARZVNUISelector(&c, "FacesLimitSupport", kLimitedFacesFieldStyle);
    LimitedFaceMenus::OfferLimitingElementItems(c.limitingElementSelector);
    c.reverseButton = new QARDlgPushButton(&c, "FraPrev");
    c.faceToLimitSelector = new QARZVNUISelector(&c, "FacesLimit", kLimitedFacesFieldStyle);
    c.limitTable = new QARZVNUIMultiList(&c, "MultiLimitList", kLimitedFacesFieldStyle, 0);
    c.dlgTable = c.limitTable->GetMultiList();
    c.SetTableMenu(true);
    const QARUnicodeString titles[3] = {Message("Key_Index"), Message("Key_LimitSupport"), Message("Key_LimitFace")};
    c.dlgTable->SetColumnTitles(3, titles);
    c.dlgTable->SetVisibleLineCount(5);
    c.dlgTable->SetVisibleColumnCount(3);
    c.dlgTable->SetVisibleTextWidth(18);
    c.dlgTable->SetColumnTextWidth(kIndexColumn, 2);
    c.dlgTable->SetColumnTextWidth(kLimitingColumn, 12);
    c.dlgTable->SetColumnTextWidth(kFaceColumn, 12);
    c.removeRowButton = new QARDlgPushButton(&c, "RemoveFaceBtn");
    c.replaceRowButton = new QARDlgPushButton(&c, "ReplaceFaceBtn");
    c.RowButtons(false);
    // These registrations are made once and are not switched by SetCallbacks. The removal from the
    // table and the remove button share one callback, so both leave the same state behind.
    c.AddAnalyseNotificationCB(c.limitTable, QARZVNUIRemoveNotification::ClassName(), &C::RemoveLimitedRowCB, nullptr);
    c.AddAnalyseNotificationCB(c.removeRowButton, QARDlgPushButton::GetPushBActivateNotification(),
                               &C::RemoveLimitedRowCB, nullptr);
    c.AddAnalyseNotificationCB(c.replaceRowButton, QARDlgPushButton::GetPushBActivateNotification(),
                               &C::ReplaceLimitedRowCB, nullptr);
    c.AddAnalyseNotificationCB(nullptr, QARPrtClearAllLimitiedFaceCTXNotif::ClassName(), &C::ClearAllLimitedFaceCB,
                               nullptr);
    // The limiting element with its label takes the row above the face to limit, although its
    // label is created second; the attachment numbers decide the order, not the order of creation.
    c.SetHorizontalAttachment(0, QARDlgTopOrLeft, {c.supportLabel, c.limitingElementSelector});
    c.SetHorizontalAttachment(1, QARDlgTopOrLeft, {c.limitLabel, c.faceToLimitSelector});
    c.SetHorizontalAttachment(2, QARDlgTopOrLeft, {c.reverseButton});
    c.SetHorizontalAttachment(3, QARDlgTopOrLeft, {c.limitTable});
    c.SetHorizontalAttachment(4, QARDlgTopOrLeft, {c.removeRowButton, c.replaceRowButton});
    c.SetVerticalAttachment(0, QARDlgTopOrLeft, {c.supportLabel, c.limitLabel, c.reverseButton, c.removeRowButton});
    c.SetVerticalAttachment(1, QARDlgRelative, {c.limitingElementSelector, c.faceToLimitSelector});
    const QARListValQARIPrtLimitedFace_var limited = c.LimitedFaces();
    // Passing the size as position selects the last limited face. The call also sets the menu by
    // the number of lines, so a table that starts empty loses the clear-all item offered above.
    UpdateLimitedFaceTable(limited, limited.Size());
    return;
  }
  QARDialog* more = panel_.GetMoreFrame();
  // Without a "More" part controls_ stays null, and the panel works as it does below the level.
  if (!more) return;
  controls_ = new Controls(more, "LimitingFacesFrame", 0, panel_);
  Controls& c = *controls_;
  c.limitingFacesLabel = new QARDlgLabel(&c, "LimitingFaces");
  c.limitedFaceList = new QARZVNUISelectorList(&c, "FraList", 3, kListStyle);
  c.limitedFaceList->SetContextualMenu({"QARPrtRemoveFaceCreateCtxMenu"});
  QARUnicodeString noSelection("Limiting Face");
  panel_.GetResourceValueFromKey("LimitingFaceSelection", noSelection);
  c.limitedFaceList->SetNoSelectionText(noSelection);
  c.limitedFaceList->GetEditor()->SetVisibleTextWidth(18);
  c.limitedFaceList->GetEditor()->SetVisibleTextHeight(4);
  c.SetHorizontalAttachment(0, QARDlgTopOrLeft, {c.limitingFacesLabel});
  c.SetHorizontalAttachment(1, QARDlgTopOrLeft, {c.limitedFaceList});
  c.SetVerticalAttachment(0, QARDlgTopOrLeft, {c.limitingFacesLabel, c.limitedFaceList});
  int index = 1;
  // The order of this list fixes the numbers on which LimitedFaceCtxCB switches: create 1, edit 2,
  // remove 3, clear all 4. The fifth, the reframe, reaches the default branch and so only ends a
  // replace. A longer list would also need a longer kCallbackNumbers.
  for (const char* notification :
       {QARPrtCreateLimitiedFaceCTXNotif::ClassName(), QARPrtEditLimitiedFaceCTXNotif::ClassName(),
        QARPrtRemoveLimitiedFaceCTXNotif::ClassName(), QARPrtClearAllLimitiedFaceCTXNotif::ClassName(),
        QARPrtReframeOnBlendNotification::ClassName()})
    c.AddAnalyseNotificationCB(nullptr, notification, &C::LimitedFaceCtxCB, CallbackData(index++));
  const QARListValQARIPrtLimitedFace_var limited = c.LimitedFaces();
  UpdateLimitedFaceTable(limited, limited.Size());
}

void RemoveFacePanelLimitedFaces::SetCallbacks(int on) {
  using C = Controls;
  // Nonzero means on. A call that asks for the present state returns at once, so a callback is not
  // registered twice and one that is not there is not removed.
  if (!controls_ || (on != 0) == controls_->callbacksOn) return;
  Controls& c = *controls_;
  c.callbacksOn = on != 0;
  if (c.table) {
    struct Registration {
      QARCommand* sender;
      const char* notification;
      int data;
    };
    // The numbers are those LimitSelectorCB switches on: 1 the face to limit, 2 the limiting
    // element, 3 the reverse button. Adding and removing walk the same entries, so the sender,
    // notification and data match.
    const Registration registrations[] = {
        {c.faceToLimitSelector, QARZVNUISelector::GetActivateNotification(), 1},
        {c.limitingElementSelector, QARZVNUISelector::GetActivateNotification(), 2},
        {c.reverseButton, QARDlgPushButton::GetPushBActivateNotification(), 3},
    };
    for (const Registration& r : registrations) {
      if (on != 0)
        c.AddAnalyseNotificationCB(r.sender, r.notification, &C::LimitSelectorCB, CallbackData(r.data));
      else
        c.RemoveAnalyseNotificationCB(r.sender, r.notification, CallbackData(r.data));
    }
    if (on != 0)
      c.AddAnalyseNotificationCB(c.dlgTable, QARDlgMultiList::GetListSelectNotification(), &C::SelectLimitedRowCB,
                                 nullptr);
    else
      c.RemoveAnalyseNotificationCB(c.dlgTable, QARDlgMultiList::GetListSelectNotification(), nullptr);
    return;
  }
  if (on != 0) {
    // Activating the field and choosing a line in its editor are two notifications with one
    // meaning here, so both lead to the same callback.
    c.AddAnalyseNotificationCB(c.limitedFaceList, QARZVNUISelector::GetActivateNotification(), &C::SelectLimitedRowCB,
                               nullptr);
    c.AddAnalyseNotificationCB(c.limitedFaceList->GetEditor(), QARDlgSelectorList::GetListSelectNotification(),
                               &C::SelectLimitedRowCB, nullptr);
  } else {
    c.RemoveAnalyseNotificationCB(c.limitedFaceList, QARZVNUISelector::GetActivateNotification(), nullptr);
    c.RemoveAnalyseNotificationCB(c.limitedFaceList->GetEditor(), QARDlgSelectorList::GetListSelectNotification(),
                                  nullptr);
  }
}

bool RemoveFacePanelLimitedFaces::IsTableLayout() const { return controls_ && controls_->table; }

// ---------------------------------------------------------------------------------------------
// Filling
// ---------------------------------------------------------------------------------------------
void RemoveFacePanelLimitedFaces::UpdateLimitedFaceTable(const QARListValQARIPrtLimitedFace_var& limitedFaces,
                                                         int position) {
  if (!controls_) return;
  Controls& c = *controls_;
  if (c.dlgTable) c.dlgTable->ClearLine();
  if (c.limitedFaceList) c.limitedFaceList->RemoveAll();
  const int n = limitedFaces.Size();
  const int selected = position < 1 || position > n ? n : position;
  for (int i = 1; i <= n; ++i) {
    const QARIPrtLimitedFace_var& limited = limitedFaces[i];
    if (c.limitedFaceList) c.limitedFaceList->AddElement(limited.get(), QARUnicodeString(), QARUnicodeString());
    // A null entry leaves its table line unwritten; those after it still go to line i - 1, so line
    // and position keep matching.
    if (!c.table || !limited) continue;
    QARISpecObject_var face, element;
    limited->GetFace(face);
    limited->GetLimitingElement(element);
    if (i == selected) {
      c.faceToLimitSelector->SetShownElement(face.get());
      c.limitingElementSelector->SetShownElement(element.get());
    }
    c.SetCell(i - 1, kIndexColumn, QARISpecObject_var(), QARUnicodeString(std::to_string(i).c_str()));
    c.SetCell(i - 1, kLimitingColumn, element, QARUnicodeString());
    c.SetCell(i - 1, kFaceColumn, face, QARUnicodeString());
  }
  // With no row there is nothing to remove or replace, and the fields must not go on showing
  // elements of a row that has gone.
  if (n == 0 && c.table) {
    c.RowButtons(false);
    c.EmptySelectors();
  }
  if (n >= 1) {
    if (c.table) c.RowButtons(true);
    if (position != -1) {
      const int line = selected - 1;
      if (c.dlgTable) {
        c.dlgTable->SetSelect(&line, 1, 0);
      } else if (c.limitedFaceList) {
        c.limitedFaceList->GetEditor()->SetSelect(&line, 1, 0);
      }
      if (c.table) {
        c.RowButtons(true);
        SetControlSensitive(c.reverseButton, true);
      }
    }
  }
  // This has to follow the filling, because the table's menu depends on the number of lines now
  // shown.
  RefreshLimitedFaceMenu();
  if (position != -1 && panel_.GetRemoveSelector()) panel_.GetRemoveSelector()->ClearSelect();
}

// The table goes by its own lines, which may include an unfinished row; the list goes by the
// limited faces of the feature. Without limited faces the list offers creation alone.
void RemoveFacePanelLimitedFaces::RefreshLimitedFaceMenu() {
  if (!controls_) return;
  Controls& c = *controls_;
  if (c.table) {
    c.SetTableMenu(c.Lines() > 0);
    return;
  }
  if (!c.limitedFaceList) return;
  if (c.LimitedFaces().Size() == 0)
    c.limitedFaceList->SetContextualMenu({"QARPrtRemoveFaceCreateCtxMenu"});
  else
    c.limitedFaceList->SetContextualMenu({"QARPrtRemoveFaceCreateCtxMenu", "QARPrtRemoveFaceEditCtxMenu",
                                          "QARPrtRemoveFaceRemoveCtxMenu", "QARPrtRemoveFaceClearAllCtxMenu"});
  c.limitedFaceList->SetVisuContextualMenu(0);
}

void RemoveFacePanelLimitedFaces::SetLimitedFaceCommand(QARCommand* command) {
  if (!controls_) return;
  controls_->limitedFaceCmdRef = QARBaseUnknown_WR(command);
  // While the table is in work the faces-to-remove field offers nothing.
  if (QARZVNUISelectorMulti* remove = panel_.GetRemoveSelector()) {
    // Exit turns this menu on again and has the panel rebuild its items, so the work of a
    // sub-command should end through it.
    remove->ClearContextualItems();
    remove->SetVisuContextualMenu(0);
  }
  // A command that does not run yet gets nothing here; the pending action stays recorded until
  // ReplayPendingAction is called for it.
  auto* state = dynamic_cast<QARStateCommand*>(command);
  if (state && state->IsRunning()) ReplayPendingAction();
}

// A pending action is replayed once, to the sub-command that runs now (one just made is handed it
// when it starts, as its agents would miss it before); a later sub-command must not receive it
// again.
void RemoveFacePanelLimitedFaces::ReplayPendingAction() {
  // Returning before the action is read keeps it for a sub-command that comes later.
  if (!controls_ || !controls_->LimitedFaceCmd()) return;
  Controls& c = *controls_;
  QARCommand* command = c.LimitedFaceCmd();
  const int action = c.pendingAction;
  // Cleared before the send, so an action recorded while the notification is handled is not wiped
  // afterwards.
  c.pendingAction = kNone;
  switch (action) {
    case kSelectFace:
      c.SendNotification(command, new QARPrtSelectLimitingFaceNotif);
      break;
    case kSelectElement:
      c.SendNotification(command, new QARPrtSelectLimitingSupportNotif);
      break;
    case kReverse:
      c.SendNotification(command, new QARPrtReverseOrientationNotif);
      break;
    case kClearAll:
      c.SendNotification(command, new QARPrtClearAllLimitiedFaceNotif);
      break;
    case kRemoveRow:
      c.SendNotification(command, new QARPrtRemoveLimitiedFaceNotif);
      break;
    case kEditRow:
      // Raised before the send, so the receiver already finds IsRowReplacePending true. The two
      // picks were set when the button was pressed and are still waiting.
      c.rowReplacePending = true;
      c.SendNotification(command, new QARPrtEditLimitiedFaceNotif);
      break;
    default:
      break;
  }
}

void RemoveFacePanelLimitedFaces::Controls::FillLine(int column, int otherColumn, const QARISpecObject_var& element) {
  const int selected = SelectedLine();
  if (replacePicks != 0) {
    // The pick counts even when no single row is selected any more; in that case it changes
    // neither the table nor the feature.
    --replacePicks;
    if (selected >= 0) {
      SetCell(selected, column, element, QARUnicodeString());
      const QARListValQARIPrtLimitedFace_var limited = LimitedFaces();
      if (selected + 1 <= limited.Size())
        if (const QARIPrtLimitedFace_var& row = limited[selected + 1]) {
          if (column == kFaceColumn)
            row->SetFace(element);
          else
            row->SetLimitingElement(element);
        }
    }
    // After the second pick the flag is lowered before the edit notification goes out again, so
    // the receiver can tell the end of the replace from its start.
    if (replacePicks == 0) {
      rowReplacePending = false;
      if (LimitedFaceCmd()) SendNotification(LimitedFaceCmd(), new QARPrtEditLimitiedFaceNotif);
    }
    return;
  }
  const int n = Lines();
  int line = 0;
  if (n >= 1) {
    const bool lastComplete = CellOf(n - 1, kFaceColumn) && CellOf(n - 1, kLimitingColumn);
    // An unfinished last row is filled further, and only a complete one makes room for a new line.
    // This keeps at most the last row incomplete, provided the rows before the pick were complete.
    line = lastComplete ? n : n - 1;
    if (lastComplete)
      SetCell(line, kIndexColumn, QARISpecObject_var(), QARUnicodeString(std::to_string(n + 1).c_str()));
  } else {
    SetCell(0, kIndexColumn, QARISpecObject_var(), QARUnicodeString("1"));
    // The first line brings back the clear-all item, which is withdrawn while the table is empty.
    SetTableMenu(true);
    RowButtons(true);
  }
  // The row in work becomes the selected one, so that SelectedLine and GetSelectedPosition speak
  // of it when the notification below is handled.
  dlgTable->SetSelect(&line, 1, 0);
  RowButtons(true);
  SetControlSensitive(reverseButton, true);
  SetCell(line, column, element, QARUnicodeString());
  // The sub-command hears of the row only when both sides are present. A second pick for the same
  // side just overwrites the cell, and nothing is sent.
  if (CellOf(line, otherColumn) && LimitedFaceCmd())
    SendNotification(LimitedFaceCmd(), new QARPrtLimitedRowFullFilledNotif);
}

void RemoveFacePanelLimitedFaces::SetLimitingFace(const QARISpecObject_var& face) {
  // Takes a picked face to limit. A null face and the list layout are ignored. The face is entered
  // first, and then the sub-command is asked for the other side, the limiting element.
  if (!controls_ || !face || !controls_->table) return;
  Controls& c = *controls_;
  c.intersectingFace = nullptr;
  c.intersectingFaces = QARListValQARISpecObject_var();
  c.faceToLimitSelector->SetShownElement(face.get());
  c.limitingElementSelector->ClearSelect();
  c.faceToLimitSelector->SetSelect();
  c.FillLine(kFaceColumn, kLimitingColumn, face);
  if (c.LimitedFaceCmd()) c.SendNotification(c.LimitedFaceCmd(), new QARPrtSelectLimitingSupportNotif);
}

void RemoveFacePanelLimitedFaces::SetLimitingFaceSupport(const QARISpecObject_var& element) {
  // The counterpart of SetLimitingFace for the limiting element, after which the sub-command is
  // asked for a face. Here the faces under the element are searched as well.
  if (!controls_ || !element || !controls_->table) return;
  Controls& c = *controls_;
  c.limitingElementSelector->SetShownElement(element.get());
  c.faceToLimitSelector->ClearSelect();
  c.limitingElementSelector->SetSelect();
  c.FillLine(kLimitingColumn, kFaceColumn, element);
  c.intersectingFace = nullptr;
  c.intersectingFaces = QARListValQARISpecObject_var();
  const FacesUnderLimitingElement found(dynamic_cast<QARPrtModifyCmd*>(panel_.GetFather()), panel_.GetFeature(),
                                        element);
  // Both results are stored before the notification below, so its receiver can already read them
  // through GetIntersectingLimitFace and GetIntersectingLimitFaceList.
  c.intersectingFace = found.GetSingleFace();
  c.intersectingFaces = found.GetSeveralFaces();
  found.ShowSeveral();
  if (c.LimitedFaceCmd()) c.SendNotification(c.LimitedFaceCmd(), new QARPrtSelectLimitingFaceNotif);
}

void RemoveFacePanelLimitedFaces::SetFocusOnLimitSelector(int which) {
  // The number names the side just done, not the one that gets the focus: 1 moves from the
  // limiting element to the face to limit, 2 the other way. Other numbers change nothing.
  if (!controls_ || !controls_->table || (which != 1 && which != 2)) return;
  Controls& c = *controls_;
  (which == 1 ? c.limitingElementSelector : c.faceToLimitSelector)->ClearSelect();
  (which == 1 ? c.faceToLimitSelector : c.limitingElementSelector)->SetSelect();
}

// ---------------------------------------------------------------------------------------------
// The arrow, focus and the end of the sub-command
// ---------------------------------------------------------------------------------------------
void RemoveFacePanelLimitedFaces::Controls::ArrowOfSelected(int mode) {
  // The old arrow goes first whatever the mode, so there is never more than one, and none is left
  // for a row that is no longer selected.
  RemoveArrow();
  const QARListValQARIPrtLimitedFace_var limited = LimitedFaces();
  int position = 0;
  if (dlgTable)
    position = SelectedLine() + 1;
  else if (limitedFaceList && limitedFaceList->GetEditor()->GetSelectCount() == 1) {
    int line = 0;
    limitedFaceList->GetEditor()->GetSelect(&line, 1);
    position = line + 1;
  }
  // Position 0 means no single selection. The upper bound matters in the table, whose last row may
  // not be in the feature yet.
  if (position < 1 || position > limited.Size() || !limited[position]) return;
  QARISpecObject_var face, element;
  limited[position]->GetLimitingElement(element);
  // The orientation is read before the mode is tested, so a call with mode 0 shows no arrow but
  // still refreshes what GetLimitingFaceOrientation returns.
  limited[position]->GetOrientation(orientation);
  limited[position]->GetFace(face);
  if (mode != 1 || !element || !face) return;
  arrow = new QARPrtLimitingFaceInvertor(&panel);
  // The element, orientation and face are handed over before Initialize and Update, which come
  // last.
  arrow->SetLimitingElement(QARBaseUnknown_var(element.get()));
  arrow->SetOrientation(orientation);
  arrow->SetFaceToLimit(QARBaseUnknown_var(face.get()));
  arrow->Initialize();
  arrow->Update();
}

void RemoveFacePanelLimitedFaces::ManageLimitingFaceArrow(int mode) {
  if (controls_) controls_->ArrowOfSelected(mode);
}

void RemoveFacePanelLimitedFaces::ResetFocus() {
  if (!controls_) return;
  Controls& c = *controls_;
  // In the table layout the method ends after this; the list goes on only when it has no single
  // selection, so an existing choice is kept.
  c.ClearFaceSelectors();
  if (!c.limitedFaceList || GetSelectedPosition() != 0) return;
  c.limitedFaceList->ClearSelect();
  const int count = c.limitedFaceList->GetElementCount();
  if (count >= 1) c.limitedFaceList->GetEditor()->SetSelect(&count, 1, 0);
}

void RemoveFacePanelLimitedFaces::ClearSelectLimitingFace() {
  if (!controls_) return;
  Controls& c = *controls_;
  if (c.dlgTable) {
    // A null array with count 0 selects no line, and without a row the two row buttons have
    // nothing to act on.
    c.dlgTable->SetSelect(nullptr, 0, 0);
    c.RowButtons(false);
  }
  ClearSelectLimitedFaceList();
  if (QARZVNUISelectorMulti* remove = panel_.GetRemoveSelector()) remove->SetSelect();
}

void RemoveFacePanelLimitedFaces::ClearSelectLimitedFaceList() {
  if (controls_ && controls_->limitedFaceList) controls_->limitedFaceList->GetEditor()->ClearSelect();
}

void RemoveFacePanelLimitedFaces::Controls::Exit() {
  // Ends the table work on the panel's side in either layout; controls the layout lacks reach
  // SetControlSensitive as null. The cells and the pending action are left as they are.
  ClearFaceSelectors();
  if (dlgTable) dlgTable->SetSelect(nullptr, 0, 0);
  RowButtons(false);
  SetControlSensitive(reverseButton, false);
  replacePicks = 0;
  // Undoes what SetLimitedFaceCommand did to the faces-to-remove field: the menu is shown again
  // and its items are built anew.
  if (QARZVNUISelectorMulti* remove = panel.GetRemoveSelector()) remove->SetVisuContextualMenu(1);
  panel.BuildRemoveSelectorMenu();
  // Sent last, so the sub-command finds the panel already back in its ordinary state. The weak
  // reference is not reset here.
  if (LimitedFaceCmd()) SendNotification(LimitedFaceCmd(), new QARPrtExitLimitedFaceCmdNotif);
}

void RemoveFacePanelLimitedFaces::ExitLimitedFaceCommand() {
  if (controls_) controls_->Exit();
}

void RemoveFacePanelLimitedFaces::ClearAllLimitedFaceCB() {
  // The callback uses none of its arguments, so nulls will do; in the list layout it returns at
  // once.
  if (controls_) controls_->ClearAllLimitedFaceCB(nullptr, nullptr, nullptr);
}

void RemoveFacePanelLimitedFaces::SetSensitivity(bool sensitive) {
  if (!controls_) return;
  Controls& c = *controls_;
  // The row buttons are left out, since their sensitivity follows the selected row through
  // RowButtons.
  for (QARDialog* control : std::initializer_list<QARDialog*>{c.limitingElementSelector, c.faceToLimitSelector,
                                                              c.reverseButton, c.limitTable, c.limitedFaceList})
    SetControlSensitive(control, sensitive);
}

void RemoveFacePanelLimitedFaces::InitLabels() {
  if (!controls_ || !controls_->table) return;
  controls_->faceToLimitSelector->Set3DLabelText(Message("FrmRoot.FrmMain.LimitFrame.Limit.Title"));
  controls_->limitingElementSelector->Set3DLabelText(Message("FrmRoot.FrmMain.LimitFrame.Support.Title"));
}

void RemoveFacePanelLimitedFaces::ShowAll3DLabels() {
  if (!controls_ || !controls_->table) return;
  Controls& c = *controls_;
  c.faceToLimitSelector->Set3DLabel(c.faceToLimitSelector->GetShownElement(), 1);
  c.limitingElementSelector->Set3DLabel(c.limitingElementSelector->GetShownElement(), 1);
}

// A face field took the focus: it ends the table work of a running sub-command.
void RemoveFacePanelLimitedFaces::FaceFieldSelected(int field) {
  if (!controls_) return;
  // The flag is set before Exit, because Exit notifies the sub-command and GetStateChangeFlag must
  // by then name the field that took the focus.
  controls_->stateChangeFlag = controls_->LimitedFaceCmd() ? field : 0;
  if (controls_->LimitedFaceCmd()) controls_->Exit();
}

void RemoveFacePanelLimitedFaces::ResetReplacePicks() {
  // The next pick then goes to the last or a new row instead of overwriting the selected one.
  if (controls_) controls_->replacePicks = 0;
}

// ---------------------------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------------------------
int RemoveFacePanelLimitedFaces::GetSelectedPosition() const {
  if (!controls_) return 0;
  const Controls& c = *controls_;
  // Starting from -1 turns an absent selection into position 0, the same answer as for several
  // selected lines.
  int line = -1;
  if (c.dlgTable) {
    if (c.dlgTable->GetSelectCount() > 1) return 0;
    if (c.dlgTable->GetSelectCount() == 1) c.dlgTable->GetSelect(&line, 1);
  } else if (c.limitedFaceList) {
    if (c.limitedFaceList->GetEditor()->GetSelectCount() == 1) c.limitedFaceList->GetEditor()->GetSelect(&line, 1);
  }
  return line + 1;
}

int RemoveFacePanelLimitedFaces::GetLimitedFaceCount() const {
  if (!controls_) return 0;
  // Counts shown lines, so an unfinished last row is included and the number can exceed that of
  // the feature.
  if (controls_->dlgTable) return controls_->Lines();
  return controls_->limitedFaceList ? controls_->limitedFaceList->GetElementCount() : 0;
}

int RemoveFacePanelLimitedFaces::GetStateChangeFlag() const { return controls_ ? controls_->stateChangeFlag : 0; }

int RemoveFacePanelLimitedFaces::GetLimitingFaceOrientation() const { return controls_ ? controls_->orientation : 1; }

QARCommand* RemoveFacePanelLimitedFaces::GetLimitedFaceCommand() const {
  return controls_ ? controls_->LimitedFaceCmd() : nullptr;
}

QARListValQARISpecObject_var RemoveFacePanelLimitedFaces::GetListLimitFaces(int position) const {
  QARListValQARISpecObject_var faces;
  if (!controls_ || !controls_->table) return faces;
  const Controls& c = *controls_;
  for (int line = 0; line < c.Lines(); ++line)
    if (const QARISpecObject_var face = c.CellOf(line, kFaceColumn)) faces.Append(face);
  // With the position of the row removed last, its face is put back in place; otherwise only the
  // faces in the table are returned. If row 2 of A, B, C was removed, position 2 gives A, B, C and
  // position 0 gives A, C.
  if (position < 1 || position != c.deletedRow || c.deletedRowFaces.Size() == 0) return faces;
  QARListValQARISpecObject_var inserted;
  for (int i = 1; i <= faces.Size(); ++i) {
    if (i == position) inserted.Append(c.deletedRowFaces[1]);
    inserted.Append(faces[i]);
  }
  // The last row was removed, so the loop never reached its position: with A, B left and position
  // 3, the face is appended.
  if (position > faces.Size()) inserted.Append(c.deletedRowFaces[1]);
  return inserted;
}

bool RemoveFacePanelLimitedFaces::IsLastRowIncomplete() const {
  // An empty table has no unfinished row. Looking at the last line is enough because FillLine
  // opens a new one only after a complete one.
  if (!controls_ || !controls_->table || controls_->Lines() == 0) return false;
  const int last = controls_->Lines() - 1;
  return !controls_->CellOf(last, kLimitingColumn) || !controls_->CellOf(last, kFaceColumn);
}

bool RemoveFacePanelLimitedFaces::IsFacesToLimitTableEmpty() const {
  // A panel without the table also answers true, so true does not prove that the feature has no
  // limited faces.
  return !controls_ || !controls_->table || controls_->Lines() == 0;
}

int RemoveFacePanelLimitedFaces::GetDeletedRow() const { return controls_ ? controls_->deletedRow : 0; }

bool RemoveFacePanelLimitedFaces::IsRowReplacePending() const { return controls_ && controls_->rowReplacePending; }

QARISpecObject_var RemoveFacePanelLimitedFaces::GetIntersectingLimitFace() const {
  return controls_ ? controls_->intersectingFace : QARISpecObject_var();
}

QARListValQARISpecObject_var RemoveFacePanelLimitedFaces::GetIntersectingLimitFaceList() const {
  return controls_ ? controls_->intersectingFaces : QARListValQARISpecObject_var();
}

// ---------------------------------------------------------------------------------------------
// Callbacks
// ---------------------------------------------------------------------------------------------
void RemoveFacePanelLimitedFaces::Controls::LimitSelectorCB(QARCommand*, QARNotification*, void* data) {
  // The request comes first, so that a sub-command set while it is handled is found by
  // SendOrRecord below; otherwise the action waits. Touching a field or the reverse button also
  // ends a replace in progress.
  AskForSubCommand();
  replacePicks = 0;
  switch (CallbackNumber(data)) {
    case 1:
      ClearFaceSelectors();
      pendingAction = kNone;
      faceToLimitSelector->SetSelect();
      SendOrRecord(new QARPrtSelectLimitingFaceNotif, kSelectFace);
      break;
    case 2:
      ClearFaceSelectors();
      pendingAction = kNone;
      limitingElementSelector->SetSelect();
      SendOrRecord(new QARPrtSelectLimitingSupportNotif, kSelectElement);
      break;
    case 3:
      faceToLimitSelector->ClearSelect();
      limitingElementSelector->SetSelect();
      // Mode 0 takes the arrow away and reads the orientation before the reversal is requested, so
      // the stored value is the one from before it.
      if (prt_limitingface_arrow != 0) ArrowOfSelected(0);
      SendOrRecord(new QARPrtReverseOrientationNotif, kReverse);
      break;
    default:
      break;
  }
}

void RemoveFacePanelLimitedFaces::Controls::RemoveLimitedRowCB(QARCommand*, QARNotification*, void*) {
  AskForSubCommand();
  pendingAction = kNone;
  const int selected = SelectedLine();
  if (selected >= 0) {
    replacePicks = 0;
    // The position and the face are saved before the line disappears, and before the notification,
    // so its receiver can ask GetDeletedRow and GetListLimitFaces about the row.
    deletedRow = selected + 1;
    deletedRowFaces = QARListValQARISpecObject_var();
    if (const QARISpecObject_var face = CellOf(selected, kFaceColumn)) deletedRowFaces.Append(face);
    dlgTable->RemoveLine(selected);
    intersectingFace = nullptr;
    intersectingFaces = QARListValQARISpecObject_var();
    SendOrRecord(new QARPrtRemoveLimitiedFaceNotif, kRemoveRow);
  }
  if (Lines() == 0) {
    EmptySelectors();
    RowButtons(false);
  } else {
    // The fields show the last remaining row, even when nothing was selected and no row was
    // removed.
    ShowLine(Lines() - 1);
  }
}

void RemoveFacePanelLimitedFaces::Controls::ReplaceLimitedRowCB(QARCommand*, QARNotification*, void*) {
  AskForSubCommand();
  pendingAction = kNone;
  intersectingFace = nullptr;
  intersectingFaces = QARListValQARISpecObject_var();
  ClearFaceSelectors();
  // Without a single selected row there is nothing to overwrite, and later picks go the ordinary
  // way.
  if (SelectedLine() >= 0) replacePicks = 2;
  if (LimitedFaceCmd()) {
    // The flag goes up only together with the notification. When the action has to wait,
    // ReplayPendingAction raises it at the time of sending.
    rowReplacePending = true;
    SendNotification(LimitedFaceCmd(), new QARPrtEditLimitiedFaceNotif);
  } else {
    pendingAction = kEditRow;
  }
}

// Choosing a row asks for nothing to be replayed: an action recorded before stays undone.
void RemoveFacePanelLimitedFaces::Controls::SelectLimitedRowCB(QARCommand*, QARNotification*, void*) {
  // Unlike AskForSubCommand, this tells the father of the choice even while a sub-command runs.
  SendFather(new QARPrtLimitFaceSelectionNotification);
  replacePicks = 0;
  pendingAction = kNone;
  if (dlgTable) {
    const int line = SelectedLine();
    // With no line or several selected, the first one is chosen, so a table that has rows ends up
    // with one to work on.
    if (line < 0 && Lines() > 0) {
      const int first = 0;
      dlgTable->SetSelect(&first, 1, 0);
      RowButtons(true);
    } else if (line >= 0) {
      ShowLine(line);
      limitingElementSelector->SetSelect();
      faceToLimitSelector->ClearSelect();
      RowButtons(true);
    }
  } else if (limitedFaceList && limitedFaceList->GetEditor()->GetSelectCount() == 0 &&
             limitedFaceList->GetElementCount() > 0) {
    const int first = 0;
    limitedFaceList->GetEditor()->SetSelect(&first, 1, 0);
  }
  if (prt_limitingface_arrow == 0) return;
  if (auto* command = dynamic_cast<QARPrtModifyRemoveFaceCom*>(panel.GetFather())) {
    int show = 1;
    // The highlight needs the remove-face command itself; with another father this step is skipped
    // and the arrow is still drawn.
    command->HighlightSelectedLimitedFace(&show);
  }
  // Drawn last because ArrowOfSelected takes the row from the selection, which may just have been
  // set above.
  ArrowOfSelected(1);
}

void RemoveFacePanelLimitedFaces::Controls::ClearAllLimitedFaceCB(QARCommand*, QARNotification*, void*) {
  if (!table) return;
  AskForSubCommand();
  pendingAction = kNone;
  replacePicks = 0;
  ClearFaceSelectors();
  EmptySelectors();
  limitingElementSelector->SetSelect();
  // An empty table has nothing to clear, so the item goes; FillLine or the next filling offers it
  // again.
  SetTableMenu(false);
  dlgTable->ClearLine();
  RowButtons(false);
  SetControlSensitive(reverseButton, false);
  if (prt_limitingface_arrow != 0) RemoveArrow();
  // Up to here only the panel has been emptied. The limited faces of the feature are left to the
  // receiver of this notification, at once or when the action is replayed.
  SendOrRecord(new QARPrtClearAllLimitiedFaceNotif, kClearAll);
}

void RemoveFacePanelLimitedFaces::Controls::LimitedFaceCtxCB(QARCommand*, QARNotification*, void* data) {
  replacePicks = 0;
  // The items of the list layout speak to the father directly, so nothing is recorded for a replay
  // here.
  switch (CallbackNumber(data)) {
    case 1:
      ClearFaceSelectors();
      SendFather(new QARPrtCreateLimitiedFaceNotif);
      break;
    case 2:
      ClearFaceSelectors();
      SendFather(new QARPrtEditLimitiedFaceNotif);
      break;
    case 3:
      SendFather(new QARPrtRemoveLimitiedFaceNotif);
      break;
    case 4:
      SendFather(new QARPrtClearAllLimitiedFaceNotif);
      break;
    default:
      break;
  }
}
