// The visualization mode manager of the session.
#include "qar/mmui.h"

QAR_IMPLEMENT_CLASS(QARMuiVisuManage, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {
QARMuiVisuManage* manager = nullptr;  // the session's, one reference
}  // namespace

QARMuiVisuManage* QARMuiVisuManage::GetIt() {
  if (!manager) {
    QARAddSessionResetHook(&QARMuiVisuManage::ResetSession);
    manager = new QARMuiVisuManage;
  }
  return manager;
}

void QARMuiVisuManage::SetVisuMode(int mode) {
  mode_ = mode;
  history_.push_back(mode);
}

void QARMuiVisuManage::ResetSession() {
  QARMuiVisuManage* ended = manager;
  manager = nullptr;
  if (ended) ended->Release();
}
