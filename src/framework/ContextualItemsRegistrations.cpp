// Contextual category and items: the entries they make in the host's class dictionary while the
// library loads. The host makes each by class name, then its tie for the menu interface.
#include "framework/QAREKstFeatureCategoryCtx.h"
#include "framework/QAREKstVelmorClearAllCtxItem.h"
#include "framework/QAREKstVelmorGetCurrentSolidCtxItem.h"
#include "framework/QAREKstVelmorGrooveCtxItem.h"
#include "framework/QAREKstVelmorHoleCtxItem.h"
#include "framework/QAREKstVelmorPadCtxItem.h"
#include "framework/QAREKstVelmorPocketCtxItem.h"
#include "framework/QAREKstVelmorShaftCtxItem.h"
#include "framework/QARPrtEditVariableValuesFilletCtxMenu.h"
#include "framework/QARPrtRegistrations.h"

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
