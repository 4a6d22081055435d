// The interface of the shell-propagation query; components of the functional services of the
// product context implement it.
#include "qar/shellpropagation.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtFunctionalShellPropagation, QARIPrtFunctionalRVQServices)
