// The variable fillet definition command, made by its class name with the request of the
// launcher or edit command.
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "framework/registration/QARPrtRegistrations.h"

QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtModifyVarFilletCommand, const QARPrtFilletDefinitionRequest*);
