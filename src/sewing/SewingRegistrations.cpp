// Sew surfaces: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "sewing/QARPrtModifySewingCom.h"
#include "sewing/QARPrtSewingEdit.h"
#include "sewing/QARPrtSewingTanPropCtxMenu.h"

QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtModifySewingCom, QARString*);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtSewingEdit);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtSewingTanPropCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtSewingTanPropCtxMenu);
