// The part's management of the delivery of its model events: a mode of the session (1 unless
// set), not of the model, and a count of the flushes for tests.
#include <map>

#include "qar/features/events.h"
#include "qar/features/facades.h"

QAR_IMPLEMENT_INTERFACE(QARIMuiPartModelEventManagement, QARBaseUnknown)

namespace qar_part_model_events {

struct Delivery {
  int mode = 1;
  int flushes = 0;
};

std::map<const QARSpecObject*, Delivery>& deliveries() {
  static std::map<const QARSpecObject*, Delivery> parts;
  return parts;
}
const bool resetHooked = (QARAddSessionResetHook([] { deliveries().clear(); }), true);

class PartModelEventManagement : public QARSpecFacade<QARIMuiPartModelEventManagement> {
  QAR_DECLARE_CLASS(PartModelEventManagement)
 public:
  int GetModelEventMode() override {
    (void)resetHooked;
    return deliveries()[&Spec()].mode;
  }
  HRESULT SetModelEventMode(int mode) override {
    deliveries()[&Spec()].mode = mode;
    return S_OK;
  }
  HRESULT FlushModelEvents() override {
    ++deliveries()[&Spec()].flushes;
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(PartModelEventManagement, QARIMuiPartModelEventManagement, TypeOfClass_CodeExtension, "Part",
                    "QARHost")
const QARFacadeRegistration<PartModelEventManagement, QARIMuiPartModelEventManagement> registration;

}  // namespace qar_part_model_events
