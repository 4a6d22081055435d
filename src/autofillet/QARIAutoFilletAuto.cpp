// QARIAutoFilletAuto's meta-class, made on its first request and entered under its identifier.
#include "autofillet/QARIAutoFilletAuto.h"

#include "framework/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_INTERFACE(QARIAutoFilletAuto, kVelmorUIFramework)
