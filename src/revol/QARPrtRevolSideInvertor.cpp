// The side arrow of shafts and grooves: which side it shows, the side a first positioning decides,
// the flip of a click and the model events it follows.
#include "revol/QARPrtRevolSideInvertor.h"

#include "framework/agents/InvertorStyle.h"
#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/sketchbased/ReverseSideTest.h"
#include "framework/sketchbased/UnitDirection.h"
#include "qar/settings.h"
#include "revol/QARPrtModifyRevolCom.h"
#include "revol/RevolReverseSideMode.h"

// Shows and flips the side that a shaft or groove works on. Each positioning asks
// RevolReverseSideMode for the mode, stores it in mode_, and takes the arrow's place and direction
// from the profile. A click goes through Invert, which changes the value that this stored mode
// selects on the revolution, then updates the running definition command. The arrow itself turns
// only when the revolution reports the change, so edits made elsewhere move it the same way.
QARPrtRevolSideInvertor::QARPrtRevolSideInvertor(QARCommand* father)
    : RevolHandle(father, "RevolSide", kInvertorStyle) {
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(1, 0);
  if (new_manip_3d == 0) Disable3D();
}

// The callbacks capture this object, so they must be gone before it is.
QARPrtRevolSideInvertor::~QARPrtRevolSideInvertor() { ManageCallbacks(0); }

// With no feature or mode 0 the profile stays null, neither branch runs and the arrow ends hidden;
// a failed axis or arrow computation ends the same way.
void QARPrtRevolSideInvertor::ComputePosition() {
  mode_ = feature_ ? RevolReverseSideMode(feature_) : 0;
  int visible = 0;
  QARIPrtRevolProfile_var profile(mode_ != 0 ? feature_->GetProfile() : QARISpecObject_var());
  QARIPrtRevol_var modeled(feature_);
  QARMathLine axis;
  QARMathPoint point;
  QARMathVector direction;
  int computed = 0;
  if (mode_ == 1 && profile && SUCCEEDED(modeled->GetAxisLine(axis)) &&
      SUCCEEDED(profile->ComputeArrow(&axis, point, direction, computed))) {
    SetPosition(point);
    int side = feature_->GetSide();
    // An undecided side takes the one the profile computes; the revolution keeps it unjournalled.
    if (side == 0) {
      feature_->SetSide(computed);
      side = computed;
    }
    SetDirection(SideArrowDirection(direction, computed, side));
    visible = 1;
  } else if (mode_ == 2 && profile && SUCCEEDED(profile->ComputeArrow(nullptr, point, direction, computed))) {
    SetPosition(point);
    // In mode 2 the outer flag alone orients the arrow: 0 keeps the profile's direction, 1 gives
    // its opposite.
    SetDirection(feature_->IsOuterSide() == 0 ? QARMathDirection(direction) : UnitDirection(-direction));
    visible = 1;
  }
  SetVisibility(visible, 0);
}

void QARPrtRevolSideInvertor::ManageCallbacks(int add) {
  // Removal comes before the feature test, so it also works once the revolution is null.
  if (!add) {
    modelCallbacks_.RemoveAll();
    return;
  }
  if (!feature_) return;
  QARBaseUnknown* revolution = feature_->GetImpl();
  modelCallbacks_.Add(kSideCB, revolution, QARPrtModifySideNotification::ClassName(), [this] { SideChangedCB(); });
  modelCallbacks_.Add(kOuterCB, revolution, QARPrtModifyOuterNotification::ClassName(), [this] { SideChangedCB(); });
  if (QARISpecObject_var profile = feature_->GetProfile())
    modelCallbacks_.Add(kProfileCB, profile->GetImpl(), QARPrtModifyProfileNotification::ClassName(),
                        [this] { Refresh(); });
  modelCallbacks_.Add(kAxisCB, revolution, QARPrtModifyAxisNotification::ClassName(), [this] { Refresh(); });
}

void QARPrtRevolSideInvertor::Invert() {
  if (!feature_) return;
  if (mode_ == 1)
    feature_->SetSide(-feature_->GetSide());
  else if (mode_ == 2)
    feature_->SetOuterSide(1 - feature_->IsOuterSide());
  if (auto* command = CurrentDefinitionCommand<QARPrtModifyRevolCom>()) {
    command->UpdateShape(1, 1);
    command->UpdatePanelButtons();
  }
}

void QARPrtRevolSideInvertor::SideChangedCB() {
  ReverseDirection();
  RefreshRep();
}

void QARPrtRevolSideInvertor::ActivateCB(QARCommand*, QARNotification*, void*) { Invert(); }

void QARPrtRevolSideInvertor::PressCB(QARCommand* cmd, QARNotification* notification, void* data) {
  Invert();
  QARAuiInvertor::PressCB(cmd, notification, data);
}
