// The product context's services of the functional tests: no holder, nothing to upgrade, and every
// path that leads to a functional body leads to one the product knows. Services that answer more
// (a fillet's, the shell propagation's) take these answers from ProductContextStubOf their interface.
#pragma once

#include "qar/lists.h"
#include "qar/services.h"

template <class Services>
class ProductContextStubOf : public Services {
 public:
  HRESULT GetHolder(QARBaseUnknown*, QARBaseUnknown** holder) override {
    *holder = nullptr;
    return E_FAIL;
  }
  HRESULT CheckUpgrade(QARBaseUnknown*, QARListValQARISpecObject_var& blocking, int& needed) override {
    blocking.RemoveAll();
    needed = 0;
    return S_OK;
  }
  HRESULT Upgrade(QARBaseUnknown*) override { return S_OK; }
};

using ProductContextStub = ProductContextStubOf<QARIPrtFunctionalRVQServices>;
