// QARIPrtFunctionalUIServices: the show state of a functional feature, as the functional design
// libraries keep it. The library declares the interface; the component that implements it,
// "QAREPrtFunctionalUIServices", comes from elsewhere and may be missing.
#pragma once

#include "qar/objectmodeler.h"

class QARISpecObject;

inline constexpr IID IID_QARIPrtFunctionalUIServices = {
    0xE213A39F, 0x7366, 0x4259, {0x8E, 0x24, 0xD7, 0x22, 0x3C, 0xDD, 0xA2, 0xBA}};

class QARIPrtFunctionalUIServices : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtFunctionalUIServices)
 public:
  // Fills show with the feature's current show state.
  virtual HRESULT GetShowNoShow(QARISpecObject* feature, int& show) = 0;
  // Gives the feature that show state.
  virtual HRESULT SetShowNoShow(QARISpecObject* feature, int& show) = 0;
};

// Instantiates the component "QAREPrtFunctionalUIServices" and answers its interface in out (one
// reference for the caller); a failure code, with out null, when no such component is installed.
HRESULT QARCreateQARIPrtFunctionalUIServices(QARIPrtFunctionalUIServices** out);
