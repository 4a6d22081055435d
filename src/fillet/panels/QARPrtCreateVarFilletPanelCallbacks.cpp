// The edge fillet panel's callbacks that call the father command: the list panels of its fields
// (bag, close, remove and replace), the highlights of the chosen limiting elements and points,
// the blend actions, the sharp-edge removal, the conic section and the variation radios.
#include <vector>

#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "notifications/QARPrtChangeFilletVariationNotification.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/features/draftfillet.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

namespace {

// The class is tested by its name at run time through IsAKindOf, so the string must match the
// command's declared class name; VariableFather finds no father otherwise.
constexpr const char* kVariableCommand = "QARPrtModifyVarFilletCommand";

// Serves check buttons and radio buttons alike. A control that the mode, context or switches left
// out is null and reads as not checked, so callers need no test of their own.
template <class Button>
bool IsChecked(const Button* button) {
  return button && button->GetState() == QARDlgCheck;
}

// The blends of the list's selected lines, or of every line.
QARListValQARISpecObject_var BlendsOf(const QARZVNUISelectorList* list, bool selectedOnly) {
  // With no list the result is empty, which OnEditBlend and OnRemoveBlend both take as nothing to
  // hand to the father.
  QARListValQARISpecObject_var blends;
  if (!list) return blends;
  QARDlgSelectorList* lines = list->GetEditor();
  std::vector<int> chosen;
  if (selectedOnly) {
    // The first resize makes room for the selected lines, GetSelect fills that room, and the
    // second resize keeps just the number it reports. With two lines selected, the vector gets two
    // places and then holds their two line numbers.
    chosen.resize(static_cast<size_t>(lines->GetSelectCount()));
    chosen.resize(static_cast<size_t>(lines->GetSelect(chosen.data(), static_cast<int>(chosen.size()))));
  } else {
    for (int line = 0; line < list->GetElementCount(); ++line) chosen.push_back(line);
  }
  for (const int line : chosen)
    if (QARISpecObject_var blend = QARISpecObject_var(list->GetElement(line + 1))) blends.Append(blend);
  return blends;
}

}  // namespace

// The father is looked up again at each call instead of being stored. The callbacks must test the
// result, because the cast gives null for a father of another class and for no father at all.
QARPrtModifyEdgeFilletCommand* QARPrtCreateVarFilletPanel::EdgeFather() const {
  return dynamic_cast<QARPrtModifyEdgeFilletCommand*>(GetFather());
}

// The point callbacks and the variation radios go through this one, so they do nothing under a
// constant-radius edge fillet command even though EdgeFather would find it.
QARPrtModifyEdgeFilletCommand* QARPrtCreateVarFilletPanel::VariableFather() const {
  QARPrtModifyEdgeFilletCommand* father = EdgeFather();
  return father && father->IsAKindOf(kVariableCommand) ? father : nullptr;
}

// Call this once the controls exist: whatever is still null at this moment is skipped, and nothing
// here comes back to it when it is built later.
void QARPrtCreateVarFilletPanel::SubscribeListPanels() {
  using Panel = QARPrtCreateVarFilletPanel;
  using Callback = void (Panel::*)(QARCommand*, QARNotification*, void*);
  // Skipping null controls here lets the calls below name controls that exist only in some modes,
  // contexts or switch settings. The sender-less blend subscriptions at the end call
  // AddAnalyseNotificationCB directly, since this test would drop them.
  auto on = [this](QARDialog* control, const char* event, Callback callback) {
    if (control) AddAnalyseNotificationCB(control, event, callback, nullptr);
  };
  // One row per list. A null bag means that opening that list's panel is not tracked, and closed
  // may hold no callback or several, all registered on the same close button event.
  struct ListCallbacks {
    QARZVNUISelectorMulti* list;
    Callback removed, replaced, bag;
    std::vector<Callback> closed;
  };
  // The objects list has two close callbacks: one forgets that its panel is open, the other tells
  // the father. The kept edges and selected features have no bag callback, so they never enter
  // openListPanels_.
  const ListCallbacks lists[] = {
      {objectsList_,
       &Panel::OnObjectsRemoved,
       &Panel::OnObjectReplaced,
       &Panel::OnListBag,
       {&Panel::OnObjectBagClosed, &Panel::OnObjectListClosed}},
      {keepList_, &Panel::OnKeepEdgesRemoved, &Panel::OnKeepEdgeReplaced, nullptr, {&Panel::OnKeepEdgeListClosed}},
      {selectedFeatures_, &Panel::OnSelectedFeaturesRemoved, &Panel::OnSelectedFeatureReplaced, nullptr, {}},
      {pointList_, &Panel::OnPointsRemoved, &Panel::OnPointReplaced, &Panel::OnListBag, {&Panel::OnPointListClosed}},
      {limitingList_,
       &Panel::OnLimitingRemove,
       &Panel::OnLimitingReplace,
       &Panel::OnLimitingBag,
       {&Panel::OnLimitingListClosed}},
  };
  // The pointers were copied into the table when it was made, so a list missing in this mode is
  // null here and its whole row is passed over.
  for (const ListCallbacks& entry : lists) {
    if (!entry.list) continue;
    on(entry.list, QARZVNUIRemoveNotification::ClassName(), entry.removed);
    on(entry.list, QARZVNUIReplaceNotification::ClassName(), entry.replaced);
    for (const Callback closed : entry.closed) on(entry.list, QARZVNUIPushCloseButtonNotification::ClassName(), closed);
    if (entry.bag) on(entry.list, QARZVNUIPushBagButtonNotification::ClassName(), entry.bag);
  }
  // The choice of a line is announced by the selector list inside the field, not by the field
  // itself, so the inner list is the sender to subscribe to.
  const char* lineChosen = QARDlgSelectorList::GetListSelectNotification();
  if (pointList_) on(pointList_->GetZVNSelectorList(), lineChosen, &Panel::OnPointListSelect);
  if (limitingList_) on(limitingList_->GetZVNSelectorList(), lineChosen, &Panel::OnLimitingListSelect);
  on(sharpEdgeCheck_, QARDlgCheckButton::GetChkBModifyNotification(), &Panel::OnSharpEdgeCheck);
  on(conicCheck_, QARDlgCheckButton::GetChkBModifyNotification(), &Panel::OnConicCheck);
  // The constant radio is not subscribed here; OnVariationTypeRadio only reads its state.
  on(variableRadio_, QARDlgRadioButton::GetRadBModifyNotification(), &Panel::OnVariationTypeRadio);
  on(piecesRadio_, QARDlgRadioButton::GetRadBModifyNotification(), &Panel::OnVariationTypeRadio);
  on(blendEditButton_, QARDlgPushButton::GetPushBActivateNotification(), &Panel::OnEditBlend);
  // The menu's blend actions arrive as notifications without a fixed sender, hence the null
  // control. They are subscribed only with the corner interface and a blend list, while the edit
  // button above works without that switch.
  if (!prt_blend_corner_ui || !blendList_) return;
  AddAnalyseNotificationCB(nullptr, QARPrtEditBlendNotification::ClassName(), &Panel::OnEditBlend, nullptr);
  AddAnalyseNotificationCB(nullptr, QARPrtRemoveBlendNotification::ClassName(), &Panel::OnRemoveBlend, nullptr);
  AddAnalyseNotificationCB(nullptr, QARPrtCreateBlendByVertexNotification::ClassName(), &Panel::OnCreateBlendByVertex,
                           nullptr);
}

void QARPrtCreateVarFilletPanel::OnPointListSelect(QARCommand*, QARNotification*, void*) { HighlightPoints(); }

void QARPrtCreateVarFilletPanel::OnLimitingListSelect(QARCommand*, QARNotification*, void*) {
  HighlightLimitingElements();
}

// There are three cases. With the panel closed, an empty list goes to the father; with it open and
// lines chosen, those elements go; with it open and nothing chosen, the father is not called and
// the highlight stays as it was.
void QARPrtCreateVarFilletPanel::HighlightLimitingElements() {
  QARPrtModifyEdgeFilletCommand* father = EdgeFather();
  if (!father) return;
  QARListValQARISpecObject_var chosen;
  if (limitingPanelOpen_) {
    if (limitingList_) chosen = limitingList_->GetSelectedFeatures();
    if (chosen.Size() == 0) return;
  }
  father->ManagePartingHighlight(chosen);
}

// Follows the same three cases as the limiting elements, but the open state is looked up in
// openListPanels_ under the point list's own pointer, and only a variable-radius command is told.
void QARPrtCreateVarFilletPanel::HighlightPoints() {
  QARPrtModifyEdgeFilletCommand* father = VariableFather();
  if (!father) return;
  QARListValQARISpecObject_var chosen;
  if (pointList_ && openListPanels_.count(pointList_)) {
    chosen = pointList_->GetSelectedFeatures();
    if (chosen.Size() == 0) return;
  }
  father->ManagePointHighlight(chosen);
}

// The bag of the objects list or of the point list: its list panel is open.
void QARPrtCreateVarFilletPanel::OnListBag(QARCommand* sender, QARNotification*, void*) {
  // The sender is the list whose bag button was pushed, and it is the key the close callbacks
  // erase and HighlightPoints looks up. Opening the same panel twice leaves one entry in the set.
  openListPanels_.insert(sender);
}
void QARPrtCreateVarFilletPanel::OnLimitingBag(QARCommand*, QARNotification*, void*) { limitingPanelOpen_ = true; }

// Runs on the same close event as OnObjectListClosed. It needs no father, so the open state is
// dropped under any command.
void QARPrtCreateVarFilletPanel::OnObjectBagClosed(QARCommand*, QARNotification*, void*) {
  openListPanels_.erase(objectsList_);
}

void QARPrtCreateVarFilletPanel::OnObjectListClosed(QARCommand*, QARNotification*, void*) {
  if (QARPrtModifyEdgeFilletCommand* father = EdgeFather()) father->CloseSelectorFilletElt();
}

// The father is told while the list still counts as open; the entry goes afterwards, and it goes
// even when the father is not a variable-radius command.
void QARPrtCreateVarFilletPanel::OnPointListClosed(QARCommand*, QARNotification*, void*) {
  if (QARPrtModifyEdgeFilletCommand* father = VariableFather()) father->CloseSelectorPoint();
  openListPanels_.erase(pointList_);
}

// The inherited close handling runs first, with limitingPanelOpen_ still true; the flag falls only
// after it.
void QARPrtCreateVarFilletPanel::OnLimitingListClosed(QARCommand* sender, QARNotification* notification, void* data) {
  OnLimitingClose(sender, notification, data);
  limitingPanelOpen_ = false;
}

void QARPrtCreateVarFilletPanel::OnKeepEdgeListClosed(QARCommand*, QARNotification*, void*) {
  if (QARPrtModifyEdgeFilletCommand* father = EdgeFather()) father->CloseSelectorKeepElt();
}

// The fields list again what the fillet holds once the command withdrew the entries.
void QARPrtCreateVarFilletPanel::OnObjectsRemoved(QARCommand*, QARNotification* notification, void*) {
  QARPrtModifyEdgeFilletCommand* father = EdgeFather();
  if (!father) return;
  father->RemoveFilletElts(RemovedBy(notification));
  SetFaceToFilletField("");
}

// The command must withdraw the edges before SetKeepEdgeList runs, or the field would be filled
// again from a fillet that still holds them. Without an edge fillet father neither step is done.
void QARPrtCreateVarFilletPanel::OnKeepEdgesRemoved(QARCommand*, QARNotification* notification, void*) {
  QARPrtModifyEdgeFilletCommand* father = EdgeFather();
  if (!father) return;
  father->RemoveKeepElts(RemovedBy(notification));
  SetKeepEdgeList();
}

// Unlike the objects and the kept edges, the field is not refilled here: the callback only passes
// the removed entries to the command.
void QARPrtCreateVarFilletPanel::OnSelectedFeaturesRemoved(QARCommand*, QARNotification* notification, void*) {
  if (QARPrtModifyEdgeFilletCommand* father = EdgeFather()) father->RemoveIntersectedFeatures(RemovedBy(notification));
}

void QARPrtCreateVarFilletPanel::OnPointsRemoved(QARCommand*, QARNotification* notification, void*) {
  if (QARPrtModifyEdgeFilletCommand* father = VariableFather()) father->RemovePoints(RemovedBy(notification));
}

// The entry to replace is the one chosen in the list; the command is called only when there is
// both a father and such an entry. The other three replace callbacks follow the same pattern.
void QARPrtCreateVarFilletPanel::OnObjectReplaced(QARCommand*, QARNotification*, void*) {
  QARPrtModifyEdgeFilletCommand* father = EdgeFather();
  if (QARISpecObject_var entry = OnlySelected(objectsList_); father && entry) father->ReplaceFilletElt(entry);
}

void QARPrtCreateVarFilletPanel::OnKeepEdgeReplaced(QARCommand*, QARNotification*, void*) {
  QARPrtModifyEdgeFilletCommand* father = EdgeFather();
  if (QARISpecObject_var entry = OnlySelected(keepList_); father && entry) father->ReplaceKeepElt(entry);
}

void QARPrtCreateVarFilletPanel::OnSelectedFeatureReplaced(QARCommand*, QARNotification*, void*) {
  QARPrtModifyEdgeFilletCommand* father = EdgeFather();
  if (QARISpecObject_var entry = OnlySelected(selectedFeatures_); father && entry)
    father->ReplaceIntersectedFeature(entry);
}

void QARPrtCreateVarFilletPanel::OnPointReplaced(QARCommand*, QARNotification*, void*) {
  QARPrtModifyEdgeFilletCommand* father = VariableFather();
  if (QARISpecObject_var entry = OnlySelected(pointList_); father && entry) father->ReplacePoint(entry);
}

void QARPrtCreateVarFilletPanel::OnEditBlend(QARCommand*, QARNotification*, void*) {
  QARPrtModifyEdgeFilletCommand* father = EdgeFather();
  if (!father) return;
  QARListValQARISpecObject_var blends = BlendsOf(blendList_, true);
  // With nothing selected, the whole list is edited, but only under prt_create_by_vertex, the
  // switch that also builds the edit button. With three blends and no line chosen, all three go to
  // EditBlend; with one line chosen, just that one.
  if (blends.Size() == 0 && prt_create_by_vertex) blends = BlendsOf(blendList_, false);
  if (blends.Size() > 0) father->EditBlend(blends);
}

// Only selected lines are removed, with no fallback to the whole list as in OnEditBlend. The
// list's menu is brought up to date even when nothing was removed.
void QARPrtCreateVarFilletPanel::OnRemoveBlend(QARCommand*, QARNotification*, void*) {
  const QARListValQARISpecObject_var blends = BlendsOf(blendList_, true);
  if (QARPrtModifyEdgeFilletCommand* father = EdgeFather(); father && blends.Size() > 0)
    father->RemoveBlendSpec(blends);
  UpdateBlendList();
}

void QARPrtCreateVarFilletPanel::OnCreateBlendByVertex(QARCommand*, QARNotification*, void*) {
  if (QARPrtModifyEdgeFilletCommand* father = EdgeFather()) father->CreateBlendFromVertex();
}

bool QARPrtCreateVarFilletPanel::GetConicMode() { return IsChecked(conicCheck_); }

void QARPrtCreateVarFilletPanel::OnSharpEdgeCheck(QARCommand*, QARNotification*, void*) {
  if (!sharpEdgeCheck_) return;
  // The father gets to upgrade an old fillet before the removal mode is written to it further
  // down.
  if (QARPrtModifyEdgeFilletCommand* father = EdgeFather()) father->UpgradeOldFillet(GetContextType());
  const int removal = IsChecked(sharpEdgeCheck_) ? 1 : 0;
  // Kept edges stay available unless sharp edges are removed, and prt_force_Sharp_removal keeps
  // them available even then. Checked with the switch at 0 gives removal 1 and keepEdges false, so
  // the frame and list are disabled; with the switch at 1 they stay enabled.
  const bool keepEdges = removal == 0 || prt_force_Sharp_removal != 0;
  SetControlSensitive(keepFrame_, keepEdges);
  SetControlSensitive(keepList_, keepEdges);
  // Checking the box clears the field's selection whatever the switch says; only the sensitivity
  // above depends on it.
  if (removal) ClearKeepEdgeSelection();
  _Send(new QARPrtInternalSharpEdgeNotification());
  if (QARIPrtEdgeFillet_var prt = QARIPrtEdgeFillet_var(fillet_)) prt->SetSharpEdgeRemovalMode(removal);
  ManagePREVIEWSensitivity(1);
}

void QARPrtCreateVarFilletPanel::OnConicCheck(QARCommand*, QARNotification*, void*) {
  bool conic = GetConicMode();
  QARIEdgeFillet_var edge(fillet_);
  // The question is put only when the box has just been checked and the fillet is not yet
  // implicit. Unchecking, or checking on an implicit fillet, goes straight to storing the mode.
  if (conic && edge && edge->GetImplicitMode() == 0) {
    constexpr int kYes = QARDlgYesAnswer;
    if (ManageErrorYesNoPanel("Implicit cliff edge", "QARPrtCreateVarFilletPanel", "ImplicitMode") == kYes) {
      // An edge fillet command receives the answer through SetAnsweredMode; under another father
      // the mode is written directly to the fillet.
      if (QARPrtModifyEdgeFilletCommand* father = EdgeFather())
        father->SetAnsweredMode(QARPrtModifyEdgeFilletCommand::Answered::Implicit, 1);
      else
        edge->SetImplicitMode(1);
    } else {
      // A refusal takes the check back and also resets the local flag, so the lines below store
      // mode 0 and disable the conic editor.
      conicCheck_->SetState(QARDlgUncheck, 0);
      conic = false;
    }
  }
  if (QARIPrtEdgeFillet_var prt = QARIPrtEdgeFillet_var(fillet_)) prt->SetConicMode(conic ? 1 : 0);
  SetControlSensitive(conicEditor_, conic);
  ManagePREVIEWSensitivity(1);
  _Send(new QARPrtConicNotification());
}

// The variation radios tell a variable-radius command which variation the user chose, unless the
// constant radio still holds the choice.
void QARPrtCreateVarFilletPanel::OnVariationTypeRadio(QARCommand*, QARNotification*, void*) {
  // Both the variable and the pieces radio report here, and a change of either can come while the
  // constant radio is still checked; nothing is sent then.
  if (!VariableFather() || IsChecked(constantRadio_)) return;
  // Pieces gives 2 and otherwise the type is 1. Where the pieces radio was not built it reads as
  // unchecked, so the result is 1.
  const int type = IsChecked(piecesRadio_) ? 2 : 1;
  _Send(new QARPrtChangeFilletVariationNotification(type));
  // A selected parting element is dropped once the variation type has been sent. The object
  // notification follows only if there was something to clear.
  if (!parting_ || !parting_->IsSelected()) return;
  ClearSelection(parting_);
  _Send(new QARPrtObjectNotification());
}
