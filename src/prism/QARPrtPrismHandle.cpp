// The limit handles of pads and pockets: where they stand, what a drag writes, their contextual
// menu and the model events that keep them in place.
#include "prism/QARPrtPrismHandle.h"

#include <cmath>

#include "framework/agents/ContextualMenuOf.h"
#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/panels/StyleManagerOf.h"
#include "framework/sketchbased/ProfileGeometry.h"
#include "framework/sketchbased/QARPrtStyleSketchBasedManager.h"
#include "framework/sketchbased/UnitDirection.h"
#include "notifications/QARPrtNotifications.h"
#include "prism/QARIPrtPrismAuto.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "qar/catalogs.h"
#include "qar/dlgmenus.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/knowledge.h"
#include "qar/settings.h"

namespace {

constexpr const char* kPrismHandleCatalog = "QARPrtPrismHandle";

// The limit-kind items in kind order (0 to 4), with the handler each calls.
struct KindItem {
  // Serves both as the item's name in the menu and as the catalog key of its title.
  const char* name;
  void (QARPrtPrismHandle::*handler)(QARCommand*, QARNotification*, void*);
};
// One number t picks the row here, is compared with the limit's kind and offsets kItemDim for the
// callback slot. Moving a row alone would put a title and a handler on the wrong kind.
constexpr KindItem kKindItems[] = {{"ItemDim", &QARPrtPrismHandle::OnItemDim},
                                   {"ItemNext", &QARPrtPrismHandle::OnItemNext},
                                   {"ItemLast", &QARPrtPrismHandle::OnItemLast},
                                   {"ItemPlane", &QARPrtPrismHandle::OnItemPlane},
                                   {"ItemSurf", &QARPrtPrismHandle::OnItemSurf}};

}  // namespace

// limitIndex must be 1 or 2. Tests here compare with 1 and take anything else as the second limit,
// while the prism receives the number as it stands. The handle has no position or label until
// SetPrism and then Initialize are called.
QARPrtPrismHandle::QARPrtPrismHandle(int limitIndex, const QARString& agentName, QARCommand* father)
    : QARAuiTranslator(agentName.str().c_str(), 1.0, father), limitIndex_(limitIndex) {
  // Initialize reads the same setting to choose the label keys.
  if (!new_manip_3d) Disable3D();
  SetRulersVisibility(1);
  SetRulersDeltaMode(0);
  SetRulerSnapMode(1);
}

// The model callbacks capture this handle, so they must be gone before its members are destroyed.
QARPrtPrismHandle::~QARPrtPrismHandle() {
  ManageCallbacks(0);
  RemoveMenuCallbacks();
}

// A null prism ends the subscriptions before the old prism is let go. Another prism is only stored
// here: the limit, the label and the subscriptions are read from it in Initialize, which must
// therefore follow.
void QARPrtPrismHandle::SetPrism(QARIPrism_var prism) {
  if (!prism) ManageCallbacks(0);
  prism_ = prism;
  geometry_.SetPrism(prism);
}

// ---------------------------------------------------------------------------------------------
// Placement
// ---------------------------------------------------------------------------------------------
void QARPrtPrismHandle::Initialize() {
  if (!prism_) return;
  const bool first = limitIndex_ == 1;
  // Read before anything else because ComputePosition, ManageCallbacks and UpdateFreezeState all
  // work from limit_.
  limit_ = QARIPrtLimit_var(first ? prism_->GetFirstLimit() : prism_->GetSecondLimit());
  const char* key = first ? (new_manip_3d ? "Limit1" : "Lim1") : (new_manip_3d ? "Limit2" : "Lim2");
  // The second limit is measured against the prism's direction. With direction (0,0,1) and a
  // length of 20 on both sides, the first handle slides 20 along (0,0,1) and the second 20 along
  // (0,0,-1), so neither length needs a minus sign.
  sign_ = first ? 1 : -1;
  SetAnchorPoint(first ? 3 : 5);
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(first ? 0 : 1, 0);
  label_ = QARMsgCatalog::BuildMessage(kPrismHandleCatalog, key, nullptr, 0, "");
  SetLabel(label_);
  ComputePosition();
  ManageCallbacks(1);
  UpdateFreezeState();
}

void QARPrtPrismHandle::Refresh() {
  ComputePosition();
  RefreshRep();
}

// Places the handle in one of two ways. A limit given by a length keeps its origin on the
// profile's reference point and carries the length as a distance; the other kinds move the origin
// itself. Without a limit only the direction is set.
void QARPrtPrismHandle::ComputePosition() {
  if (!prism_) return;
  // With no profile or no valid direction there is nothing to stand on, so the handle is hidden
  // and its last position is left as it was.
  if (geometry_.IsProfileEmpty() || !geometry_.IsDirectionValid()) {
    SetVisibility(0, 0);
    return;
  }
  const QARMathVector& d = geometry_.GetDirection();
  const QARMathPoint& origin = geometry_.GetReferencePoint();

  // The origin an up-to limit stands at when nothing better places it.
  auto offsetOrigin = [&] {
    if (limit_) SetOrigin(origin + limit_->GetLengthValue() * d);
  };
  try {
    // Set ahead of the distance below, which is counted along this direction.
    SetTranslationDirection(UnitDirection(sign_ * d));
    if (limit_) {
      switch (limit_->GetLimitType()) {
        // Both calls are needed: the origin may still be where an earlier up-to kind put it, and
        // the distance counts from there.
        case PrtLimitDimension:
          SetOrigin(origin);
          SetAbsDistance(limit_->GetLengthValue());
          break;
        case PrtLimitUpToNext:
        case PrtLimitUpToLast:
        case PrtLimitUpToNextPocket:
          offsetOrigin();
          break;
        case PrtLimitUpToPlane:
        case PrtLimitUpToSurface: {
          QARMathPoint point;
          // When the limiting element yields no point, the limit's length value places the handle
          // instead.
          if (GetLimitingElementPoint(limit_->GetLimitingElement(), point))
            SetOrigin(point);
          else
            offsetOrigin();
          break;
        }
        // A kind not listed above keeps the origin already set.
        default:
          break;
      }
    }
  } catch (QARError* error) {
    error->Flush();
    offsetOrigin();
  }
  // Also reached after a caught error. It brings back a handle hidden by an earlier call once the
  // profile and the direction are good again.
  SetVisibility(1, 0);
}

// Runs at initialization and again whenever the length's state dispatcher fires. A limit without a
// length parameter keeps its present state.
void QARPrtPrismHandle::UpdateFreezeState() {
  QARIQvoParm_var length = limit_ ? limit_->GetLength() : QARIQvoParm_var();
  if (!length) return;
  if (length->IsReadOnly() == QARQvo::True)
    Freeze(0);
  else
    UnFreeze(0);
  RefreshRep();
}

// ---------------------------------------------------------------------------------------------
// Drags: updates are suspended while the user drags, so that one update and one journal entry
// come at the end.
// ---------------------------------------------------------------------------------------------
void QARPrtPrismHandle::BeginManipulation() {
  // Paired with the release in EndManipulation.
  HoldCurrentUpdates<QARPrtModifyPrismCom>();
  // Cleared at each start, so that a press and release without a new length leaves no journal
  // entry.
  lengthChanged_ = 0;
}

// Writes the dragged distance to the prism at each move. Limits not given by a length and
// read-only lengths are left alone.
void QARPrtPrismHandle::UpdateLength() {
  if (!prism_ || !limit_ || limit_->GetLimitType() != PrtLimitDimension) return;
  QARIQvoParm_var length = limit_->GetLength();
  if (!length || length->IsReadOnly() == QARQvo::True) return;
  UpdatePosition();
  QARIParmManipulator_var range = length->GetManipulator();
  // Without a manipulator the step is 0, and any change at all then passes the test below.
  const double step = range ? range->GetStep() : 0.0;
  SetStep(step);
  const double rulerStep = GetRulerStep();
  lastDistance_ = GetDistance();
  const double change = std::abs(lastDistance_ - limit_->GetLengthValue());
  // With no ruler step, a change smaller than the parameter's step is ignored. For a step of 5 and
  // a length of 20, a distance of 23 writes nothing and 25 is written. With a ruler step, any
  // non-zero change is written.
  if (change > 0.0 && (rulerStep > 0.0 || step <= change)) {
    prism_->SetLength(limitIndex_, lastDistance_);
    lengthChanged_ = 1;
  }
}

void QARPrtPrismHandle::EndManipulation() {
  Prehighlight(0, 0);
  // Puts the handle back on the length the model holds: with a length of 20 and a step of 5, a
  // release at 23 returns it to 20.
  ComputePosition();
  RefreshRep();
  ReleaseCurrentUpdates<QARPrtModifyPrismCom>(lengthChanged_ == 1);
  if (lengthChanged_ != 1) return;
  // A prism that does not offer this interface is simply not journaled.
  if (QARIPrtPrismAuto_var journal{prism_}) {
    if (limitIndex_ == 1)
      journal->JournalFirstLimitLength();
    else
      journal->JournalSecondLimitLength();
  }
}

// Manipulations and drags arrive through separate callbacks but share the same three steps: hold,
// write, release. Each override does its step before calling the base class, so the base handler
// runs with the model already up to date.
void QARPrtPrismHandle::BeginManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  BeginManipulation();
  QARAuiTranslator::BeginManipulateCB(cmd, notification, data);
}

void QARPrtPrismHandle::BeginDragCB(QARCommand* cmd, QARNotification* notification, void* data) {
  BeginManipulation();
  QARAuiTranslator::BeginDragCB(cmd, notification, data);
}

void QARPrtPrismHandle::ManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  UpdateLength();
  QARAuiTranslator::ManipulateCB(cmd, notification, data);
}

void QARPrtPrismHandle::TranslateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  UpdateLength();
  QARAuiTranslator::TranslateCB(cmd, notification, data);
}

void QARPrtPrismHandle::EndManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  EndManipulation();
  QARAuiTranslator::EndManipulateCB(cmd, notification, data);
}

void QARPrtPrismHandle::EndDragCB(QARCommand* cmd, QARNotification* notification, void* data) {
  EndManipulation();
  QARAuiTranslator::EndDragCB(cmd, notification, data);
}

// ---------------------------------------------------------------------------------------------
// The contextual menu
// ---------------------------------------------------------------------------------------------
void QARPrtPrismHandle::ContextCB(QARCommand*, QARNotification* notification, void*) {
  MenuSteps().Context(notification);
}

void QARPrtPrismHandle::RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  MenuSteps().RightClick(cmd, notification, data);
}

void QARPrtPrismHandle::EndContextCB(QARCommand*, QARNotification*, void*) { MenuSteps().EndContext(); }

void QARPrtPrismHandle::EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  MenuSteps().EndRightClick(cmd, notification, data);
}

// Made anew for each event, so nothing can be kept in it between opening and closing the menu; the
// callbacks to remove are kept in menuCallbacks_.
HandleMenuSteps<QARPrtPrismHandle, QARAuiTranslator> QARPrtPrismHandle::MenuSteps() {
  return {*this, &QARPrtPrismHandle::BuildContextualMenu, &QARPrtPrismHandle::RemoveMenuCallbacks};
}

void QARPrtPrismHandle::BuildContextualMenu(QARDlgContextualMenu* menu) {
  if (!menu) return;
  // -1 matches no kind, so without a limit no radio item is checked.
  const int kind = limit_ ? limit_->GetLimitType() : -1;
  auto* style = StyleManagerOf<QARPrtStyleSketchBasedManager>(CurrentDefinitionCommand<QARPrtModifyPrismCom>());
  auto title = [](const char* key) { return QARMsgCatalog::BuildMessage(kPrismHandleCatalog, key, nullptr, 0, ""); };
  if (style) {
    // Finds the first combo position without a kind. If positions 0 to 2 have one and 3 gives a
    // negative answer, allowed is 3. Only 0 matters below: it means the style offers no kind for
    // this limit, and no kind item is added.
    int allowed = 5;
    for (int p = 0; p < 5; ++p)
      if (style->GetLimitTypeFromComboIndex(limitIndex_, p) < 0) {
        allowed = p;
        break;
      }
    if (limitTypeLocked_ == 0 && allowed > 0) {
      for (int t = 0; t < 5; ++t) {
        // Kinds the style does not offer get no item. Items follow the kind order, not the combo
        // order.
        if (style->GetComboIndexFromLimitType(limitIndex_, t) < 0) continue;
        auto* item = new QARDlgRadioItem(menu, kKindItems[t].name);
        item->SetTitle(title(kKindItems[t].name));
        // A pocket's up-to-next limit is stored as a kind of its own that has no row in the table,
        // so it shows as "ItemNext".
        const bool checked = kind == t || (t == PrtLimitUpToNext && kind == PrtLimitUpToNextPocket);
        item->SetState(checked ? QARDlgCheck : QARDlgUncheck);
        item->SetFather(this);
        // Kept by slot so that RemoveMenuCallbacks can undo it when the menu is done.
        menuCallbacks_[kItemDim + t] = AddAnalyseNotificationCB(item, QARDlgRadioItem::GetRadItemModifyNotification(),
                                                                kKindItems[t].handler, nullptr);
      }
    }
  }
  // Only these two kinds rest on a chosen element. Neither the style nor the lock on kinds matters
  // for this item.
  if (kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface) {
    auto* item = new QARDlgPushItem(menu, "ItemSel");
    item->SetTitle(title("ItemSel"));
    item->SetFather(this);
    menuCallbacks_[kItemSel] = AddAnalyseNotificationCB(item, QARDlgPushItem::GetMenuIActivateNotification(),
                                                        &QARPrtPrismHandle::OnItemSel, nullptr);
  }
  // The test is on limit 1 even in the second limit's menu.
  if (limitTypeLocked_ == 0 && prism_ && prism_->GetLimitType(1) == PrtLimitDimension) {
    auto* item = new QARDlgCheckItem(menu, "ItemSym");
    item->SetTitle(title("ItemSym"));
    item->SetState(prism_->IsSymmetric() ? QARDlgCheck : QARDlgUncheck);
    item->SetFather(this);
    menuCallbacks_[kItemSym] = AddAnalyseNotificationCB(item, QARDlgCheckItem::GetChkItemModifyNotification(),
                                                        &QARPrtPrismHandle::OnItemSym, nullptr);
  }
}

void QARPrtPrismHandle::RemoveMenuCallbacks() {
  Prehighlight(0, 0);
  RefreshRep();
  RemoveMenuItemCallbacks(*this, menuCallbacks_);
}

// Common end of the five kind items. The kind goes to the prism first, then the notification is
// sent and the definition command is told, so both find the new kind in the model.
void QARPrtPrismHandle::OnLimitKind(QARCommand* sender, int kind) {
  if (!prism_) return;
  // Choosing a radio item also unchecks the one checked before: only the item being checked acts.
  if (auto* radio = dynamic_cast<QARDlgRadioItem*>(sender); radio && radio->GetState() == QARDlgUncheck) return;
  // From here on the pocket's own kind is used, in the model as well as for the command; the
  // notification sent is the same for both.
  if (kind == PrtLimitUpToNext && QARIPocket_var(prism_)) kind = PrtLimitUpToNextPocket;
  prism_->SetLimitType(limitIndex_, kind);
  const bool first = limitIndex_ == 1;
  QARNotification* notification = nullptr;
  switch (kind) {
    case PrtLimitDimension:
      notification =
          first ? static_cast<QARNotification*>(new QARPrtEndDimNotification) : new QARPrtStartDimNotification;
      break;
    case PrtLimitUpToNext:
    case PrtLimitUpToNextPocket:
      notification =
          first ? static_cast<QARNotification*>(new QARPrtEndNextNotification) : new QARPrtStartNextNotification;
      break;
    case PrtLimitUpToLast:
      notification =
          first ? static_cast<QARNotification*>(new QARPrtEndLastNotification) : new QARPrtStartLastNotification;
      break;
    case PrtLimitUpToPlane:
      notification =
          first ? static_cast<QARNotification*>(new QARPrtEndPlaneNotification) : new QARPrtStartPlaneNotification;
      break;
    // Up to surface comes here.
    default:
      notification =
          first ? static_cast<QARNotification*>(new QARPrtEndSurfNotification) : new QARPrtStartSurfNotification;
      break;
  }
  SendAndDelete(notification);
  auto* command = CurrentDefinitionCommand<QARPrtModifyPrismCom>();
  // Without a definition command the new kind stays in the model, but no shape update is asked
  // for.
  if (!command) return;
  // Up to plane and up to surface wait for their element before the shape can follow.
  if (kind != PrtLimitUpToPlane && kind != PrtLimitUpToSurface) command->UpdateShape(1, 1);
  command->UpdateVidLimitAfterCtxMenu(limitIndex_, kind);
}

void QARPrtPrismHandle::OnItemDim(QARCommand* sender, QARNotification*, void*) {
  OnLimitKind(sender, PrtLimitDimension);
}
void QARPrtPrismHandle::OnItemNext(QARCommand* sender, QARNotification*, void*) {
  OnLimitKind(sender, PrtLimitUpToNext);
}
void QARPrtPrismHandle::OnItemLast(QARCommand* sender, QARNotification*, void*) {
  OnLimitKind(sender, PrtLimitUpToLast);
}
void QARPrtPrismHandle::OnItemPlane(QARCommand* sender, QARNotification*, void*) {
  OnLimitKind(sender, PrtLimitUpToPlane);
}
void QARPrtPrismHandle::OnItemSurf(QARCommand* sender, QARNotification*, void*) {
  OnLimitKind(sender, PrtLimitUpToSurface);
}

// Changes nothing in the prism; it only announces that an element is to be selected for this
// limit.
void QARPrtPrismHandle::OnItemSel(QARCommand*, QARNotification*, void*) {
  if (limitIndex_ == 1)
    SendAndDelete(new QARPrtEndSelNotification);
  else
    SendAndDelete(new QARPrtStartSelNotification);
}

void QARPrtPrismHandle::OnItemSym(QARCommand*, QARNotification*, void*) {
  if (!prism_) return;
  // The new value is the opposite of what the model holds; the item's own check state is not read.
  const int symmetric = prism_->IsSymmetric() ? 0 : 1;
  prism_->SetSymmetric(symmetric);
  auto* command = CurrentDefinitionCommand<QARPrtModifyPrismCom>();
  if (!command) return;
  // Only switching symmetry on asks for a new shape.
  if (symmetric) command->UpdateShape(1, 1);
  command->UpdateVidChkSymAfterCtxMenu(symmetric);
}

// ---------------------------------------------------------------------------------------------
// Model callbacks
// ---------------------------------------------------------------------------------------------
void QARPrtPrismHandle::ManageCallbacks(int add) {
  if (!add) {
    modelCallbacks_.RemoveAll();
    return;
  }
  if (!prism_) return;
  QARISpecObject_var direction = prism_->GetDirection();
  QARIQvoParm_var length = limit_ ? limit_->GetLength() : QARIQvoParm_var();
  // Wraps a member function as a call without arguments, bound to this handle.
  auto on = [this](void (QARPrtPrismHandle::*handler)()) { return [this, handler] { (this->*handler)(); }; };
  modelCallbacks_.Add(kDirectionCB, direction.get(), "QARPrtModifyDirectionNotification",
                      on(&QARPrtPrismHandle::RefreshCB));
  modelCallbacks_.Add(kReverseCB, direction.get(), "QARPrtModifyRevNotification", on(&QARPrtPrismHandle::RefreshCB));
  modelCallbacks_.Add(kLimitTypeCB, limit_.get(), "QARPrtModifyTypeNotification", on(&QARPrtPrismHandle::LimitTypeCB));
  modelCallbacks_.Add(kLengthCB, length.get(), nullptr, on(&QARPrtPrismHandle::RefreshCB));
  modelCallbacks_.Add(kLimitInitCB, limit_.get(), "QARPrtModifyInitNotification", on(&QARPrtPrismHandle::LimitInitCB));
  modelCallbacks_.Add(kProfileCB, prism_->GetProfile().get(), "QARPrtModifyProfileNotification",
                      on(&QARPrtPrismHandle::RefreshCB));
  // The read-only state is announced by a dispatcher of its own, apart from changes of the value.
  // A length without this interface gives a null one.
  QARIParmEvents_var lengthEvents(length);
  modelCallbacks_.AddOnDispatcher(kFreezeStateCB, lengthEvents ? lengthEvents->GetStateDispatcher() : nullptr, nullptr,
                                  on(&QARPrtPrismHandle::UpdateFreezeState));
}

void QARPrtPrismHandle::RefreshCB() {
  ComputePosition();
  RefreshRep();
}

// Choosing up to plane or up to surface only redraws the handle where it is, since the element may
// still be to come. LimitInitCB moves it once there is one.
void QARPrtPrismHandle::LimitTypeCB() {
  const int kind = limit_ ? limit_->GetLimitType() : -1;
  if (kind == PrtLimitDimension || kind == PrtLimitUpToNext || kind == PrtLimitUpToLast ||
      kind == PrtLimitUpToNextPocket)
    ComputePosition();
  RefreshRep();
}

void QARPrtPrismHandle::LimitInitCB() {
  // With no element there is no new place to go to, so the handle stays where it is.
  if (!limit_ || !limit_->GetLimitingElement()) return;
  ComputePosition();
  RefreshRep();
}
