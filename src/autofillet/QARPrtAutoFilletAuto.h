// QARPrtAutoFilletAuto: the journal of an automatic fillet's changes, an extension of every feature
// of late type "AutoFillet". Each operation writes the call an automation script would make: the
// creation on the part's shape factory, the other entries on the automatic fillet.
#pragma once

#include <functional>

#include "interfaces/QARIAutoFilletAuto.h"

class QARICallTrac2;

class QARPrtAutoFilletAuto : public QARIAutoFilletAuto {
  QAR_DECLARE_CLASS(QARPrtAutoFilletAuto)
 public:
  QARPrtAutoFilletAuto() = default;
  ~QARPrtAutoFilletAuto() override = default;

  void JournalFunctionalFace(const QARISpecObject_var& element) override;
  void JournalSliversAndCrack(const QARISpecObject_var& element) override;
  void JournalFacesToFillets(const QARISpecObject_var& element) override;
  void JournalPartingElement(const QARISpecObject_var& element) override;
  void JournalWithdrawFunctionalFace(const QARISpecObject_var& element) override;
  void JournalWithdrawSliversAndCrack(const QARISpecObject_var& element) override;
  void JournalWithdrawFacesToFillets(const QARISpecObject_var& element) override;
  void JournalWithdrawPartingElement(const QARISpecObject_var& element) override;
  void JournalAddNewAutoFillet() override;
  void JournalRoundRadiusActivation() override;
  void JournalSupportSurface(const QARISpecObject_var& element) override;
  void JournalThresholdActivation() override;
  void JournalSameRadius() override;
  void JournalMaterialSide() override;

 private:
  // method on the automatic fillet with the argument fill writes.
  void JournalEntry(const char* method, const std::function<void(QARICallTrac2*)>& fill);
  // method with element's reference; nothing for a null element.
  void JournalElement(const char* method, const QARISpecObject_var& element);
};
