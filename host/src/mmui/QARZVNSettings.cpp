// The shape-design settings of the session, and whether a test made them unavailable.
#include "qar/zvn.h"

QAR_IMPLEMENT_CLASS(QARZVNSettings, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {
QARZVNSettings* settings = nullptr;  // the session's, one reference
bool available = true;
}  // namespace

QARZVNSettings* QARZVNSettings::GetZVNSettings() {
  if (!available) return nullptr;
  if (!settings) {
    QARAddSessionResetHook(&QARZVNSettings::ResetSession);
    settings = new QARZVNSettings;
  }
  return settings;
}

void QARZVNSettings::SetAvailable(bool isAvailable) {
  QARAddSessionResetHook(&QARZVNSettings::ResetSession);
  available = isAvailable;
}

void QARZVNSettings::ResetSession() {
  available = true;
  QARZVNSettings* ended = settings;
  settings = nullptr;
  if (ended) ended->Release();
}
