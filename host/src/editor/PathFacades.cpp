// The paths of spec objects: from the root of their tree (QARIPathAccess), and within a context
// path such as a working path (QARIBuildPath).
#include <vector>

#include "qar/editor.h"
#include "qar/features/facades.h"

// Builds paths to spec objects, from the root of their tree or as a continuation of a context
// path. Both extensions rely on chainBelow to climb from the object through its fathers, and hand
// the caller a newly created path.
QAR_IMPLEMENT_INTERFACE(QARIBuildPath, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPathAccess, QARBaseUnknown)

namespace {

// The objects from ancestor (excluded; null: from the root) down to object (included).
std::vector<QARSpecObject*> chainBelow(const QARSpecObject* ancestor, QARSpecObject* object) {
  std::vector<QARSpecObject*> chain;
  // Inserting at the front turns the upward climb into top-down order. When object is itself the
  // ancestor, the chain is empty.
  for (QARSpecObject* o = object; o && o != ancestor; o = o->GetFatherObject()) chain.insert(chain.begin(), o);
  return chain;
}

}  // namespace

namespace qar_facades {

class QARSpecPathAccess : public QARSpecFacade<QARIPathAccess> {
  QAR_DECLARE_CLASS(QARSpecPathAccess)
 public:
  HRESULT GetPathElement(QARPathElement** path) override {
    if (!path) return E_INVALIDARG;
    *path = new QARPathElement;
    for (QARSpecObject* o : chainBelow(nullptr, &Spec())) (*path)->AddChildElement(o);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARSpecPathAccess, QARIPathAccess, TypeOfClass_CodeExtension, "SpecObject", "QARHost")
const QARFacadeRegistration<QARSpecPathAccess, QARIPathAccess> pathAccessRegistration;

class QARSpecBuildPath : public QARSpecFacade<QARIBuildPath> {
  QAR_DECLARE_CLASS(QARSpecBuildPath)
 public:
  HRESULT ExtractPathElement(QARPathElement* context, QARPathElement** path) override {
    if (!path) return E_INVALIDARG;
    *path = nullptr;
    if (!context) return E_INVALIDARG;
    QARSpecObject& self = Spec();
    // Searches from the leaf upwards, so the deepest context element that is the object or one of
    // its ancestors becomes the junction.
    for (int holder = context->GetSize() - 1; holder >= 0; --holder) {
      QARSpecObject* ancestor = QARSpecObject::From((*context)[holder]);
      if (!ancestor || (ancestor != &self && !self.IsDescendantOf(ancestor))) continue;
      *path = new QARPathElement;
      for (int i = 0; i <= holder; ++i) (*path)->AddChildElement((*context)[i]);
      // For context [Root, Part, Body] and an object Pad directly under Part, Body is skipped and
      // the junction is Part: Root and Part are copied, then Pad is added. Context elements below
      // the junction are left out.
      for (QARSpecObject* o : chainBelow(ancestor, &self)) (*path)->AddChildElement(o);
      return S_OK;
    }
    // No context element leads to the object; the output path stays null.
    return E_FAIL;
  }
};
QAR_IMPLEMENT_CLASS(QARSpecBuildPath, QARIBuildPath, TypeOfClass_CodeExtension, "SpecObject", "QARHost")
const QARFacadeRegistration<QARSpecBuildPath, QARIBuildPath> buildPathRegistration;

}  // namespace qar_facades
