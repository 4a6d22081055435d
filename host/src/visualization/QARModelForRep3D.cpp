// A display object of the interactive set that shows the representation it was given.
#include "qar/visualization.h"

QAR_IMPLEMENT_CLASS(QARModelForRep3D, QARI3DGeoVisu, TypeOfClass_Implementation, "QARNull", "QARHost")

QARModelForRep3D::~QARModelForRep3D() {
  if (rep_) rep_->Release();
}

void QARModelForRep3D::SetRep(QARRep* rep) {
  if (rep) rep->AddRef();
  if (rep_) rep_->Release();
  rep_ = rep;
}

QARRep* QARModelForRep3D::BuildRep() {
  if (rep_) rep_->AddRef();
  return rep_;
}

HRESULT QARModelForRep3D::DecodeGraphic(QARPathElement*, QARPathElement** out) {
  if (out) *out = nullptr;
  return E_FAIL;
}
