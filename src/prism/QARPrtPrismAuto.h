// QARPrtPrismAuto: the journal of a prism's changes, an extension of every feature of late type
// "Prism". Each operation reads the value from the prism and writes the call an automation script
// would make, naming the pad or pocket (or its limit) as receiver.
#pragma once

#include "prism/QARIPrtPrismAuto.h"

class QARICallTrac2;
class QARIPrism;

class QARPrtPrismAuto : public QARIPrtPrismAuto {
  QAR_DECLARE_CLASS(QARPrtPrismAuto)
 public:
  QARPrtPrismAuto() = default;
  ~QARPrtPrismAuto() override = default;

  void JournalProfileElement(QARISpecObject_var& element) override;
  void JournalFirstProfileElement() override;
  void JournalIsSymmetric() override;
  void JournalReverseInnerSide() override;
  void JournalDirectionOrientation() override;
  void JournalDirectionType() override;
  void JournalDirection() override;
  void JournalFirstLimitMode() override { JournalLimitMode(1); }
  void JournalFirstLimitLength() override { JournalLimitParameter(1, false); }
  void JournalFirstLimitingElement() override { JournalLimitingElement(1); }
  void JournalFirstLimitOffset() override { JournalLimitParameter(1, true); }
  void JournalSecondLimitMode() override { JournalLimitMode(2); }
  void JournalSecondLimitLength() override { JournalLimitParameter(2, false); }
  void JournalSecondLimitingElement() override { JournalLimitingElement(2); }
  void JournalSecondLimitOffset() override { JournalLimitParameter(2, true); }
  void JournalIsThin() override;
  void JournalMergeEnd() override;
  void JournalNeutralFiber() override;

 private:
  // "OrvekPad" for a pad, "OrvekPocket" otherwise: the class a macro names the prism by. Chosen
  // on first use, once the extension is bound to its prism.
  const char* AutomationClassName();
  // A prism entry: method on the prism, with the argument fill writes (when given) into the
  // active item; with needsPrism the entry is written only when the prism answers QARIPrism. The
  // item is handed back, unfilled when the entry cannot be written.
  void JournalPrismEntry(const char* method, bool needsPrism, void (*fill)(QARICallTrac2* item, QARIPrism* prism));
  // "SetProfileElement" with element's reference, the item handed back in every case.
  void JournalProfileEntry(QARICallTrac2* item, const QARISpecObject_var& element);
  void JournalLimitMode(int limit);
  void JournalLimitingElement(int limit);
  void JournalLimitParameter(int limit, bool offset);

  const char* className_ = nullptr;
};
