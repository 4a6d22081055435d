// Whether a functional dress-up on an element would spread to the shell of the functional body:
// a query of the functional services of the product context. A component of those services that
// can tell implements this interface; the caller asks the services it made for it.
#pragma once

#include "qar/services.h"

class QARIPrtFunctionalShellPropagation : public QARIPrtFunctionalRVQServices {
  QAR_DECLARE_INTERFACE(QARIPrtFunctionalShellPropagation)
 public:
  // S_OK when a dress-up on element propagates to the shell.
  virtual HRESULT IsPropagatedToShell(QARBaseUnknown* element) = 0;
};
using QARIPrtFunctionalShellPropagation_var = QARHandle<QARIPrtFunctionalShellPropagation>;
