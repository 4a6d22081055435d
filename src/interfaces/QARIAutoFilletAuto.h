// QARIAutoFilletAuto: the automation interface of automatic fillets, through which the definition
// command journals each change it made to an automatic fillet. The library declares it under its
// own identifier; each operation writes one macro entry (nothing when no journal records).
#pragma once

#include "qar/features/spec.h"
#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIAutoFilletAuto = {
    0x66913D72, 0x40FF, 0x4380, {0x81, 0x51, 0x0E, 0x59, 0x3C, 0xE5, 0x75, 0xEE}};

class QARIAutoFilletAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIAutoFilletAuto)
 public:
  // One element added to a list, or set, each.
  virtual void JournalFunctionalFace(const QARISpecObject_var& element) = 0;
  virtual void JournalSliversAndCrack(const QARISpecObject_var& element) = 0;
  virtual void JournalFacesToFillets(const QARISpecObject_var& element) = 0;
  virtual void JournalPartingElement(const QARISpecObject_var& element) = 0;
  // One element taken out of a list, or the parting element cleared, each.
  virtual void JournalWithdrawFunctionalFace(const QARISpecObject_var& element) = 0;
  virtual void JournalWithdrawSliversAndCrack(const QARISpecObject_var& element) = 0;
  virtual void JournalWithdrawFacesToFillets(const QARISpecObject_var& element) = 0;
  virtual void JournalWithdrawPartingElement(const QARISpecObject_var& element) = 0;
  // The creation on the part's shape factory, solid or surfacic by the automatic fillet's mode.
  virtual void JournalAddNewAutoFillet() = 0;
  virtual void JournalRoundRadiusActivation() = 0;
  virtual void JournalSupportSurface(const QARISpecObject_var& element) = 0;
  // Whether the threshold is taken into account, which a replay needs as much as the threshold.
  virtual void JournalThresholdActivation() = 0;
  // The same-radius flag kept at the end of the shape context's command, and the material side
  // at each inversion, which no line of the shape context gives.
  virtual void JournalSameRadius() = 0;
  virtual void JournalMaterialSide() = 0;
};
using QARIAutoFilletAuto_var = QARHandle<QARIAutoFilletAuto>;
