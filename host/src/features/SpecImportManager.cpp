// The import manager interface's meta-class and identifier.
#include "qar/features/importmanager.h"

QAR_IMPLEMENT_INTERFACE(QARISpecImportManager, QARBaseUnknown)
