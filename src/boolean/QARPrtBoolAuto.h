// QARPrtBoolAuto: the journal of the operand changes of one boolean operation, built by the
// boolean command for one update of the operation: "SetOperatedObject" for a new second operand,
// "SetOperatingVolume" for a new first operand, each with the new operand's reference.
#pragma once

#include "qar/features/spec.h"
#include "qar/strings.h"

class QARPrtBoolAuto : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARPrtBoolAuto)
 public:
  // The operation's late type chooses the automation interface named in the entries.
  QARPrtBoolAuto(const QARUnicodeString& lateType, const QARBaseUnknown_var& feature);
  ~QARPrtBoolAuto() override;
  QARPrtBoolAuto(const QARPrtBoolAuto&) = delete;
  QARPrtBoolAuto& operator=(const QARPrtBoolAuto&) = delete;

  // E_FAIL for a null operand; otherwise 1, also when no journal records.
  HRESULT SetOperatedObject(const QARISpecObject_var& operand, const QARUnicodeString& lateType);
  HRESULT SetOperatingVolume(const QARISpecObject_var& operand, const QARUnicodeString& lateType);

 private:
  HRESULT Write(const char* method, const QARISpecObject_var& operand, const QARUnicodeString& lateType);

  const char* interfaceName_ = nullptr;
  QARBaseUnknown_var feature_;
};
