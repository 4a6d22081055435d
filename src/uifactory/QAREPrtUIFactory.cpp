// The UI factory: commands by name from the table the areas fill at load.
#include "uifactory/QAREPrtUIFactory.h"

#include <new>

#include "framework/registration/QARPrtMetaClasses.h"
#include "uifactory/QARPrtUIFactoryCommands.h"

QAR_PRT_IMPLEMENT_CLASS(QAREPrtUIFactory, QARIPrtUIFactory, TypeOfClass_Implementation, "QARNull")

namespace {

// A builder's command, or null when it could not have its memory.
template <class Build>
QARCommand* Built(Build build) {
  try {
    return build();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

QARCommand* QAREPrtUIFactory::CreateCommand(const QARString& name, QARCommandMode mode) {
  const QARPrtUIFactoryBuilders* builders = QARPrtUIFactoryCommands::Find(name);
  if (!builders || !builders->create) return nullptr;
  return Built([&] { return builders->create(mode); });
}

QARCommand* QAREPrtUIFactory::CreateEditCommand(QARBaseUnknown_var& feature, const QARString& name,
                                                QARCommandMode mode) {
  const QARPrtUIFactoryBuilders* builders = QARPrtUIFactoryCommands::Find(name);
  if (!builders || !builders->edit) return nullptr;
  return Built([&] { return builders->edit(feature, mode); });
}
