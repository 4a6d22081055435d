// Host base of the visualization extensions of the library's objects: the current representation is
// the one the extension built last through GiveRep.
#include "qar/visualization.h"

QAR_IMPLEMENT_INTERFACE(QARI3DGeoVisu, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARExtIVisu, QARBaseUnknown, TypeOfClass_DataExtension, "QARNull", "QARHost")

QARExtIVisu::~QARExtIVisu() {
  if (rep_) rep_->Release();
}

QARRep* QARExtIVisu::GiveRep() {
  if (!rep_) rep_ = BuildRep();
  return rep_;
}

HRESULT QARExtIVisu::DecodeGraphic(QARPathElement*, QARPathElement** out) {
  if (out) *out = nullptr;
  return E_FAIL;
}
