/*
 * Searches the picked path for its access, then asks that access for its feature; a null at either
 * step is passed on as null.
 */
#include "thickening/PickedProducer.h"

#include "qar/path.h"

QARIBRepAccess_var PickedAccess(QARPathElement* path) {
  auto access = QARBaseUnknown_var::Adopt(path ? path->SearchObject(QARIBRepAccess::ClassName()) : nullptr);
  return QARIBRepAccess_var(access.get());
}

QARISpecObject_var PickedProducer(QARPathElement* path) {
  const QARIBRepAccess_var access = PickedAccess(path);
  return access ? access->GetSpecObject() : QARISpecObject_var();
}
