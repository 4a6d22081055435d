// QARIPrtRemoveFaceAuto's meta-class, made on its first request and entered under its identifier.
#include "removeface/journal/QARIPrtRemoveFaceAuto.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_INTERFACE(QARIPrtRemoveFaceAuto, kVelmorUIFramework)
