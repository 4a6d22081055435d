// QAREPrtUIFactory: the UI factory this library offers to others. It builds the creation command,
// or the definition command of an existing feature, that an area entered under a name in
// QARPrtUIFactoryCommands; it keeps nothing and neither starts nor destroys what it builds.
#pragma once

#include "qar/uifactory.h"

class QAREPrtUIFactory : public QARIPrtUIFactory {
  QAR_DECLARE_CLASS(QAREPrtUIFactory)
 public:
  QAREPrtUIFactory() = default;

  // Null for a name no area entered, and when memory cannot be had; nothing is reported.
  QARCommand* CreateCommand(const QARString& name, QARCommandMode mode) override;
  QARCommand* CreateEditCommand(QARBaseUnknown_var& feature, const QARString& name, QARCommandMode mode) override;
};
