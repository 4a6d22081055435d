// QARIPrtRemoveFaceAuto's meta-class, made on its first request and entered under its identifier.
#include "removeface/QARIPrtRemoveFaceAuto.h"

#include "framework/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_INTERFACE(QARIPrtRemoveFaceAuto, kVelmorUIFramework)
