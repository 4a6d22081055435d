// The part's management of the delivery of its model events ("ModelEventMode", 1 unless set).
#include "qar/features/events.h"
#include "qar/features/facades.h"

QAR_IMPLEMENT_INTERFACE(QARIMuiPartModelEventManagement, QARBaseUnknown)

namespace qar_part_model_events {

class PartModelEventManagement : public QARSpecFacade<QARIMuiPartModelEventManagement> {
  QAR_DECLARE_CLASS(PartModelEventManagement)
 public:
  int GetModelEventMode() override { return Spec().GetInteger("ModelEventMode", 1); }
  HRESULT SetModelEventMode(int mode) override {
    Spec().SetAttribute("ModelEventMode", mode);
    return S_OK;
  }
  HRESULT FlushModelEvents() override {
    Spec().SetAttribute("ModelEventFlushes", Spec().GetInteger("ModelEventFlushes") + 1);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(PartModelEventManagement, QARIMuiPartModelEventManagement, TypeOfClass_CodeExtension, "Part",
                    "QARHost")
const QARFacadeRegistration<PartModelEventManagement, QARIMuiPartModelEventManagement> registration;

}  // namespace qar_part_model_events
