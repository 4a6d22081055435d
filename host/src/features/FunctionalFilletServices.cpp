// The interfaces of the functional fillet queries; components of the functional design services
// and of the product context implement them.
#include "qar/features/functionalfillet.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtFunctionalFilletServices, QARIPrtFunctionalDressupServices)
QAR_IMPLEMENT_INTERFACE(QARIPrtFunctionalFilletRVQServices, QARIPrtFunctionalRVQServices)
