// QARPrtStiffenerAuto: the journal of a stiffener's changes, an extension of every feature of late
// type "Stiffener". Each operation reads the value from the stiffener and writes the call an
// automation script would make on it.
#pragma once

#include "qar/features/stiffener.h"
#include "stiffener/QARIPrtStiffenerAuto.h"

class QARPrtStiffenerAuto : public QARIPrtStiffenerAuto {
  QAR_DECLARE_CLASS(QARPrtStiffenerAuto)
 public:
  QARPrtStiffenerAuto() = default;
  ~QARPrtStiffenerAuto() override = default;

  void LogProfileElement(const QARISpecObject_var& element) override;
  void LogProfileElementFromFeature() override;
  void LogIsSymmetric() override;
  void LogReverseThickness() override { LogPlain("ReverseThickness"); }
  void LogReverseDepth() override { LogPlain("ReverseDepth"); }
  void LogIsFromTop() override;

 private:
  void LogPlain(const char* method);
};
