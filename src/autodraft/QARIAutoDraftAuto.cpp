// QARIAutoDraftAuto's meta-class, made on its first request and entered under its identifier.
#include "autodraft/QARIAutoDraftAuto.h"

#include "framework/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_INTERFACE(QARIAutoDraftAuto, kVelmorUIFramework)
