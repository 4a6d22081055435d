// Defeaturing: the entries this area makes in the host's class dictionary while the library loads.
#include "defeaturing/command/QARPrtModifyDefeaturingCmd.h"
#include "defeaturing/extensions/QAREPrtDefeaturingChamferFilterUI.h"
#include "defeaturing/extensions/QAREPrtDefeaturingDraftFilterUI.h"
#include "defeaturing/extensions/QAREPrtDefeaturingFilletFilterUI.h"
#include "defeaturing/extensions/QAREPrtDefeaturingHoleFilterUI.h"
#include "defeaturing/extensions/QAREPrtDefeaturingLogoFilterUI.h"
#include "defeaturing/extensions/QAREPrtDefeaturingPreviewVisu.h"
#include "defeaturing/extensions/QARPrtDefeaturingEdit.h"
#include "framework/registration/QARPrtRegistrations.h"

// Ties the defeaturing command and its extensions to the names and interfaces they are found by.
// The command is registered as created from a QARString* argument; the other entries each pair an
// interface with the class that implements it.
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtModifyDefeaturingCmd, QARString*);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtDefeaturingEdit);
QAR_PRT_BOA_EXTENSION(QARIPrtPreviewVisu, QAREPrtDefeaturingPreviewVisu);
// Five classes implement this one interface, one for each kind of filter, so a further kind with
// its own panel needs its own entry here.
QAR_PRT_BOA_EXTENSION(QARIPrtDefeaturingFilterUI, QAREPrtDefeaturingChamferFilterUI);
QAR_PRT_BOA_EXTENSION(QARIPrtDefeaturingFilterUI, QAREPrtDefeaturingDraftFilterUI);
QAR_PRT_BOA_EXTENSION(QARIPrtDefeaturingFilterUI, QAREPrtDefeaturingFilletFilterUI);
QAR_PRT_BOA_EXTENSION(QARIPrtDefeaturingFilterUI, QAREPrtDefeaturingHoleFilterUI);
QAR_PRT_BOA_EXTENSION(QARIPrtDefeaturingFilterUI, QAREPrtDefeaturingLogoFilterUI);
