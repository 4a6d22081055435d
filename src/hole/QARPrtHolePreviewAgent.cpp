// The hole's preview: the wire sketch drawn, the hole's events it follows and its contextual menu.
#include "hole/QARPrtHolePreviewAgent.h"

#include <cstdint>
#include <vector>

#include "framework/agents/ContextualMenuOf.h"
#include "hole/HoleMenuChoice.h"
#include "hole/HolePositionPoint.h"
#include "hole/HoleTypeChange.h"
#include "hole/HoleWireSketch.h"
#include "library/VelmorUIFramework.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dlgmenus.h"

// Draws a hole as a wire sketch and keeps the drawing in step with the hole while it is shown.
// SetHole drops the old subscriptions and stores the hole with its limit, and SetVisibility(1)
// subscribes to their changes. Most notifications end in OnModify, while a moved origin only
// shifts the drawing already shown, measured from drawnOrigin_. The contextual menu writes a new
// type or thread state to the hole, with callbacks that last until the menu closes.
QAR_IMPLEMENT_CLASS(QARPrtHolePreviewAgent, QARPrtObjectAgent, TypeOfClass_Implementation, "QARBaseUnknown",
                    kVelmorUIFramework)

namespace {
constexpr const char* kHolePreviewAgentCatalog = "QARPrtHolePreviewAgent";

struct TypeItem {
  const char* name;
  const char* title;
};
// The position in the table is the hole's type number: Context compares it with GetType and passes
// it on as the choice, so the order matters.
constexpr TypeItem kTypeItems[] = {{"CtxSimpleHole", "ItmSimpleHole"},
                                   {"CtxTaperedHole", "ItmTaperedHole"},
                                   {"CtxCBHole", "ItmCBHole"},
                                   {"CtxCSHole", "ItmCSHole"},
                                   {"CtxCDHole", "ItmCDHole"}};

using hole_menu::ChoiceData;
using hole_menu::ChoiceOf;
}  // namespace

QARPrtHolePreviewAgent::QARPrtHolePreviewAgent()
    : QARPrtObjectAgent(QAR3DManipulator::NotManipulable, QAR3DManipulator::NotManipulable, "QARPrtObjectAgent") {}

// The subscriptions hold lambdas that capture this object, so they must be removed before it goes.
QARPrtHolePreviewAgent::~QARPrtHolePreviewAgent() {
  SubscribeToHole(false);
  UnsubscribeTypeParameters();
  RemoveMenuItemCallbacks(*this, menuCallbacks_);
}

QAR3DRep* QARPrtHolePreviewAgent::BuildSpec3DRep() {
  auto bag = QARHandle<QAR3DBagRep>::Adopt(QAR3DBagRep::CreateRep());
  const HoleWireValues values = ReadHoleWireValues(hole_.get());
  // Keeps the origin this wire is drawn at, since OnOriginMoved computes its shift from it.
  drawnOrigin_ = values.origin;
  auto wire = QARHandle<QAR3DCustomRep>::Adopt(DrawHoleWire(values));
  bag->AddChild(wire.get());
  // Detach gives the handle's reference to the caller; without it the handle would release the bag
  // on return.
  return bag.Detach();
}

// The old subscriptions are dropped before hole_ and limit_ are replaced. New ones are not made
// here but in SetVisibility. A null hole is accepted and leaves the limit null too.
void QARPrtHolePreviewAgent::SetHole(QARINewHole* hole) {
  SubscribeToHole(false);
  UnsubscribeTypeParameters();
  hole_ = QARINewHole_var(hole);
  limit_ = QARIHoleLimit_var(hole ? hole->GetLimit() : QARISpecObject_var());
  PlaceManipulator();
}

// The manipulator lies on the hole: at its origin, across its axis, so that the contextual menu
// opens where the user sees the hole.
void QARPrtHolePreviewAgent::PlaceManipulator() {
  QAR3DManipulator* manipulator = GetManipulator();
  if (!hole_ || !manipulator) return;
  QARMathPoint origin;
  QARMathVector direction;
  // A zero direction can't be normalised and gives no plane, so the manipulator stays where it
  // was.
  if (FAILED(hole_->GetOrigin(origin, direction)) || direction.SquareNorm() == 0.0) return;
  direction.Normalize();
  const QARMathVector side = HoleWireSide(direction);
  // The cross product is perpendicular to the axis. With direction (0,0,1) and side (1,0,0) it
  // gives (0,1,0).
  const QARMathVector across = direction ^ side;
  manipulator->SetPosition(QARMathAxis(origin, side, across));
  manipulator->SetTranslationPlane(QARMathPlane(origin, side, across));
}

// Only the value 1 counts as visible; any other value removes the hole's subscriptions and is
// passed to the base class as 0.
void QARPrtHolePreviewAgent::SetVisibility(int visible) {
  SubscribeToHole(visible == 1);
  if (visible == 1) SubscribeTypeParameters();
  QARPrtObjectAgent::SetVisibility(visible == 1 ? 1 : 0);
  OnModify();
}

// A change of the hole may have changed its type, and with it the parameters to follow, so they
// are subscribed again.
void QARPrtHolePreviewAgent::OnHoleModified() {
  OnModify();
  SubscribeTypeParameters();
}

void QARPrtHolePreviewAgent::OnParameterChanged() { OnModify(); }

// Only the placement of the drawing shown changes: asking for a new drawing would rebuild it.
void QARPrtHolePreviewAgent::OnOriginMoved() {
  if (!hole_) return;
  QARMathPoint origin;
  QARMathVector direction;
  if (FAILED(hole_->GetOrigin(origin, direction))) return;
  if (QAR3DBagRep* shown = GetShownRep())
    shown->SetMatrix(QAR4x4Matrix(QARMathTransformation(origin - drawnOrigin_)) * shown->GetMatrix());
  // The next move is measured from here. Going from x = 4 to 10 shifts by 6, and a later move to
  // 11 by 1 only.
  drawnOrigin_ = origin;
}

void QARPrtHolePreviewAgent::SubscribeToHole(bool on) {
  if (!on) {
    holeCallbacks_.RemoveAll();
    return;
  }
  QARISpecObject_var hole(hole_);
  QARISpecObject_var limit(limit_);
  // Both the hole and its limit are needed, as parameters of each are read below.
  if (!hole || !limit) return;
  auto rebuild = [this] { OnParameterChanged(); };
  QARBaseUnknown* publisher = hole->GetImpl();
  holeCallbacks_.Add(kHoleCB, publisher, QARPrtModifyAfterNotification::ClassName(), [this] { OnHoleModified(); });
  holeCallbacks_.Add(kRemoveCB, publisher, QARPrtPreviewRemoveCBNotification::ClassName(),
                     [this] { UnsubscribeTypeParameters(); });
  holeCallbacks_.Add(kLimitCB, limit->GetImpl(), QARPrtModifyAfterNotification::ClassName(), rebuild);
  holeCallbacks_.Add(kLengthCB, limit_->GetLength().get(), nullptr, rebuild);
  holeCallbacks_.Add(kDiameterCB, hole_->GetDiameterParm().get(), nullptr, rebuild);
  holeCallbacks_.Add(kSinkModeCB, publisher, QARPrtModifyCSModeNotification::ClassName(), rebuild);
  holeCallbacks_.Add(kSunkModeCB, publisher, QARPrtModifyCDModeNotification::ClassName(), rebuild);
  holeCallbacks_.Add(kBottomAngleCB, limit_->GetBottomAngle().get(), nullptr, rebuild);
  // The position point has its own handler, so moving the hole shifts the drawing without a
  // rebuild.
  holeCallbacks_.Add(kPointCB, HolePositionPoint(hole_.get()).get(), nullptr, [this] { OnOriginMoved(); });
}

void QARPrtHolePreviewAgent::UnsubscribeTypeParameters() { typeCallbacks_.RemoveAll(); }

// Picks the parameters by the interfaces the hole supports, and each one found replaces the list.
// A counterdrill adds its sunk diameter as a fourth entry when it has the management interface.
void QARPrtHolePreviewAgent::SubscribeTypeParameters() {
  if (!hole_) return;
  std::vector<QARIQvoParm_var> parameters;
  if (QARITaperedHole_var tapered{hole_.get()}) parameters = {tapered->GetAngle()};
  if (QARICounterBoredHole_var bored{hole_.get()}) parameters = {bored->GetDiameter(), bored->GetDepth()};
  if (QARICounterSunkHole_var sunk{hole_.get()}) parameters = {sunk->GetDepth(), sunk->GetAngle(), sunk->GetDiameter()};
  if (QARICounterDrilledHole_var drilled{hole_.get()}) {
    parameters = {drilled->GetDiameter(), drilled->GetDepth(), drilled->GetAngle()};
    if (QARIPrtCDSHoleManagement_var cds{hole_.get()}) parameters.push_back(cds->GetSunkDiameter());
  }
  // The position in the list is the subscription's key, and the second test keeps it below
  // kTypeParameters.
  for (size_t i = 0; i < parameters.size() && i < kTypeParameters; ++i)
    typeCallbacks_.Add(static_cast<int>(i), parameters[i].get(), nullptr, [this] { OnParameterChanged(); });
}

// ---------------------------------------------------------------------------------------------
// The contextual menu
// ---------------------------------------------------------------------------------------------
void QARPrtHolePreviewAgent::Context(QARCommand*, QARNotification* notification, void*) {
  QARDlgContextualMenu* menu = ContextualMenuOf(notification);
  if (!menu) return;
  // Disables the items already in the menu. It has to run before the hole's own items are added,
  // or those would be disabled as well.
  for (QARDialog* item : menu->GetDialogChildren()) item->SetSensitivity(QARDlgDisable);
  auto title = [](const char* key) {
    return QARMsgCatalog::BuildMessage(kHolePreviewAgentCatalog, key, nullptr, 0, "");
  };
  // Without a hole the type is -1, which matches no item, so none is checked.
  const int type = hole_ ? hole_->GetType() : -1;
  const int threaded = hole_ ? hole_->IsThreaded() : 0;
  new QARDlgSeparator(menu, "CtxSptr1");
  for (int i = 0; i < 5; ++i) {
    auto* item = new QARDlgRadioItem(menu, kTypeItems[i].name);
    item->SetTitle(title(kTypeItems[i].title));
    item->SetFather(this);
    item->SetState(type == i ? QARDlgCheck : QARDlgUncheck);
    // The current type gets no callback, so choosing it again changes nothing.
    if (type != i)
      menuCallbacks_[i] = AddAnalyseNotificationCB(item, QARDlgRadioItem::GetRadItemModifyNotification(),
                                                   &QARPrtHolePreviewAgent::OnHoleTypeItem, ChoiceData(i));
  }
  new QARDlgSeparator(menu, "CtxSptr2");
  auto* threading = new QARDlgCheckItem(menu, "CtxThreading");
  threading->SetTitle(title("ItmThreading"));
  threading->SetFather(this);
  threading->SetState(threaded == 1 ? QARDlgCheck : QARDlgUncheck);
  // Slots 0 to 4 belong to the types and 5 to the thread. The data is the state to set, the
  // opposite of the current one: a threaded hole passes 0.
  menuCallbacks_[5] =
      AddAnalyseNotificationCB(threading, QARDlgCheckItem::GetChkItemModifyNotification(),
                               &QARPrtHolePreviewAgent::OnThreadingItem, ChoiceData(threaded == 1 ? 0 : 1));
}

// The callbacks belong to one opening of the menu; Context registers new ones the next time.
void QARPrtHolePreviewAgent::EndContext(QARCommand*, QARNotification*, void*) {
  RemoveMenuItemCallbacks(*this, menuCallbacks_);
}

void QARPrtHolePreviewAgent::OnHoleTypeItem(QARCommand* sender, QARNotification*, void* data) {
  // The radio group also reports the item it unchecks: only the one chosen counts.
  auto* item = dynamic_cast<QARDlgRadioItem*>(sender);
  if (!hole_ || (item && item->GetState() != QARDlgCheck)) return;
  // Published before SetType, while the hole still has its old type.
  PublishTypeChange(hole_.get());
  hole_->SetType(ChoiceOf(data));
  Send(new QARPrtVisualizationNotification);
}

// Uses the state computed when the menu was built and does not read the item's own check state.
void QARPrtHolePreviewAgent::OnThreadingItem(QARCommand*, QARNotification*, void* data) {
  if (hole_) hole_->SetThreaded(ChoiceOf(data));
}
