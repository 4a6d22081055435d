// QARPrtRevolAuto: the journal of a revolution's changes, an extension of every feature of late
// type "Revol". Each operation reads the value from the shaft or groove and writes the call an
// automation script would make, naming the revolution (or its limit) as receiver; the limits'
// parameters go through the host's parameter journal.
#pragma once

#include "qar/features/revol.h"
#include "revol/QARIPrtRevolAuto.h"

class QARICallTrac2;

class QARPrtRevolAuto : public QARIPrtRevolAuto {
  QAR_DECLARE_CLASS(QARPrtRevolAuto)
 public:
  QARPrtRevolAuto() = default;
  ~QARPrtRevolAuto() override = default;

  void JournalProfileElement(const QARISpecObject_var& element) override;
  void JournalFirstProfileElement() override;
  void JournalRevoluteAxis() override;
  void JournalIsThin() override { JournalFlag("put_IsThin", &QARIRevol::IsThin); }
  void JournalMergeEnd() override { JournalFlag("put_MergeEnd", &QARIRevol::IsMergeEnd); }
  void JournalNeutralFiber() override { JournalFlag("put_NeutralFiber", &QARIRevol::IsNeutralFiber); }
  void JournalFirstLimitMode() override { JournalLimitMode(1); }
  void SaveFirstAngleInMacro() override { SaveLimitParameter(1, false); }
  void JournalFirstLimitingElement() override { JournalLimitingElement(1); }
  void SaveFirstOffsetInMacro() override { SaveLimitParameter(1, true); }
  void JournalSecondLimitMode() override { JournalLimitMode(2); }
  void SaveSecondAngleInMacro() override { SaveLimitParameter(2, false); }
  void JournalSecondLimitingElement() override { JournalLimitingElement(2); }
  void SaveSecondOffsetInMacro() override { SaveLimitParameter(2, true); }

 private:
  // "OrvekShaft" for a shaft, "OrvekGroove" otherwise: the class a macro names the revolution by.
  // Chosen on first use, once the extension is bound to its revolution, and kept.
  const char* AutomationClassName();
  // One of the revolution's flags, written as a boolean.
  void JournalFlag(const char* method, int (QARIRevol::*flag)());
  void JournalLimitMode(int limit);
  void JournalLimitingElement(int limit);
  void SaveLimitParameter(int limit, bool offset);

  const char* className_ = nullptr;
};
