// A hole's or a thread's parameter that may not be typed.
#include "threading/ReadOnlyParameter.h"

bool IsReadOnlyParameter(const QARIQvoParm_var& parameter) {
  return parameter && parameter->IsReadOnly() == QARQvo::True;
}
