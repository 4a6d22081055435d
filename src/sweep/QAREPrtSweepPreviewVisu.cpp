// The sweep's preview: allowed by the command that defines the sweep; after a build that could
// not sweep the profile, what the build reached.
#include "sweep/QAREPrtSweepPreviewVisu.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"
#include "qar/features/featbuild.h"
#include "qar/visualization.h"
#include "sweep/QARPrtSweepModifyCmd.h"

QAR_PRT_IMPLEMENT_CLASS(QAREPrtSweepPreviewVisu, QARIPrtPreviewVisu, TypeOfClass_DataExtension, "Rib", "Slot")

namespace {

constexpr int kReachedColor = 247;
constexpr int kReachedThickness = 3;
constexpr int kReachedInheritance = 4100;

}  // namespace

QAREPrtSweepPreviewVisu::~QAREPrtSweepPreviewVisu() { ForgetOwnPreview(); }

bool QAREPrtSweepPreviewVisu::HasPreview() {
  return QARPrtSweepModifyCmd::CanPreviewSweep(QARISpecObject_var(GetImpl())) == 1;
}

HRESULT QAREPrtSweepPreviewVisu::InternalBuildPreview(QARError*& error) {
  const HRESULT result = QARExtPrtPreviewVisu::InternalBuildPreview(error);
  if (!error) return result;
  buildFailed_ = true;
  if (!error->IsAKindOf("QARPrtSweepInputError") || error->GetKey() != QARString("PrtSweepInp8")) return result;
  QARIPrtManageFeatBuild_var builds(GetImpl());
  QARISpecObject_var reached = builds ? builds->GetBuildObject(1) : QARISpecObject_var();
  if (!reached) return result;
  auto bag = QARHandle<QAR3DBagRep>::Adopt(QAR3DBagRep::CreateRep());
  if (QARI3DGeoVisu_var visu{reached}; visu && visu->GetRep()) {
    bag->AddChild(visu->GetRep());
    bag->SetColor(kReachedColor);
    bag->SetThickness(kReachedThickness);
    bag->SetInheritanceMode(kReachedInheritance);
  }
  ForgetOwnPreview();
  ownPreview_ = new QARModelForRep3D;
  ownPreview_->SetRep(bag.get());
  return result;
}

HRESULT QAREPrtSweepPreviewVisu::InternalResetPreview() {
  ForgetOwnPreview();
  buildFailed_ = false;
  return QARExtPrtPreviewVisu::InternalResetPreview();
}

QARBaseUnknown_var QAREPrtSweepPreviewVisu::GetPreviewObject() {
  if (!ownPreview_ && !buildFailed_) return QARExtPrtPreviewVisu::GetPreviewObject();
  return QARBaseUnknown_var(ownPreview_);
}

void QAREPrtSweepPreviewVisu::ForgetOwnPreview() {
  if (ownPreview_) ownPreview_->Release();
  ownPreview_ = nullptr;
}
