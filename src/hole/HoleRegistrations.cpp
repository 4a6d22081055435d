// Hole: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "hole/QAREHoleTooltipItem.h"
#include "hole/QAREHoleTooltipItemProvider.h"
#include "hole/QAREPrtHolePreviewVisu.h"
#include "hole/QARPrtCreateHoleCom.h"
#include "hole/QARPrtEditHole.h"
#include "hole/QARPrtHoleGUIExt.h"
#include "hole/QARPrtHoleRunCmd.h"

// Makes the hole creation command creatable by name from a string argument, and binds the
// interfaces for editing, preview, command running, tooltips and the hole GUI to their
// implementing classes.
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtCreateHoleCom, const QARString*);

// Each entry names the interface first and the class that implements it second.
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtEditHole);
QAR_PRT_BOA_EXTENSION(QARIPrtPreviewVisu, QAREPrtHolePreviewVisu);
QAR_PRT_BOA_EXTENSION(QARIZVNRunCommand, QARPrtHoleRunCmd);
QAR_PRT_BOA_EXTENSION(QARI3DMTooltipItem, QAREHoleTooltipItem);
QAR_PRT_BOA_EXTENSION(QARI3DMTooltipItemProvider, QAREHoleTooltipItemProvider);
QAR_PRT_BOA_EXTENSION(QARIHoleGUI, QARPrtHoleGUIExt);
