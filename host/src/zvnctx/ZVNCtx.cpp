// The identifiers and meta-classes of the contextual-menu interfaces, which the host declares.
#include "qar/zvnctx.h"

QAR_IMPLEMENT_INTERFACE(QARIZVNCtxCategory, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIZVNCtxItem, QARBaseUnknown)
