// QARIPrtPrismAuto: the automation interface of pads and pockets, through which the commands and
// handles journal each change they made to a prism. The library declares it under its own
// identifier; each operation reads the prism's current value and writes one macro entry (nothing
// when no journal records).
#pragma once

#include "qar/features/spec.h"
#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtPrismAuto = {
    0xE759C2E8, 0xCB37, 0x11D2, {0xA6, 0x91, 0x00, 0x60, 0x94, 0xB9, 0x78, 0x9E}};

class QARIPrtPrismAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPrismAuto)
 public:
  // "SetProfileElement" with element (nothing for a null element), or with the profile's first.
  virtual void JournalProfileElement(QARISpecObject_var& element) = 0;
  virtual void JournalFirstProfileElement() = 0;
  virtual void JournalIsSymmetric() = 0;
  virtual void JournalReverseInnerSide() = 0;
  virtual void JournalDirectionOrientation() = 0;
  // "put_DirectionType" 0: called once the direction is normal to the profile again.
  virtual void JournalDirectionType() = 0;
  virtual void JournalDirection() = 0;
  virtual void JournalFirstLimitMode() = 0;
  virtual void JournalFirstLimitLength() = 0;
  virtual void JournalFirstLimitingElement() = 0;
  virtual void JournalFirstLimitOffset() = 0;
  virtual void JournalSecondLimitMode() = 0;
  virtual void JournalSecondLimitLength() = 0;
  virtual void JournalSecondLimitingElement() = 0;
  virtual void JournalSecondLimitOffset() = 0;
  virtual void JournalIsThin() = 0;
  virtual void JournalMergeEnd() = 0;
  virtual void JournalNeutralFiber() = 0;
};
using QARIPrtPrismAuto_var = QARHandle<QARIPrtPrismAuto>;
