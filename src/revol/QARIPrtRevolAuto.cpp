// QARIPrtRevolAuto's meta-class, made on its first request and entered under its identifier.
#include "revol/QARIPrtRevolAuto.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_INTERFACE(QARIPrtRevolAuto, kVelmorUIFramework)
