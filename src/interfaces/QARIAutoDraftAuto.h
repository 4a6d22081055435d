// QARIAutoDraftAuto: the automation interface of automatic drafts, through which the definition
// command journals each change it made to an automatic draft. The library declares it under its
// own identifier; each operation writes one macro entry (nothing when no journal records).
#pragma once

#include "qar/features/spec.h"
#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIAutoDraftAuto = {
    0x5EF3C1E9, 0xD671, 0x45CB, {0x85, 0xBA, 0xBE, 0x14, 0x09, 0x13, 0x28, 0xE9}};

class QARIAutoDraftAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIAutoDraftAuto)
 public:
  virtual void put_FunctionalFace(const QARISpecObject_var& element) = 0;
  virtual void put_PartingElement(const QARISpecObject_var& element) = 0;
  virtual void put_PullingDirection(const QARISpecObject_var& element) = 0;
  // The creation on the part's shape factory, with the draft's angle and mode.
  virtual void AddNewAutoDraft() = 0;
  // The draft's mode and orientation as they stand, and its OK: what a macro must set again.
  virtual void put_Mode() = 0;
  virtual void put_Orientation() = 0;
  virtual void Validate() = 0;
  // An element the user took out of the draft.
  virtual void WithdrawFunctionalFace(const QARISpecObject_var& element) = 0;
  virtual void WithdrawPartingElement(const QARISpecObject_var& element) = 0;
};
using QARIAutoDraftAuto_var = QARHandle<QARIAutoDraftAuto>;
