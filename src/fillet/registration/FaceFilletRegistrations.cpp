// The face-face fillet command's entry: made by its class name, as the fillet launchers make it.
#include "fillet/commands/QARPrtModifyFaceFilletCommand.h"
#include "framework/registration/QARPrtRegistrations.h"

QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtModifyFaceFilletCommand, const QARPrtFilletDefinitionRequest*);
