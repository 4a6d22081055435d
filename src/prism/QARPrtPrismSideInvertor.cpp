// The side arrow of pads and pockets: its mode and placement, the click that flips the side or the
// outer flag, and the model events that turn it.
#include "prism/QARPrtPrismSideInvertor.h"

#include "framework/agents/InvertorStyle.h"
#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/sketchbased/ProfileGeometry.h"
#include "framework/sketchbased/ReverseSideTest.h"
#include "prism/PrismModelEvents.h"
#include "prism/QARIPrtPrismAuto.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "qar/features/shape.h"
#include "qar/settings.h"

QARPrtPrismSideInvertor::QARPrtPrismSideInvertor(QARCommand* father)
    : QARAuiInvertor(father, "PrismSide", kInvertorStyle) {
  if (!new_manip_3d) Disable3D();
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(1, 0);
}

// The callbacks capture this arrow, so they are removed before it goes away.
QARPrtPrismSideInvertor::~QARPrtPrismSideInvertor() { ManageCallbacks(0); }

// The callbacks are dropped while prism_ still holds the old prism, because ManageCallbacks works
// on prism_. A new prism is only stored here; Initialize places the arrow and subscribes.
void QARPrtPrismSideInvertor::SetPrism(QARIPrism_var prism) {
  if (!prism) ManageCallbacks(0);
  prism_ = prism;
  geometry_.SetPrism(prism);
}

// Placement comes before subscription, so a side decided during the first placement does not come
// back through SideChangedCB.
void QARPrtPrismSideInvertor::Initialize() {
  ComputePosition();
  ManageCallbacks(1);
}

void QARPrtPrismSideInvertor::Refresh() {
  ComputePosition();
  RefreshRep();
}

void QARPrtPrismSideInvertor::ComputePosition() {
  // Starting from hidden means that a null prism, a missing profile or an unhandled case leaves
  // Invert nothing to flip.
  mode_ = kHidden;
  int visible = 0;
  // A copy: deciding the side tells the model, whose followers may read again meanwhile.
  const KeptPrismGeometry::ProfileSupport profile = geometry_.GetProfileSupport();
  if (prism_ && profile.found) {
    const QARISpecObject_var first = profile.first;
    const QARMathPlane& support = profile.plane;
    QARMathPoint point;
    QARMathVector direction;
    // The modeler's side of an element is the one its arrow points to: +1.
    constexpr int kComputedSide = 1;
    if (profile.singleOpen) {
      mode_ = kSideMode;
      if (GetElementSideArrow(first, support, point, direction)) {
        SetPosition(point);
        // Side 0 means undecided. It must be settled before SetDirection, which reads the side
        // again and sets the final direction whatever a side event did to the arrow meanwhile.
        if (prism_->GetSide() == 0) DecideSide(point, direction);
        SetDirection(SideArrowDirection(direction, kComputedSide, prism_->GetSide()));
        visible = 1;
      }
    } else if (prism_->GetProfileMode() == 0 && QARIPocket_var(prism_) && IsInAddPolarityBody(prism_.get())) {
      mode_ = kOuterMode;
      if (GetElementSideArrow(first, support, point, direction)) {
        SetPosition(point);
        // Outer flag 0 keeps the computed side.
        SetDirection(SideArrowDirection(direction, 0, prism_->IsOuterSide()));
        visible = 1;
      }
    }
  }
  SetVisibility(visible, 0);
}

// Without an input body the side falls back to 1, along the arrow, and nothing is journalled.
void QARPrtPrismSideInvertor::DecideSide(const QARMathPoint& point, const QARMathVector& direction) {
  QARIShapeInOutAccess_var access(prism_);
  const QARBody_var shape = access ? access->GetInputBody() : QARBody_var();
  const int side = shape ? GetSideTowardsBody(*shape, point, direction) : 1;
  prism_->SetSide(side);
  if (side == -1)
    if (QARIPrtPrismAuto_var journal{prism_}) journal->JournalReverseInnerSide();
}

// Changes the model only; the arrow turns later, when the resulting event reaches SideChangedCB.
// The outer flag toggles as 1 - 0 = 1 and 1 - 1 = 0.
void QARPrtPrismSideInvertor::Invert() {
  if (prism_) {
    if (mode_ == kSideMode)
      prism_->ReverseSide();
    else if (mode_ == kOuterMode)
      prism_->SetOuterSide(1 - prism_->IsOuterSide());
  }
  UpdateCurrentShape<QARPrtModifyPrismCom>();
}

void QARPrtPrismSideInvertor::ActivateCB(QARCommand*, QARNotification*, void*) { Invert(); }

void QARPrtPrismSideInvertor::PressCB(QARCommand* cmd, QARNotification* notification, void* data) {
  Invert();
  QARAuiInvertor::PressCB(cmd, notification, data);
}

// The turn is relative to the current direction, so it relies on one event per actual flip. The
// panel is updated only if a prism definition command is current.
void QARPrtPrismSideInvertor::SideChangedCB() {
  ReverseDirection();
  RefreshRep();
  if (auto* command = CurrentDefinitionCommand<QARPrtModifyPrismCom>()) command->UpdatePanelButtons();
}

void QARPrtPrismSideInvertor::ManageCallbacks(int add) {
  using P = PrismPublisher;
  auto sideChanged = [this] { SideChangedCB(); };
  // Side and outer events just turn the arrow, while a profile event needs a full Refresh, since
  // another profile can change the mode, position and visibility.
  FollowPrismModel(modelCallbacks_, prism_, add != 0,
                   {{kSideCB, P::Prism, "QARPrtModifySideNotification", sideChanged},
                    {kOuterCB, P::Prism, "QARPrtModifyOuterNotification", sideChanged},
                    {kProfileCB, P::Profile, "QARPrtModifyProfileNotification", [this] { Refresh(); }}});
}
