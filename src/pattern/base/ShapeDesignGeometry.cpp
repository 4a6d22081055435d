/*
 * Tells whether an object's late type derives from GSMFeature; no spec gives false.
 */
#include "pattern/base/ShapeDesignGeometry.h"

#include "qar/features/spec.h"

bool IsShapeDesignGeometry(QARBaseUnknown* object) {
  const QARSpecObject* spec = QARSpecObject::From(object);
  return spec && spec->GetLateTypeMeta()->IsAKindOf("GSMFeature");
}
