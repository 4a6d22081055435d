// The private factory of a part. Loading its start-ups changes nothing in the model: no undo.
#include "qar/features/privatefactory.h"

#include "qar/features/facades.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtPrivateFactory, QARBaseUnknown)

namespace qar_facades {

class PrtPrivateFactoryFacade : public QARSpecFacade<QARIPrtPrivateFactory> {
  QAR_DECLARE_CLASS(PrtPrivateFactoryFacade)
 public:
  HRESULT LoadStartUps() override {
    Spec().Host().startUpsLoaded = true;
    return S_OK;
  }
  int AreStartUpsLoaded() override { return Spec().Host().startUpsLoaded ? 1 : 0; }
};
QAR_IMPLEMENT_CLASS(PrtPrivateFactoryFacade, QARIPrtPrivateFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<PrtPrivateFactoryFacade, QARIPrtPrivateFactory> privateFactoryRegistration;

}  // namespace qar_facades
