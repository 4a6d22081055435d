// The check of a feature's input object before a command works with it.
#include "framework/commands/InputObjectCheck.h"

#include "qar/profileservices.h"

void CheckInputObject(QARBaseUnknown* object) {
  QARIPrtInputObjectCheck_var check(object);
  if (check && !check->IsUsable(QARISpecObject_var())) check->RaiseUnusable(QARISpecObject_var());
}
