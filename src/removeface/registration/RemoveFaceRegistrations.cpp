// Remove face: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "removeface/journal/QARIPrtRemoveFaceAuto.h"
#include "removeface/journal/QARPrtRemoveFaceAuto.h"
#include "removeface/launchers/QARPrtCreateRemoveFaceCom.h"
#include "removeface/launchers/QARPrtRemoveFaceEdit.h"
#include "removeface/menus/RemoveFaceContextItems.h"

// Fills the host's class dictionary through static registration macros, so that remove-face
// objects can be found or made from a class name. The command can be created by name from a string
// argument, the edit and journal classes attach as extensions of their interfaces, and each
// context-menu class gets a pair of entries.
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtCreateRemoveFaceCom, QARString*);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtRemoveFaceEdit);
QAR_PRT_BOA_EXTENSION(QARIPrtRemoveFaceAuto, QARPrtRemoveFaceAuto);
QAR_PRT_CLASS_IDENTIFIER(QARIPrtRemoveFaceAuto);

// Each menu class needs both lines: the tie answers for the menu interface, the other makes the
// object by name. The widget's remove-field menu names four of these classes as strings, so a
// rename must be made in both places.
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtRemoveFaceAutoPropCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtRemoveFaceAutoPropCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtRemoveFaceClearAllCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtRemoveFaceClearAllCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtRemoveFaceCreateCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtRemoveFaceCreateCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtRemoveFaceEditCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtRemoveFaceEditCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtRemoveFaceFilletPropCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtRemoveFaceFilletPropCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtRemoveFaceRemoveCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtRemoveFaceRemoveCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtRemoveFaceTanEdgPropCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtRemoveFaceTanEdgPropCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtRemoveFaceTanPropCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtRemoveFaceTanPropCtxMenu);
