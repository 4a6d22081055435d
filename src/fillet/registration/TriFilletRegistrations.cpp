// The tritangent fillet definition command, made by its class name with the request of the
// launcher or edit command.
#include "fillet/commands/QARPrtModifyTriFilletCommand.h"
#include "framework/registration/QARPrtRegistrations.h"

QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtModifyTriFilletCommand, const QARPrtFilletDefinitionRequest*);
