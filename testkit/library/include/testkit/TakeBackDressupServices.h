// Functional dress-up services for the tests of functional dress-ups: they keep no value for any
// feature and note the elements given back to them and the features they were asked to update.
#pragma once

#include <vector>

#include "qar/features/functionalmodifier.h"
#include "testkit/FunctionalElementStub.h"

class TakeBackDressupServices : public FunctionalElementStub<QARIPrtFunctionalDressupServices> {
 public:
  static std::vector<QARBaseUnknown*>& TakenBack() {
    static std::vector<QARBaseUnknown*> taken;
    return taken;
  }
  static std::vector<QARBaseUnknown*>& Updated() {
    static std::vector<QARBaseUnknown*> updated;
    return updated;
  }
  HRESULT GetIntegerValue(QARBaseUnknown*, const char*, int&) override { return E_FAIL; }
  HRESULT TakeBackElement(QARBaseUnknown* element) override {
    TakenBack().push_back(element->GetImpl());
    return S_OK;
  }
  HRESULT UpdateFunctionalFeature(QARBaseUnknown* feature) override {
    Updated().push_back(feature->GetImpl());
    return S_OK;
  }
};
