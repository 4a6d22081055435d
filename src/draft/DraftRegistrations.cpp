// Draft: the entries this area makes in the host's class dictionary while the library loads.
#include "draft/QAREPrtDraftPreviewVisu.h"
#include "draft/QARPrtDraftBothSidesCreateCom.h"
#include "draft/QARPrtDraftDefaultPullDirCtxMenu.h"
#include "draft/QARPrtDraftEdit.h"
#include "draft/QARPrtDraftReflectCreateCom.h"
#include "draft/QARPrtDraftReflectLine.h"
#include "draft/QARPrtDraftStandardCreateCom.h"
#include "draft/QARPrtDraftVariableCreateCom.h"
#include "framework/registration/QARPrtRegistrations.h"

// Enters the area's commands and extensions in the dictionary through macros, so that they can be
// found by class name or interface. Three commands are registered with a const char* creation
// argument and the both-sides command without one.
QAR_PRT_NAMED_CREATION(QARPrtDraftBothSidesCreateCom);
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtDraftReflectCreateCom, const char*);
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtDraftStandardCreateCom, const char*);
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtDraftVariableCreateCom, const char*);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtDraftEdit);
QAR_PRT_TIE_EXTENSION(QARI3DGeoVisu, QARPrtDraftReflectLine);
QAR_PRT_BOA_EXTENSION(QARIPrtPreviewVisu, QAREPrtDraftPreviewVisu);
// This class has two entries, the interface binding here and its creation by name below.
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtDraftDefaultPullDirCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtDraftDefaultPullDirCtxMenu);
