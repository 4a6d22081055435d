// What the scripted functional services of the dress-up tests share: the services answer no
// functional element, accept the context display and the functional update.
#pragma once

#include "qar/objectmodeler.h"

template <class Services>
class FunctionalElementStub : public Services {
 public:
  HRESULT GetFunctionalElement(QARBaseUnknown*, QARBaseUnknown** element) override {
    *element = nullptr;
    return E_FAIL;
  }
  HRESULT CheckFunctionalElement(QARBaseUnknown*) override { return E_FAIL; }
  HRESULT DisplayContext(QARBaseUnknown*) override { return S_OK; }
  HRESULT UpdateFunctionalFeature(QARBaseUnknown*) override { return S_OK; }
};
