// The update as the user interface runs it, over the feature model's update, and the reports it
// made in the session.
#include "qar/errors.h"
#include "qar/features/spec.h"
#include "qar/features/update.h"
#include "qar/updateui.h"

QAR_IMPLEMENT_CLASS(QARUpdateUI, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

struct UpdateSession {
  bool failNextCreation = false;
  std::vector<QARUpdateReport> reports;
};
void resetUpdateSession();
UpdateSession& session() {
  static UpdateSession s;
  static const bool hooked = (QARAddSessionResetHook(resetUpdateSession), true);
  (void)hooked;
  return s;
}
void resetUpdateSession() { session() = UpdateSession(); }

}  // namespace

QARUpdateUI* QARUpdateUI::CreateUpdateUI() {
  if (session().failNextCreation) {
    session().failNextCreation = false;
    return nullptr;
  }
  return new QARUpdateUI;
}

void QARUpdateUI::FailNextCreation() { session().failNextCreation = true; }

HRESULT QARUpdateUI::Run() {
  QARSpecObject* element = QARSpecObject::From(element_.get());
  if (!element || action_ != QARUpdateActionUpdate) return E_INVALIDARG;
  ran_ = true;
  reported_ = false;
  stopped_ = false;
  diagnostic_ = QARUnicodeString();
  try {
    element->Update();
  } catch (QARError* error) {
    if (auto* updateError = dynamic_cast<QARMfErrUpdate*>(error)) diagnostic_ = updateError->GetDiagnostic();
    error->Flush();
    stopped_ = true;
    return E_FAIL;
  }
  return S_OK;
}

int QARUpdateUI::IsElementInError(int) { return QARMfUpdateControl::IsInError(element_.get()) ? 1 : 0; }

HRESULT QARUpdateUI::CreateReport() {
  if (!ran_) return E_FAIL;
  QARSpecObject* element = QARSpecObject::From(element_.get());
  session().reports.push_back({element ? element->GetName().str() : std::string(), reportMode_, updateAll_,
                               destroyOldReport_, stopped_ || IsElementInError(1) != 0, diagnostic_});
  reported_ = true;
  return S_OK;
}

QARUpdateUI::~QARUpdateUI() {
  if (ran_ && !reported_) CreateReport();
}

const std::vector<QARUpdateReport>& QARGetUpdateReports() { return session().reports; }
