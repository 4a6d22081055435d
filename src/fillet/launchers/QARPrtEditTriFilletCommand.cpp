// The edit command of a tritangent fillet.
#include "fillet/launchers/QARPrtEditTriFilletCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"

// Registers the tritangent fillet's edit command, which gives FilletEditCommand the class name of
// its definition command.
QAR_PRT_IMPLEMENT_CLASS(QARPrtEditTriFilletCommand, QARStateCommand, TypeOfClass_Implementation, "QARNull")

QARPrtEditTriFilletCommand::QARPrtEditTriFilletCommand(QARISpecObject_var fillet)
    : FilletEditCommand(fillet, "QARPrtModifyTriFilletCommand") {}
