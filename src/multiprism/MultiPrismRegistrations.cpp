// Multi-pads and multi-pockets: the entries this area makes in the host's class dictionary while
// the library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "multiprism/QAREPrtMultiPrismPreviewVisu.h"
#include "multiprism/QARPrtCreateMultiPadCom.h"
#include "multiprism/QARPrtCreateMultiPocketCom.h"
#include "multiprism/QARPrtCreatePrtMultiPadCom.h"
#include "multiprism/QARPrtCreatePrtMultiPocketCom.h"
#include "multiprism/QARPrtExtrusionDomainEdit.h"
#include "multiprism/QARPrtMultiPadEdit.h"
#include "multiprism/QARPrtMultiPocketEdit.h"

// Each creation command of this area has its own line, with its header included above; a new
// command needs both.
QAR_PRT_NAMED_CREATION(QARPrtCreateMultiPadCom);
QAR_PRT_NAMED_CREATION(QARPrtCreateMultiPocketCom);
QAR_PRT_NAMED_CREATION(QARPrtCreatePrtMultiPadCom);
QAR_PRT_NAMED_CREATION(QARPrtCreatePrtMultiPocketCom);

// The interface comes first, then the class that implements it. The three edit classes share
// QARIEdit, one for each kind of object, while the preview has an interface of its own.
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtMultiPadEdit);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtMultiPocketEdit);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtExtrusionDomainEdit);
QAR_PRT_BOA_EXTENSION(QARIPrtPreviewVisu, QAREPrtMultiPrismPreviewVisu);
