// QARIPrtSolidCombineAuto: the automation interface of solid combines, through which the solid
// combine commands journal each change they made to the feature. The library declares it under its
// own identifier; each operation writes one macro entry (nothing when no journal records).
#pragma once

#include "qar/features/spec.h"
#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtSolidCombineAuto = {
    0xD43AD5FA, 0x1DAA, 0x4401, {0xA5, 0xF0, 0xC7, 0xC2, 0x4C, 0x94, 0x32, 0xD6}};

class QARIPrtSolidCombineAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSolidCombineAuto)
 public:
  // "put_FirstComponentProfile" with element (E_FAIL for a null element), or with the first
  // element of the feature's first profile (E_FAIL when it holds none); E_FAIL without a journal.
  virtual HRESULT LogFirstComponentProfile(const QARISpecObject_var& element) = 0;
  virtual HRESULT LogFirstComponentProfileFromFeature() = 0;
  // The same with "put_SecondComponentProfile" and the second profile.
  virtual HRESULT LogSecondComponentProfile(const QARISpecObject_var& element) = 0;
  virtual HRESULT LogSecondComponentProfileFromFeature() = 0;
  // "put_FirstComponentDirection" ("put_SecondComponentDirection") with the direction's element.
  virtual HRESULT LogFirstComponentDirection() = 0;
  virtual HRESULT LogSecondComponentDirection() = 0;
  // "AddNewSolidCombine" on the part with the two profiles' elements, then the direction of each
  // component that is not its profile's normal.
  virtual HRESULT LogCreation() = 0;
};
using QARIPrtSolidCombineAuto_var = QARHandle<QARIPrtSolidCombineAuto>;
