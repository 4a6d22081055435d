// The multi-prism preview extension's meta-class.
#include "multiprism/QAREPrtMultiPrismPreviewVisu.h"

#include "framework/registration/QARPrtMetaClasses.h"

// Binds one extension class to both late types, so multi-pads and multi-pockets share the same
// preview answer.
QAR_PRT_IMPLEMENT_CLASS(QAREPrtMultiPrismPreviewVisu, QARIPrtPreviewVisu, TypeOfClass_DataExtension, "MultiPad",
                        "MultiPocket")
