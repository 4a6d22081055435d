// The interface meta-class of the objects the user can make UI-active.
#include "qar/uiactivate.h"

QAR_IMPLEMENT_INTERFACE(QARIUIActivate, QARBaseUnknown)

QAR_IMPLEMENT_INTERFACE(QARInPlaceSite, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARInPlace3DSite, QARInPlaceSite, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {
// What a site answers for QARIUIActivate: an activation object that extends it.
class InPlaceActivation : public QARIUIActivate {};
}  // namespace

HRESULT QARInPlace3DSite::QueryInterface(const IID& iid, void** out) {
  if (!out || iid != QARIUIActivate::ClassId()) return QARInPlaceSite::QueryInterface(iid, out);
  auto* activation = new InPlaceActivation;
  activation->SetImpl(this);
  *out = static_cast<QARIUIActivate*>(activation);
  return S_OK;
}
