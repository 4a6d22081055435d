// The model of bodies: what the factories made, held until it is removed (QARILifeCycleObject)
// or the session ends, and the copy of a body's domain into another body.
#include <algorithm>
#include <utility>
#include <vector>

#include "qar/brep.h"
#include "qar/features/facades.h"

QAR_IMPLEMENT_INTERFACE(QARILifeCycleObject, QARBaseUnknown)

namespace {

void resetModel();
std::vector<QARBody_var>& model() {
  static std::vector<QARBody_var> bodies;
  static const bool hooked = (QARAddSessionResetHook(resetModel), true);
  (void)hooked;
  return bodies;
}
void resetModel() {
  std::vector<QARBody_var> ended;
  std::swap(ended, model());
}

auto findInModel(const QARBody* body) {
  return std::find_if(model().begin(), model().end(), [body](const QARBody_var& held) { return held.get() == body; });
}

}  // namespace

QARBody* QARGeoFactory::CreateBody(int, const char*, int, int) {
  auto* body = new QARBody;
  model().push_back(QARBody_var(body));
  return body;
}

HRESULT QARGeoFactory::AddDomain(QARBody* target, const QARBody& source, const QARDomain& domain, int) {
  if (!target || target == &source) return E_INVALIDARG;
  target->AddCopyOf(source, &domain);
  return S_OK;
}

bool QARBodyModel::Contains(const QARBody* body) { return body && findInModel(body) != model().end(); }

int QARBodyModel::GetBodyCount() { return static_cast<int>(model().size()); }

namespace qar_facades {

class QARBodyLifeCycle : public QARILifeCycleObject {
  QAR_DECLARE_CLASS(QARBodyLifeCycle)
 public:
  HRESULT remove() override {
    const auto held = findInModel(dynamic_cast<QARBody*>(GetImpl()));
    if (held == model().end()) return E_FAIL;
    // The body may die only once the model no longer lists it.
    const QARBody_var removed = *held;  // NOLINT(performance-unnecessary-copy-initialization)
    model().erase(held);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARBodyLifeCycle, QARILifeCycleObject, TypeOfClass_CodeExtension, "QARBody", "QARHost")
const QARFacadeRegistration<QARBodyLifeCycle, QARILifeCycleObject> bodyLifeCycleRegistration;

}  // namespace qar_facades
