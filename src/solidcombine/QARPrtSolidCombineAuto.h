// QARPrtSolidCombineAuto: the journal of a solid combine's changes, an extension of every feature
// of late type "SolidCombine". Each operation reads the value from the feature (the profile
// operations given an element excepted) and writes the call an automation script would make.
#pragma once

#include "interfaces/QARIPrtSolidCombineAuto.h"
#include "qar/journal.h"

class QARPrtSolidCombineAuto : public QARIPrtSolidCombineAuto {
  QAR_DECLARE_CLASS(QARPrtSolidCombineAuto)
 public:
  QARPrtSolidCombineAuto() = default;
  ~QARPrtSolidCombineAuto() override = default;

  HRESULT LogFirstComponentProfile(const QARISpecObject_var& element) override {
    return LogProfile("put_FirstComponentProfile", element);
  }
  HRESULT LogFirstComponentProfileFromFeature() override { return LogProfileFromFeature(1); }
  HRESULT LogSecondComponentProfile(const QARISpecObject_var& element) override {
    return LogProfile("put_SecondComponentProfile", element);
  }
  HRESULT LogSecondComponentProfileFromFeature() override { return LogProfileFromFeature(2); }
  HRESULT LogFirstComponentDirection() override { return LogDirection(1); }
  HRESULT LogSecondComponentDirection() override { return LogDirection(2); }
  HRESULT LogCreation() override;

 private:
  HRESULT LogProfile(const char* method, const QARISpecObject_var& element);
  HRESULT LogProfileFromFeature(int component);
  HRESULT LogDirection(int component);
  // The entry method(reference) on the feature, inserted into the active journal.
  HRESULT WriteElementEntry(QARICallTrac2* item, const char* method, const QARISpecObject_var& element);
  // The first element of the component's profile, or null.
  // Element 1 of the component's profile, null when it has none; read: the status of reading the
  // profile object (E_FAIL when the feature is no solid combine).
  QARISpecObject_var ProfileElement(int component, HRESULT* read = nullptr);
};
