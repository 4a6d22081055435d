// The hole's bottom handle: its placement, its drag and the events it follows.
#include "hole/QARPrtHoleBottomAgent.h"

#include <cmath>
#include <cstdint>

#include "framework/agents/ContextualMenuOf.h"
#include "hole/HoleMenuChoice.h"
#include "hole/HolePositionPoint.h"
#include "library/VelmorUIFramework.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dlgmenus.h"
#include "qar/settings.h"
#include "threading/DepthHandle.h"

// Keeps a handle at a hole's depth, and turns drags into depth values and menu choices into limit
// or bottom changes. SetHole takes the hole and its limit together; SetVisibility(1, ...) starts
// following their events, and hiding stops it. A drag runs StartDrag, DragStep for each move, then
// EndMove, whichever of the two callback families (manipulate or drag) delivers it. Both
// directions go through CounterOffset: placing subtracts it and dragging adds it back, so the two
// must change together. The context menu keeps its callbacks until it is cleared.
QAR_IMPLEMENT_CLASS(QARPrtHoleBottomAgent, QARAuiTranslator, TypeOfClass_Implementation, "QARNull", kVelmorUIFramework)

namespace {
constexpr const char* kHoleBottomAgentCatalog = "QARPrtHoleBottomAgent";
}  // namespace

QARPrtHoleBottomAgent::QARPrtHoleBottomAgent(QARCommand* father) : QARAuiTranslator("BottomAgent", 1.0, father) {
  SetUpDepthHandle(*this);
}

QARPrtHoleBottomAgent::~QARPrtHoleBottomAgent() {
  // The callbacks capture this and would otherwise outlive the agent.
  callbacks_.RemoveAll();
  ClearContextMenu();
}

void QARPrtHoleBottomAgent::SetHole(QARINewHole* hole) {
  callbacks_.RemoveAll();
  hole_ = QARINewHole_var(hole);
  // The limit is read once here and kept, so hole_ and limit_ always belong to the same hole;
  // without a hole both are null.
  limit_ = QARIHoleLimit_var(hole ? hole->GetLimit() : QARISpecObject_var());
  if (hole_) RefreshFromHole();
}

void QARPrtHoleBottomAgent::SetVisibility(int visible, int refresh) {
  if (visible == 1) {
    SetLabel(QARMsgCatalog::BuildMessage(kHoleBottomAgentCatalog, new_manip_3d ? "LimitName" : "Name", nullptr, 0, ""));
    // Following starts only when the handle is shown: a hole set while it is visible is placed at
    // once but not followed until the next showing.
    SubscribeToHole();
  } else {
    callbacks_.RemoveAll();
  }
  QARAuiTranslator::SetVisibility(visible, refresh);
}

// The handle stands where the hole's depth and position put it: it follows both values, and the
// position point too, which moves without the hole publishing it.
void QARPrtHoleBottomAgent::SubscribeToHole() {
  // Both the hole and its limit are needed; with either one absent, nothing is followed.
  if (!QARISpecObject_var(hole_) || !limit_) return;
  auto refresh = [this] { RefreshFromHole(); };
  callbacks_.Add(kHoleCB, hole_.get(), QARPrtModifyAfterNotification::ClassName(), refresh);
  callbacks_.Add(kLimitCB, limit_.get(), QARPrtModifyAfterNotification::ClassName(), refresh);
  callbacks_.Add(kLengthCB, limit_->GetLength().get(), nullptr, refresh);
  callbacks_.Add(kPointCB, HolePositionPoint(hole_.get()).get(), nullptr, refresh);
}

double QARPrtHoleBottomAgent::CounterOffset() const {
  // Only anchor mode 1 shifts the handle; in any other mode its distance is the full depth.
  if (!hole_ || hole_->GetAnchorMode() != 1) return 0.0;
  QARIQvoParm_var depth;
  if (QARICounterBoredHole_var bored{hole_.get()}) depth = bored->GetDepth();
  // Tested second, so a hole that offers both interfaces uses the counterdrilled depth. A type
  // with neither leaves the depth null and the offset 0.
  if (QARICounterDrilledHole_var drilled{hole_.get()}) depth = drilled->GetDepth();
  return depth ? depth->GetRealValue() : 0.0;
}

void QARPrtHoleBottomAgent::PlaceOnHole() {
  if (!hole_) {
    // The base method is called directly, which hides the handle without passing through this
    // class's own SetVisibility and its subscriptions.
    QARAuiTranslator::SetVisibility(0, 0);
    return;
  }
  QARMathPoint origin;
  QARMathVector direction;
  hole_->GetOrigin(origin, direction);
  SetOrigin(origin);
  SetTranslationDirection(QARMathDirection(direction));
  // With a limit length of 30 and a counter depth of 5 in anchor mode 1, the handle stands at 25
  // from the origin.
  SetAbsDistance(limit_ ? limit_->GetLengthValue() - CounterOffset() : 0.0);
}

void QARPrtHoleBottomAgent::RefreshFromHole() {
  PlaceOnHole();
  // Limit type 0 is the dimension, the one kind whose length a drag may write; any other limit
  // sets the depth by itself.
  if (limit_ && limit_->GetLimitType() != 0)
    Freeze(0);
  else
    UnFreeze(0);
  RefreshRep();
}

void QARPrtHoleBottomAgent::StartDrag() {
  if (!limit_) return;
  // Despite its name, this flag says that the drag may write the depth: it is set before anything
  // has moved, and EndMove clears it.
  depthChanged_ = limit_->GetLimitType() == 0 ? 1 : 0;
  lastDepth_ = limit_->GetLengthValue();
  QARIQvoParm_var length = limit_->GetLength();
  if (!length || length->IsReadOnly() == QARQvo::True) return;
  // The drag moves in the step of the depth parameter's own manipulator, when it has one.
  if (QARIParmManipulator_var range = length->GetManipulator()) SetStep(range->GetStep());
}

// The handle stands at the depth less the counter offset: the depth written adds it back, so that a
// drag continues from where the hole is instead of jumping by the counter's depth.
void QARPrtHoleBottomAgent::DragStep() {
  QARIQvoParm_var length = limit_ ? limit_->GetLength() : QARIQvoParm_var();
  if (!length || length->IsReadOnly() == QARQvo::True) return;
  if (depthChanged_) {
    const double depth = GetDistance() + CounterOffset();
    // Writes only a depth that differs from the last one written, so a move that leaves the
    // distance alone causes no update. With a counter offset of 5, dragging from 25 to 27 writes
    // 32.
    if (std::abs(lastDepth_ - depth) > 0) {
      lastDepth_ = depth;
      // The depth's own change event asks the command for the preview: one update per step.
      length->Valuate(depth);
    }
  }
  // Puts the handle back where the hole says it is; when the limit is not a dimension nothing was
  // written, so this undoes the move.
  PlaceOnHole();
}

void QARPrtHoleBottomAgent::EndMove() {
  Prehighlight(0, 0);
  // The event goes out at the end of any drag on a dimension limit, even if the depth did not
  // change.
  if (depthChanged_ && hole_) {
    QARHandle<QARPrtModifyManipNotification> event =
        QARHandle<QARPrtModifyManipNotification>::Adopt(new QARPrtModifyManipNotification(hole_.get()));
    if (QARIModelEvents_var events{hole_.get()}) events->Dispatch(event.get());
  }
  depthChanged_ = 0;
}

void QARPrtHoleBottomAgent::BeginManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  StartDrag();
  QARAuiTranslator::BeginManipulateCB(cmd, notification, data);
}

void QARPrtHoleBottomAgent::ManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  DragStep();
  QARAuiTranslator::ManipulateCB(cmd, notification, data);
}

void QARPrtHoleBottomAgent::EndManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  EndMove();
  QARAuiTranslator::EndManipulateCB(cmd, notification, data);
}

void QARPrtHoleBottomAgent::BeginDragCB(QARCommand* cmd, QARNotification* notification, void* data) {
  StartDrag();
  QARAuiTranslator::BeginDragCB(cmd, notification, data);
}

void QARPrtHoleBottomAgent::TranslateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  DragStep();
  QARAuiTranslator::TranslateCB(cmd, notification, data);
}

void QARPrtHoleBottomAgent::EndDragCB(QARCommand* cmd, QARNotification* notification, void* data) {
  EndMove();
  QARAuiTranslator::EndDragCB(cmd, notification, data);
}

// ---------------------------------------------------------------------------------------------
// The contextual menu
// ---------------------------------------------------------------------------------------------
namespace {

struct MenuItem {
  const char* name;
  const char* title;
  // For the limit items this is the limit type number, for the bottom items the bottom type. It is
  // compared with the hole's present value and also travels as the callback's data.
  int data;
};
constexpr MenuItem kLimitItems[] = {
    {"CtxDim", "ItmDim", 0},     {"CtxNext", "ItmNext", 5}, {"CtxLast", "ItmLast", 2},
    {"CtxPlane", "ItmPlane", 3}, {"CtxSurf", "ItmSurf", 4},
};
constexpr MenuItem kBottomItems[] = {
    {"CtxFlatBtm", "ItmFlatBtm", PrtHoleFlat},
    {"CtxVBottom", "ItmVBottom", PrtHoleVBottom},
    {"CtxTrimmed", "ItmTrimmed", PrtHoleTrimmed},
};

using hole_menu::ChoiceData;
using hole_menu::ChoiceOf;

}  // namespace

void QARPrtHoleBottomAgent::ContextCB(QARCommand*, QARNotification* notification, void*) {
  BuildContextMenu(ContextualMenuOf(notification));
}

void QARPrtHoleBottomAgent::RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  // A right click takes the menu from the viewer, where ContextCB takes it from the notification;
  // both fill it in the same way.
  BuildContextMenu(GetViewerContextualMenu());
  QARAuiTranslator::RightClickCB(cmd, notification, data);
}

void QARPrtHoleBottomAgent::EndContextCB(QARCommand*, QARNotification*, void*) { ClearContextMenu(); }

void QARPrtHoleBottomAgent::EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  ClearContextMenu();
  QARAuiTranslator::EndRightClickCB(cmd, notification, data);
}

void QARPrtHoleBottomAgent::BuildContextMenu(QARDlgContextualMenu* menu) {
  if (!menu) return;
  Prehighlight(0, 0);
  auto title = [](const char* key) {
    return QARMsgCatalog::BuildMessage(kHoleBottomAgentCatalog, key, nullptr, 0, "");
  };
  // Without a limit, -1 matches no entry, so no limit item is checked and every bottom item shown
  // is disabled.
  const int kind = limit_ ? limit_->GetLimitType() : -1;
  int slot = 0;
  auto radio = [&](const MenuItem& entry, bool checked, bool sensitive, QARNotificationMethod method) {
    auto* item = new QARDlgRadioItem(menu, entry.name);
    item->SetTitle(title(entry.title));
    item->SetFather(this);
    item->SetState(checked ? QARDlgCheck : QARDlgUncheck);
    if (!sensitive) item->SetSensitivity(QARDlgDisable);
    // The checked item and the disabled ones get no callback, so slots fill without gaps. The
    // eight slots cover the five limit items and three bottom items even if none is checked.
    if (!checked && sensitive && slot < kMenuItems)
      menuCallbacks_[slot++] = AddAnalyseNotificationCB(item, QARDlgRadioItem::GetRadItemModifyNotification(), method,
                                                        ChoiceData(entry.data));
  };
  // The hole's limit list may leave up to next and up to last out.
  const bool nextAndLast = !hole_ || hole_->GetLimitListMode() != 5;
  for (const MenuItem& entry : kLimitItems) {
    if (!nextAndLast && (entry.data == 5 || entry.data == 2)) continue;
    radio(entry, kind == entry.data, true, static_cast<QARNotificationMethod>(&QARPrtHoleBottomAgent::OnLimitKindItem));
  }
  new QARDlgSeparator(menu, "CtxSptr2");
  const int bottom = hole_ ? hole_->GetBottomType() : -1;
  // A choice of bottom is offered for a dimension (0), up to plane (3) and up to surface (4); next
  // and last leave the items disabled.
  const bool bottomChoice = kind == 0 || kind == 3 || kind == 4;
  for (const MenuItem& entry : kBottomItems) {
    // A trimmed bottom needs a plane or surface to be trimmed by, so a dimension limit drops the
    // item altogether, while next and last show it greyed.
    if (entry.data == PrtHoleTrimmed && kind == 0) continue;
    const bool sensitive = entry.data == PrtHoleTrimmed ? (kind == 3 || kind == 4) : bottomChoice;
    radio(entry, bottom == entry.data, sensitive,
          static_cast<QARNotificationMethod>(&QARPrtHoleBottomAgent::OnBottomTypeItem));
  }
}

void QARPrtHoleBottomAgent::ClearContextMenu() {
  // The destructor runs this too, so it must also work when no menu was built.
  Prehighlight(0, 0);
  RefreshRep();
  RemoveMenuItemCallbacks(*this, menuCallbacks_);
}

// The up to plane and up to surface kinds go by the "surface" and "skin" notifications, which the
// definition command turns into the wait for their element.
void QARPrtHoleBottomAgent::OnLimitKindItem(QARCommand*, QARNotification*, void* data) {
  switch (ChoiceOf(data)) {
    case 0:
      SendAndDelete(new QARPrtEndDimNotification);
      break;
    // The menu's own item carries 5; 1 leads to the same notification.
    case 1:
    case 5:
      SendAndDelete(new QARPrtEndNextNotification);
      break;
    case 2:
      SendAndDelete(new QARPrtEndLastNotification);
      break;
    case 3:
      SendAndDelete(new QARPrtEndSurfNotification);
      break;
    case 4:
      SendAndDelete(new QARPrtEndSkinNotification);
      break;
    default:
      break;
  }
}

void QARPrtHoleBottomAgent::OnBottomTypeItem(QARCommand*, QARNotification*, void* data) {
  if (!hole_) return;
  // The type is written on the hole directly, unlike the limit kinds, which are only announced;
  // the preview is then requested.
  hole_->SetBottomType(ChoiceOf(data));
  SendAndDelete(new QARPrtPreviewNotification);
}
