// The rib and slot definition command's arrows of the path frame: built the first time the
// profile is moved to the path, placed on the frame the sweep computes at the start of its centre
// curve, hidden while the sweep is incomplete or its profile stays where it is; and the profile
// shown where it is moved to.
#include "framework/sketchbased/UnitDirection.h"
#include "qar/editor.h"
#include "qar/features/sweep.h"
#include "qar/visualization.h"
#include "sweep/QARPrtSweepAnchorAxisInvertor.h"
#include "sweep/QARPrtSweepModifyCmd.h"
#include "sweep/QARPrtSweepNormalAxisInvertor.h"

namespace {

constexpr int kNormalAxisColor = 245;
constexpr int kProfileOnPathWidth = 5;

}  // namespace

void QARPrtSweepModifyCmd::BuildSweepHandles() {
  if (!normalAxisInvertor_) {
    normalAxisInvertor_ = new QARPrtSweepNormalAxisInvertor();
    normalAxisInvertor_->Initialize();
    normalAxisInvertor_->SetFather(this);
    normalAxisInvertor_->SetVisibility(0, 0);
    normalAxisInvertor_->SetColor(kNormalAxisColor);
    normalAxisInvertor_->RefreshRep();
  }
  if (!anchorAxisInvertor_) {
    anchorAxisInvertor_ = new QARPrtSweepAnchorAxisInvertor();
    anchorAxisInvertor_->Initialize();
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
    RemoveProfileOnPath();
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

  // The profile's first element, as the frame moves it.
  ShowProfileOnPath(modeled->ComputeProfileOnPath(FirstProfileElement(), origin, normal, anchor));
}

void QARPrtSweepModifyCmd::RemoveProfileOnPath() {
  Remove3DRepFromISO(profileOnPathModel_);
  profileOnPathModel_ = nullptr;
  if (!profileOnPathBody_) return;
  if (QARIPrtSweep_var modeled{feature_}) modeled->RemoveTemporaryBody(profileOnPathBody_, 1);
  profileOnPathBody_ = QARISpecObject_var();
}

void QARPrtSweepModifyCmd::ShowProfileOnPath(const QARISpecObject_var& body) {
  RemoveProfileOnPath();
  profileOnPathBody_ = body;
  profileOnPathModel_ = new QARModelForRep3D;
  auto bag = QARHandle<QAR3DBagRep>::Adopt(QAR3DBagRep::CreateRep());
  QARI3DGeoVisu_var visu(body);
  if (QARRep* rep = visu ? visu->GetRep() : nullptr) {
    rep->SetInheritanceMode(0x1004);
    rep->SetColorRGBA(0, 0, 255, 255);
    rep->SetThickness(kProfileOnPathWidth);
    bag->AddChild(rep);
  }
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  bag->SetMatrix(editor ? QAR4x4Matrix(editor->GetModelMatrix()) : QAR4x4Matrix());
  profileOnPathModel_->SetRep(bag.get());
  AddInISO(profileOnPathModel_);
}
