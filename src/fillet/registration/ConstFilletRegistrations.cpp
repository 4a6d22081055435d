// The constant-radius edge fillet definition command, made by its class name with the request of
// the launcher or edit command.
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "framework/registration/QARPrtRegistrations.h"

QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtModifyFilletCommand, const QARPrtFilletDefinitionRequest*);
