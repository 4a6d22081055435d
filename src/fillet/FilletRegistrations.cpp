// Fillets: the entries this area makes in the host's class dictionary while the library loads.
#include "fillet/QARPrtCreateFaceFilletCommand.h"
#include "fillet/QARPrtCreateFilletCommand.h"
#include "fillet/QARPrtCreateTriFilletCommand.h"
#include "fillet/QARPrtCreateVarFilletCommand.h"
#include "fillet/QARPrtFaceFilletEdit.h"
#include "fillet/QARPrtFilletClearAllBlendCtxMenu.h"
#include "fillet/QARPrtFilletClearAllLimitingCtxMenu.h"
#include "fillet/QARPrtFilletClearAllVariationPointCtxMenu.h"
#include "fillet/QARPrtFilletCreateByEdgesCtxMenu.h"
#include "fillet/QARPrtFilletCreateByVertexCtxMenu.h"
#include "fillet/QARPrtFilletEdit.h"
#include "fillet/QARPrtFilletEditBlendCtxMenu.h"
#include "fillet/QARPrtFilletReframeBlendCtxMenu.h"
#include "fillet/QARPrtFilletRemoveBlendCtxMenu.h"
#include "fillet/QARPrtTriFilletEdit.h"
#include "framework/registration/QARPrtRegistrations.h"

// The host passes the command's context string ("PART", "SHAPE", "Volume", "Functional", and the
// chordal forms for the variable-radius fillet), or nothing.
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtCreateFilletCommand, const char*);
// The argument type given here is what the creation entry hands on, so the three entries below the
// first must stay on const char* as long as the host passes them the same context string. Since
// that string may be absent, the commands behind these entries have to accept a missing context.
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtCreateVarFilletCommand, const char*);
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtCreateFaceFilletCommand, const char*);
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtCreateTriFilletCommand, const char*);

// QARIEdit is the one interface through which an existing fillet is edited, and it is tied here to
// three classes, against four creation commands above. No edit class is entered under a
// variable-radius name.
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtFilletEdit);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtFaceFilletEdit);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtTriFilletEdit);

// The entries of the fillet and chamfer panels' contextual menus.
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtFilletClearAllBlendCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtFilletClearAllLimitingCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtFilletClearAllVariationPointCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtFilletCreateByEdgesCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtFilletCreateByVertexCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtFilletEditBlendCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtFilletReframeBlendCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtFilletRemoveBlendCtxMenu);
// The same eight classes as in the tie entries above, now made creatable by name, without an
// argument type. The two lists go together: a menu entry that is added, renamed or removed has to
// change in both, or the class is left with only one of its two registrations.
QAR_PRT_CREATION_BY_NAME(QARPrtFilletClearAllBlendCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtFilletClearAllLimitingCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtFilletClearAllVariationPointCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtFilletCreateByEdgesCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtFilletCreateByVertexCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtFilletEditBlendCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtFilletReframeBlendCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtFilletRemoveBlendCtxMenu);
