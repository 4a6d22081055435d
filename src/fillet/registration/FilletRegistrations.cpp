// Fillets: the entries this area makes in the host's class dictionary while the library loads.
#include "fillet/launchers/QARPrtCreateFaceFilletCommand.h"
#include "fillet/launchers/QARPrtCreateFilletCommand.h"
#include "fillet/launchers/QARPrtCreateTriFilletCommand.h"
#include "fillet/launchers/QARPrtCreateVarFilletCommand.h"
#include "fillet/launchers/QARPrtFaceFilletEdit.h"
#include "fillet/launchers/QARPrtFilletEdit.h"
#include "fillet/launchers/QARPrtTriFilletEdit.h"
#include "fillet/menus/QARPrtFilletClearAllBlendCtxMenu.h"
#include "fillet/menus/QARPrtFilletClearAllLimitingCtxMenu.h"
#include "fillet/menus/QARPrtFilletClearAllVariationPointCtxMenu.h"
#include "fillet/menus/QARPrtFilletCreateByEdgesCtxMenu.h"
#include "fillet/menus/QARPrtFilletCreateByVertexCtxMenu.h"
#include "fillet/menus/QARPrtFilletEditBlendCtxMenu.h"
#include "fillet/menus/QARPrtFilletReframeBlendCtxMenu.h"
#include "fillet/menus/QARPrtFilletRemoveBlendCtxMenu.h"
#include "framework/registration/QARPrtRegistrations.h"

// The host passes the command's context string ("PART", "SHAPE", "Volume", "Functional", and the
// chordal forms for the variable-radius fillet), or nothing.
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtCreateFilletCommand, const char*);
// The second argument gives the type the command's creation argument is read as. These launchers
// take a context string, while the definition commands of this area are entered with a request
// pointer, so the type here has to stay in step with what the class's constructor takes.
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtCreateVarFilletCommand, const char*);
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtCreateFaceFilletCommand, const char*);
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtCreateTriFilletCommand, const char*);

// The edit classes are entered under one interface, QARIEdit, so the host reaches them by that
// interface and not by their own names.
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtFilletEdit);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtFaceFilletEdit);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtTriFilletEdit);

// The entries of the fillet and chamfer panels' contextual menus.
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtFilletClearAllBlendCtxMenu);
// A menu class needs two entries: this one ties it to the QARIZVNCtxItem interface, and the one
// further down lets it be made by its class name. A menu added to one list belongs in the other
// too.
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtFilletClearAllLimitingCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtFilletClearAllVariationPointCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtFilletCreateByEdgesCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtFilletCreateByVertexCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtFilletEditBlendCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtFilletReframeBlendCtxMenu);
QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QARPrtFilletRemoveBlendCtxMenu);
// These names repeat the tie list above in the same order, which makes a forgotten entry easy to
// spot. Since the class name itself is the key, renaming a menu class also changes the name by
// which it must be asked for.
QAR_PRT_CREATION_BY_NAME(QARPrtFilletClearAllBlendCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtFilletClearAllLimitingCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtFilletClearAllVariationPointCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtFilletCreateByEdgesCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtFilletCreateByVertexCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtFilletEditBlendCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtFilletReframeBlendCtxMenu);
QAR_PRT_CREATION_BY_NAME(QARPrtFilletRemoveBlendCtxMenu);
