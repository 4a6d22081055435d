// The edit command of a face-face fillet.
#include "fillet/launchers/QARPrtEditFaceFilletCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"

// Registers the face-face fillet's edit command, which gives FilletEditCommand the class name of
// its definition command.
QAR_PRT_IMPLEMENT_CLASS(QARPrtEditFaceFilletCommand, QARStateCommand, TypeOfClass_Implementation, "QARNull")

QARPrtEditFaceFilletCommand::QARPrtEditFaceFilletCommand(QARISpecObject_var fillet)
    : FilletEditCommand(fillet, "QARPrtModifyFaceFilletCommand") {}
