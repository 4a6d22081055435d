// Contextual category and items: the entries they make in the host's class dictionary while the
// library loads. The host makes each by class name, then its tie for the menu interface.
#include "contextual/QAREKstFeatureCategoryCtx.h"
#include "contextual/QAREKstVelmorClearAllCtxItem.h"
#include "contextual/QAREKstVelmorGetCurrentSolidCtxItem.h"
#include "contextual/QAREKstVelmorGrooveCtxItem.h"
#include "contextual/QAREKstVelmorHoleCtxItem.h"
#include "contextual/QAREKstVelmorPadCtxItem.h"
#include "contextual/QAREKstVelmorPocketCtxItem.h"
#include "contextual/QAREKstVelmorShaftCtxItem.h"
#include "contextual/QARPrtEditVariableValuesFilletCtxMenu.h"
#include "framework/registration/QARPrtRegistrations.h"

// Ties.
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QAREKstVelmorClearAllCtxItem);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QAREKstVelmorGetCurrentSolidCtxItem);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QAREKstVelmorGrooveCtxItem);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QAREKstVelmorHoleCtxItem);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QAREKstVelmorPadCtxItem);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QAREKstVelmorPocketCtxItem);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QAREKstVelmorShaftCtxItem);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtEditVariableValuesFilletCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxCategory, QAREKstFeatureCategoryCtx);

// Creations by name.
QAR_PRT_CREATION_BY_NAME(QAREKstFeatureCategoryCtx);
QAR_PRT_CREATION_BY_NAME(QAREKstVelmorClearAllCtxItem);
QAR_PRT_CREATION_BY_NAME(QAREKstVelmorGetCurrentSolidCtxItem);
QAR_PRT_CREATION_BY_NAME(QAREKstVelmorGrooveCtxItem);
QAR_PRT_CREATION_BY_NAME(QAREKstVelmorHoleCtxItem);
QAR_PRT_CREATION_BY_NAME(QAREKstVelmorPadCtxItem);
QAR_PRT_CREATION_BY_NAME(QAREKstVelmorPocketCtxItem);
QAR_PRT_CREATION_BY_NAME(QAREKstVelmorShaftCtxItem);
QAR_PRT_CREATION_BY_NAME(QARPrtEditVariableValuesFilletCtxMenu);
