// QARIPrtAlignAuto's meta-class, made on its first request and entered under its identifier.
#include "replaceface/QARIPrtAlignAuto.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_INTERFACE(QARIPrtAlignAuto, kVelmorUIFramework)
