// What the set services answer of the tree unless a component says otherwise, and the host's
// ordering services unless a test installed others.
#include "InstalledServices.h"
#include "qar/features/part.h"
#include "qar/services.h"

QAR_IMPLEMENT_INTERFACE(QARIMmiOrderingServices, QARBaseUnknown)

namespace {

// The tool kind of the nearest tool at or above object: -1 a body that is not hybrid (or no tool),
// 0 a non-ordered set, 1 an ordered set or hybrid body.
int KindAround(QARBaseUnknown* object) {
  for (QARSpecObject* at = QARSpecObject::From(object); at; at = at->GetFatherObject()) {
    if (!QARIBasicTool_var(at)) continue;
    if (const QARIZVNTool_var tool{at}) return tool->GetType();
    return -1;
  }
  return -1;
}

QARSpecObject* ToolOf(QARSpecObject* object) {
  for (QARSpecObject* at = object ? object->GetFatherObject() : nullptr; at; at = at->GetFatherObject())
    if (QARIBasicTool_var(at)) return at;
  return nullptr;
}

// 1 when first and second lie in the same tool and first stands after second there.
int After(QARBaseUnknown* first, QARBaseUnknown* second) {
  QARSpecObject* a = QARSpecObject::From(first);
  QARSpecObject* b = QARSpecObject::From(second);
  QARSpecObject* tool = ToolOf(a);
  if (!a || !b || !tool || tool != ToolOf(b)) return 0;
  return a->GetPositionBelow(tool) > b->GetPositionBelow(tool) ? 1 : 0;
}

// 1 when an operand of object, or of a feature it holds, stands after that feature in its tool.
int OperandAfter(QARSpecObject* object) {
  for (const char* operand : {"FirstOperand", "OperatedBody"})
    if (After(object->GetObject(operand), object)) return 1;
  for (const auto& child : object->GetChildren())
    if (OperandAfter(child.get())) return 1;
  return 0;
}

}  // namespace

int QARIMmiOrderingServices::CheckLinearity(QARBaseUnknown* element, int mode, int option) {
  QARSpecObject* object = QARSpecObject::From(element);
  return object && mode == 1 && option == 0 ? OperandAfter(object) : 0;
}

namespace qar_ordering {

class HostOrderingServices : public QARIMmiOrderingServices {
  QAR_DECLARE_CLASS(HostOrderingServices)
 public:
  int Compare(QARBaseUnknown* first, QARBaseUnknown* second, int, bool, QARBaseUnknown*) override {
    return After(first, second);
  }
  int Compare(QARBaseUnknown* first, QARBaseUnknown* second, int, QARBaseUnknown*) override {
    return After(first, second);
  }
};
QAR_IMPLEMENT_CLASS(HostOrderingServices, QARIMmiOrderingServices, TypeOfClass_Implementation, "QARNull", "QARHost")

// The set services the tree answers: a geometrical set is a set.
class TreeSetServices : public QARIMmiSetServices {
  QAR_DECLARE_CLASS(TreeSetServices)
 public:
  HRESULT IsASet(QARBaseUnknown* object, int) override { return IsAGeometricalSet(object, 0) ? S_OK : E_FAIL; }
};
QAR_IMPLEMENT_CLASS(TreeSetServices, QARIMmiSetServices, TypeOfClass_Implementation, "QARNull", "QARHost")

}  // namespace qar_ordering

HRESULT QARIMmiSetServices::IsInsideATool(QARBaseUnknown* object) {
  QARSpecObject* spec = QARSpecObject::From(object);
  QARSpecObject* tool = spec && !QARIBasicTool_var(spec) ? ToolOf(spec) : nullptr;
  return tool && QARIMechanicalTool_var(tool) ? S_OK : E_FAIL;
}

HRESULT QARIMmiSetServices::IsShapeDesignElement(QARBaseUnknown* object) {
  return KindAround(object) >= 0 ? S_OK : E_FAIL;
}

HRESULT QARIMmiSetServices::IsNonOrderedElement(QARBaseUnknown* object) {
  return KindAround(object) == 0 ? S_OK : E_FAIL;
}

int QARIMmiSetServices::IsAGeometricalSet(QARBaseUnknown* object, int) {
  QARSpecObject* spec = QARSpecObject::From(object);
  return spec && QARIBasicTool_var(spec) && !QARIMechanicalTool_var(spec) ? 1 : 0;
}

int QARIMmiSetServices::IsNotAnOrderedSet(QARBaseUnknown* object, int option) {
  const QARIZVNTool_var tool(object);
  return IsAGeometricalSet(object, option) && tool && tool->GetType() == 1 ? 0 : 1;
}

HRESULT QARMmiImplementServicesAccess::CreateMmiSetServices(QARIMmiSetServices** out, bool orTheTrees) {
  const HRESULT installed = CreateMmiSetServices(out);
  if (SUCCEEDED(installed) || !orTheTrees || !out) return installed;
  *out = new qar_ordering::TreeSetServices;
  return S_OK;
}

HRESULT QARMmiImplementServicesAccess::CreateMmiOrderingServices(QARIMmiOrderingServices** out) {
  const HRESULT installed = qar_services::CreateInstalled(out);
  if (installed != E_FAIL) return installed;
  *out = new qar_ordering::HostOrderingServices;
  return S_OK;
}
