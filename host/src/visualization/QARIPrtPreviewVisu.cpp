// The identifier and meta-class of the preview interface that the library implements.
#include "qar/previewvisu.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtPreviewVisu, QARBaseUnknown)
