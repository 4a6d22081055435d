// Draft: the entries this area makes in the host's class dictionary while the library loads.
#include "draft/handles/QAREPrtDraftPreviewVisu.h"
#include "draft/handles/QARPrtDraftReflectLine.h"
#include "draft/launchers/QARPrtDraftBothSidesCreateCom.h"
#include "draft/launchers/QARPrtDraftEdit.h"
#include "draft/launchers/QARPrtDraftReflectCreateCom.h"
#include "draft/launchers/QARPrtDraftStandardCreateCom.h"
#include "draft/launchers/QARPrtDraftVariableCreateCom.h"
#include "draft/vid/QARPrtDraftDefaultPullDirCtxMenu.h"
#include "framework/registration/QARPrtRegistrations.h"

// Enters the draft creation commands, the extensions and one menu entry through file-scope macros,
// so there is no function here to call.
QAR_PRT_NAMED_CREATION(QARPrtDraftBothSidesCreateCom);
// The three commands created this way take a const char* argument, while the both-sides command
// above takes none.
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtDraftReflectCreateCom, const char*);
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtDraftStandardCreateCom, const char*);
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtDraftVariableCreateCom, const char*);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtDraftEdit);
QAR_PRT_TIE_EXTENSION(QARI3DGeoVisu, QARPrtDraftReflectLine);
QAR_PRT_BOA_EXTENSION(QARIPrtPreviewVisu, QAREPrtDraftPreviewVisu);
// The menu entry needs two entries: this one ties it to QARIZVNCtxItem, the next lets it be
// created from its class name.
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtDraftDefaultPullDirCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtDraftDefaultPullDirCtxMenu);
