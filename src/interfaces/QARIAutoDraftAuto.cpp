// QARIAutoDraftAuto's meta-class, made on its first request and entered under its identifier.
#include "interfaces/QARIAutoDraftAuto.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_INTERFACE(QARIAutoDraftAuto, kVelmorUIFramework)
