// The rib and slot definition command's arrows of the path frame: built the first time the
// profile is moved to the path, placed on the frame the sweep computes at the start of its centre
// curve, hidden while the sweep is incomplete or its profile stays where it is.
#include "framework/sketchbased/UnitDirection.h"
#include "qar/features/sweep.h"
#include "sweep/QARPrtSweepAnchorAxisInvertor.h"
#include "sweep/QARPrtSweepModifyCmd.h"
#include "sweep/QARPrtSweepNormalAxisInvertor.h"

namespace {

constexpr int kNormalAxisColor = 245;

}  // namespace

void QARPrtSweepModifyCmd::BuildSweepHandles() {
  if (!normalAxisInvertor_) {
    normalAxisInvertor_ = new QARPrtSweepNormalAxisInvertor();
    normalAxisInvertor_->SetFather(this);
    normalAxisInvertor_->SetVisibility(0, 0);
    normalAxisInvertor_->SetColor(kNormalAxisColor);
    normalAxisInvertor_->RefreshRep();
  }
  if (!anchorAxisInvertor_) {
    anchorAxisInvertor_ = new QARPrtSweepAnchorAxisInvertor();
    anchorAxisInvertor_->SetFather(this);
    anchorAxisInvertor_->SetVisibility(0, 0);
  }
}

void QARPrtSweepModifyCmd::HideSweepHandles() {
  for (QARAuiInvertor* handle : std::initializer_list<QARAuiInvertor*>{normalAxisInvertor_, anchorAxisInvertor_}) {
    if (!handle) continue;
    handle->SetVisibility(0, 0);
    handle->RefreshRep();
  }
}

void QARPrtSweepModifyCmd::PlaceSweepHandles() {
  QARIPrtSweep_var modeled(feature_);
  if (IsSweepComplete() != 1) {
    HideSweepHandles();
    return;
  }
  if (!modeled || !modeled->IsMoveProfileToPath()) return;
  QARMathPoint origin;
  QARMathVector normal, anchor;
  if (FAILED(modeled->ComputePathFrame(origin, normal, anchor))) {
    HideSweepHandles();
    return;
  }
  if (normalAxisInvertor_) {
    normalAxisInvertor_->SetPosition(origin);
    normalAxisInvertor_->SetDirection(UnitDirection(normal));
    normalAxisInvertor_->SetVisibility(1, 0);
    normalAxisInvertor_->SetColor(kNormalAxisColor);
    normalAxisInvertor_->RefreshRep();
  }
  if (anchorAxisInvertor_) {
    anchorAxisInvertor_->SetPosition(origin);
    anchorAxisInvertor_->SetDirection(UnitDirection(anchor));
    anchorAxisInvertor_->SetVisibility(1, 0);
    anchorAxisInvertor_->RefreshRep();
  }
}
