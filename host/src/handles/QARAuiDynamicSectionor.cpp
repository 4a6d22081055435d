// The section compass: its plane, its shown and locked states, the section data copied between
// compasses, its reverse item and the user's drag along its normal.
#include "qar/catalogs.h"
#include "qar/dlgmenus.h"
#include "qar/manipulators.h"

QAR_IMPLEMENT_CLASS(QARAuiDynamicSectionor, QARAuiBasicHandle, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {
bool failNextSetAbsPlane = false;
void ResetSectionors() { failNextSetAbsPlane = false; }
}  // namespace

QARAuiDynamicSectionor::QARAuiDynamicSectionor(QARCommand* father, const char* name) : QARAuiBasicHandle(father, name) {
  SetVisibility(0);
}

void QARAuiDynamicSectionor::FailNextSetAbsPlane() {
  QARAddSessionResetHook(&ResetSectionors);
  failNextSetAbsPlane = true;
}

void QARAuiDynamicSectionor::Show(int) { SetVisibility(1); }

void QARAuiDynamicSectionor::Lock() {
  locked_ = true;
  Freeze();
}

void QARAuiDynamicSectionor::Unlock() {
  locked_ = false;
  UnFreeze();
}

HRESULT QARAuiDynamicSectionor::SetAbsPlane(const QARMathPlane& plane) {
  if (failNextSetAbsPlane) {
    failNextSetAbsPlane = false;
    return E_FAIL;
  }
  plane_ = plane;
  return S_OK;
}

HRESULT QARAuiDynamicSectionor::GetAbsPlane(QARMathPlane& plane) const {
  plane = plane_;
  return S_OK;
}

void QARAuiDynamicSectionor::CopySectionInfos(const QARAuiDynamicSectionor* from) {
  if (from) plane_ = from->plane_;
}

void QARAuiDynamicSectionor::ReversePlane(QARMathPlane& plane) {
  plane = QARMathPlane(plane.GetOrigin(), plane.GetFirstDirection(), -plane.GetSecondDirection());
}

void QARAuiDynamicSectionor::ReverseSection() { ReversePlane(plane_); }

HRESULT QARAuiDynamicSectionor::AddItemToCtxMenuAndGetMethodToCall(QARDlgContextualMenu* menu, int kind,
                                                                   QARDlgPushItem*& item, Method& method) {
  item = nullptr;
  method = nullptr;
  if (!menu || kind != 0) return E_FAIL;
  item = new QARDlgPushItem(menu, "Reverse");
  item->SetTitle(QARMsgCatalog::BuildMessage("QARAuiDynamicSectionor", "Reverse", nullptr, 0, "Reverse"));
  method = &QARAuiDynamicSectionor::ReverseSection;
  return S_OK;
}

bool QARAuiDynamicSectionor::DragAlongNormal(double distance) {
  const QARMathVector move = distance * plane_.GetNormal();
  return Drag(false, QARMathTransformation(move), [&] {
    plane_ = QARMathPlane(plane_.GetOrigin() + move, plane_.GetFirstDirection(), plane_.GetSecondDirection());
  });
}
