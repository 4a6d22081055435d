// The checked cast by meta-class that widgets apply to the objects a style gives them.
#include "qar/vidcheck.h"

QARBaseUnknown* QARSysDynamicCast(const QARMetaClass* meta, QARBaseUnknown* object, const char* className) {
  const char* name = meta ? meta->GetName() : className;
  if (!object || !name) return nullptr;
  return object->IsAKindOf(name) ? object : nullptr;
}
