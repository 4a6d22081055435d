// The publication of a body's technological results.
#include "testkit/QARTechResultsPublication.h"

#include "interfaces/QARITerTechResOutput.h"
#include "qar/features/bodyops.h"
#include "qar/features/facades.h"

namespace qartestkit {

// Lets a body answer QARITerTechResOutput once its "PublishesResults" attribute is not 0.
// QARPublishTechnologicalResults sets that attribute and Accepts reads it, so the attribute is the
// only link between them. Results and output are the same object, and the caller receives a
// reference to it.
class QARTestTechResOutput : public QARSpecFacade<QARITerTechResOutput> {
  QAR_DECLARE_CLASS(QARTestTechResOutput)
 public:
  static bool Accepts(QARBaseUnknown* extended) {
    const QARSpecObject* body = QARSpecObject::From(extended);
    return body && body->GetInteger("PublishesResults") != 0;
  }
  HRESULT GetResults(QARBaseUnknown** results, bool create) override { return GetOutput(results, create); }
  HRESULT GetOutput(QARBaseUnknown** output, bool create) override {
    if (!output) return E_INVALIDARG;
    QARISpecObject_var made = QARTechResOutputOf(&Spec(), create);
    *output = made.get();
    // The output has already been set to null here, so a failing call leaves no stale pointer.
    if (!made) return E_FAIL;
    made->AddRef();
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARTestTechResOutput, QARITerTechResOutput, TypeOfClass_CodeExtension, "Body", "QARHost")
const QARFacadeRegistration<QARTestTechResOutput, QARITerTechResOutput> outputRegistration;

}  // namespace qartestkit

void QARPublishTechnologicalResults(QARSpecObject* body) {
  (void)qartestkit::outputRegistration;
  // A null body is ignored.
  if (body) body->SetAttribute("PublishesResults", 1);
}
