// The UI factory: commands that one library builds by name for the others, so that a library can
// start another's creation command, or its definition command on an existing feature, without
// linking to the command classes. A library implements it in the component "QAREPrtUIFactory".
#pragma once

#include "qar/engine.h"
#include "qar/strings.h"

class QARIPrtUIFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtUIFactory)
 public:
  // The creation command known as name, given mode: a new command owned by the caller, or null
  // for a name the factory does not know.
  virtual QARCommand* CreateCommand(const QARString& name, QARCommandMode mode) = 0;
  // The definition command known as name on the existing feature, given mode: a new command
  // owned by the caller, or null.
  virtual QARCommand* CreateEditCommand(QARBaseUnknown_var& feature, const QARString& name, QARCommandMode mode) = 0;
};
using QARIPrtUIFactory_var = QARHandle<QARIPrtUIFactory>;
