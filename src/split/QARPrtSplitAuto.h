// QARPrtSplitAuto: the journal writer of splits. Each operation writes the automation call a macro
// makes for one change of a split into the active macro journal; without one it writes nothing
// and answers E_FAIL, and the command goes on.
#pragma once

#include "qar/features/spec.h"

class QARPrtSplitAuto : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARPrtSplitAuto)
 public:
  // "AddNewSplit" on the part's shape factory, with a null element and side 0; the split returned.
  static HRESULT AddNewSplit(const QARISpecObject_var& feature);
  // "put_Surface" with the splitting element's reference.
  static HRESULT put_Surface(const QARISpecObject_var& feature, const QARISpecObject_var& element);
  // "put_SplitSide" with the side.
  static HRESULT put_SplitSide(const QARISpecObject_var& feature, int side);
  // The other values a macro needs to make the same split: method ("put_ExtrapolationType",
  // "put_LimitType", "put_SplitType", "put_AutoPartitioningMode", "put_ForceCreation") with the value.
  static HRESULT put_Value(const QARISpecObject_var& feature, const char* method, int value);
  // "AddVolume" or "RemoveVolume" with the volume's reference.
  static HRESULT ChangeVolume(const QARISpecObject_var& feature, const char* method, const QARISpecObject_var& volume);
};
