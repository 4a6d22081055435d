// Whether two handles stand for one model object.
#include "framework/commands/SameObject.h"

#include "qar/objectmodeler.h"

bool IsSameObject(const QARBaseUnknown* first, const QARBaseUnknown* second) {
  return first && second && first->GetImpl() == second->GetImpl();
}
