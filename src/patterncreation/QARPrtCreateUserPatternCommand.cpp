// The user pattern's creation: its defaults given to the part's factory, its journal entry.
#include "patterncreation/QARPrtCreateUserPatternCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "qar/features/pattern.h"
#include "qar/journal.h"
#include "qar/profileservices.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateUserPatternCommand, QARPrtCreatePatternCommand, TypeOfClass_Implementation,
                        "QARNull")

const QARPrtCreatePatternCommand::Kind QARPrtCreateUserPatternCommand::kKind = {
    "UserPattern",
    "UserPatt",
    &QARKeySetVelmor::GetKeyUserPatternDesignIntent,
    &QARKeySetVelmor::GetKeyUserPatternListSpecItem,
    "UserPattern",
    [](int context) { return context != 0; },
    3,
    3,
    "QARPrtCreateUserPatternCommand::ActCreatePattern"};

QARPrtCreateUserPatternCommand::QARPrtCreateUserPatternCommand(QARZVNUIStateCmdInfo* info)
    : QARPrtCreatePatternCommand(QARCommandModeExclusive, info, kKind) {}

QARPrtCreateUserPatternCommand::QARPrtCreateUserPatternCommand(QARCommandMode mode, QARZVNUIStateCmdInfo* info)
    : QARPrtCreatePatternCommand(mode, info, kKind) {}

QARPrtCreateUserPatternCommand::QARPrtCreateUserPatternCommand(QARCommandMode mode, int context)
    : QARPrtCreatePatternCommand(mode, context, kKind) {}

const char* QARPrtCreateUserPatternCommand::GetResourceFilename(int level) const {
  return ResourceFilenameOf("QARPrtCreateUserPatternCommand", level);
}

QARISpecObject_var QARPrtCreateUserPatternCommand::MakePattern(QARIPrtPatternCreationFactory& factory,
                                                               CreationCase which, const QARISpecObject_var& item,
                                                               const QARListValQARISpecObject_var& items, bool stacked,
                                                               double) {
  if (which == CreationCase::kOneItem && !item) return QARISpecObject_var();
  if (stacked) return factory.AddNewSurfacicUserPattern(item, 1, {}, nullptr);
  if (which == CreationCase::kSeveral) return factory.AddNewUserPatternofList(item, 1, {}, nullptr, items);
  return factory.AddNewUserPattern(item, 1, {}, nullptr);
}

void QARPrtCreateUserPatternCommand::FillCreationArguments(QARICallTrac2& entry, QARBaseUnknown*, bool) {
  entry.SetIntegerArgument(2, 1);
  entry.SetReturnedObject(3, OrvekUserPattern_var(pattern_).get(), 0);
}
